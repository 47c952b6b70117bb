#pragma once

#include "game/state/game_object.h"

namespace pb {

/// The picture with the logo that covers the first half second, and decides where the game opens.
class tazzoLoading final : public GameObject {
 public:
  /// The part of the logical screen that has the display's shape, for a platform that fills its display.
  /// Ours shows the whole screen between bars instead.
  Vec2 fittedView;

 private:
  void create() override;
  void roomStart() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void scr_Resize();
  void openGame();

  Alarm openTimer{*this, 0, &tazzoLoading::openGame};
  bool Fading = false;
  double Alpha = 1;
};

}  // namespace pb
