/*
 * Ties the Reward numbers to their names, icons and the Progress counters they fill. The lookups
 * go through one table indexed by the reward's number, and grantReward adds through stockOf, so a
 * counter is named in a single place. Nothing here writes to storage.
 */
#include "game/state/rewards.h"

#include <cassert>

#include "art/ui.h"

namespace pb {
namespace {

struct Item {
  std::string_view name;
  SpriteId icon;
  // A pointer to member, so one table serves whichever Progress is passed in. Null marks a reward
  // without a counter of its own.
  int Progress::*stock;
};

// The order must match the numbers of Reward, since itemOf uses the value as an index without a
// range check.
constexpr std::array<Item, 9> kItems{{
    {"Choco Rocket", spr_iconRocket, &Progress::IAP1_Amount},
    {"Honey Bomb", spr_iconBomb, &Progress::IAP2_Amount},
    {"Rainbow Cake", spr_iconCake, &Progress::IAP3_Amount},
    {"Electric Strike", spr_iconStrike, &Progress::InGameIAP1_Amount},
    {"Frostfire Bolt", spr_iconFrostfire, &Progress::InGameIAP2_Amount},
    {"Golden Butterflies", spr_iconButterflies, &Progress::InGameIAP3_Amount},
    {"Cherries", spr_iconCherry, &Progress::Cherries},
    {"Diamonds", spr_iconDiamond, &Progress::Diamonds},
    {"Gold Box", spr_iconGoldBox, nullptr},
}};

const Item& itemOf(Reward reward) { return kItems[static_cast<std::size_t>(reward)]; }

}  // namespace

int& stockOf(Progress& progress, Reward reward) {
  assert(reward != Reward::GoldBox);
  return progress.*itemOf(reward).stock;
}

void grantReward(Progress& progress, Reward reward, int amount) {
  if (reward != Reward::GoldBox) {
    stockOf(progress, reward) += amount;
    return;
  }
  // A gold box adds one to each of the three pre-level boosters, whatever the amount.
  for (const Reward booster : kPreLevelBoosters) ++stockOf(progress, booster);
}

// With several tutorials due, the order of the tests decides: Electric Strike goes before
// Frostfire Bolt.
std::optional<Reward> powerUpToTeach(const Progress& progress) {
  if (progress.IAP_Tutorial1 && progress.InGameIAP1_Amount > 0) return Reward::ElectricStrike;
  if (progress.IAP_Tutorial2 && progress.InGameIAP2_Amount > 0) return Reward::FrostfireBolt;
  if (progress.IAP_Tutorial3 && progress.InGameIAP3_Amount > 0) return Reward::GoldenButterflies;
  return {};
}

std::string_view nameOf(Reward reward) { return itemOf(reward).name; }

SpriteId iconOf(Reward reward) { return itemOf(reward).icon; }

}  // namespace pb
