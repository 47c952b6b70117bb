#pragma once

#include "game/ui/button.h"
#include "game/ui/motions.h"

namespace pb {

/// A first gift of ten chips, taken with a tap anywhere. The game does not show it at present.
class firstReward final : public Actor {
 public:
  void giveIn(int steps) { giveTimer.set(steps); }

 private:
  void create() override;
  void step() override { popIn.advance(); }
  void pressAnywhere() override;
  void draw(Canvas& canvas) const override;

  void give();

  Alarm giveTimer{*this, 0, &firstReward::give};
  RewardPopIn popIn;
  bool canPress = true;
};

/// A "Claim" for the first gift.
class firstRewardButton final : public Button {
 private:
  void create() override;
  void activate() override;

  bool canPress = true;
};

}  // namespace pb
