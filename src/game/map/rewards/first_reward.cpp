/*
 * Hands out ten chips once, after a tap anywhere or on the button. Both routes set the same timer,
 * and give() does the work when it fires, then removes the button and the gift. Creation marks the
 * first tower visit as due and saves that before the chips are claimed.
 */
#include "game/map/rewards/first_reward.h"

#include <utility>

#include "art/fonts.h"
#include "art/map.h"
#include "art/ui.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/rewards/firework.h"
#include "game/state/analytics.h"
#include "game/state/older/older_economy.h"
#include "game/state/text.h"
#include "game/tower/floors/floor_arrows.h"
#include "game/tower/tower_screen.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDepth = -250;
constexpr int kChips = 10;

}  // namespace

void firstReward::create() {
  depth = kDepth;
  moveTo({360, 590});
  olderEconomyOf(world()).FinishedTowerTutorial = FirstTowerVisit::Due;
  Saving(world());
  setScreenState(world(), ScreenState::Busy);
  launchFireWorks(world());
}

void firstReward::pressAnywhere() {
  // The order matters: a tap during the pop-in fails the first test and leaves canPress unspent,
  // so a later tap still works.
  if (popIn.atRest() && std::exchange(canPress, false)) giveIn(2);
}

void firstReward::give() {
  controller().Chips += kChips;
  // In the tower the gift points out the empty floor and starts the cool-down; elsewhere it runs
  // the close protocol instead.
  if (Tazzo2* tower = find<Tazzo2>()) {
    instance_create<emptyFloorArrow>();
    tower->coolDown();
  } else {
    runCloseProtocol(world());
  }
  scr_tazzoAnal(world(), "First Reward Received", "at lv", controller().idd);
  destroyAll<firstRewardButton>();
  destroy();
}

void firstReward::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.7, .vignette = 0.95});
  const Vec2 centre{360, 690};
  Canvas picture = canvas.zoomed(centre, 0.8 * popIn.Size);
  picture.sprite(spr_towerIntroduction, centre + Vec2{0, -80}, {.scale = 1.3});
  draw_outline(picture, centre + Vec2{0, -300}, "10 Free Chips!", {.font = font60});
}

void firstRewardButton::create() {
  depth = kDepth - Depth::kControlsAhead;
  moveTo({360, 850});
  setUp({.picture = spr_buttonGreen, .size = {240, 96}, .label = "Claim"});
}

void firstRewardButton::activate() {
  // Clears the flag as it reads it, so a second press does nothing while the timer runs.
  if (!std::exchange(canPress, false)) return;
  playEffect(snd_ArtButton);
  if (firstReward* reward = find<firstReward>()) reward->giveIn(3);
}

}  // namespace pb
