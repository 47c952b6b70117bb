/*
 * Translates between the running game and JSON. The table kMembers pairs each name with a function
 * that reads it from the live world; wholeState runs every row, and stateAt runs one and can look
 * up a key inside its value. Nothing is cached, so a value is as fresh as the call. setSaved goes
 * the other way and changes the controller's progress through the same reader that checks saved
 * keys.
 */
#include "drive/state.h"

#include "drive/arguments.h"
#include "game/level/board/board_text.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "game/map/chapters/chapter_label.h"
#include "game/map/screen/map_screen.h"
#include "game/play/slot/reel.h"
#include "game/state/controller.h"
#include "game/state/saved_keys.h"
#include "game/tower/tower_screen.h"

namespace pb::drive {
namespace {

// These are the keys as they would be written now, from the progress in memory, and not what the
// disk holds.
TextMap savedKeys(HeadlessGame& game) {
  TextMap keys;
  writeProgress(controllerOf(game.world()), keys);
  return keys;
}

Json savedValues(HeadlessGame& game) {
  Json values;
  for (const auto& [key, text] : savedKeys(game)) {
    // Saved values are texts. Those that read as numbers are answered as numbers, so they compare
    // by value and not by spelling.
    const std::optional<double> number = parseNumber<double>(text);
    values[key] = number ? jsonNumber(*number) : Json(text);
  }
  return values;
}

// Lists only types that have an instance; stateAt supplies the 0 for the rest.
Json countByType(HeadlessGame& game) {
  std::map<std::string, int> counts;
  for (const Instance& instance : game.world().everyone()) ++counts[std::string(instance.type().name)];
  return counts;
}

Json adShowing(HeadlessGame& game) {
  const std::optional<AdBreak::Kind> kind = game.ad().showing();
  if (!kind) return nullptr;
  return kind == AdBreak::Kind::Video ? "video" : "interstitial";
}

/// Reads a member from the room's one `Object`, if it has one.
template <class Object, auto read>
Json from(HeadlessGame& game) {
  // Without the object the answer is null, which tells "not in this room" from a value of 0.
  const Object* object = game.world().find<Object>();
  return object ? Json(read(*object)) : Json();
}

template <class Host>
Json screenState(HeadlessGame& game) {
  const Host* screen = game.world().find<Host>();
  return screen ? Json(textOf(screen->State)) : Json();
}

Json reelFaces(HeadlessGame& game) {
  // Stays null when the room has no reels; otherwise each reel adds a pair of its symbol and
  // count.
  Json faces;
  for (const SlotReel& reel : game.world().all<SlotReel>()) {
    faces.push_back(Json::array({textOf(reel.face.symbol), reel.face.count}));
  }
  return faces;
}

struct Member {
  std::string_view name;
  Json (*read)(HeadlessGame&);  ///< Null where the member does not apply in the room.
};

/// To show more of the game, add a row.
constexpr Member kMembers[] = {
    {"step", [](HeadlessGame& game) -> Json { return game.world().stepCount(); }},
    {"room", [](HeadlessGame& game) -> Json { return game.world().roomName(); }},
    {"level", [](HeadlessGame& game) -> Json { return controllerOf(game.world()).idd; }},
    {"turn", from<TurnMachine, [](const TurnMachine& turn) { return textOf(turn.State); }>},
    {"mega", from<TurnMachine, [](const TurnMachine& turn) { return textOf(turn.MegaState); }>},
    {"moves", from<LevelBase, [](const LevelBase& level) { return level.Moves; }>},
    {"goals", from<LevelBase,
                   [](const LevelBase& level) {
                     // Answered as an array, which stateAt cannot look into by key, so a command
                     // compares the pair as a whole, as in [0,0].
                     return std::array{level.ColorGoal1Count, level.ColorGoal2Count};
                   }>},
    {"honey", from<TurnMachine, [](const TurnMachine& turn) { return turn.TotalHoney; }>},
    {"donuts", from<TurnMachine, [](const TurnMachine& turn) { return turn.donutsLeft; }>},
    {"armed", from<TurnMachine, [](const TurnMachine& turn) { return turn.TriggeredBoosters; }>},
    {"board", from<LevelBase, boardText>},
    {"map", screenState<Tazzo>},
    {"tower", screenState<Tazzo2>},
    {"chapter", from<chapterShow, [](const chapterShow& label) { return label.CurrentChapter; }>},
    {"reels", reelFaces},
    {"saved", savedValues},
    {"count", countByType},
    {"ad", adShowing},
    {"particles", [](HeadlessGame& game) -> Json { return game.world().particles().count(); }},
    {"writes", [](HeadlessGame& game) -> Json { return game.writes(); }},
};

}  // namespace

Json jsonNumber(double value) {
  // Below 2 to the 53rd, a double holds whole numbers exactly and the cast is in range: 3.0
  // becomes 3, and 2.5 stays as it is. Infinity fails the bound and NaN fails the first test, so
  // neither is cast.
  if (value == std::floor(value) && std::abs(value) < 0x1p53) return static_cast<std::int64_t>(value);
  return value;
}

Json wholeState(HeadlessGame& game) {
  Json state;
  for (const Member& member : kMembers) state[std::string(member.name)] = member.read(game);
  return state;
}

Json stateAt(HeadlessGame& game, std::string_view path) {
  // Without a dot, find gives npos and substr takes the whole path, which the test name == path
  // relies on.
  const std::string_view name = path.substr(0, path.find('.'));
  if (const Member* member = std::ranges::find(kMembers, name, &Member::name); member != std::end(kMembers)) {
    Json value = member->read(game);
    if (name == path) return value;
    // Only the first dot separates: "saved.a.b" looks for the key "a.b".
    const std::string key(path.substr(name.size() + 1));
    // Is false for null, numbers and arrays too, so a path into one of them ends in the refusal
    // below.
    if (value.contains(key)) return value[key];
    // Holds for a misspelt type as well, since the table cannot know which types exist.
    if (name == "count") return 0;
  }
  throw Refusal("the state has no '" + std::string(path) + "'");
}

void setSaved(HeadlessGame& game, const std::string& key, const std::string& value) {
  Progress& progress = controllerOf(game.world());
  // No key takes this text, so only a key that the game does not know lets it pass.
  if (readProgress({{key, "?"}}, progress)) throw Refusal("no saved key is named " + key);
  TextMap keys{{key, value}};
  // A step is read with its mantissa as it stands, whose key is the step's without "Monada".
  if (const std::size_t step = key.find("Monada"); step != std::string::npos) {
    TextMap saved;
    // Taken from the present progress, so the number keeps its mantissa while its step changes.
    writeProgress(progress, saved);
    const std::string mantissa = std::string(key).erase(step, std::string_view("Monada").size());
    // Both go to the reader in one call. Without the mantissa, the step would be read on its own.
    if (const auto entry = saved.find(mantissa); entry != saved.end()) keys.insert(*entry);
  }
  if (!readProgress(keys, progress)) throw Refusal(key + " cannot be " + value);
}

}  // namespace pb::drive
