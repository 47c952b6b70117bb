#pragma once

#include "game/effects/actor.h"

namespace pb {

/// The piggy bank that slides onto the result screen to catch a shower of diamonds. It is only a show: the
/// rewards panel has filled the bank already.
class inGamePiggyBank final : public Actor {
 private:
  enum class Stage { SlidingIn, SlidingBack, Settled };

  void create() override;
  void step() override;
  void collision(Instance& diamond) override;
  void draw(Canvas& canvas) const override;

  void throwDiamond();

  Alarm throwTimer{*this, 0, &inGamePiggyBank::throwDiamond};
  Stage Phase = Stage::SlidingIn;
  int GatherFXs = 20;  ///< Diamonds still to throw.
  int myPrice = 0;
  bool glowedThisStep = false;
};

/// A diamond on its way into the result screen's piggy bank.
class diamondThrow final : public Actor {
 private:
  void create() override;
  void step() override;

  Alarm dashTimer{*this, 0, [this] { sped += 30; }};
  double sped = 3;
  double spinAngle = 0;  ///< Degrees a step.
};

}  // namespace pb
