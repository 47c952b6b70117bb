#pragma once

#include "game/ui/video_offer.h"
#include "game/ui/window.h"

namespace pb {

/// The star chest's pile of gold, which a video doubles.
class crownReward final : public Window {
 public:
  bool WatchedAnAd = false;

 private:
  void create() override;
  void step() override;
  void onClose() override;
  void draw(Canvas& canvas) const override;

  void addButtons();

  Alarm buttonsTimer{*this, 0, &crownReward::addButtons};
  RewardPopIn popIn;
  TurningRays rays;
  std::string rewardText;
  bool videoOffered = false;
};

/// Ends the crown reward: "Claim", or "Skip" under the video offer.
class crownButton final : public Button {
 private:
  void create() override;
};

/// Doubles the crown reward, for a video.
class DoubleCrownAd final : public VideoOffer {
 public:
  DoubleCrownAd() : VideoOffer(VideoKind::DoubleLv) {}

 private:
  void create() override;
  void grant() override;
  void drawFace(Canvas& canvas) const override;
};

}  // namespace pb
