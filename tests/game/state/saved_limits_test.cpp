/*
 * Checks that the game still counts correctly when the saved numbers are as large as loading
 * allows. The fixture writes each key's maximum into the file and relaunches, so the values pass
 * through the real loading code, and keeps a copy to compare with. Each test then adds to, spends
 * or looks something up by such a value, where an overflow or a missing table entry would show.
 */
#include <gmock/gmock.h>

#include "game/map/map_fixture.h"
#include "game/map/shop/offer_grants.h"
#include "game/state/saved_keys.h"
#include "game/tower/chest/card_chest.h"
#include "game/tower/chest/older/map_chests.h"
#include "game/tower/floors/empty_floor.h"
#include "game/tower/quests/quest_rewards.h"
#include "game/tower/quests/quest_row.h"
#include "game/tower/quests/quests_window.h"

namespace pb {
namespace {

/// A player whose every number stands at the largest value that loading takes, and who has seen every pop-up.
struct AtTheLimits : OnTheMap {
  AtTheLimits() {
    TextMap& saved = game.platform.files["PB.ini"]["PB"];
    for (const auto& [key, range] : savedRanges()) saved[key] = savedNumberText(range.max);
    game.relaunch();
    // No warning means that each maximum itself is still accepted and was not replaced by a
    // default.
    EXPECT_THAT(game.platform.warnings, testing::IsEmpty());
    // Copied before the fields below are lowered, so it keeps the values as they came from the
    // file.
    loaded = player();
    reach(loaded.lv_passed);
    player().Xp = 0;
    player().AchievementThrown1 = player().AchievementThrown2 = false;
  }

  Progress loaded;
};

TEST_F(AtTheLimits, TheFullestPiggyBankPaysIntoTheMostDiamonds) {
  game.the<MoneyMaker>().grant(BuyId::LastPiggyBank);
  // The sum is made in double, which has room above the limit, so a total that wrapped around in
  // the field would differ.
  EXPECT_EQ(static_cast<double>(player().Diamonds),
            static_cast<double>(loaded.Diamonds) + std::round(loaded.PiggyBankDiamonds * 1.35));
}

TEST_F(AtTheLimits, TheDearestFloorIsNotSoldForNothing) {
  player().maxFloors = 1;
  player().Chips = 0;
  game.enter(Room::TowerRoom);
  game.step(2);
  const auto buy = [this] {
    // The floor's button has to be dragged into place before each tap.
    drag({8, 200}, {0, 1000});
    game.tap<emptyFloorButton>();
  };
  buy();
  // With no chips the floor must be refused. A price that overflowed to zero or less would let it
  // through.
  EXPECT_EQ(player().maxFloors, 1);

  player().Chips = loaded.Chips;
  buy();
  buy();
  EXPECT_EQ(player().maxFloors, 3);
  // The two floors together cost six times the base price, and that product must come out exact at
  // its maximum.
  EXPECT_EQ(player().Chips, loaded.Chips - 6 * loaded.FloorMoney.mantissa);
}

TEST_F(AtTheLimits, BothQuestsPayTheMostCherries) {
  player().Quest1Reward = player().Quest2Reward = Reward::Cherries;
  enter();
  game.step(5);
  game.tap<QuestButton>();
  stepsUntil<questClaim>();
  // One claim for each quest, at fixed places in the window. Each reward has to be accepted before
  // the next claim can be tapped.
  for (const Vec2 claim : {Vec2{540, 545}, Vec2{540, 835}}) {
    game.step(2);
    game.tap(claim);
    tapOnceShown<questRewardButton>();
  }
  EXPECT_EQ(static_cast<double>(player().Cherries),
            static_cast<double>(loaded.Cherries) + loaded.Quest1RewardAmount + loaded.Quest2RewardAmount);
}

TEST_F(AtTheLimits, TheLevelTenChestOfTheHighestTierOpensAtTheHighestLevel) {
  enter();
  game.step(5);
  // Any button left on the map might take the tap meant for the chest, so they go before it is
  // created.
  for (Button& control : game.world().all<Button>()) control.destroy();
  game.tap(game.world().create<TenChest>());
  EXPECT_TRUE(game.has<actualTenChest>());
}

}  // namespace
}  // namespace pb
