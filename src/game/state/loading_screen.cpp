/*
 * Covers the screen until a 30-step alarm opens the map or, at the first launch, a level; the new
 * room's start then sets off a twenty-step fade.
 */
#include "game/state/loading_screen.h"

#include "art/scenes.h"

namespace pb {

void tazzoLoading::create() {
  persistent = true;
  scr_Resize();
  depth = Depth::kLoading;
  openTimer.set(30);
}

void tazzoLoading::scr_Resize() {
  const Vec2 display = world().services().device.displaySize();
  // At least 1 each, so a size of zero cannot divide by zero.
  const double aspect = std::max(1.0, display.x) / std::max(1.0, display.y);
  fittedView =
      aspect < 1 ? Vec2{kScreenHeight * aspect, kScreenHeight} : Vec2{kScreenWidth, kScreenWidth / aspect};
}

void tazzoLoading::openGame() {
  if (!controller().GotoFirstRoom) return world().goTo(Room::Level_Choose);
  controller().GotoFirstRoom = false;
  // Saved with the flag already cleared, so that the next launch opens the map.
  Saving(world());
  controller().idd = 1;
  world().goTo(Room::Play);
}

void tazzoLoading::roomStart() {
  if (inRoom(Room::Level_Choose) || inRoom(Room::Play)) Fading = true;
}

void tazzoLoading::step() {
  if (Fading) Alpha = std::max(0.0, Alpha - 0.05);
}

void tazzoLoading::draw(Canvas& canvas) const { canvas.sprite(spr_loading, kScreenCentre, {.alpha = Alpha}); }

}  // namespace pb
