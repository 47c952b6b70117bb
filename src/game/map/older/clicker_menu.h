#pragma once

#include "game/ui/button.h"
#include "game/ui/window.h"

namespace pb {

/// The upgrade menu of the idle-income design, which holds the map while it is open.
class clickerMenu final : public Window {
 private:
  void create() override;
  void onClose() override;
  void draw(Canvas& canvas) const override;
};

/// What dims the map behind the clicker menu's rows.
class ClickerDark final : public Actor {
 private:
  void create() override { depth = Depth::kWindow; }
  void draw(Canvas& canvas) const override;
};

/// The clicker menu's close button.
class X_ButtonClicker final : public Button {
 private:
  void create() override;
};

/// A diamond counter for the map, which opens the shop. A release over it is enough.
class Diamond final : public Actor {
 private:
  void create() override;
  void release() override;
  void draw(Canvas& canvas) const override;
};

/// A "+5" with a diamond that floats up from the bottom of the screen.
class DiamondPopUp final : public Actor {
 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  Alarm fadeTimer{*this, 0, [this] { fading = true; }};
  double rise = 15;
  bool fading = false;
};

}  // namespace pb
