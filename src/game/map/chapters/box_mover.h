#pragma once

#include "game/effects/actor.h"
#include "game/ui/scroller.h"

namespace pb {

/// Something that is dragged and flicked sideways by a finger in the bottom strip of the map. All of them
/// hear the same touches, and so move as one row.
class tazzoBoxMover : public Actor {
 public:
  static constexpr double width = 160;  ///< From one box to the next.

  /// Its travel ends on the right where the row's `place`-th box stands while the first is in the middle.
  void setTravel(int place, double length);

 protected:
  void step() override;

  Scroller scroller{.flick_power_calibration = 5, .flick_power_reduction_each_step = 0.3};

 private:
  void pressAnywhere() override;
  void heldAnywhere() override;
  void releaseAnywhere() override;
  void dragStartAnywhere(const Gesture& gesture) override;
  void draggingAnywhere(const Gesture& gesture) override;
  void dragEndAnywhere(const Gesture& gesture) override;

  /// The map waits, and the finger is or last was in the strip.
  [[nodiscard]] bool fingerCounts() const;
  void noteTouch() { touchY = world().pointer().position().y; }

  double touchY = 0;  ///< Of the latest touch. A mouse that only hovers neither stops nor restarts a glide.
  bool haveGrabbed = false;
  bool dragged = false;  ///< The drag under way is the row's. It ends after the release has let go.
};

}  // namespace pb
