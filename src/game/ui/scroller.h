#pragma once

namespace pb {

/// Drags a coordinate with the finger and lets it glide on after a flick. Its owner says when each part
/// applies.
struct Scroller {
  void grab(double position, double finger) { drag_offsetY = position - finger; }
  [[nodiscard]] double follow(double finger) const { return finger + drag_offsetY; }
  void flick(double speed) { flickVelY = speed; }
  void stop() { flickVelY = 0; }
  [[nodiscard]] bool gliding() const { return flickVelY != 0; }

  /// How far the glide moves in this step.
  double glide();
  [[nodiscard]] double clamp(double position) const;

  double flick_power_calibration = 5;  ///< The glide speed is divided by this.
  double flick_power_reduction_each_step = 0.13;
  double ylimitS = 0;  ///< The least position.
  double ylimit = 0;   ///< The greatest.
  double drag_offsetY = 0;
  double flickVelY = 0;
};

}  // namespace pb
