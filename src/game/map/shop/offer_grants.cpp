/*
 * Turns the number of an offer into goods in the player's progress. MoneyMaker::grant sorts the
 * number by range and calls the matching helper; bundles, diamond packs and the starter pack share
 * give, while the power click and the piggy bank have steps of their own. Sound and save follow
 * once the helper is done.
 */
#include "game/map/shop/offer_grants.h"

#include "game/map/shop/links.h"
#include "game/map/shop/starter_pack.h"
#include "game/state/analytics.h"
#include "game/state/gold.h"
#include "game/state/links.h"
#include "game/state/rewards.h"
#include "sounds.h"

namespace pb {

int piggyBankPayout(const Progress& progress, int idd) {
  constexpr std::array<double, 3> kFactors{1, Controller::PiggyBankPercent2, Controller::PiggyBankPercent3};
  // idd runs from 1 to 3; the first offer pays the bank's content unchanged.
  return roundToInt(progress.PiggyBankDiamonds * kFactors[idd - 1]);
}

void MoneyMaker::create() {
  persistent = true;
  visible = false;
}

void MoneyMaker::grant(BuyId offer) {
  const auto placeAfter = [offer](BuyId first) { return static_cast<int>(offer) - static_cast<int>(first); };
  // The order of the tests matters: 11 and 12 also pass the test for diamond packs, which starts
  // at 6, and would index past the five entries if they were not caught before it.
  if (offer < BuyId::FirstBundle || offer > BuyId::LastPiggyBank) {
    // A number that names no offer grants nothing, but still sounds and saves like any other.
  } else if (offer >= BuyId::FirstPiggyBank) {
    emptyPiggyBank(placeAfter(BuyId::FirstPiggyBank) + 1);
  } else if (offer == BuyId::PowerClick) {
    givePowerClick();
  } else if (offer == BuyId::StarterPack) {
    scr_starterPackGoods();
  } else if (offer >= BuyId::FirstDiamondPack) {
    // Offer 8 gives 8 - 6 = 2, the pack of 80 diamonds.
    give(kDiamondPacks[placeAfter(BuyId::FirstDiamondPack)]);
  } else {
    give(kBundles[placeAfter(BuyId::FirstBundle)]);
  }
  playEffect(snd_Buying, 3);
  Saving(world());
}

void MoneyMaker::give(const ShopGoods& goods) {
  for (const auto& items : {kPreLevelBoosters, kPowerUps}) {
    for (const Reward item : items) grantReward(controller(), item, goods.ofEachItem);
  }
  controller().Diamonds += goods.diamonds;
  // The starter pack holds no gold and skips this.
  if (goods.millionsOfGold > 0) scr_addMoney(world(), millions(goods.millionsOfGold));
  scr_tazzoAnal(world(), goods.analyticsName, "lv_Passed", controller().lv_passed);
  links::refreshGoldOnScreen(world());
}

void MoneyMaker::scr_starterPackGoods() {
  give(kStarterPack);
  for (starterPack& window : all<starterPack>()) window.close();
  destroyAll<starterPackAccess>();
  controller().StarterPackOn = StarterPackStage::Over;
  scr_tazzoAnal(world(), "IAP: StarterPack:Explanation",
                "Lvs to expire :", controller().StarterPackRemainingLevels);
}

void MoneyMaker::givePowerClick() {
  scr_increasePowerClick(world());
  scr_tazzoAnal(world(), "Increased PowerClick with IAP pt.1", "Current LVPassed:", controller().lv_passed);
  scr_tazzoAnal(world(), "Increased PowerClick with IAP pt.2",
                "Current PowerClick Lv:", links::levelOfPowerClick(world()));
}

void MoneyMaker::emptyPiggyBank(int idd) {
  controller().Diamonds += piggyBankPayout(controller(), idd);
  // Cleared only after the payout has been worked out from it; the other way round would pay 0.
  controller().PiggyBankDiamonds = 0;
}

}  // namespace pb
