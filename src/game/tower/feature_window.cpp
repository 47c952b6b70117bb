/*
 * Sets up the frame that the feature windows share and draws their progress bars.
 */
#include "game/tower/feature_window.h"

#include "art/tower.h"
#include "sounds.h"

namespace pb {

void FeatureWindow::present(Vec2 centre, const Rect& restingArea, Vec2 closeButton) {
  MapPopUp::create();
  moveTo(centre);
  panel = restingArea;
  closeButtonAt = closeButton;
  dark = {.black = 0.65, .vignette = 0.35};
  playEffect(snd_ComeIn, 100);
}

void drawMeter(Canvas& canvas, const Rect& bar, double share) {
  drawPlate(canvas, Rect::around(bar.centre(), bar.width() + 12, bar.height() + 12));
  drawMeterFill(canvas, bar, share);
}

void drawMeterFill(Canvas& canvas, const Rect& bar, double share) {
  const Rect& whole = spr_greenBar.bounds;
  // The scale comes from the whole picture, not the cut part, so the bar is uncovered and not
  // squeezed: a share of 0.25 on a bar 94 wide fills 23.5. Shares outside 0 to 1 are clamped.
  canvas.part(spr_greenBar, {0, 0, whole.width() * std::clamp(share, 0.0, 1.0), whole.height()},
              {bar.left, bar.top}, {.scale = {bar.width() / whole.width(), bar.height() / whole.height()}});
}

std::string outOf(int count, int target) { return std::to_string(count) + "/" + std::to_string(target); }

}  // namespace pb
