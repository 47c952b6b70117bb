/*
 * Builds some older furnishings of the map: a button laid over the gold counter, a bottom menu
 * with its three buttons, dancing bars and a sale card. The menu only draws its panel and creates
 * its buttons, which then take their presses on their own. The bars keep their heights between
 * draws and get new ones from a timer that each dance sets again.
 */
#include "game/map/older/map_furniture.h"

#include "art/fonts.h"
#include "art/older.h"
#include "art/ui.h"
#include "game/effects/art_holder.h"
#include "game/map/layout.h"
#include "game/map/screen/screen.h"
#include "game/map/screen/shop_button.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "game/tower/older/store_tutorials.h"
#include "game/tower/tower_buttons.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

constexpr double kMenuRow = 1206;
constexpr int kBarsInRow = 5;
// Upper limits for the back five bars and then the front five. The lower limits in dance are 2 and
// 1, so each entry has to stay above its own.
constexpr std::array kTallestBars{2.2, 2.4, 2.2, 2.4, 2.6, 1.3, 1.2, 1.1, 1.2, 1.1};

}  // namespace

void tazzoGoldBuy::create() {
  depth = Depth::kTopBar - 1;
  moveTo(MapLayout::kGoldCounter + Vec2{-96, 24});
  setUp({.picture = spr_plus, .scale = 0.7, .pressed = {.tint = kLime}});
  mask = Rect{-90, -92, 410, 24};
}

bool tazzoGoldBuy::accepts() const { return screenWaits(world()); }

void tazzoGoldBuy::press() {
  Button::press();
  if (darkness) removeStoreTutorials(world());
}

void tazzoGoldBuy::activate() { visitShop(world()); }

void bottomMenu::create() {
  depth = Depth::kTopBar;
  instance_create<mapButton>({140, kMenuRow});
  instance_create<towerButton>({360, kMenuRow - 32}).depth = depth - 1;
  instance_create<shopButton>({580, kMenuRow});
}

void bottomMenu::draw(Canvas& canvas) const {
  drawPlumPanel(canvas, {-60, kMenuRow - 94, kScreenWidth + 60, kScreenHeight + 60});
}

void mapButton::create() {
  depth = Depth::kTopBar - 1;
  setUp({.picture = spr_menuMapButton, .actsOnPress = true});
}

bool mapButton::accepts() const { return screenWaits(world()) && !inRoom(Room::Level_Choose); }

void mapButton::activate() {
  if (inRoom(Room::TowerRoom)) find<ArtNIV>()->releaseTowerBack();
  world().goTo(Room::Level_Choose);
}

void musicDraw::create() {
  depth = Depth::kScenery;
  dance();
}

void musicDraw::dance() {
  // About one dance in sixteen lifts all ten bars by the same factor, so a bar of 2.6 can reach
  // 2.6 * 1.35 = 3.51.
  const double leap = fxRandom().whole(1, 16) == 1 ? fxRandom().real(1.2, 1.35) : 1;
  for (std::size_t bar = 0; bar < heights.size(); ++bar) {
    heights[bar] = leap * fxRandom().real(bar < kBarsInRow ? 2 : 1, kTallestBars[bar]);
  }
  danceTimer.set(3);
}

void musicDraw::draw(Canvas& canvas) const {
  for (int bar = 0; const double height : heights) {
    canvas.sprite(spr_musicBar, {144.0 * (bar % kBarsInRow), kScreenHeight},
                  {.scale = {1, height}, .alpha = bar < kBarsInRow ? 0.3 : 0.7});
    ++bar;
  }
}

void temSale::draw(Canvas& canvas) const {
  constexpr int kDiscount = 5;
  constexpr int kPrice = 5;
  constexpr double kItemSpacing = 140;
  const Rect card = Rect::around(position(), 110 + kItemSpacing * items, 290);
  drawPanel(canvas, card);
  for (int item = 0; item < items; ++item) {
    // Centres the row on the card: two items stand 70 to either side of the middle, three at -140,
    // 0 and 140.
    const Vec2 at{x + kItemSpacing * (item - (items - 1) / 2.0), y - 30};
    drawIcon(canvas, iconOf(kPreLevelBoosters.at(item)), at, 110);
    if (item > 0) draw_outline(canvas, at - Vec2{kItemSpacing / 2, 0}, "+", {.font = font37});
  }
  drawPrice(canvas, {x, y + 68}, kPrice, spr_iconCoin);
  const Vec2 badge{card.right - 30, card.top + 30};
  drawIcon(canvas, spr_badge, badge, 100);
  draw_outline(canvas, badge, "-" + std::to_string(kDiscount) + "%", {.font = font21});
}

}  // namespace pb
