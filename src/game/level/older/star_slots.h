#pragma once

#include <array>

namespace pb {

class Actor;

/// Two rows of slots, five over six, that swell one after another and burst into the letters of a banner.
struct StarSlots {
  struct Slot {
    double x = 0;
    double size = 0;
    bool shot = false;  ///< It has burst.
  };

  /// Called once a step by whoever shows the slots.
  void scr_GoalStep(const Actor& owner);

  std::array<Slot, 11> slots{};
  double yAll = 0;          ///< The upper row,
  double yAll2 = 0;         ///< and the lower.
  int greenStarRepeat = 0;  ///< Stars that rise from each burst.
};

}  // namespace pb
