#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "game/state/controller.h"
#include "game/state/room.h"
#include "support/fake_platform.h"

namespace pb {

/// The whole game on a fake platform, standing at step 0. When it ends it checks that whatever the game saved
/// would load again without complaint.
class TestGame {
 public:
  struct Options {
    Profile profile = Profile::Android;
    std::uint64_t seed = 1;
    TextMap saved{};  ///< Section PB of the settings file that the game finds.
  };

  TestGame() : TestGame(Options{}) {}
  explicit TestGame(const Options& options);
  ~TestGame();

  /// Closes the game without warning and starts it again with the same files.
  void relaunch();
  /// Leaves the loading screen behind and enters a room, whose start has just run.
  void enter(RoomId room);
  /// The same for a level, which is unlocked if need be.
  void enterLevel(int level);
  /// The same, but the room starts with nothing in it.
  void enterEmpty(RoomId room);

  /// The clock moves with the steps.
  void step(int count = 1);
  /// The steps it took; fails the test beyond the limit.
  int stepUntil(const std::function<bool()>& done, int limit = 20'000);

  // Each takes one step, a tap two.
  void press(Vec2 at);
  void move(Vec2 to);
  void release(Vec2 at);
  void key(char key);
  void tap(Vec2 at);
  void tap(const Instance& instance) { tap(instance.bounds().centre()); }
  template <class T>
  void tap() {
    tap(the<T>());
  }

  /// The oldest instance of a type; throws, and so fails the test, if there is none.
  template <class T>
  T& the() {
    T* instance = world().find<T>();
    if (!instance) missing(kObjectType<T>.name);
    return *instance;
  }
  template <class T>
  bool has() {
    return world().exists<T>();
  }
  template <class T>
  int count() {
    return world().all<T>().count();
  }

  World& world() { return *running; }
  Controller& controller() { return controllerOf(world()); }
  /// What the next launch would load.
  [[nodiscard]] Progress onDisk();
  /// Whether an analytics event with this name and label was sent on Android.
  [[nodiscard]] bool reported(std::string_view name, std::string_view label) const;
  [[nodiscard]] int timesPlayed(const Sound& sound) const;
  DrawList draw();

  FakePlatform platform;

 private:
  [[noreturn]] static void missing(std::string_view typeName);

  std::unique_ptr<World> running;
};

/// How a failed expectation shows an amount of gold.
inline void PrintTo(const MoneyAmount& amount, std::ostream* out) {
  *out << amount.mantissa << " at step " << amount.Monada;
}

}  // namespace pb
