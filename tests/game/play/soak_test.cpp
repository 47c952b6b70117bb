/*
 * Runs random but repeatable play over many levels, to find states that the scripted tests do not
 * reach. Each level starts with a shuffled set of streaks, bets and boosters, then turns alternate
 * between waiting for the board to settle and either a power-up or a spin. After each turn the
 * board is checked, and after a spin whose level goes on, the gold too. The first failure ends the
 * run, since later turns would build on a broken game.
 */
#include <cstdlib>
#include <string>

#include "game/play/play_support.h"
#include "game/play/slot/slot_machine.h"
#include "game/play/slot/winnings.h"
#include "game/state/rewards.h"

namespace pb {
namespace {

/// Plays generated levels by taps, as a player with full pockets might, and checks the game after every turn.
class Soak {
 public:
  // One seed feeds the game, the player's choices and the first kind of level, so a failing seed
  // replays the same way.
  explicit Soak(std::uint64_t seed) : game(TestGame::Options{.seed = seed}), dice(seed), levels(seed) {}

  void play(int spins) {
    // A failed ASSERT leaves just the function it stands in, so the loops have to look for
    // failures themselves.
    while (spinsPlayed < spins && !testing::Test::HasFailure()) {
      startLevel();
      while (finishTurn() && spinsPlayed < spins) {
        if (dice.whole(1, 5) == 1) {
          usePowerUp();
        } else {
          spin();
        }
      }
    }
  }

 private:
  void startLevel() {
    Controller& player = game.controller();
    player.LevelTypeUse = true;
    // The count starts at the seed and is raised before use: seed 0 begins with kind 1, seed 3
    // with kind 0.
    player.LevelTypeQuickSave = static_cast<LevelKind>(++levels % 4);
    player.DonutsTutorials = false;
    player.levelWinningStreak = dice.whole(0, 6);
    player.CurrentStreak = dice.whole(0, 3);
    player.BetLevel = dice.whole(1, 6);
    player.Booster1_Activated = player.Booster3_Activated = dice.choose({false, true});
    for (const Reward booster : kPreLevelBoosters) stockOf(player, booster) = 1;
    game.enterLevel(20);
  }

  /// True if the level goes on.
  bool finishTurn() {
    const TurnMachine& turn = game.turn();
    game.stepUntil([&] { return turn.isWaiting() || !turn.isPlaying(); });
    EXPECT_FALSE(turn.isSettling());
    game.expectSoundBoard();
    return turn.isWaiting() && !testing::Test::HasFailure();
  }

  void usePowerUp() {
    const Reward powerUp = kPowerUps[dice.whole(0, 2)];
    stockOf(game.controller(), powerUp) = 1;
    game.turn().lickerisOff = true;  // No need to wait for the praise to pass.
    game.tap(*buttonOf(game.world(), powerUp));
    ASSERT_TRUE(isHammerTime(game.turn().State));
    game.stepUntil([&] {
      // A cell that cannot take the hammer leaves the state as it is, so random cells are tapped
      // until one ends it.
      game.tap(game.level().centreOf(drawCell(dice, kLastBoardIndex)));
      return !isHammerTime(game.turn().State);
    });
  }

  void spin() {
    constexpr double kPurse = 900'000;
    // The purse is refilled before each spin, so the sum at the end starts from a known amount.
    game.controller().Money = {kPurse};
    const double bet = game.the<slotPlay>().CurrentBet.mantissa;
    const double perPiece = 47 * game.the<slotPlay>().PayMultiplier;
    game.tap<slotPlay>();
    ASSERT_EQ(game.turn().State, TurnState::Play);
    ++spinsPlayed;

    // Taken before the turn is played out, because the window may be gone by the time its count is
    // wanted.
    const Handle<miniWinningsScreen> window = game.the<miniWinningsScreen>();
    if (!finishTurn()) return;
    int pieces = 0;
    game.stepUntil([&] {
      // Read again at each step, so the last count seen before the transfer starts is the one paid
      // for.
      if (window) pieces = window->MoneyVals;
      return game.has<mainGoldTransfer>();
    });
    game.stepUntil([&] { return !game.has<mainGoldTransfer>(); });
    const MoneyAmount gold = game.controller().Money;
    // A bet of 100,000 with multiplier 20 and 12 pieces gives 900,000 - 100,000 + 940 * 12 =
    // 811,280. Gold at step 1 is held in millions and is scaled back first, hence the half coin of
    // tolerance.
    EXPECT_NEAR(gold.mantissa * (gold.Monada == 0 ? 1 : 1e6), kPurse - bet + perPiece * pieces, 0.5);
  }

  TestLevel game;
  Random dice;
  std::uint64_t levels;
  int spinsPlayed = 0;
};

/// A few for every day. `PLUMBREEZE_SPINS=1250` makes it five thousand over the four seeds.
int spinsPerSeed() {
  const char* asked = std::getenv("PLUMBREEZE_SPINS");
  return asked ? std::stoi(asked) : 6;
}

class Spins : public testing::TestWithParam<int> {};

TEST_P(Spins, AlwaysComeBackWithASoundBoardAndTheRightGold) { Soak(GetParam()).play(spinsPerSeed()); }

INSTANTIATE_TEST_SUITE_P(BySeed, Spins, testing::Range(0, 4));

}  // namespace
}  // namespace pb
