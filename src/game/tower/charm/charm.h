#pragma once

#include "game/tower/feature_button.h"
#include "game/tower/feature_window.h"

namespace pb {

/// The map's button that opens the candy charm.
class candyCharmButton final : public FeatureButton {
 private:
  void create() override;
  void activate() override;
};

/// The candy charm: a necklace whose six candies are won in turn, each by collecting its colour in levels.
class CandyCharmTem final : public FeatureWindow {
 public:
  [[nodiscard]] bool answersCloseButton() const override;

  int ColorShow = 0;  ///< The colours that the necklace shows as won.

 private:
  void create() override;
  void onOpened() override;
  void onGone() override;
  void drawContent(Canvas& canvas) const override;

  void claim();
  void shine();
  void drawStage(Canvas& canvas) const;

  Alarm shineTimer{*this, 0, &CandyCharmTem::shine};
  bool RewardReady = false;
};

/// Claims a full stage of the charm.
class charmRewardButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
};

}  // namespace pb
