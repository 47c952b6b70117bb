// A claim takes something and gives its reward. Wherever the game is stopped between the tap and the closing
// of the pop-up that shows the reward, the next launch must find the player as before the claim, or with
// the whole reward: never having paid for nothing.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/map/map_fixture.h"
#include "game/map/rewards/disco_ball.h"
#include "game/map/rewards/level_up.h"
#include "game/map/shop/cherry_boxes.h"
#include "game/map/shop/cherry_reward.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/shop_cards.h"
#include "game/state/saved_keys.h"
#include "game/tower/charm/charm.h"
#include "game/tower/charm/charm_reward.h"
#include "game/tower/chest/card_chest.h"
#include "game/tower/chest/gift_card.h"
#include "game/tower/floors/floor.h"
#include "game/tower/piggy_bank/piggy_bank.h"
#include "game/tower/quests/quest_rewards.h"
#include "game/tower/quests/quest_row.h"
#include "game/tower/quests/quests_window.h"

namespace pb {
namespace {

using Files = decltype(FakePlatform::files);

// Screen points, since it matters which row is claimed: the second lies 290 below the first.
constexpr Vec2 kFirstQuestClaim{540, 545};
constexpr Vec2 kSecondQuestClaim{540, 835};

/// What a new game makes of the files: its progress, as it would save it.
TextMap loadedInANewGame(const Files& files) {
  // A separate game with a copy of the files, so loading them leaves the game under test alone.
  TestGame next;
  next.platform.files = files;
  next.relaunch();
  TextMap keys;
  // Comparing progress written out again, and not the files themselves, makes two files equal when
  // they load as the same progress.
  writeProgress(next.controller(), keys);
  return keys;
}

// Works one way: it lists the entries of got that are missing from other or differ there, with
// got's values. Money at 5 against 3 gives " Money=5"; a key found only in other is not shown.
std::string differences(const TextMap& got, const TextMap& other) {
  std::ostringstream out;
  for (const auto& [key, value] : got) {
    const auto theirs = other.find(key);
    if (theirs == other.end() || theirs->second != value) out << ' ' << key << '=' << value;
  }
  return out.str();
}

// Declared ahead because Claim's functions take a Claims, while Claims needs Claim as its test
// parameter.
struct Claims;

struct Claim {
  std::string_view name;
  /// Leaves the claim's tap to be the next input.
  void (*reach)(Claims&);
  /// The tap, and whatever the player does until the pop-up that shows the reward has gone.
  void (*make)(Claims&);
  /// What the reward fills, whose sum it raises.
  std::vector<std::string_view> fills;
};

// Must stay above kClaims, which copies it while being initialized: within one file such objects
// are set up in the order they are written.
const std::vector<std::string_view> kStocks{"IAP1_Amount",       "IAP2_Amount",       "IAP3_Amount",
                                            "InGameIAP1_Amount", "InGameIAP2_Amount", "InGameIAP3_Amount"};

// Each name must be a key of the map with a numeric value. The sum rises whichever of the named
// stocks the reward went to.
double sumOf(const TextMap& keys, const std::vector<std::string_view>& names) {
  double sum = 0;
  for (const std::string_view name : names) sum += std::stod(keys.find(name)->second);
  return sum;
}

// Takes WithParamInterface and not TestWithParam, because OnTheMap already brings in the base
// class of a test, which must be there just once.
struct Claims : OnTheMap, testing::WithParamInterface<Claim> {
  template <class T>
  void waitUntilShown() {
    // Asks whether one exists before looking at it, as the pop-up may not have been created yet.
    game.stepUntil([this] { return game.has<T>() && game.the<T>().visible; }, 1000);
  }

  void openCharm(int colour) {
    player().CharmColor = colour;
    // Collected equals the limit, so the charm is full: 100 candies for colour 0, 600 for colour
    // 5.
    player().CandyCharmLimit = player().CandyCharmCandiesCollected = 100 * (colour + 1);
    arriveAt(3);
    game.tap<candyCharmButton>();
    waitUntilShown<charmRewardButton>();
  }
  void claimCharm() {
    game.tap<charmRewardButton>();
    tapOnceShown<CharmChestButton>();
    stepsUntilGone<candyCharmReward>();
  }

  void openQuests() {
    arriveAt(11);
    game.tap<QuestButton>();
    waitUntilShown<questClaim>();
    game.step(2);
  }
  void completeSecondQuest(int phase, Reward reward) {
    // Both numbers get the same 20. They, the phase and the reward are set before the window is
    // opened, so that it opens on the prepared quest.
    player().Quest2Lv = player().LvsPassedInARow = 20;
    player().Quest2Phase = phase;
    player().Quest2Reward = reward;
    openQuests();
  }
  void claimQuest(Vec2 button) {
    game.tap(button);
    tapOnceShown<questRewardButton>();
    stepsUntilGone<QuestPrize>();
  }

  void showCherryBox(BoxKind kind) {
    // Exactly the price, so paying takes the last cherry, and a stop that kept the payment without
    // the reward would differ from both accepted states.
    player().Cherries = termsOf(kind).price;
    arriveAt(3);
    game.tap<cherryButton>();
    game.step(15);
    // The two boxes stand one above the other, so only the height of the tap depends on the kind.
    game.tap({360, kind == BoxKind::Small ? 499.0 : 784.0});
    waitUntilShown<CherryBoxDetails>();
  }
  void openCherryBox() {
    game.tap<CherryBoxDetails>();
    tapOnceShown<cherryRewardButton>();
    stepsUntilGone<cherryReward>();
  }
};

// The lambdas capture nothing, as they must to become plain function pointers; what they need
// comes through the fixture. Each name ends up in a test name, so it must be unique and hold only
// letters and digits.
const Claim kClaims[] = {
    {"CharmChest",
     [](Claims& c) { c.openCharm(0); },
     [](Claims& c) { c.claimCharm(); },
     {"Cherries", "Chips", "Diamonds"}},
    {"LastCharmChest",
     [](Claims& c) { c.openCharm(5); },
     [](Claims& c) { c.claimCharm(); },
     {"Cherries", "Chips", "Diamonds"}},
    {"QuestBooster",
     [](Claims& c) {
       c.player().Quest1Lv = 50;
       c.openQuests();
     },
     [](Claims& c) { c.claimQuest(kFirstQuestClaim); },
     {"IAP1_Amount"}},
    {"QuestCherries",
     [](Claims& c) {
       c.player().Quest1Reward = Reward::Cherries;
       c.player().Quest1RewardAmount = 15;
       // The quest's level and its maximum are set to the same 1000, with 15 cherries as the
       // reward.
       c.player().Quest1Lv = c.player().Quest1LvMax = 1000;
       c.openQuests();
     },
     [](Claims& c) { c.claimQuest(kFirstQuestClaim); },
     {"Cherries"}},
    {"QuestPowerUp",
     [](Claims& c) { c.completeSecondQuest(2, Reward::FrostfireBolt); },
     [](Claims& c) { c.claimQuest(kSecondQuestClaim); },
     {"InGameIAP2_Amount"}},
    {"QuestGoldBox",
     [](Claims& c) { c.completeSecondQuest(4, Reward::GoldBox); },
     [](Claims& c) { c.claimQuest(kSecondQuestClaim); },
     {"IAP1_Amount", "IAP2_Amount", "IAP3_Amount"}},
    {"SmallCherryBox", [](Claims& c) { c.showCherryBox(BoxKind::Small); },
     [](Claims& c) { c.openCherryBox(); }, kStocks},
    {"BigCherryBox", [](Claims& c) { c.showCherryBox(BoxKind::Big); }, [](Claims& c) { c.openCherryBox(); },
     kStocks},
    {"CardChest",
     [](Claims& c) {
       c.reach(3);
       c.player().maxFloors = 1;
       c.player().GiftOn[1] = true;
       c.game.enter(Room::TowerRoom);
       c.game.step(2);
       c.game.tap<Gift>();
       c.game.step(30);
     },
     [](Claims& c) {
       c.game.tap<giftCard>();
       c.tapOnceShown<cardButton>();
       c.stepsUntilFree();
     },
     [] {
       // Built by a lambda called on the spot: the card may fill one of the stocks or the
       // diamonds, so the sum has to cover both.
       std::vector<std::string_view> fills = kStocks;
       fills.push_back("Diamonds");
       return fills;
     }()},
    {"PiggyBank",
     [](Claims& c) {
       c.player().PiggyBankDiamonds = 30;
       // Marked as shown already, before the map is entered.
       c.player().PiggyBankPopUp = FullBankNotice::Shown;
       c.arriveAt(9);
       c.game.tap<PiggyBank>();
       c.waitUntilShown<piggyBankButton>();
     },
     [](Claims& c) {
       c.game.tap<piggyBankButton>();
       c.tapOnceShown<X_ButtonPop>();
       c.stepsUntilFree();
     },
     {"Diamonds"}},
    {"ShopOffer",
     [](Claims& c) {
       c.arriveAt(3);
       // Creates the shop directly in the room instead of going through a button on the map.
       c.game.world().create<GoldShop>();
       c.waitUntilShown<casualSale>();
       c.game.step(10);
     },
     [](Claims& c) {
       c.game.tap<casualSale>();
       c.game.tap<X_ButtonGoldBuy>();
       c.stepsUntilFree();
     },
     {"Diamonds"}},
    {"LevelUpPick",
     [](Claims& c) {
       c.reach(4);
       // Experience is raised to its maximum before the map is entered, and the ball is then
       // waited for in two stages: it appears first and can be opened later.
       c.player().Xp = c.player().maxXp;
       c.enter();
       c.stepsUntil<DiscoBall>();
       c.game.stepUntil([&] { return c.game.the<DiscoBall>().canOpen; }, 100);
     },
     [](Claims& c) {
       c.game.tap<DiscoBall>();
       c.tapOnceShown<levelUpButton>();
       c.stepsUntilFree();
     },
     {"Money"}},
};

TEST_P(Claims, LoadWholeOrNotAtAllWhereverTheGameStops) {
  GetParam().reach(*this);
  Saving(game.world());  // What the claim's set-up put in place counts as before it.
  game.step();
  // Taken through a new game like the later states, so whatever loading itself changes is alike in
  // each of them.
  const TextMap before = loadedInANewGame(game.platform.files);

  // After each step: the files as a stop leaves them, and as they would be had anything else saved then,
  // as the refill timer does at its own time.
  struct Stop {
    Files files;
    bool savedByAnother;
  };
  // Shared with the hook, which stays with the game's world; the game belongs to the fixture and
  // outlives this function's locals.
  auto stops = std::make_shared<std::vector<Stop>>();
  game.world().atStepEnd([stops, &files = game.platform.files](World& world) {
    stops->push_back({files, false});
    // A copy, so that the imagined save never reaches the game's real files. Otherwise it would
    // hide a step at which the claim itself had saved too little.
    Files saved = files;
    writeProgress(controllerOf(world), saved["PB.ini"]["PB"]);
    stops->push_back({std::move(saved), true});
  });
  GetParam().make(*this);
  const TextMap after = loadedInANewGame(game.platform.files);
  // Guards the loop below: if the claim gave nothing, before and after could be equal and the
  // stops would match without proving anything.
  ASSERT_GT(sumOf(after, GetParam().fills), sumOf(before, GetParam().fills)) << "the claim saved no reward";

  for (std::size_t i = 0; i < stops->size(); ++i) {
    const auto& [files, savedByAnother] = (*stops)[i];
    const TextMap stopped = loadedInANewGame(files);
    // Compares the whole progress, not just the fills, so a price paid without its reward matches
    // neither side. Stops come in pairs, so index 6 is the plain stop of step 4 and index 7 the
    // same step saved by another.
    EXPECT_TRUE(stopped == before || stopped == after)
        << (savedByAnother ? "saved by another and stopped " : "stopped ") << i / 2 + 1 << " of "
        << stops->size() / 2 << " steps after the tap, it loads" << differences(stopped, before)
        << " beside what there was before, and" << differences(stopped, after) << " beside the whole reward";
  }
}

INSTANTIATE_TEST_SUITE_P(OnTheMapAndInTheTower, Claims, testing::ValuesIn(kClaims),
                         [](const testing::TestParamInfo<Claim>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pb
