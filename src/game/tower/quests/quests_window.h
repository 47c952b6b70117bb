#pragma once

#include "game/tower/feature_button.h"
#include "game/tower/feature_window.h"

namespace pb {

/// The map's button that opens the quests, with a badge while the first can be claimed.
class QuestButton final : public FeatureButton {
 public:
  void refresh();

  bool rewardIsAvailable = false;

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override { return FeatureButton::accepts() && !locked(); }
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] bool locked() const { return controller().lv_passed < Controller::QuestsLvGet; }
};

/// The quests window, with a row for each of the two quests.
class QuestTem final : public FeatureWindow {
 private:
  void create() override;
  void onOpened() override;
  void drawContent(Canvas& canvas) const override;
};

}  // namespace pb
