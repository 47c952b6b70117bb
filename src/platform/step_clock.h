#pragma once

#include <algorithm>
#include <cmath>

namespace pb {

/// Turns time that has passed into steps, whatever the display's refresh rate.
class StepClock {
 public:
  /// After a longer stall the game loses the time instead of racing to make it up.
  static constexpr double kLongestCatchUp = 0.1;

  [[nodiscard]] int stepsAfter(double seconds, double stepsPerSecond) {
    rate = std::max(stepsPerSecond, 1.0);
    owed += std::min(seconds, kLongestCatchUp) * rate;
    const double steps = std::floor(owed);
    owed -= steps;
    return static_cast<int>(steps);
  }

  /// Counted from the last call of stepsAfter.
  [[nodiscard]] double secondsToNextStep() const { return (1 - owed) / rate; }

 private:
  double rate = 1;
  double owed = 1;  ///< The first frame does not wait.
};

}  // namespace pb
