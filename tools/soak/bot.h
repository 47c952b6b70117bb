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
  explicit Bot(std::uint64_t seed) : random(seed) {}

  /// What to do next, as a command of the driver.
  [[nodiscard]] std::string nextCommand(drive::HeadlessGame& game);

 private:
  [[nodiscard]] Vec2 pickFrom(const std::vector<const Instance*>& controls);

  Random random;
  bool justTapped = false;
  int pausesInARow = 0;
};

}  // namespace pb::soak
