#pragma once

#include "game/ui/motions.h"
#include "game/ui/video_offer.h"

namespace pb {

/// The lose panel's five more moves for a video. It places itself.
class continuePlayAd final : public VideoOffer {
 public:
  continuePlayAd() : VideoOffer(VideoKind::BonusMoves) {}

 private:
  void create() override;
  void step() override { glow.advance(); }
  [[nodiscard]] bool accepts() const override;
  void grant() override;
  void draw(Canvas& canvas) const override;

  TurningRays glow{0.85};
};

/// Shows off the moves that a video has won, and then hands them to the level.
class showMoves final : public Actor {
 public:
  int MovesShow = 1;  ///< Moves that follow the first.

 private:
  void create() override;
  void step() override;
  void pressAnywhere() override { Fading = Fading || canDie; }
  void draw(Canvas& canvas) const override;

  void sparkle();

  Alarm sparkleTimer{*this, 0, &showMoves::sparkle};
  Alarm tapTimer{*this, 1, [this] { canDie = true; }};
  Alarm fadeTimer{*this, 2, [this] { Fading = true; }};
  TurningRays glow{0.55};
  bool canDie = false;
  bool Fading = false;
};

/// The retry panel's restart with a random booster, for a video. It places itself.
class retryPlayAd final : public VideoOffer {
 public:
  retryPlayAd() : VideoOffer(VideoKind::Retry) {}

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void grant() override;
  void drawFace(Canvas& canvas) const override;

  void showNextBooster();

  Alarm iconTimer{*this, 1, &retryPlayAd::showNextBooster};
  int boosterChoose = 0;  ///< Only which icon shows; the prize is drawn afterwards.
};

}  // namespace pb
