/*
 * Varies the level-up by dealing the balls on creation and setting two video offers side by side.
 * The second offer leads back to a new deal instead of closing the window.
 */
#include "game/map/rewards/older/level_up_older.h"

#include "art/map.h"
#include "game/map/rewards/reward_notice.h"
#include "game/state/analytics.h"

namespace pb {

void lvRewardOLD::create() {
  LevelUpPopUp::create();
  dealBalls();
}

void lvRewardOLD::addOffers() {
  const double row = 1005 + ExtraY;
  addControl<DoubleLevelAd>({190, row}, GoldThatGotTransfered);
  addControl<DoubleLevelAd2>({530, row});
}

void lvRewardOLD::dealSecondSet() {
  // With this cleared, the next pick brings a "Claim" and no offers.
  PrePlayAdShow = false;
  removeControls();
  dealBalls();
}

void lvRewardOLD::onClose() {
  instance_create<rewardMention>();
  LevelUpPopUp::onClose();
}

void DoubleLevelAd2::create() {
  moveTo({530, 1055});
  setUpOffer("", {260, 112});
}

void DoubleLevelAd2::drawFace(Canvas& canvas) const {
  VideoOffer::drawFace(canvas);
  drawIcon(canvas, spr_discoBall, {x + 42, y - 3}, 80);
}

void DoubleLevelAd2::grant() {
  scr_tazzoAnal(world(), "WATCHED:Lv Up AD(Disco)", "at LV: ", controller().idd);
  reportWatched();
  // Loaded here because this route leaves WatchedAnAd unset, so closing would not load one.
  scr_videoLoad(world());
  if (lvRewardOLD* popUp = find<lvRewardOLD>()) popUp->dealSecondSet();
}

}  // namespace pb
