#pragma once

#include <string>

#include "game/effects/actor.h"

namespace pb {

/// The prizes of a win, in the middle of the result box. It pays the experience and fills the piggy bank.
class tazzoRewards final : public Actor {
 public:
  explicit tazzoRewards(bool firstPass = true) : firstTimePassedThisLevel(firstPass) {}

  std::string rewardText;  ///< The gold won in the level.

 private:
  void create() override;
  void draw(Canvas& canvas) const override;

  void fillPiggyBank() const;
  void readGold();
  void drawStars(Canvas& canvas, int failedAttempts) const;
  void drawPrizes(Canvas& canvas) const;
  void drawGold(Canvas& canvas, double row) const;

  Alarm goldTimer{*this, 0, &tazzoRewards::readGold};
  bool firstTimePassedThisLevel;
  SpriteId blackBox_Spr;
};

}  // namespace pb
