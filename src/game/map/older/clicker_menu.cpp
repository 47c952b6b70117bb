/*
 * Puts together the upgrade menu and draws its header with the gold of the older economy, next to
 * two separate map actors: a diamond counter that opens the shop and a "+5" that floats up.
 * Opening the menu marks the screen as busy, and closing it cools the map down before the menu
 * goes. The rows carry their own prices and purchases; the menu just creates them.
 */
#include "game/map/older/clicker_menu.h"

#include <algorithm>

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/map/older/clicker_rows.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/older/older_economy.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"

namespace pb {

void clickerMenu::create() {
  depth = Depth::kOffer;
  setScreenState(world(), ScreenState::Busy);
  addClosingButton<X_ButtonClicker>({640, 75});
  // The rows are added without a position because each one places itself in its own create().
  addControl<goldPower>({});
  if (controller().OS == DrawMode::IPHONE) addControl<goldPowerIAP>({});
  addControl<ClickerDark>({});
  // Rows count from 1. autoPower looks up its rate and picture in lists of four, so kAutoPowers
  // cannot go beyond 4 without longer lists there.
  for (int row = 1; row <= OlderEconomy::kAutoPowers; ++row) addControl<autoPower>({}, row);
}

void clickerMenu::onClose() {
  coolDownMap(world());
  destroy();
}

void clickerMenu::draw(Canvas& canvas) const {
  canvas.sprite(spr_shopHeader, {});
  drawPlate(canvas, {34, 42, 280, 106});
  drawIcon(canvas, spr_iconCoin, {44, 74}, 76);
  draw_outline(canvas, {174, 74}, olderEconomyOf(world()).Dillions.rounded().text(),
               {.font = font25, .maxWidth = 180});
}

void ClickerDark::draw(Canvas& canvas) const { darken(canvas, {.black = 0.6, .vignette = 0.7}); }

void X_ButtonClicker::create() { setUp({.picture = spr_close, .pressed = {0.9, kRed}}); }

void Diamond::create() {
  depth = -51;
  moveTo({615, 189});
  touchable = true;
  mask = Rect::around({}, 180, 80);
}

void Diamond::release() {
  // While another window holds the screen a release does nothing.
  if (screenWaits(world())) instance_create<GoldShop>();
}

void Diamond::draw(Canvas& canvas) const {
  drawPlate(canvas, Rect::around({x + 11, y}, 154, 58));
  drawIcon(canvas, spr_iconDiamond, {x - 60, y - 3}, 80);
  draw_outline(canvas, {x + 24, y}, std::to_string(controller().Diamonds), {.font = font25, .maxWidth = 94});
}

void DiamondPopUp::create() {
  depth = Depth::kFliers;
  moveTo({360, 1100});
  scale = 1.5;
  alpha = 0;
  fadeTimer.set(90);
}

void DiamondPopUp::step() {
  y -= rise;
  // The climb slows by half a pixel a step: about 232 pixels in the first 30 steps, from 1100 to
  // 867.5, then a drift of 0.1.
  rise = std::max(0.1, rise - 0.5);
  alpha = std::min(1.0, alpha + (fading ? -0.05 : 0.085));
  // Tested after alpha has grown, since it starts at 0 and would end the actor on its first step.
  // It is full after 12 steps, and once fading starts it lasts about 20 more.
  if (alpha <= 0) destroy();
}

void DiamondPopUp::draw(Canvas& canvas) const {
  drawIcon(canvas, spr_iconDiamond, position(), 80 * scale.x, alpha);
  // The text is drawn without alpha, so it appears and vanishes at the icon's half fade.
  if (alpha > 0.5) draw_outline(canvas, {x + 100, y}, "+5", {.font = font45});
}

}  // namespace pb
