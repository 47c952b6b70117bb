#pragma once

#include "game/map/queue/map_popup.h"

namespace pb {

/// "Booster Unlocked!": presents a power-up, of which the queue has just given five.
class freeBoosters final : public MapPopUp {
 public:
  explicit freeBoosters(Reward powerUp = Reward::ElectricStrike) : idd(powerUp) {}

  const Reward idd;

 private:
  void create() override;
  void step() override;
  void onOpened() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;

  void markTutorialDue();

  Alarm tutorialTimer{*this, 0, &freeBoosters::markTutorialDue};
  TurningRays rays;
};

/// The free power-up's "Claim".
class freeBoosterButton final : public Button {
 private:
  void create() override;
};

}  // namespace pb
