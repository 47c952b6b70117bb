/*
 * Builds the whole particle catalogue on a bare particle system, without a game, and checks it
 * from two sides. Some tests look at the types as data: their handles, pictures, life spans and
 * order of colours. Others emit one particle and advance the system step by step, to see
 * successors and trails appear and die away.
 */
#include "game/effects/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include "runtime/particles.h"

namespace pb {
namespace {

struct Catalogue : testing::Test {
  void run(int steps) {
    for (int i = 0; i < steps; ++i) particles.advance();
  }

  // The order of these members matters: they are initialized from top to bottom, and both the
  // catalogue and the layer are made in the particle system above them.
  Particles particles{1};
  ParticleCatalogue fx = buildCatalogue(particles);
  LayerId layer = particles.addLayer(0);
};

TEST_F(Catalogue, HandlesAreTheSameInEveryRun) {
  // Handles count the types from 0 in the order they are built, so a type added in the middle
  // moves the later ones up and this table with them.
  const std::pair<ParticleId, int> expected[] = {{fx.miniWinningsWindowP, 0},
                                                 {fx.RedP, 28},
                                                 {fx.towerButtonBaseValue1, 89},
                                                 {fx.towerButtonBaseValue5, 93},
                                                 {fx.boosterEnterLightP, 182},
                                                 {fx.wrongBlockP, 281},
                                                 {fx.comboCounterShinesP, 368},
                                                 // Built twice: the later one is kept.
                                                 {fx.sizerShineP, 162},
                                                 {fx.ballShineP, 170},
                                                 {fx.miniShinesP, 332}};
  for (const auto& [id, handle] : expected) EXPECT_EQ(static_cast<int>(id), handle);
  // The last handle is 368, so 369 is the first free one. The catalogue also has a member that no
  // type stands behind.
  EXPECT_FALSE(particles.holds(ParticleId{369}));
  EXPECT_FALSE(particles.holds(fx.redGoalCollectP));
}

TEST_F(Catalogue, EveryTypeHasAPictureAndLivesLongEnoughToBeSeen) {
  for (int handle = 0; handle < 369; ++handle) {
    const ParticleType& type = particles.type(ParticleId{handle});
    EXPECT_TRUE(type.picture) << handle;
    EXPECT_GE(type.life.min, 2) << handle;
  }
}

// The families are built in several different orders of colour.
TEST_F(Catalogue, ColourViewsFollowThePieceCodes) {
  // The position in this list is the piece code: entry 2 of each family must have a picture whose
  // name starts with spr_yellow. The loop's braced list needs the views to return one and the same
  // type.
  const std::array<std::string, 6> colours{"red", "green", "yellow", "blue", "pink", "orange"};
  for (const auto& family :
       {fx.candyStamps(), fx.cakeStamps(), fx.trashCandies(), fx.circles(), fx.drops(), fx.candyGhosts(),
        fx.combGhosts(), fx.colorFlashes(), fx.shines(), fx.colorClouds()}) {
    for (std::size_t code = 0; code < colours.size(); ++code) {
      const std::string_view picture = particles.type(family[code]).picture->name;
      EXPECT_TRUE(picture.starts_with("spr_" + colours[code])) << picture << " for " << colours[code];
    }
  }
}

TEST_F(Catalogue, AnEntryPopGrowsAndThenSettles) {
  particles.emit(layer, fx.BombEnterP, {});
  // The first particle lives through step 12. Step 13 replaces it with a single successor, and ten
  // steps later nothing at all is left.
  run(12);
  EXPECT_EQ(particles.count(fx.BombEnterP), 1);
  run(1);
  EXPECT_EQ(particles.count(fx.BombEnterP), 0);
  EXPECT_EQ(particles.count(fx.BombEnterP2), 1);
  run(10);
  EXPECT_EQ(particles.count(), 0);
}

TEST_F(Catalogue, AFallingStarTrailsItsGhosts) {
  particles.emit(layer, fx.yellowFallingStarP, {});
  run(60);
  EXPECT_EQ(particles.count(fx.yellowFallingStarGhostP), 19);
}

}  // namespace
}  // namespace pb
