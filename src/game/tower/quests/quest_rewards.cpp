/*
 * Supplies the contents of the quest pop-ups and the Ok that closes them. PrizePopUp calls reveal
 * at creation and addOk later; the button then closes every open QuestPrize, not just the one that
 * added it.
 */
#include "game/tower/quests/quest_rewards.h"

#include "art/ui.h"
#include "game/state/rewards.h"

namespace pb {

void QuestPrize::addOk() { addControl<questRewardButton>(kOkPlace); }

std::vector<PrizePopUp::Prize> questReward::reveal() {
  const Reward shown = RewardID <= Reward::Cherries ? RewardID : Reward::ChocoRocket;
  // An amount of 0 makes the pop-up leave the number out.
  return {{iconOf(shown), RewardID >= Reward::Cherries ? RewardAmount : 0}};
}

std::vector<PrizePopUp::Prize> goldBoxReward::reveal() {
  grantReward(controller(), Reward::GoldBox);
  std::vector<Prize> boosters;
  for (const Reward booster : kPreLevelBoosters) boosters.push_back({iconOf(booster)});
  return boosters;
}

void questRewardButton::create() {
  setUp({.picture = spr_buttonGreen,
         .scale = 0.6,
         .size = {360, 160},
         .label = "Ok",
         .hiddenFor = 5,
         .actsOnPress = true});
}

void questRewardButton::activate() {
  for (QuestPrize& prize : all<QuestPrize>()) prize.close();
}

}  // namespace pb
