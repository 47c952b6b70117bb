#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A prize that is tossed out, slows down, and then flies up the screen into its counter, shrinking as it
/// nears.
class Flier : public Actor {
 protected:
  struct Flight {
    Vec2 target;
    double farGain = 0.25;   ///< Speed gained a step while it is far below the target.
    double nearLoss = 0.55;  ///< Speed lost a step once it is near.
    double nearDistance = 100;
    double shrinkDistance = 75;
    double shrinkPerStep = 0.2;
    double tossSpeed = 10;
    double tossDrag = 0.35;
    double homingSpeed = 0;  ///< The least with which it turns for its counter.
  };

  /// Sets off from where it stands, in a random direction.
  void toss(const Flight& chosen);
  /// It has shrunk to nothing and is about to be destroyed.
  virtual void arrive() = 0;

  void step() override;

 private:
  Flight flight;
  bool homing = false;
  bool shrinking = false;
};

}  // namespace pb
