/*
 * Enters rooms of a test game and looks at the particles their ArtNIV keeps: which background
 * picture a level gets, that a stamp is renewed without a gap or a double, and what is left after
 * a release, a change of room or the putting out of flames. The ids are read from the holder of
 * the current room, and the particle system is then asked for the count or type behind them.
 */
#include "game/effects/art_holder.h"

#include <gtest/gtest.h>

#include "art/scenes.h"
#include "support/test_game.h"

namespace pb {
namespace {

TEST(ArtHolder, TheSceneChangesEveryTenLevelsAndStaysBeyondTheHundredth) {
  TestGame game;
  // Five scenes take turns, ten levels each: level 37 is in the fourth ten, and 51 starts over
  // with the first. Beyond 100 the scene stays as it was, so the order of the rows matters: 137
  // gives the first scene at the start but the fourth right after 37.
  const std::pair<int, SpriteId> journey[] = {
      {137, spr_playBack1}, {10, spr_playBack1}, {11, spr_playBack2},
      {50, spr_playBack5},  {51, spr_playBack1}, {100, spr_playBack5},
      {0, spr_playBack1},   {37, spr_playBack4}, {137, spr_playBack4}};
  game.enterEmpty(Room::Play);
  for (const auto& [level, scene] : journey) {
    // The level is set before the room is entered again, because the scene is chosen on entry.
    game.controller().idd = level;
    game.enterEmpty(Room::Play);
    EXPECT_EQ(game.world().particles().type(game.the<ArtNIV>().playRoomBackP).picture, scene) << level;
  }
}

TEST(ArtHolder, BackgroundsNeitherBlinkNorDoubleAndTheMusicPlaysOn) {
  const std::pair<RoomId, ParticleId ArtNIV::*> backgrounds[] = {
      {Room::Play, &ArtNIV::superBacksomeP},
      {Room::Play, &ArtNIV::redLedTemplateP},
      {Room::Level_Choose, &ArtNIV::levelRoomBackP},
      {Room::TowerRoom, &ArtNIV::towerRoomBackP},
      {Room::CostumeRoom, &ArtNIV::costumeFarBackP}};
  for (const auto& [room, type] : backgrounds) {
    TestGame game;
    game.enterEmpty(room);
    const std::size_t soundsAtEntry = game.platform.sounds.size();
    for (int step = 0; step < 650; ++step) {
      // Checked before each step, so the moment of entry is covered too. A count of 0 would be a
      // blink, 2 a double.
      ASSERT_EQ(game.world().particles().count(game.the<ArtNIV>().*type), 1)
          << game.world().roomName() << " " << step;
      game.step();
    }
    EXPECT_EQ(game.platform.sounds.size(), soundsAtEntry);
  }
}

TEST(ArtHolder, AReleasedStampIsNotLaidAgain) {
  TestGame game;
  game.enterEmpty(Room::Play);
  ArtNIV& art = game.the<ArtNIV>();
  art.releaseLedStrip();
  game.step(310);
  EXPECT_EQ(game.world().particles().count(art.redLedTemplateP), 0);
  // The gold strip is still there, so the release stopped one stamp and not the renewal of the
  // others.
  EXPECT_EQ(game.world().particles().count(art.bottomGoldShowP), 1);
}

TEST(ArtHolder, NothingOfALevelsFrameOutlivesIt) {
  for (const RoomId next : {Room::Level_Choose, Room::Play}) {
    TestGame game;
    game.enterEmpty(Room::Play);
    const ArtNIV& art = game.the<ArtNIV>();
    // The ids are copied out first, so the check needs nothing from the holder of the room just
    // left. On entering Play again, the new level's types must have other ids.
    const std::array frame{art.superBacksomeP, art.bottomGoldShowP, art.movesGoldGlowP, art.redLedTemplateP};
    game.enterEmpty(next);
    for (const ParticleId id : frame) EXPECT_FALSE(game.world().particles().holds(id));
  }
}

TEST(ArtHolder, AHardLevelsFlamesGoOutAndTheMapsOtherSparksStay) {
  TestGame game;
  game.enterEmpty(Room::Level_Choose);
  ArtNIV& art = game.the<ArtNIV>();
  Particles& particles = game.world().particles();
  // The flames and the dust share a layer, so emptying the whole layer would fail the test.
  const LayerId layer = art.idOf(Layer::SnameM52);
  particles.emit(layer, art.buttonFlameP, {360, 900}, 4);
  particles.emit(layer, art.buttonBlueFlameP, {360, 900}, 4);
  particles.emit(layer, art.starDust, {360, 900}, 3);
  art.putOutMapFlames();
  EXPECT_EQ(particles.count(art.buttonFlameP) + particles.count(art.buttonBlueFlameP), 0);
  EXPECT_EQ(particles.count(art.starDust), 3);
  // The flames were removed but their type was not: it can be emitted again.
  particles.emit(layer, art.buttonFlameP, {360, 900});
  EXPECT_EQ(particles.count(art.buttonFlameP), 1);
}

}  // namespace
}  // namespace pb
