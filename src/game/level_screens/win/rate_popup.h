#pragma once

#include "game/ui/window.h"

namespace pb {

/// Asks the player to rate the game, for ten million gold.
class rateTem final : public PopWindow {
 private:
  void create() override;
  void onOpened() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;
};

/// The rate pop-up's close button.
class X_ButtonRate final : public CloseButton {};

/// Pays the rating's gold, once in a player's life, then opens the store page and ends the result screen.
class goldRateButton final : public Button {
 private:
  void create() override;
  void activate() override;
  void openStore();

  Alarm storeTimer{*this, 1, &goldRateButton::openStore};
};

}  // namespace pb
