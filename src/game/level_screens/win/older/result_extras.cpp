/*
 * Flies a result star along a curve to its target, and shows a rewards panel that pays the level's
 * gold from the gold counter two steps after it appears.
 */
#include "game/level_screens/win/older/result_extras.h"

#include "art/level_screens.h"
#include "game/level/turn/first_action.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/state/gold.h"

namespace pb {

void StarBigOld::create() {
  ResultStar::create();
  launchTimer.set(3);
}

void StarBigOld::launch() {
  // The path starts where ResultStar::create() puts the star, at kTarget plus {450, -450}, so the
  // star doesn't jump when it sets off.
  static const Path pth_endingStars({{810, -40}, {740, 300}, kTarget}, {.smooth = true});
  followPath(pth_endingStars, {.speed = 32, .absolute = true});
}

void tazzoRewardsOLD::create() {
  moveTo({360, 590});
  depth = Depth::kResultBox - 1;
  const bool firstTimeAttempt = scr_preLoseRestore(world());
  wonAtFirstAttempt = firstTimeAttempt && controller().lvPassingAttempts[controller().idd] == 0;
  Saving(world());
  payTimer.set(2);
}

void tazzoRewardsOLD::payGold() {
  // Without a counter no gold is paid, but the save still runs.
  if (const auto* counter = find<goldCollectDraw>()) scr_addMoney(world(), counter->GoldShow);
  Saving(world());
}

void tazzoRewardsOLD::draw(Canvas& canvas) const {
  canvas.sprite(spr_rewardsTitle, {x, y - 240});
  canvas.sprite(spr_goldHeap, position());
  if (wonAtFirstAttempt) canvas.sprite(spr_resultTryRibbon, {x, y + 200});
}

}  // namespace pb
