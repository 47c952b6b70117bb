#pragma once

#include "game/effects/actor.h"

namespace pb {

/// Launches the five rockets that celebrate a win, each sooner than the last.
class fwShooter final : public Actor {
 private:
  void create() override { launchTimer.set(3); }
  void launch();

  static constexpr int Counts = 5;
  static constexpr int startAlar = 59;

  Alarm launchTimer{*this, 0, &fwShooter::launch};
  int idd = 1;           ///< The next rocket's number.
  int alar = startAlar;  ///< The gap before the next launch.
};

/// One celebration rocket. The later in the volley, the lower and softer it bursts.
class firework final : public Actor {
 public:
  explicit firework(int idd = 1, double sped = 5.4) : idd(idd), sped(sped) {}

 private:
  void create() override;
  void step() override;
  void burst();

  Alarm aimTimer{*this, 0, [this] { burstPoint.y += 55 * idd; }};
  int idd;
  double sped;
  Vec2 burstPoint;
};

}  // namespace pb
