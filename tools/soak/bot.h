#pragma once

#include <string>
#include <vector>

#include "drive/headless_game.h"

namespace pb::soak {

/// The room takes the player's input: its state is "Wait".
[[nodiscard]] bool playerHasControl(World& world);

/// Every control that is on screen.
[[nodiscard]] std::vector<const Instance*> controlsOnScreen(World& world);
/// "X Y", as the driver's commands take a point.
[[nodiscard]] std::string pointText(Vec2 point);

/// A player who wants to get on: spins, watches videos, reads no window and only ever taps.
class Bot {
 public:
  struct Move {
    enum class Kind { Pause, Tap, WatchAd };
    static constexpr int kPauseSteps = 10;

    Kind kind = Kind::Pause;
    Vec2 at{};
  };

  explicit Bot(std::uint64_t seed) : random(seed) {}

  [[nodiscard]] Move nextMove(drive::HeadlessGame& game);
  /// The same, as a command of the driver.
  [[nodiscard]] std::string nextCommand(drive::HeadlessGame& game);

 private:
  [[nodiscard]] Vec2 pickFrom(const std::vector<const Instance*>& controls);

  Random random;
  bool justTapped = false;
  int pausesInARow = 0;
};

}  // namespace pb::soak
