#pragma once

#include "game/ui/video_offer.h"
#include "game/ui/window.h"

namespace pb {

/// Shows the six boosters and power-ups in turn, on a turning glow.
class PrizeCarousel {
 public:
  explicit PrizeCarousel(double degreesPerStep) : glow{degreesPerStep} {}
  void advance();
  void draw(Canvas& canvas, Vec2 centre, double iconSize) const;

 private:
  TurningRays glow;
  int steps = 0;
};

/// The tab at a level's left edge that offers a booster for a video, once a visit.
class inGameBoosterAdButton final : public Button {
 private:
  void create() override;
  void step() override { prizes.advance(); }
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  void lookForVideo();

  Alarm videoTimer{*this, 1, &inGameBoosterAdButton::lookForVideo};
  PrizeCarousel prizes{0.7};
};

/// The window of that offer. It holds the board while it is open.
class inGameBoosterTem final : public PopWindow {
 public:
  bool WatchedAd = false;

 private:
  void create() override;
  void step() override;
  void onOpened() override;
  void onClosing() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;

  PrizeCarousel prizes{0.75};
};

/// Its "Watch" button.
class InGameBoosterAd final : public VideoOffer {
 public:
  InGameBoosterAd() : VideoOffer(VideoKind::InGameBooster) {}

 private:
  void create() override;
  void grant() override;
  void draw(Canvas& canvas) const override;
};

/// Its prize: a booster placed on the board, or a power-up that is shown off for a moment.
class InGameBoosterReward final : public Actor {
 public:
  Reward boosterID = Reward::ChocoRocket;

 private:
  void create() override;
  void step() override { glow.advance(); }
  void draw(Canvas& canvas) const override;

  void placeOnBoard();
  void show();
  void sparkle();

  Alarm placeTimer{*this, 0, &InGameBoosterReward::placeOnBoard};
  Alarm showTimer{*this, 1, &InGameBoosterReward::show};
  Alarm sparkleTimer{*this, 2, &InGameBoosterReward::sparkle};
  Alarm endTimer{*this, 3, [this] { destroy(); }};
  TurningRays glow{0.7};
};

}  // namespace pb
