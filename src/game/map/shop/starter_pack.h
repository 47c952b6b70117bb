#pragma once

#include "game/ui/window.h"

namespace pb {

/// The window of the one-time starter pack, which opens with a double bounce.
class starterPack final : public PopWindow {
 private:
  void create() override;
  void onOpened() override;
  void onClosing() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;
};

/// Takes the starter pack.
class superSaleButton final : public Button {
 private:
  void create() override;
  void activate() override;
};

/// The map's icon of a running starter pack: it counts the levels left, and opens the window again.
class starterPackAccess final : public Button {
 private:
  void create() override;
  void step() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void draw(Canvas& canvas) const override;

  void flutter();
  void shine();

  Alarm flutterTimer{*this, 0, &starterPackAccess::flutter};
  Alarm shineTimer{*this, 1, &starterPackAccess::shine};
  TurningRays halo{0.35};
  double Size = 0;
  std::size_t Phase = 0;  ///< The leg of its pop-in.
};

}  // namespace pb
