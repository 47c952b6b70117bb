/*
 * Shows the crown's gold, offers to double it for a video, and pays it out on closing. Nothing is
 * granted before onClose, which reads WatchedAnAd to choose between the single and the double sum
 * and then empties the star count. crownGold works out the sums both shown and paid, so the texts
 * and the payout agree.
 */
#include "game/tower/chest/older/crown_reward.h"

#include <utility>

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/rewards/firework.h"
#include "game/map/rewards/reward_notice.h"
#include "game/map/screen/screen.h"
#include "game/state/analytics.h"
#include "game/state/older/older_economy.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDepth = -250;

DigitGroups crownGold(World& world, bool doubled) {
  // Works on a copy, so that doubling leaves the stored CrownReward as it is.
  DigitGroups gold = olderEconomyOf(world).CrownReward;
  gold.multiply(doubled ? 2 : 1);
  return gold;
}

}  // namespace

void crownReward::create() {
  depth = kDepth;
  moveTo({360, 460});
  rewardText = crownGold(world(), false).leadingText();
  // Settled once here, so that the buttons and the analytics in onClose agree even if the answer
  // changes meanwhile.
  videoOffered = canOfferVideo(world());
  setScreenState(world(), ScreenState::Busy);
  launchFireWorks(world());
  buttonsTimer.set(30);
}

void crownReward::step() {
  popIn.advance();
  rays.advance();
}

void crownReward::addButtons() {
  // Must come before the closing button, whose create looks for the offer to choose its place and
  // label.
  if (videoOffered) addControl<DoubleCrownAd>({360, 930});
  addClosingButton<crownButton>({});
}

void crownReward::onClose() {
  Controller& game = controller();
  // The gold is added and the stars are cleared before Saving below, so one save holds both.
  olderEconomyOf(world()).Dillions.add(crownGold(world(), WatchedAnAd));
  game.starChest_Amount = 0;
  if (WatchedAnAd) {
    scr_videoLoad(world());
    scr_tazzoAnal(world(), "WATCHED:Crown Reward AD", "at LV: ", game.idd);
  } else {
    scr_tazzoAnal(world(), videoOffered ? "Ad Ignore: Crown Chest" : "CrownChest Received(Offline)", "at lv",
                  game.idd);
  }
  instance_create<rewardMention>();
  coolDownMap(world());
  playEffect(snd_ComeOut2);
  Saving(world());
  destroy();
}

void crownReward::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.75, .vignette = 0.9});
  Canvas prize = canvas.zoomed(position(), popIn.Size);
  rays.drawPair(prize, position(), 600, 0.4);
  prize.sprite(spr_crown, position());
  draw_outline_C(prize, {x, y + 190}, rewardText, kGold, {.font = font45});
}

void crownButton::create() {
  const bool skip = exists<DoubleCrownAd>();
  // With the offer at 930 the button goes 140 below it; without one it takes that place.
  moveTo({360, skip ? 1070.0 : 930.0});
  setUp({.picture = skip ? spr_buttonGrey : spr_buttonGreen,
         .size = {220, 92},
         .label = skip ? "Skip" : "Claim"});
}

void DoubleCrownAd::create() { setUpOffer(crownGold(world(), true).leadingText(), {360, 112}); }

void DoubleCrownAd::grant() {
  // The exchange returns the old value, so the event is sent only while the flag was still unset.
  if (!std::exchange(controller().firstVideoAdWatched, true)) {
    scr_tazzoAnal(world(), "First Vid Ever", "Vid: Double Crown at LvPassed:", controller().lv_passed);
    Saving(world());
  }
  if (crownReward* reward = find<crownReward>()) {
    // Set before close, as onClose pays the double sum only if it finds this flag.
    reward->WatchedAnAd = true;
    reward->close();
  }
}

void DoubleCrownAd::drawFace(Canvas& canvas) const {
  VideoOffer::drawFace(canvas);
  draw_outline(canvas, {x, y - 80}, "Double Rewards", {.font = font28});
}

}  // namespace pb
