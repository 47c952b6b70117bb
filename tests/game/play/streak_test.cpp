/*
 * Checks what a winning streak brings to the board, by creating its controllers directly or by
 * entering a level, then stepping until the turn reaches a given state. Bolts and butterflies are
 * counted by the sounds they make, and their effect on the board by the gaps left before it
 * refills. The gaps have to be read in MovingCandies, since by the next Wait they are filled
 * again.
 */
#include "game/play/play_support.h"
#include "game/play/streak/bonus_lightning.h"
#include "game/play/streak/older/phoenix_bolt.h"
#include "game/play/streak/streak_bonus.h"
#include "sounds.h"

namespace pb {
namespace {

/// A rocket thunders like a bonus's bolt, but only a bolt has this sound as well.
int strikes(const TestGame& game) { return game.timesPlayed(snd_electicShoot); }
int butterflies(const TestGame& game) { return game.timesPlayed(snd_butterFlyEnter); }

TEST(Streak, BringsMovesThenLightningThenButterflies) {
  // Streak, bolts, butterflies: each stage is added to the ones before it, and a streak of 9
  // brings no more than one of 3.
  const std::tuple<int, int, int> bonuses[]{{1, 0, 0}, {2, 3, 0}, {3, 3, 5}, {9, 3, 5}};
  for (const auto& [streak, bolts, flies] : bonuses) {
    SCOPED_TRACE(streak);
    EndlessLevel game;
    const int moves = game.level().Moves;
    game.controller().CurrentStreak = streak;
    game.world().create<StreakController>();
    const int steps = game.stepUntilTurn(TurnState::Wait);
    // The length is fixed at 111 steps for the moves alone; with bolts in play it is left open.
    EXPECT_TRUE(streak > 1 || steps == 111) << steps;
    // The turn can be waiting while the extra moves are still on their way, so they are counted
    // after their carrier has gone.
    game.stepUntilGone<streakBonusMoves>();
    EXPECT_EQ(game.level().Moves, moves + 2);
    EXPECT_EQ(strikes(game), bolts);
    EXPECT_EQ(butterflies(game), flies);
    // What the bonus pops pays no gold, so the balance stays at its starting value.
    EXPECT_EQ(game.controller().Money.mantissa, 750'000);
  }
}

TEST(Streak, OpensEveryVisitOfAPlayerFromLevel15WhenNoPowerUpIsToBeTaught) {
  struct Opening {
    int reached;
    int streak;
    bool teachesPowerUp;
    bool bonus;
  };
  // Each of the first, second and fourth rows misses one condition: the level reached, a streak,
  // or no power-up to teach. The third meets all of them.
  for (const auto& [reached, streak, teachesPowerUp, bonus] :
       {Opening{14, 3, false, false}, {15, 0, false, false}, {15, 1, false, true}, {15, 1, true, false}}) {
    SCOPED_TRACE(testing::Message() << reached << " " << streak << " " << teachesPowerUp);
    EndlessLevel game;
    Controller& player = game.controller();
    player.lv_passed = reached;
    player.CurrentStreak = streak;
    player.IAP_Tutorial1 = teachesPowerUp;
    player.InGameIAP1_Amount = 1;
    // A retry is a new visit, and the bonus comes again.
    for (int visit = 0; visit < 2; ++visit) {
      game.enterLevel(TestLevel::kPlainLevel);
      // Any of the three ends the opening, so the rows without a bonus stop waiting too.
      const auto opened = [&] {
        const TurnState state = game.turn().State;
        return game.has<StreakController>() || state == TurnState::Wait || state == TurnState::IAPTutorial;
      };
      game.stepUntil(opened, 1000);
      EXPECT_EQ(game.has<StreakController>(), bonus);
      // The bonus is played out here, so one found on the second visit is a new one.
      if (bonus) game.stepUntilTurn(TurnState::Wait);
    }
    EXPECT_FALSE(game.has<StreakController>());
  }
}

TEST(Streak, TheBoardSettlesOnlyOnceTheLastBoltHasLanded) {
  EndlessLevel game;
  game.controller().CurrentStreak = 2;
  game.world().create<StreakController>();
  game.stepUntilTurn(TurnState::MovingCandies);
  // A streak of 2 sends three bolts; fewer gaps would mean that the board began to settle with one
  // still in the air.
  EXPECT_EQ(game.gaps(), 3);
}

TEST(Streak, StrikesAndButterfliesStopAtWhatTheBoardHasRoomFor) {
  EndlessLevel game({"01"});
  game.controller().CurrentStreak = 3;
  game.world().create<StreakController>();
  game.stepUntilTurn(TurnState::Wait);
  // Three bolts are due, but the board has two pieces and no piece is struck twice.
  EXPECT_EQ(strikes(game), 2);
  EXPECT_LE(butterflies(game), 1);
  EXPECT_EQ(game.gaps(), 0);
}

TEST(StarLightning, StrikesFiveTimesOrAsOftenAsItCan) {
  // The middle cell of the short row cannot be struck, which leaves two targets for five strikes.
  for (const auto& [rows, bolts] : {std::pair{kStillBoard, 5}, {{"0d1"}, 2}}) {
    EndlessLevel game(rows);
    game.world().create<starLightingController>();
    game.stepUntilGone<starLightingController>();
    EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 15);
    EXPECT_EQ(game.gaps(), bolts);
  }
}

TEST(PhoenixBolt, PopsItsPiece) {
  EndlessLevel game({"012"});
  blockPar& candy = game.piece({1, 0});
  game.world().create<phoenixBolt>({}, candy.position(), &candy);
  game.stepUntilGone<phoenixBolt>();
  // The bolt is handed the middle piece, and its cell alone becomes a gap.
  EXPECT_EQ(game.rows(), Rows{"0.2"});
}

}  // namespace
}  // namespace pb
