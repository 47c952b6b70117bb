/*
 * Runs the card chest from the deal to the payout. create deals the six cards, and one of them
 * calls pick, which grants the prize at once and saves; the same card later calls addButtons.
 * Closing then only adds what a watched video earns, so the two grants together make the doubled
 * prize. won, WatchedAnAd and videoOffered carry the outcome of those steps into onClose.
 */
#include "game/tower/chest/card_chest.h"

#include <utility>

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/map/rewards/reward_notice.h"
#include "game/state/analytics.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "game/tower/chest/gift_card.h"
#include "game/tower/tower_screen.h"

namespace pb {
namespace {

constexpr int kDepth = -100;
constexpr int kButtonDepth = -210;
constexpr int kCards = 6;

}  // namespace

void actualTenChest::create() {
  depth = kDepth;
  for (int idd = 1; idd <= kCards; ++idd) addControl<giftCard>({}, idd);
  // Until this alarm fires pick refuses, so no card can be taken while the deal is still moving.
  dealTimer.set(30);
}

bool actualTenChest::pick(const CardPrize& prize) {
  // Reads and clears the flag in one go, so that only the first card to get here wins.
  if (!std::exchange(canUncover, false)) return false;
  won = prize;
  grantReward(controller(), prize.boosterHiding, prize.units());
  // Only now, so that a game closed over the face-down cards still has the gift.
  controller().GiftOn[floor] = false;
  Saving(world());
  return true;
}

void actualTenChest::addButtons() {
  buttonsAdded = true;
  videoOffered = canOfferVideo(world());
  // won is set by now, since the card's alarm that leads here starts only after a successful pick.
  // The offer goes in before the closing button, which looks for it when shown.
  if (videoOffered) addControl<DoubleCardButton>({515, 985}, *won);
  addClosingButton<cardButton>({360, 975});
}

void actualTenChest::onClose() {
  handBackScreen(world());
  if (won) {
    auto& notice = instance_create<rewardMention>();
    notice.Booster = won->boosterHiding;
    // Two diamonds and a watched video give 2 * 2 = 4 here: 2 from pick and 2 from the grant
    // below.
    notice.Amount = won->units() * (WatchedAnAd ? 2 : 1);
  }
  if (won && WatchedAnAd) {
    scr_videoLoad(world());
    grantReward(controller(), won->boosterHiding, won->units());
    scr_tazzoAnal(world(), "WATCHED:Double Card AD", "at LV: ", controller().idd);
  } else {
    scr_tazzoAnal(world(), videoOffered ? "Ad Ignore: Card Chest" : "Card Chest Reward(Offline)", "at lv",
                  controller().idd);
  }
  Saving(world());
  destroy();
}

void actualTenChest::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.75, .vignette = 0.85});
  canvas.sprite(spr_cardChestTitle, {360, 120});
  if (!won || buttonsAdded) drawTitle(canvas, {360, 1140}, won ? nameOf(won->boosterHiding) : "Pick a card!");
}

void cardButton::create() {
  depth = kButtonDepth;
  setUp({.picture = spr_buttonGreen, .size = {300, 120}, .label = "Claim", .hiddenFor = 2});
}

void cardButton::onShown() {
  if (!exists<DoubleCardButton>()) return;
  moveTo({190, 985});
  setUp({.picture = spr_buttonGrey, .size = {0.65 * 300, 0.7 * 120}, .label = "Skip"});
}

void DoubleCardButton::create() {
  depth = kButtonDepth;
  setUpOffer("Double Rewards", {330, 160});
}

void DoubleCardButton::grant() {
  reportWatched();
  if (actualTenChest* chest = find<actualTenChest>()) {
    chest->WatchedAnAd = true;
    chest->close();
  }
}

void DoubleCardButton::drawFace(Canvas& canvas) const {
  const Vec2 icon{x, y + 14};
  glow.draw(canvas, icon, 130);
  drawIcon(canvas, spr_iconVideo, icon - Vec2{92, 0}, 76);
  drawIcon(canvas, iconOf(prize.boosterHiding), icon, 84);
  draw_outline_C(canvas, icon + Vec2{88, 0}, "x2", rgb(0x8dff4f), {.font = font37});
  draw_outline(canvas, {x, y - 46}, style.label, {.font = font25, .maxWidth = 260});
}

}  // namespace pb
