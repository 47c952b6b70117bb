#pragma once

#include "game/effects/actor.h"
#include "game/level/board/board_actor.h"

namespace pb {

/// Darkens a level all but the button of a power-up that the player was just given, until they tap it.
class IAPTutorials final : public Actor, public NeedsLevel {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;
};

/// The speech bubble over that button.
class IAPTutorialArrow final : public Actor {
 public:
  explicit IAPTutorialArrow(Reward idd = Reward::ElectricStrike) : idd(idd) {}

 private:
  void create() override;
  void show();

  Alarm showTimer{*this, 0, &IAPTutorialArrow::show};
  Reward idd;
};

}  // namespace pb
