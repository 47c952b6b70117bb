/*
 * Works out each step of the glide after a flick, and holds a position within its limits.
 */
#include "game/ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace pb {

double Scroller::glide() {
  // Stopping within one reduction of zero keeps the subtraction below from reversing the glide.
  if (std::abs(flickVelY) <= flick_power_reduction_each_step) {
    stop();
    return 0;
  }
  const double distance = flickVelY / flick_power_calibration;
  flickVelY -= std::copysign(flick_power_reduction_each_step, flickVelY);
  return distance;
}

double Scroller::clamp(double position) const { return std::min(std::max(position, ylimitS), ylimit); }

}  // namespace pb
