#pragma once

#include "game/effects/actor.h"
#include "game/ui/motions.h"

namespace pb {

/// A star that comes in huge, shrinks with a burst of sparks, and lands with a thud of its own pitch.
class ResultStar : public Actor {
 public:
  static constexpr Vec2 kTarget{360, 410};

 protected:
  /// `idd` is its number, 1 to 3.
  explicit ResultStar(int idd) : idd(idd) {}

  void create() override;
  void step() override;
  void thud() const;

  int idd;

 private:
  void draw(Canvas& canvas) const override;
  void burst();
  void shine();

  Alarm shineTimer{*this, 0, &ResultStar::shine};
  TurningRays boosterBackRot{.degreesPerStep = 1};
  bool ThrowBurstEffects = true;
};

/// One of the stars that a win shoots into the result box. Each after the first raises the multiplier.
class StarBig final : public ResultStar {
 public:
  explicit StarBig(int idd = 1) : ResultStar(idd) {}

 private:
  void create() override;
  void step() override;
  void land();

  Alarm launchTimer{*this, 1, [this] { Moving = true; }};
  bool Moving = false;
};

}  // namespace pb
