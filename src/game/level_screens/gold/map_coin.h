#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A coin that spills downwards, then flies to a counter in two legs, the last of them slow.
class SpilledCoin : public Actor {
 protected:
  struct Leg {
    Vec2 target;
    double speed;
    double endsAbove;  ///< The leg is over once the coin is higher on the screen than this.
  };
  struct Course {
    double spillSpeed;
    double spillSteps;
    Leg approach;
    Leg entry;
  };

  void spill(const Course& chosen);
  /// It has chimed, and stands still.
  virtual void arrive() {}

 private:
  enum class Stage { Spilling, Approaching, Entering, Arrived };

  void step() override;
  /// True once the leg is over.
  bool fly(Leg& leg, double drag);

  Alarm takeOffTimer{*this, 0, [this] { Phase = Stage::Approaching; }};
  Course course{};
  Stage Phase = Stage::Spilling;
};

/// A coin of the level-up reward, on its way to the map's gold counter.
class GoldFollow final : public SpilledCoin {
 private:
  void create() override;
  void arrive() override { destroy(); }
};

}  // namespace pb
