/*
 * Checks single boosters and the blasts they set off on small boards written as rows of text. A
 * booster is placed or looked up, then hit, tapped or exploded, and the test steps until the blast
 * object is gone or the turn reaches a given state. The turn's count of triggered boosters is the
 * shared state to watch: arming adds to it, and it must be back at zero once the board has
 * settled. Cells are given as column and then row, with row 0 at the top.
 */
#include "game/play/boosters/boosters.h"

#include "game/play/boosters/blasts.h"
#include "game/play/boosters/cake_blast.h"
#include "game/play/boosters/snowball.h"
#include "game/play/play_support.h"
#include "game/play/slot/shot_managers.h"

namespace pb {
namespace {

TEST(Boosters, OneThatIsHitBeforeItArmsItselfCountsOnce) {
  EndlessLevel game;
  placeBooster(game.piece({3, 3}), BoosterKind::Bomb, Arming::BySelf);
  // The hit comes before the booster arms itself. Both would arm it, but only the first may raise
  // the count, or the turn would wait for a booster that does not exist.
  hitPiece(game.world(), {3, 3}, HitChannel::Strike);
  game.step(3);
  EXPECT_EQ(game.turn().TriggeredBoosters, 1);
  game.settle();
  EXPECT_EQ(game.turn().TriggeredBoosters, 0);
}

TEST(Boosters, ACagedOneTakesAHitPerCageAndOnlyTheNextArmsIt) {
  EndlessLevel game({"B"});
  auto& bomb = game.the<boosterBomb>();
  bomb.Caged = 2;
  // Set by hand because the cage is too. It counts caged boosters, not cages, so it stays 1 while
  // two cages come off and drops to 0 with the last.
  game.turn().CagedBoosters = 1;
  for (const int cagesLeft : {1, 0}) {
    hitPiece(game.world(), {0, 0}, HitChannel::Strike);
    EXPECT_EQ(bomb.Caged, cagesLeft);
    EXPECT_FALSE(bomb.isArmed());
    EXPECT_EQ(game.turn().TriggeredBoosters, 0);
  }
  EXPECT_EQ(game.turn().CagedBoosters, 0);
  hitPiece(game.world(), {0, 0}, HitChannel::Strike);
  EXPECT_TRUE(bomb.isArmed());
  EXPECT_EQ(game.turn().TriggeredBoosters, 1);
}

TEST(Boosters, ATapFiresOneAsAMoveUnlessItIsCaged) {
  EndlessLevel game({"0B1"});
  auto& bomb = game.the<boosterBomb>();
  const int moves = game.level().Moves;
  bomb.Caged = 1;
  // A tap on a caged booster must leave the turn waiting, so the only move is paid by the tap
  // after uncaging.
  bomb.tap();
  EXPECT_TRUE(game.turn().isWaiting());
  bomb.uncage();
  bomb.tap();
  EXPECT_EQ(game.level().Moves, moves - 1);
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 20);
  EXPECT_EQ(game.rows(), Rows{"..."});
}

TEST(Blasts, ARocketSweepsACellAStepAndArmsWhatItPasses) {
  EndlessLevel game({"012B012R", "23012301"});
  game.tile({7, 0}).addHoney(3);
  game.the<boosterRocket>().rot = Axis::Row;
  game.the<boosterRocket>().explode();
  // The rocket starts in column 7 and sweeps left. Six steps clear columns 7 to 5, and the other
  // candies go in the next six, while the bomb in column 3 is armed and stays.
  game.step(6);
  EXPECT_EQ(game.rows().front(), "012B0...");
  EXPECT_EQ(game.stepUntilGone<ChocoRocket>(), 6);
  EXPECT_EQ(game.rows(), (Rows{"...B....", "23012301"}));
  EXPECT_EQ(game.tile({7, 0}).HoneyStore, 1);
  EXPECT_TRUE(game.the<boosterBomb>().isArmed());
}

TEST(Blasts, ABombTakesTwoLayersOfHoneyFromUnderACandy) {
  EndlessLevel game({"B12", "230", "012"});
  for (const int column : {0, 1}) game.tile({column, 0}).addHoney(3);
  game.the<boosterBomb>().explode();
  EXPECT_EQ(game.stepUntilGone<HoneyBomb>(), 5);
  EXPECT_EQ(game.rows(), (Rows{"..2", "..0", "012"}));
  // Of three layers, the bomb's own cell loses one and the cell under a candy loses two.
  EXPECT_EQ(game.tile({0, 0}).HoneyStore, 2);
  EXPECT_EQ(game.tile({1, 0}).HoneyStore, 1);
}

TEST(Blasts, CountOnlyForTheirOwnQuestOnceQuestsAreOpen) {
  EndlessLevel game;
  Controller& player = game.controller();
  player.QuestId = QuestKind::DetonateBomb;
  player.Quest1LvMax = 2;
  // Made while quests are still closed, so it must not count although its kind is right.
  game.world().create<HoneyBomb>();
  player.lv_passed = Controller::QuestsLvGet;
  game.world().create<ChocoRocket>();
  game.world().create<normalCakePresent>();
  EXPECT_EQ(player.Quest1Lv, 0);
  // Three blasts against a limit of two: the quest level has to stop at its maximum.
  for (int blast = 0; blast < 3; ++blast) game.world().create<HoneyBomb>();
  EXPECT_EQ(player.Quest1Lv, 2);
}

TEST(CakeBlast, ThrowsInWavesFromTheBottomAtItsColourAlone) {
  Rows rows(kBoardSize, "44444444");
  rows[0][7] = '1';
  EndlessLevel game(rows);
  game.world().create<normalCakePresent>({}, CandyColour::Pink);
  EXPECT_EQ(game.stepUntilThereIs<snowBall>(), 16);
  EXPECT_EQ(game.count<snowBall>(), 2);
  // The first wave aims at column 0 of the two lowest rows, 7 and 6. The next adds eight
  // snowballs.
  EXPECT_TRUE(game.piece({0, 7}).CreatedASnowBall && game.piece({0, 6}).CreatedASnowBall);
  game.stepUntil([&] { return game.count<snowBall>() > 2; });
  EXPECT_EQ(game.count<snowBall>(), 2 + 8);

  game.stepUntilGone<normalCakePresent>();
  EXPECT_EQ(game.stepUntilTurn(TurnState::MovingCandies), 30);
  EXPECT_EQ(game.count<blockPar>(), 1);
}

TEST(CakeBlast, HoldsBackTheNextVolleyAndTheEndOfTheTurn) {
  for (const bool duringSpin : {false, true}) {
    // The waves take one candy of a row at a time, so they far outlast a settle.
    EndlessLevel game({"40404040", "14141414"});
    // A volley holds 15 shots, so the sixteenth train leaves another volley for the cake to hold
    // back.
    if (duringSpin) game.dealShots({{ReelSymbol::Train, 16}});
    if (duringSpin) game.stepUntilTurn(TurnState::MovingCandies);
    game.world().create<normalCakePresent>({}, CandyColour::Pink);
    // Asks for the turn to go on at the next step, well before the cake is done. Neither the
    // player's turn nor a new volley may start until the cake and its snowballs are gone.
    game.turn().resumeIn(1);
    game.step();
    game.stepUntil([&] { return game.turn().isWaiting() || game.has<ShotManager>(); });
    EXPECT_FALSE((game.world().exists<CakeBlast, snowBall>()));
    EXPECT_FALSE(game.turn().isSettling());
  }
}

TEST(Snowballs, OfACombinationLeaveAWaitingBoosterAndOneWhosePieceIsGoneDoesNothing) {
  EndlessLevel game({"012"});
  game.world().create<snowBall>({400, -500}, &game.piece({0, 0})).crush = {BoosterKind::Bomb, {0, 0}, 3};
  // Sends a snowball at the second candy, which is then recoloured before the ball lands. That no
  // gap opens shows that the ball leaves the new candy alone.
  game.piece({1, 0}).hit(HitChannel::Snowball);
  game.piece({1, 0}).recolour();
  game.stepUntilGone<snowBall>();
  game.step(5);
  EXPECT_EQ(game.gaps(), 0);
  // The id travels from the snowball to the booster it leaves, which waits unarmed for its batch.
  EXPECT_EQ(game.the<boosterBomb>().DetonationID, 3);
  EXPECT_FALSE(game.the<boosterBomb>().isArmed());
  game.expectSoundBoard();
}

}  // namespace
}  // namespace pb
