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
  const std::tuple<int, int, int> bonuses[]{{1, 0, 0}, {2, 3, 0}, {3, 3, 5}, {9, 3, 5}};
  for (const auto& [streak, bolts, flies] : bonuses) {
    SCOPED_TRACE(streak);
    EndlessLevel game;
    const int moves = game.level().Moves;
    game.controller().CurrentStreak = streak;
    game.world().create<StreakController>();
    const int steps = game.stepUntilTurn(TurnState::Wait);
    EXPECT_TRUE(streak > 1 || steps == 111) << steps;
    game.stepUntilGone<streakBonusMoves>();
    EXPECT_EQ(game.level().Moves, moves + 2);
    EXPECT_EQ(strikes(game), bolts);
    EXPECT_EQ(butterflies(game), flies);
    EXPECT_EQ(game.controller().Money.mantissa, 750'000);
  }
}

TEST(Streak, TheBoardSettlesOnlyOnceTheLastBoltHasLanded) {
  EndlessLevel game;
  game.controller().CurrentStreak = 2;
  game.world().create<StreakController>();
  game.stepUntilTurn(TurnState::MovingCandies);
  EXPECT_EQ(game.gaps(), 3);
}

TEST(Streak, StrikesAndButterfliesStopAtWhatTheBoardHasRoomFor) {
  EndlessLevel game({"01"});
  game.controller().CurrentStreak = 3;
  game.world().create<StreakController>();
  game.stepUntilTurn(TurnState::Wait);
  EXPECT_EQ(strikes(game), 2);
  EXPECT_LE(butterflies(game), 1);
  EXPECT_EQ(game.gaps(), 0);
}

TEST(StarLightning, StrikesFiveTimesOrAsOftenAsItCan) {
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
  EXPECT_EQ(game.rows(), Rows{"0.2"});
}

}  // namespace
}  // namespace pb
