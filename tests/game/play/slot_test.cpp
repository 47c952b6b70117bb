/*
 * Plays the slot machine through a simulated game, by taps and counted steps, and checks odds,
 * timing, prices and pay. A spin takes its bet at the tap, its reels stop one after another, and
 * their faces are added up into shots. The pieces these clear are paid for when the gold lands, at
 * the multiplier of that spin's bet. The turn state gates the buttons, so several tests set it by
 * hand or wait for it before they tap.
 */
#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/tutorials/level_tutorials.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/play/play_support.h"
#include "game/play/slot/older/of_a_kind.h"
#include "game/play/slot/slot_machine.h"
#include "game/play/slot/winnings.h"
#include "game/state/refill_timer.h"
#include "sounds.h"

namespace pb {
namespace {

TEST(Reels, FollowTheOddsOfSymbolsAndCounts) {
  constexpr int kDraws = 200'000;
  Random random(5);
  std::map<ReelSymbol, std::map<int, double>> seen;
  for (int draw = 0; draw < kDraws; ++draw) {
    const ReelFace face = drawReelFace(random);
    seen[face.symbol][face.count] += 1.0 / kDraws;
  }

  using enum ReelSymbol;
  // Weights out of 99 for each count, while the symbols' shares are out of 8. Fire with count 2 is
  // thus expected in 2/8 * 25/99, about 6.3% of the draws.
  const std::map<int, double> plain{{2, 25}, {3, 25}, {5, 25}, {10, 24}};
  const std::map<int, double> trains{{2, 40}, {3, 40}, {4, 19}};
  const std::map<ReelSymbol, double> eighths{{Thunder, 1}, {Fire, 2}, {Butter, 2}, {Train, 2}, {FireWork, 1}};
  for (const auto& [symbol, share] : eighths) {
    const auto& counts = symbol == Train ? trains : plain;
    // A rare extra count could hide within the tolerance below, so the number of different counts
    // is compared as well.
    EXPECT_EQ(seen[symbol].size(), counts.size());
    for (const auto& [count, in99] : counts) {
      EXPECT_NEAR(seen[symbol][count], share / 8 * in99 / 99, 0.002) << textOf(symbol) << count;
    }
  }
}

TEST(Reels, StopFromLeftToRightAndAreAddedUpBySymbol) {
  EndlessLevel game;
  const int moves = game.level().Moves;
  game.tap<slotPlay>();
  EXPECT_EQ(game.level().Moves, moves - 1);

  int steps = 0;
  std::vector<int> stops;
  std::map<ReelSymbol, int> totals;
  for (const SlotReel& reel : game.world().all<SlotReel>()) {
    // stepUntil gives the steps of this wait alone, so the running sum dates each stop from the
    // tap: 9, then 3 more for each reel.
    stops.push_back(steps += game.stepUntil([&] { return !reel.running; }));
    totals[reel.face.symbol] += reel.face.count;
  }
  EXPECT_EQ(stops, (std::vector{9, 12, 15, 18, 21}));
  EXPECT_EQ(game.stepUntilThereIs<playManager>(), 3);
  for (int kind = 0; kind < 5; ++kind) {
    const auto symbol = static_cast<ReelSymbol>(kind);
    // A symbol that no reel shows is missing from the totals, and reading it there yields the 0
    // shots expected.
    EXPECT_EQ(game.the<playManager>().shotsOf(symbol), totals[symbol]);
  }
}

TEST(Spin, CostsItsBetAndPaysForEveryPieceAtItsOwnMultiplier) {
  EndlessLevel game;
  game.tap<plusSign>();
  game.tap<plusSign>();
  game.tap<slotPlay>();
  // Two taps raise the bet from 5,000 to 50,000, which leaves 700,000 of the 750,000.
  EXPECT_EQ(game.controller().Money.mantissa, 700'000);
  game.stepUntilTurn(TurnState::CheckWinnings);
  const int pieces = game.turn().lickerCandies;
  ASSERT_GE(pieces, 10);

  // The board is free again before the gold sets out.
  game.stepUntilTurn(TurnState::Wait);
  // The bet goes up while the gold of the last spin is still to come. That gold must be counted at
  // the old multiplier of 10, not at the new 20.
  game.tap<plusSign>();
  EXPECT_EQ(game.the<slotPlay>().PayMultiplier, 20);
  game.tap<slotPlay>();
  // The board waits, yet this tap starts no spin and takes no bet, because the last win is not
  // paid out yet.
  EXPECT_TRUE(game.turn().isWaiting());

  game.step(45);
  EXPECT_EQ(game.count<slotGold>(), 15);
  EXPECT_EQ(game.controller().Money.mantissa, 700'000);
  game.step();
  // The whole win lands in one step, at 47 gold times the multiplier for each piece: ten pieces
  // would make 4,700.
  EXPECT_EQ(game.controller().Money.mantissa, 700'000 + 47 * 10 * pieces);
  EXPECT_EQ(game.the<goldCollectDraw>().GoldShow.mantissa, 47 * 10 * pieces);  // The level's gold won, too.
  EXPECT_LT(game.stepUntilGone<slotGold>(), 90);
}

TEST(Spin, TheReleaseTestsTheTurnAgain) {
  EndlessLevel game;
  const Vec2 button = game.the<slotPlay>().position();
  game.press(button);
  // The state changes between press and release, so a check made at the press alone would let the
  // spin through.
  game.turn().State = TurnState::Menu;
  game.release(button);
  EXPECT_EQ(game.turn().State, TurnState::Menu);
  EXPECT_EQ(game.controller().Money.mantissa, 750'000);
}

TEST(Spin, NeedsTheBetAndTheLastOneStartsTheRefillTimer) {
  for (const double gold : {4'999, 5'000}) {
    EndlessLevel game;
    game.controller().Money = {gold};
    game.tap<slotPlay>();
    const bool affordable = gold == 5'000;
    EXPECT_EQ(game.level().firstToutch, affordable);
    // With 4,999 both taps are refused, yet there is one window. With 5,000 the first tap spends
    // everything and the second falls into the running spin, so no window opens.
    game.tap<slotPlay>();
    EXPECT_EQ(game.count<LifesTem>(), affordable ? 0 : 1);
    EXPECT_EQ(game.controller().Money.mantissa, affordable ? 0 : gold);
    EXPECT_TRUE(!affordable || game.the<GoldCounter>().NotEnoughGold);
  }
}

TEST(Spin, IsFreeAndPaysUnseenOnTheFirstLevel) {
  TestLevel game;
  game.enterLevel(1);
  game.step(10);
  EXPECT_FALSE(game.has<BetButton>());
  game.the<LevelTutorial>().destroy();
  game.turn().State = TurnState::Wait;
  game.tap<slotPlay>();
  EXPECT_EQ(game.controller().Money.mantissa, 750'000);

  auto& window = game.the<miniWinningsScreen>();
  EXPECT_FALSE(window.visible);
  window.MoneyVals = 30'000;
  window.payOut();
  game.step(25);
  EXPECT_FALSE(game.has<slotGold>());
  game.step(25);
  // 30,000 pieces at 47 gold and multiplier 1 make 1,410,000, on top of the untouched 750,000.
  EXPECT_EQ(game.controller().Money.text(), "2.16 Million");
}

TEST(Bets, ClimbOnlyAsFarAsTheGoldAndCarryIntoTheNextLevel) {
  EndlessLevel game;
  // The sign's type cannot be deduced from the arguments, so callers have to name the operator to
  // pass it.
  const auto betAfter = [&]<class Sign>(int taps) {
    for (int tap = 0; tap < taps; ++tap) game.tap<Sign>();
    return game.the<slotPlay>().CurrentBet.mantissa;
  };
  EXPECT_EQ(betAfter.operator()<minusSign>(1), 5'000);
  game.controller().Money = {249'999};
  // The next bet after 100,000 is 250,000, one gold more than there is, so the remaining taps
  // change nothing.
  EXPECT_EQ(betAfter.operator()<plusSign>(7), 100'000);
  game.controller().Money = millions(1);
  EXPECT_EQ(betAfter.operator()<plusSign>(7), 500'000);
  EXPECT_EQ(betAfter.operator()<minusSign>(1), 250'000);
  game.turn().State = TurnState::Play;
  EXPECT_EQ(betAfter.operator()<minusSign>(1), 250'000);

  game.enterLevel(5);
  // The multiplier is the bet divided by 5,000, so 50 shows that the bet of 250,000 came along.
  EXPECT_EQ(game.the<slotPlay>().PayMultiplier, 50);
}

TEST(OfAKind, SpillsItsCoinsBurstsOnceAndFreesTheButtonsAsItLeaves) {
  EndlessLevel game;
  // Lowered first, so that finding it raised at the end proves that the leaving object did it.
  game.turn().lickerisOff = false;
  game.world().create<OfAKind>({}, 5);
  game.step(2);
  EXPECT_EQ(game.count<slotGold>(), 25);
  game.stepUntilGone<OfAKind>();
  EXPECT_EQ(game.timesPlayed(snd_casinoLicker), 1);
  EXPECT_TRUE(game.turn().lickerisOff);
}

}  // namespace
}  // namespace pb
