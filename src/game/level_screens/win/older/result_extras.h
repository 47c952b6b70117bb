#pragma once

#include "game/level_screens/win/result_star.h"

namespace pb {

/// The older result star, which swoops in along a curve and stays. It leaves the multiplier alone.
class StarBigOld final : public ResultStar {
 public:
  explicit StarBigOld(int idd = 1) : ResultStar(idd) {}

 private:
  void create() override;
  void pathEnded() override { thud(); }
  void launch();

  Alarm launchTimer{*this, 1, &StarBigOld::launch};
};

/// The older rewards panel, from when a level's gold was paid only at its end.
class tazzoRewardsOLD final : public Actor {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;
  void payGold();

  Alarm payTimer{*this, 0, &tazzoRewardsOLD::payGold};
  bool wonAtFirstAttempt = false;
};

}  // namespace pb
