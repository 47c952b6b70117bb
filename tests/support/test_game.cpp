/*
 * Drives the whole game from a test. The constructor prepares the platform and launches; the
 * helpers then queue input or a change of room and step the world, since neither takes effect
 * before a step. The platform outlives each world, so files and recorded calls survive a relaunch,
 * and the destructor uses those files to check the save.
 */
#include "support/test_game.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/rooms/game.h"
#include "game/state/loading_screen.h"
#include "game/state/saved_keys.h"

namespace pb {

TestGame::TestGame(const Options& options) {
  platform.deviceProfile = options.profile;
  platform.seed = options.seed;
  // Without saved values there is no file at all, rather than an empty one. This must precede the
  // launch for the game to find it.
  if (!options.saved.empty()) platform.files["PB.ini"]["PB"] = options.saved;
  relaunch();
}

TestGame::~TestGame() {
  // The test keys of the desktop build may leave anything, and that build loads nothing.
  if (platform.writes == 0 || platform.deviceProfile == Profile::Desktop) return;
  const TextMap& section = platform.files["PB.ini"]["PB"];
  Progress scratch;
  if (readProgress(section, scratch)) return;
  ADD_FAILURE() << "the saved game would not load";
  // Each key among sound ones, so that a step finds its mantissa and only the culprit is named.
  TextMap sound;
  writeProgress(Progress{}, sound);
  for (const auto& [key, value] : section) {
    TextMap probe = sound;
    probe.insert_or_assign(key, value);
    EXPECT_TRUE(readProgress(probe, scratch)) << "saved " << key << '=' << value;
  }
}

void TestGame::relaunch() {
  // The new world is built before the old one is destroyed; the platform, and so the files and the
  // clock, stays as it was.
  running = std::make_unique<World>(platform.services());
  startGame(world());
}

void TestGame::enter(RoomId room) {
  world().destroyAll<tazzoLoading>();
  controller().GotoFirstRoom = false;
  world().goTo(room);
  step();
}

void TestGame::enterLevel(int level) {
  controller().idd = level;
  // Taking the larger value unlocks the level without taking back progress already made.
  controller().lv_passed = std::max(controller().lv_passed, level);
  enter(Room::Play);
}

void TestGame::enterEmpty(RoomId room) {
  // The room's real definition is replaced just for this entry. `enter` has already stepped into
  // the room when the definitions are restored, so a later visit gets the usual contents.
  world().defineRoom(room, "Empty", [](World&) {});
  enter(room);
  defineRooms(world());
}

void TestGame::step(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the world does, so a step sees its own time; 60 steps make one
    // second.
    platform.clock += 1.0 / 60;
    world().step();
  }
}

// The condition is checked before each step, so one that already holds costs 0 steps. With a limit
// of 5 it may come true after the fifth step; if not, this throws instead of taking a sixth.
int TestGame::stepUntil(const std::function<bool()>& done, int limit) {
  int steps = 0;
  for (; !done(); ++steps) {
    if (steps == limit) throw std::runtime_error("still waiting after " + std::to_string(limit) + " steps");
    step();
  }
  return steps;
}

void TestGame::press(Vec2 at) {
  world().input({InputEvent::Kind::Press, at});
  step();
}

void TestGame::move(Vec2 to) {
  world().input({InputEvent::Kind::Move, to});
  step();
}

void TestGame::release(Vec2 at) {
  world().input({InputEvent::Kind::Release, at});
  step();
}

void TestGame::key(char key) {
  world().input({.kind = InputEvent::Kind::Key, .key = key});
  step();
}

void TestGame::tap(Vec2 at) {
  press(at);
  release(at);
}

Progress TestGame::onDisk() {
  Progress progress;
  // If nothing was ever saved, indexing creates an empty section, and that is what gets read.
  EXPECT_TRUE(readProgress(platform.files["PB.ini"]["PB"], progress));
  return progress;
}

bool TestGame::reported(std::string_view name, std::string_view label) const {
  const std::string event = std::string("Tazzo V50 ").append(name).append("|").append(label);
  return std::ranges::find(platform.events, event) != platform.events.end();
}

int TestGame::timesPlayed(const Sound& sound) const {
  return static_cast<int>(std::ranges::count(platform.sounds, sound.name));
}

DrawList TestGame::draw() {
  DrawList list;
  world().draw(list);
  return list;
}

void TestGame::missing(std::string_view typeName) {
  throw std::runtime_error("there is no " + std::string(typeName));
}

}  // namespace pb
