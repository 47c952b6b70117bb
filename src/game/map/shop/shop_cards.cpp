/*
 * Draws the shop's cards, grows them in when they appear and turns a press into a grant. ShopMover
 * carries what the list's cards share: growth, scrolling and the rules for when a press or drag
 * counts. A subclass adds its look and, if it sells something, the offer number it sends to
 * MoneyMaker. moreOffers is no ShopMover, so it does not scroll and just asks the shop for the
 * full list.
 */
#include "game/map/shop/shop_cards.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/offer_grants.h"
#include "game/state/rewards.h"
#include "game/state/text.h"

namespace pb {
namespace {

// Goes with the layout in gold_shop.cpp: the last pack of the full list rests at y 2565, and 2565
// - 1383 = 1182.
constexpr double kListTravel = 1383;
constexpr double kHeaderBottom = 200;
constexpr int kCardDepth = -299;
constexpr double kCardLeft = 30;
constexpr double kCardRight = 690;

// Jumps to 1 once the sum passes 0.95 and stays there: at 0.225 a step, the fifth step sums to
// 1.125 and gives 1.
void grow(double& size, double pace) { size = size + pace > 0.95 ? 1 : size + pace; }

std::string times(int count) { return "x" + std::to_string(count); }

}  // namespace

void ShopMover::create() {
  depth = kCardDepth;
  setUp({.picture = spr_buttonGreen, .size = {210, 86}, .label = std::string(kPriceLabel), .hiddenFor = 2});
  restHere(kListTravel);
}

void ShopMover::step() {
  grow(Bsize, 0.225);
  Scrolling::step();
}

bool ShopMover::accepts() const {
  // A press does not count while the list still glides, nor at y 200 or above, where a card may
  // have scrolled under the header.
  return !scroller.gliding() && world().pointer().position().y > kHeaderBottom;
}

bool ShopMover::mayBeDragged(const Gesture&) const {
  const GoldShop* shop = find<GoldShop>();
  return shop && shop->canScroll();
}

void ShopMover::draw(Canvas& canvas) const {
  // Zooms about the card's own row, so that it grows in place.
  Canvas card = canvas.zoomed({kScreenCentre.x, y}, Bsize);
  const bool grown = Bsize > 0.9;
  drawCard(card, grown);
  if (grown && touchable) Button::draw(card);
}

void casualSale::create() {
  ShopMover::create();
  // Follows the base create, which sets the depth: card 3 ends at -302.
  depth -= idd;
}

// Needs a MoneyMaker in the world, as the result of find is used directly.
void casualSale::activate() { find<MoneyMaker>()->grant(offerOf(BuyId::FirstBundle, idd)); }

void casualSale::drawCard(Canvas& canvas, bool grown) const {
  drawPanel(canvas, {kCardLeft - 10, y - 244, kCardRight + 10, y + 92});
  if (grown) scr_casualSale(canvas);
}

void casualSale::scr_casualSale(Canvas& canvas) const {
  const ShopGoods& goods = kBundles[idd - 1];
  const double labels = y - 70;

  canvas.sprite(spr_diamondHeap, {150, y - 142}, {.frame = idd - 1, .scale = 0.9});
  canvas.text(times(goods.diamonds), {150, labels}, {.font = font28, .colour = kInk});
  drawIcon(canvas, spr_iconGoldPile, {312, y - 142}, 116);
  canvas.text(times(goods.millionsOfGold) + "Million", {312, labels}, {.font = font28, .colour = kInk});

  drawInset(canvas, {412, y - 200, 654, y - 52});
  for (int i = 0; i < 3; ++i) {
    drawIcon(canvas, iconOf(kPreLevelBoosters[i]), {452 + 60.0 * i, y - 160}, 62);
    drawIcon(canvas, iconOf(kPowerUps[i]), {452 + 60.0 * i, y - 94}, 62);
  }
  canvas.text(times(goods.ofEachItem), {625, y - 126}, {.font = font28, .colour = kInk, .maxWidth = 44});

  canvas.text(goods.name, {245, y}, {.font = font37, .colour = kInk, .maxWidth = 330});
  canvas.sprite(spr_saleBadge, {62, y - 196}, {.scale = 0.82});
  draw_outline(canvas, {62, y - 196}, "Sale", {.font = font21});
}

void casualGold::create() {
  ShopMover::create();
  depth -= idd;
}

// Card 2 sends 6 + 2 - 1 = 7, which grant turns back into kDiamondPacks[1].
void casualGold::activate() { find<MoneyMaker>()->grant(offerOf(BuyId::FirstDiamondPack, idd)); }

void casualGold::drawCard(Canvas& canvas, bool grown) const {
  canvas.nineSlice(spr_panelPlum, 80, {kCardLeft - 4, y - 66, kCardRight + 4, y + 66}, {.scale = 0.55});
  if (!grown) return;
  const ShopGoods& goods = kDiamondPacks[idd - 1];
  canvas.sprite(spr_diamondHeap, {100, y - 2}, {.frame = idd - 1, .scale = 0.68});
  draw_outline(canvas, {186, y}, std::to_string(goods.diamonds), {.font = font32, .maxWidth = 70});
  drawIcon(canvas, spr_iconCoin, {262, y}, 56);
  draw_outline(canvas, {294, y}, std::to_string(goods.millionsOfGold) + " Million",
               {.font = font25, .align = Align::Left, .maxWidth = 138});
}

void firstPurchaseBonus::create() {
  // Set before the base create, which fixes the place where the card rests.
  y = 190;
  ShopMover::create();
  touchable = false;
}

void firstPurchaseBonus::drawCard(Canvas& canvas, bool) const {
  drawTitle(canvas, {kScreenCentre.x, y}, "First Purchase Bonus");
}

void moreOffers::create() {
  depth = kCardDepth;
  setUp({.picture = spr_buttonGold, .size = {400, 108}, .label = "More offers"});
}

void moreOffers::step() { grow(Bsize, 0.12); }

void moreOffers::release() {
  // showMoreOffers destroys this card, so nothing of it may be touched after the call.
  if (GoldShop* shop = find<GoldShop>()) shop->showMoreOffers();
}

void moreOffers::draw(Canvas& canvas) const {
  Canvas card = canvas.zoomed(position(), Bsize);
  Button::draw(card);
}

}  // namespace pb
