#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A firework rocket that rises from the bottom edge and bursts under a reward.
class lvUpFireWork final : public Actor {
 public:
  /// `idd` is its column, 1 to 3.
  explicit lvUpFireWork(int idd = 1) : idd(idd) {}

 private:
  void create() override;
  void step() override;

  void takePlace();
  void launch();

  Alarm placeTimer{*this, 0, &lvUpFireWork::takePlace};
  Alarm launchTimer{*this, 1, &lvUpFireWork::launch};
  int idd;
  double burstY = 0;
  double sped = 20;
};

/// One rocket in each column, to the level-up fanfare.
void launchFireWorks(World& world);

}  // namespace pb
