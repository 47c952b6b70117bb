#pragma once

#include "game/ui/video_offer.h"

namespace pb {

/// An offer on the result screen: the win's cherries once more, for a video.
class endingScreenAd final : public VideoOffer {
 public:
  endingScreenAd() : VideoOffer(VideoKind::EndScreen) {}

  MoneyAmount Gold;  ///< Shown doubled.
  bool GoldenAd = false;

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void grant() override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] int cherries() const;
};

/// A flare that backs away from its target, and then dives into it.
class adFlare final : public Actor {
 public:
  explicit adFlare(Vec2 target = kScreenCentre) : target(target) {}

 private:
  void create() override;
  void step() override;

  Alarm diveTimer{*this, 0, [this] { diving = true; }};
  Vec2 target;
  double size = 0;
  double sped = 20;
  bool diving = false;
};

}  // namespace pb
