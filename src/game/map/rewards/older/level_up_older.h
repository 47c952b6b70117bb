#pragma once

#include "game/map/rewards/level_up.h"

namespace pb {

/// An earlier level-up reward, which deals its balls at once and can deal a second set for a video.
class lvRewardOLD final : public LevelUpPopUp {
 public:
  /// Clears the balls and buttons away and deals anew. No further video is offered.
  void dealSecondSet();

 private:
  void create() override;
  void addOffers() override;
  void onClose() override;
};

/// Buys a second pick with a video.
class DoubleLevelAd2 final : public LevelUpVideo {
 private:
  void create() override;
  void drawFace(Canvas& canvas) const override;
  void grant() override;
};

}  // namespace pb
