#pragma once

#include "game/ui/video_offer.h"
#include "game/ui/window.h"

namespace pb {

/// The not-enough-gold window: the countdown to the free refill, and two quicker ways to gold. It holds the
/// screen below while it is open.
class LifesTem final : public PopWindow {
 public:
  bool WatchedAnAd = false;     ///< The close pays the video's gold.
  bool OpenShop = false;        ///< The close opens the shop.
  bool CountingIsOver = false;  ///< The refill has come; it closes itself.

 private:
  void create() override;
  void step() override;
  void onOpened() override;
  void onClosing() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;

  bool PrePlayAdShow = false;
};

/// "Get Gold", which leads to the shop.
class BuyLifesButton final : public Button {
 private:
  void create() override;
};

/// A Million for a video.
class LifeAd final : public VideoOffer {
 public:
  LifeAd() : VideoOffer(VideoKind::Life) {}

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void grant() override;
  void draw(Canvas& canvas) const override;
};

}  // namespace pb
