/*
 * Opens the shop over the current room, lays its cards in two stages and hands the screen back at
 * the end. Creation marks board and screen as taken, and a timer then lays the short list. A
 * request from its last card swaps that for the full list after a second timer, and only then can
 * the cards scroll.
 */
#include "game/map/shop/gold_shop.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/hosts.h"
#include "game/map/shop/shop_cards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kBundlesInShortList = 2;

constexpr Vec2 bundlePlace(int idd) { return {kBuyButtonX, 455 + 357.0 * (idd - 1)}; }
/// The packs follow the last bundle shown.
constexpr Vec2 packPlace(int idd, int lastBundle) {
  // Pack 1 stands at 812 + 150 = 962 after bundle 2, but at 1883 + 150 = 2033 after bundle 5.
  return bundlePlace(lastBundle) + Vec2{0, 150 + 133.0 * (idd - 1)};
}

}  // namespace

void GoldShop::create() {
  depth = -350;
  setBoardState(world(), TurnState::Shop);
  setScreenState(world(), ScreenState::Busy);
  addControl<GoldShopDark>({});
  addControl<X_ButtonGoldBuy>({655, 90});
  playEffect(snd_ArtButton);
  shortListTimer.set(2);
}

void GoldShop::layShortList() {
  for (int idd = 1; idd <= kBundlesInShortList; ++idd) addControl<casualSale>(bundlePlace(idd), idd);
  addControl<casualGold>(packPlace(1, kBundlesInShortList), 1);
  addControl<moreOffers>({kScreenCentre.x, 1120});
  fullyOpened = true;
}

void GoldShop::showMoreOffers() {
  // Stops dragging until the full list is laid: a card rests where it is created, so late ones
  // would be out of line with any already scrolled.
  fullyOpened = false;
  // Bundles 1 and 2 keep their places and stay; the pack has to move down, so it is laid anew.
  destroyAll<casualGold, moreOffers>();
  fullListTimer.set(5);
}

void GoldShop::layFullList() {
  for (int idd = kBundlesInShortList + 1; idd <= 5; ++idd) addControl<casualSale>(bundlePlace(idd), idd);
  for (int idd = 1; idd <= 5; ++idd) addControl<casualGold>(packPlace(idd, 5), idd);
  fullyOpened = true;
}

bool GoldShop::canScroll() const { return fullyOpened && !exists<moreOffers>(); }

void GoldShop::onClose() {
  releaseScreen(world());
  // While a lose, result or retry panel is up, the board must not be set back to Wait.
  if (!levelEndIsShowing(world())) setBoardState(world(), TurnState::Wait);
  destroyAll<firstPurchaseBonus>();
  destroy();
}

void GoldShop::draw(Canvas& canvas) const {
  canvas.sprite(spr_shopHeader, {});
  drawPlate(canvas, {44, 42, 254, 106});
  drawIcon(canvas, spr_iconDiamond, {54, 74}, 84);
  draw_outline(canvas, {168, 74}, withCommas(controller().Diamonds), {.font = font28, .maxWidth = 136});
}

void GoldShopDark::draw(Canvas& canvas) const { darken(canvas, {.black = 0.5, .vignette = 0.7}); }

void X_ButtonGoldBuy::create() {
  depth = -355;
  setUp({.picture = spr_close, .pressed = {0.9, kRed}});
}

void X_ButtonGoldBuy::activate() {
  for (GoldShop& shop : all<GoldShop>()) shop.close();
}

}  // namespace pb
