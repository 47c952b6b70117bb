/*
 * Turns one line of text into an action on a headless game and a JSON answer. execute takes the
 * first word, finds it in a table of member functions and runs the match on the words that remain.
 * Handlers return nothing: they signal failure by throwing Refusal, which execute turns into an
 * answer with an error, and those with something to tell write into the shared member answer,
 * which is reset before the handler runs. Game steps are taken in run, send and until, and none of
 * them can move the game while an ad is showing.
 */
#include "drive/driver.h"

#include <cctype>

#include "drive/camera.h"
#include "game/level/older/hand_made_level.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/play/slot/winnings.h"
#include "game/rooms/game.h"
#include "game/state/loading_screen.h"

namespace pb::drive {
namespace {

using Kind = InputEvent::Kind;

constexpr int kLongestWait = 20'000;
constexpr int kLongestStrip = 64;

/// A text may be written with or without its quotes.
bool matches(const Json& actual, const std::string& wanted) {
  // Without exceptions, parse yields a discarded value for text that is not JSON, and that equals
  // nothing. So Won matches only as a string, while 12 matches the number 12 as well as the string
  // "12".
  return actual == Json(wanted) || actual == Json::parse(wanted, nullptr, false);
}

std::string mismatch(const std::string& path, const Json& actual, const std::string& wanted) {
  return path + " is " + actual.dump() + ", not " + wanted;
}

// Instances live in room coordinates and commands speak in screen coordinates, so the view's
// position is taken off: a left edge at 500 under a view at 300 is 200 on screen.
Rect boundsOnScreen(const Instance& instance) {
  return instance.bounds().movedBy(instance.world().view * -1);
}

Json describe(const Instance& instance) {
  const Vec2 at = instance.position() - instance.world().view;
  // Stays null for an instance that cannot be touched.
  Json mask;
  if (const Rect box = boundsOnScreen(instance); instance.touchable) {
    mask = {jsonNumber(box.left), jsonNumber(box.top), jsonNumber(box.right), jsonNumber(box.bottom)};
  }
  return {{"name", instance.type().name}, {"x", jsonNumber(at.x)},       {"y", jsonNumber(at.y)},
          {"depth", instance.depth},      {"visible", instance.visible}, {"mask", mask}};
}

// Takes its arguments by value, because counting uses them up and the handler still needs them.
int countWords(Arguments arguments) {
  int count = 0;
  for (; !arguments.empty(); ++count) arguments.word();
  return count;
}

}  // namespace

struct Driver::Command {
  // No count of words exceeds this, so the check in execute lets any number through.
  static constexpr int kAny = std::numeric_limits<int>::max();

  std::string_view name;
  int mostArguments;
  void (Driver::*run)(Arguments&);
};

// The number is the most arguments a command takes, not the least: too few are left for the
// handler to deal with. The search stops at the first match, so a name must stand here once.
const Driver::Command Driver::kCommands[] = {
    {"step", 1, &Driver::step},
    {"press", 2, &Driver::pointer<Kind::Press>},
    {"move", 2, &Driver::pointer<Kind::Move>},
    {"release", 2, &Driver::pointer<Kind::Release>},
    {"right-press", 2, &Driver::pointer<Kind::RightPress>},
    {"tap", 2, &Driver::tap},
    {"key", 2, &Driver::key},
    {"until", Command::kAny, &Driver::until},
    {"expect", Command::kAny, &Driver::expect},
    {"play-level", 1, &Driver::playLevel},
    {"hand-made", 3, &Driver::handMade},
    {"create", 3, &Driver::create},
    {"set", Command::kAny, &Driver::set},
    {"clock", 1, &Driver::clock},
    {"ad", 1, &Driver::ad},
    {"state", 0, &Driver::state},
    {"objects", 0, &Driver::objects},
    {"events", 0, &Driver::events},
    {"shot", Command::kAny, &Driver::shot},
    {"strip", 3, &Driver::strip},
};

Driver::Driver(HeadlessGame& driven, bool withPictures) : game(driven), takesPictures(withPictures) {}
Driver::~Driver() = default;

bool Driver::isCommand(std::string_view line) {
  const Arguments arguments(line);
  return !arguments.empty() && !arguments.peek().starts_with('#');
}

// The try covers the whole body, and only a Refusal becomes an answer; other exceptions reach the
// caller. Whatever a handler did to the game before it refused stays done.
Json Driver::execute(std::string_view line) try {
  Arguments arguments(line);
  const std::string name = arguments.word();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Refusal("unknown command '" + name + "'");
  if (countWords(arguments) > command->mostArguments) throw Refusal("too many arguments");
  // Must come before the handler, which may add members to it. It also clears what a refused
  // command left behind.
  answer = {{"ok", true}};
  (this->*command->run)(arguments);
  return std::move(answer);
} catch (const Refusal& refusal) {
  return {{"ok", false}, {"error", refusal.what()}};
}

// A count of 0 is accepted and does nothing.
void Driver::step(Arguments& arguments) { run(arguments.empty() ? 1 : arguments.atLeast(0)); }

template <InputEvent::Kind kind>
void Driver::pointer(Arguments& arguments) {
  send({kind, arguments.point()});
}

void Driver::tap(Arguments& arguments) {
  Vec2 at;
  // A leading number means a screen point; anything else is a type name with an optional ordinal,
  // so "tap slotPlay 2" hits the second slotPlay. The point is fixed before the press, so the
  // release lands there even if the instance has moved. A tap takes two steps.
  if (parseNumber<double>(arguments.peek())) {
    at = arguments.point();
  } else {
    const std::string type = arguments.word();
    at = centreOf(type, arguments.empty() ? 1 : arguments.atLeast(1));
  }
  send({Kind::Press, at});
  send({Kind::Release, at});
}

void Driver::key(Arguments& arguments) {
  const std::string name = arguments.word();
  // For an empty name this reads the terminating null, which the size check below then refuses.
  // The cast is needed because isalnum is undefined for negative values.
  const auto character = static_cast<unsigned char>(name[0]);
  if (name.size() != 1 || !std::isalnum(character)) throw Refusal("a key is one letter or digit");
  // Set before the key is sent, since the step that handles the key may already ask. Without a
  // second word, an answer left by an earlier key is cleared.
  game.answerPromptsWith(arguments.empty() ? std::nullopt : std::optional(arguments.number<int>()));
  send({.kind = Kind::Key, .key = static_cast<char>(std::toupper(character))});
}

void Driver::until(Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string wanted = arguments.rest();
  // Looks before it steps, so a value that already matches costs no step. The last look comes
  // after 20,000 steps, about 333 seconds on the game's clock.
  for (int steps = 0;; ++steps) {
    const Json actual = stateAt(game, path);
    if (matches(actual, wanted)) return;
    if (steps == kLongestWait) {
      throw Refusal(mismatch(path, actual, wanted) + ", after " + std::to_string(steps) + " steps");
    }
    // The game refuses to step during an ad, so further waiting here could not change the value.
    if (!game.step()) throw Refusal(mismatch(path, actual, wanted) + ", and an ad is showing");
  }
}

void Driver::expect(Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string wanted = arguments.rest();
  if (const Json actual = stateAt(game, path); !matches(actual, wanted)) {
    throw Refusal(mismatch(path, actual, wanted));
  }
}

// Spins until the level is won or lost or, if a type is named, until an instance of it exists.
// Each pass of the loop either ends, takes one step, or spins once.
void Driver::playLevel(Arguments& arguments) {
  // stateAt answers 0 for a type without instances, so a path of this form can be polled before
  // the first one appears.
  const std::string awaited = arguments.empty() ? "" : "count." + arguments.word();
  World& world = game.world();
  int idleSteps = 0;
  while (true) {
    // Looked up on each pass, because a step may have destroyed the machine.
    const TurnMachine* turn = world.find<TurnMachine>();
    if (!turn) throw Refusal("no level is being played");
    // Tested before the end of the level, so that a type which appears together with that end
    // still counts as reached.
    if (!awaited.empty() && stateAt(game, awaited) != 0) return;
    if (turn->State == TurnState::Won || world.exists<Level_Result_BoxLose>()) {
      if (awaited.empty()) return;
      throw Refusal("the level is over, and " + awaited + " is 0");
    }
    if (game.ad().showing()) throw Refusal("an ad is showing");
    // Counts passes since the last spin, not since the start, so a long level is not cut off while
    // it keeps accepting spins.
    if (++idleSteps > kLongestWait) throw Refusal("the turn stays at " + std::string(textOf(turn->State)));
    if (!turn->isWaiting() || world.exists<miniWinningsScreen, mainGoldTransfer>()) {
      run(1);
      continue;
    }
    // A named variable, because tap takes its arguments by a reference that a temporary cannot
    // bind to.
    Arguments spinButton("slotPlay");
    tap(spinButton);
    // The presence of this screen after the tap's two steps is the proof that the spin began. On
    // the next pass it also holds back another spin.
    if (!world.exists<miniWinningsScreen>()) throw Refusal("the slot machine does not spin");
    idleSteps = 0;
  }
}

void Driver::handMade(Arguments& arguments) {
  const int level = arguments.atLeast(0);
  if (level > kHighestLevel) throw Refusal("there is no such level");
  FestivalOLD::Turns turns = FestivalOLD::Turns::Live;
  FestivalOLD::Boards boards = layCatalogueBoard;
  // Options may come in any order, and the last one of a sort wins. "finalSpawner" names the
  // default turn machine, so it changes nothing.
  while (!arguments.empty()) {
    const std::string option = arguments.word();
    if (option == "finalSpawnerOLD") {
      turns = FestivalOLD::Turns::Older;
    } else if (option == "scr_Levels71to80OLD") {
      boards = scr_Levels71to80OLD;
    } else if (option != "finalSpawner") {
      throw Refusal("'" + option + "' is neither a turn machine nor a table of boards");
    }
  }
  World& world = game.world();
  world.destroyAll<tazzoLoading>();
  Controller& player = controllerOf(world);
  player.idd = level;
  // Never lowers the progress: with 40 passed, level 12 leaves 40 and level 60 raises it to 60.
  player.lv_passed = std::max(player.lv_passed, level);
  defineHandMadeLevelRoom(world, turns, boards);
  world.goTo(Room::Play);
  run(1);
}

void Driver::create(Arguments& arguments) {
  const std::string type = arguments.word();
  const Vec2 at = arguments.empty() ? kScreenCentre : arguments.point();
  const ObjectCatalogue catalogue = objectCatalogue();
  // Asked first, so that a refusal names what the world lacks and nothing has been created.
  if (const std::string_view missing = catalogue.missingIn(game.world(), type); !missing.empty()) {
    throw Refusal("cannot create " + type + " here: " + std::string(missing));
  }
  if (!catalogue.create(game.world(), type, at)) throw Refusal("no object type is named " + type);
}

void Driver::set(Arguments& arguments) {
  const std::string name = arguments.word();
  setSaved(game, name, arguments.rest());
}

void Driver::clock(Arguments& arguments) { game.moveClock(arguments.number<double>()); }

void Driver::ad(Arguments& arguments) {
  const std::string how = arguments.word();
  // The word is checked before the ad, so a misspelt command is reported as such even when no ad
  // is showing.
  if (how != "watch" && how != "skip") throw Refusal("expected 'ad watch' or 'ad skip'");
  if (!game.ad().showing()) throw Refusal("no ad is showing");
  if (how == "watch") {
    // Passes the ad's full length at once, without a step of the game.
    game.ad().watch(AdBreak::kSeconds);
  } else {
    game.ad().skip();
  }
}

void Driver::state(Arguments&) { answer.update(wholeState(game)); }

void Driver::objects(Arguments&) {
  // An explicit array, so that an empty world answers [] and not null.
  Json& list = answer["objects"] = Json::array();
  for (const Instance& instance : game.world().everyone()) list.push_back(describe(instance));
}

void Driver::events(Arguments&) {
  Json& list = answer["events"] = Json::array();
  // Taking the reports empties the list, so each one is answered once.
  for (const Report& report : game.takeReports()) {
    list.push_back({{"kind", report.kind}, {"name", report.name}, {"label", report.label}});
  }
}

void Driver::shot(Arguments& arguments) {
  const std::string png = arguments.rest();
  // Drawn even when no picture is wanted, so the game's drawing code runs either way.
  const DrawList& frame = game.frame();
  if (!takesPictures) return;
  const Renderer::Cost cost = camera().shoot(frame, png);
  answer.update({{"quads", cost.quads}, {"drawCalls", cost.drawCalls}, {"textureBytes", cost.textureBytes}});
}

void Driver::strip(Arguments& arguments) {
  const std::string png = arguments.word();
  const int count = arguments.atLeast(1);
  const int every = arguments.atLeast(0);
  if (count > kLongestStrip)
    throw Refusal("a strip has at most " + std::to_string(kLongestStrip) + " frames");
  // The return type is spelt out because a plain lambda would return a copy. The reference is to
  // the game's one draw list, which the next call overwrites.
  const auto frameAt = [&](int index) -> const DrawList& {
    // No steps come before the first frame: three frames at an interval of 10 show the game 0, 10
    // and 20 steps from now.
    if (index > 0) run(every);
    return game.frame();
  };
  if (takesPictures) return camera().shootStrip(count, frameAt, png);
  // Takes the same steps as the picture path, so later commands find the game in the same state
  // with or without pictures.
  for (int index = 0; index < count; ++index) frameAt(index);
}

// Stops early and without a refusal when an ad comes up, so a caller cannot assume that all the
// steps were taken.
void Driver::run(int steps) {
  while (steps > 0 && game.step()) --steps;
}

void Driver::send(const InputEvent& event) {
  game.input(event);
  game.step();
}

// The ordinal counts from 1, in the order of the world's instances, hidden ones included. When it
// is too high, seen has become the full count, which the refusal reports.
Vec2 Driver::centreOf(std::string_view type, int ordinal) {
  int seen = 0;
  for (const Instance& instance : game.world().everyone()) {
    if (instance.type().name == type && ++seen == ordinal) return boundsOnScreen(instance).centre();
  }
  throw Refusal("there are " + std::to_string(seen) + " instances of " + std::string(type));
}

Camera& Driver::camera() {
  if (!loaded) loaded = std::make_unique<Camera>();
  return *loaded;
}

}  // namespace pb::drive
