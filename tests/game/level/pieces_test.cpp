/*
 * Boards are written as rows of characters, one piece to a character, and a test acts on single
 * pieces or tiles and steps the game frame by frame. The checks then read the board back as rows,
 * or look at the turn state, the player's counters, the sprites and the particles in the world.
 * Several tests hand the turn a resume and wait for a named turn state, so they depend on the
 * steps a settle takes.
 */
#include "art/pieces.h"

#include <gtest/gtest.h>

#include "game/level/goals/goal_flier.h"
#include "game/level/pieces/donut.h"
#include "game/level/pieces/obstacles.h"
#include "sounds.h"
#include "support/test_level.h"

namespace pb {
namespace {

// Counts over the whole world, not per tile, so the expected numbers depend on how many tiles and
// pieces the test lays.
int shown(TestLevel& game, ParticleId ParticleCatalogue::*stamp) {
  return game.world().particles().count(fxOf(game.world()).*stamp);
}

TEST(Pieces, ShowExactlyOnceInEveryFrameInBothDrawingModes) {
  for (const Profile profile : {Profile::Android, Profile::Ios}) {
    TestLevel game(Rows{"0b"}, {.profile = profile});
    game.tile({0, 0}).addHoney(9);
    game.piece({0, 0}).Caged = 2;
    game.step(2);
    const int stamps = profile == Profile::Android ? 1 : 0;
    // The step sits in the loop header, so four successive frames are checked. A stamp that
    // outlived its frame would count 2, and one that skipped a frame would count 0.
    for (int frame = 0; frame < 4; ++frame, game.step()) {
      EXPECT_EQ(shown(game, &ParticleCatalogue::RedP), stamps);
      EXPECT_EQ(shown(game, &ParticleCatalogue::BiscuitP), stamps);
      EXPECT_EQ(shown(game, &ParticleCatalogue::Cage2P), 1);
      EXPECT_EQ(shown(game, &ParticleCatalogue::HoneyP7), 1);
      EXPECT_EQ(shown(game, &ParticleCatalogue::CardSlotP), 2);
    }
    EXPECT_EQ(game.piece({0, 0}).visible, profile == Profile::Ios);
  }
}

TEST(Pieces, RemovalsCountForTheQuestTheCharmAndPraise) {
  TestLevel game(Rows{"00100"});
  Controller& player = game.controller();
  player.idd = Controller::QuestsLvGet;
  player.CandyCharmCandiesCollected = 61;
  game.piece({0, 0}).GoalCountPrevention = true;
  for (int column = 0; column < 4; ++column) game.piece({column, 0}).leaveBoard();
  // Four pieces have left by now. The fifth goes after the level is given up, so lickerCandies
  // stays at 4 although five were removed.
  game.turn().State = TurnState::GaveUp;
  game.piece({4, 0}).leaveBoard();

  EXPECT_EQ(player.Quest1Lv, 3);
  EXPECT_EQ(player.CandyCharmCandiesCollected, 101);
  EXPECT_EQ(game.turn().lickerCandies, 4);
}

TEST(Pieces, APressAimsOnlyAnArmedPowerUpAndADonutRefusesIt) {
  TestLevel game(Rows{"0d"});
  game.tap(game.piece({0, 0}));
  EXPECT_EQ(game.turn().State, TurnState::Wait);
  game.turn().State = TurnState::HammerTime2;
  game.tap<Donut>();
  EXPECT_EQ(game.turn().State, TurnState::HammerTime2);
  EXPECT_EQ(game.timesPlayed(snd_denyBlock), 1);
  game.tap(game.piece({0, 0}));
  EXPECT_EQ(game.turn().State, TurnState::Hammering);
}

TEST(Pieces, OnlyCandiesAreRecolouredOrEnchanted) {
  TestLevel game(Rows{"0c0"});
  // With one colour in the whole palette the random recolouring has a single outcome, which the
  // row check can name: the 0 becomes a 4.
  game.level().CandyColor.fill(CandyColour::Pink);
  game.piece({0, 0}).recolour();
  game.piece({1, 0}).recolour();
  game.piece({1, 0}).enchant();
  game.piece({2, 0}).enchant();
  EXPECT_EQ(game.piece({2, 0}).sprite, SpriteId(spr_redBlock));
  game.step(15);
  EXPECT_EQ(game.rows(), Rows{"4c0"});
  EXPECT_EQ(game.piece({1, 0}).sprite, SpriteId(spr_Chocolate));
  EXPECT_EQ(game.piece({2, 0}).sprite, SpriteId(spr_redGlow));
}

TEST(Obstacles, ATrainsWholeContactTakesOneLayerAndEveryLayerSendsAnIcon) {
  TestLevel game(Rows{"c"});
  Chocolate& chocolate = game.the<Chocolate>();
  chocolate.hp = 7;
  // Touches in four successive frames are one contact and leave hp at 7. The layer goes in the
  // first frame that passes without a touch, hence the extra step before 6 is expected.
  for (int i = 0; i < 4; ++i, game.step()) chocolate.touchedByTrain();
  EXPECT_EQ(chocolate.hp, 7);
  game.step();
  EXPECT_EQ(chocolate.hp, 6);
  EXPECT_EQ(chocolate.sprite, SpriteId(spr_Chocolate6));
  chocolate.hit(HitChannel::Butterfly);
  game.step(2);
  EXPECT_EQ(chocolate.sprite, SpriteId(spr_Chocolate5));
  EXPECT_EQ(game.count<goalCollect>(), 2);
}

TEST(Obstacles, OneThatACascadeBreaksLeavesNoPieceHanging) {
  // The four reds on the right pop in the cascade and break the biscuit beside the topmost one.
  // The 2 above it must then drop into row 1 before the refill starts.
  TestLevel game(Rows{"2#", "b0", "#0", "#0", "#0"});
  game.turn().resumeIn(1);
  game.stepUntilTurn(TurnState::Cascade);
  game.stepUntilTurn(TurnState::Respawning);
  EXPECT_EQ(game.rows()[1][0], '2');
}

TEST(Donuts, LeaveAtTheBottomAndTheRefillWaitsForTheFallAfterThem) {
  TestLevel game(Rows{"0d", "d1", ".2"});
  game.turn().resumeIn(1);
  // One step lets the resume fall due. In the next 17 the left donut drops to the bottom and
  // leaves, while the 0 above it moves down one row.
  game.step(1 + 17);
  EXPECT_EQ(game.rows(), (Rows{".d", "01", ".2"}));
  EXPECT_EQ(game.turn().donutsLeft, 1);
  EXPECT_EQ(game.stepUntilTurn(TurnState::Respawning), 20 + 17 + 5);
  EXPECT_EQ(game.rows()[2], "02");
}

TEST(Donuts, ARocketOverOneStartsASettleOnAWaitingBoard) {
  TestLevel game(Rows{"d", "0"});
  game.the<Donut>().hit(HitChannel::Strike);
  EXPECT_EQ(game.turn().State, TurnState::Wait);
  game.the<Donut>().hit(HitChannel::Rocket);
  EXPECT_EQ(game.turn().State, TurnState::MovingCandies);
}

TEST(Tiles, DonutsLaidWithTheBoardPutAnArrowOnEachColumnsLowestTile) {
  // The left column has a gap at row 1, so its lowest tile is at row 2; the right column ends at
  // row 1.
  TestLevel game(Rows{"d0", "#0", "0"});
  EXPECT_TRUE(game.tile({0, 2}).drawDonutArrow);
  EXPECT_TRUE(game.tile({1, 1}).drawDonutArrow);
  EXPECT_EQ(shown(game, &ParticleCatalogue::DonutArrowP), 2);
}

TEST(Tiles, TheFrameTurnsAtOpenCorners) {
  TestLevel game(Rows{"", "#00"});
  cardSlotArt& tile = game.tile({1, 1});
  tile.findFrameCorners();
  // This tile has a neighbour on its right and none on its left, above or below, so just two of
  // its four corners turn.
  EXPECT_EQ(tile.cornerFixing, (std::array{true, false, true, false}));
  tile.showEdge(cardSlotArt::Side::Up);
  tile.showCorner(cardSlotArt::Corner::BottomLeft);
  game.step(4);
  const Particles& particles = game.world().particles();
  EXPECT_EQ(particles.positions(tile.fx().CardUpP), (std::vector{tile.position() + Vec2{0, -75}}));
  EXPECT_EQ(particles.positions(tile.fx().CardLeftFixP2), (std::vector{tile.position() + Vec2{-75, 75}}));
}

}  // namespace
}  // namespace pb
