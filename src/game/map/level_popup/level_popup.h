#pragma once

#include "game/ui/window.h"

namespace pb {

/// The level pop-up: it names the level, offers the three boosters and starts the level with Play.
class playTem final : public PopWindow {
 private:
  void create() override;
  void onOpened() override;
  void onClosing() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;
};

/// The level pop-up's own close button.
class X_ButtonPlay final : public CloseButton {
 private:
  [[nodiscard]] bool accepts() const override;
};

/// The Play button, which takes the ticked boosters into the level.
class actualPlay final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// Gives one of each pre-level booster, with the tutorial that explains them.
void giveFirstBoosters(World& world);

}  // namespace pb
