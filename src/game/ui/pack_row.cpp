/*
 * Sells one row of an offer for diamonds and draws it. A purchase checks the price, takes it,
 * grants the goods, reports the sale and calls `onBought`; a row that cannot be paid for leaves
 * the diamonds alone.
 */
#include "game/ui/pack_row.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/state/analytics.h"
#include "game/state/rewards.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {

void PackRow::create() { setUp({.picture = spr_buttonGreen, .size = {210, 92}, .hiddenFor = 2}); }

// The row must be 1 to 3, as the index is not checked; row 2 gives 9.
int PackRow::units() const { return std::array{3, 9, 18}[idd - 1]; }

void PackRow::activate() {
  if (controller().Diamonds < price()) {
    onShortOfDiamonds();
    report("NotEnoughMoneyFor: ");
    return;
  }
  playEffect(snd_Buying, 3);
  controller().Diamonds -= price();
  grantReward(controller(), packs.goods, units());
  report("BOUGHT ");
  onBought();
  // It comes last, so that whatever `onBought` changes in the saved state is included.
  Saving(world());
}

void PackRow::report(std::string_view what) const {
  const std::string name = std::string(what).append(std::to_string(units())).append(packs.analyticsName);
  scr_tazzoAnal(world(), name, "atlvs", controller().idd);
}

void PackRow::draw(Canvas& canvas) const {
  const Rect well = Rect::around({kScreenCentre.x, y}, 450, 116);
  drawInset(canvas, well);
  drawIcon(canvas, iconOf(packs.goods), {well.left + 62, y}, 96);
  canvas.text(std::to_string(units()) + "x", {well.left + 160, y}, {.font = font37, .colour = kInk});
  Button::draw(canvas);
}

void PackRow::drawFace(Canvas& canvas) const { drawPrice(canvas, position(), price(), spr_iconDiamond); }

}  // namespace pb
