#pragma once

#include <string>
#include <vector>

#include "drive/headless_game.h"

namespace pb::soak {

/// A player with no plan: taps, double-taps, drags, watches and skips ads, and moves the clock.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random(seed) {}

  /// Commands of the driver that make up a saved game, early or late, for step 0.
  [[nodiscard]] std::vector<std::string> inventSave();
  /// One deed, as commands of the driver.
  [[nodiscard]] std::vector<std::string> nextDeed(drive::HeadlessGame& game);

 private:
  [[nodiscard]] Vec2 somewhere(World& world);
  [[nodiscard]] std::string testKey();

  Random random;
};

}  // namespace pb::soak
