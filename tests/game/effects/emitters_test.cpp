/*
 * Creates single emitters in an empty Play room and steps the game to check how each one moves,
 * what it leaves behind and when it ends. Handles are used for emitters expected to disappear,
 * since a handle turns false once its instance is gone, while plain references serve those that
 * stay. The number returned by stepUntil tells how many steps an event took.
 */
#include <gtest/gtest.h>

#include "art/pieces.h"
#include "game/effects/emitters/board_trails.h"
#include "game/effects/emitters/booster_birth.h"
#include "game/effects/emitters/enchant_spark.h"
#include "game/effects/emitters/older/gold_lights.h"
#include "game/effects/emitters/older/loading_star.h"
#include "game/effects/screen_shake.h"
#include "support/test_game.h"

namespace pb {
namespace {

constexpr Vec2 kCell{321, 487};

// The members are set up before the constructor's body enters Play, so the references to the world
// and the catalogue must stay valid through that change of room.
struct Emitters : testing::Test {
  Emitters() { game.enterEmpty(Room::Play); }
  int live(ParticleId type) { return world.particles().count(type); }

  TestGame game;
  World& world = game.world();
  const ParticleCatalogue& fx = fxOf(world);
};

TEST_F(Emitters, TheAnchorsCombSwingsLeftAndReturnsTrailingItsColour) {
  const Handle comb(world.create<boosterComb>(kCell, spr_greenBlock, kCell));
  game.step();
  // The comb itself is hidden; the player sees the coloured ghosts it leaves.
  EXPECT_FALSE(comb->visible);
  // With the step above this makes 12, at which the comb is at its farthest, 110 pixels to the
  // left.
  game.step(11);
  EXPECT_NEAR(distance(comb->position(), kCell - Vec2{110, 0}), 0, 1e-6);
  EXPECT_GT(live(fx.greenBoosterCombGhostP), 0);
  EXPECT_LT(game.stepUntil([&] { return !comb; }), 30);
  EXPECT_LT(distance(world.particles().positions(fx.greenBoosterCombGhostP).back(), kCell), 1);
}

TEST_F(Emitters, ABirthSparkFliesOut79PixelsAndComesBack) {
  const Handle spark(world.create<boosterCreation>(kCell, boosterCreation::Kind::Bomb));
  game.step(9);
  EXPECT_NEAR(distance(spark->position(), kCell), 79, 1e-6);
  EXPECT_GT(live(fx.BombFlamesEnterP), 0);
  // Nine steps out and five back, so the spark lasts 14 in all.
  EXPECT_EQ(game.stepUntil([&] { return !spark; }), 5);
}

TEST_F(Emitters, AnEnchantSparkEnchantsOnceWhetherItArrivesOrNot) {
  // The near target, 40 pixels away, is reached in 4 steps. The cell is about 583 pixels away, and
  // there the enchantment comes at step 15, arrived or not.
  for (const auto& [target, steps] : {std::pair{Vec2{40, 0}, 4}, std::pair{kCell, 15}}) {
    int enchants = 0;
    world.create<enchantFollorFX>({}, target, [&] { ++enchants; });
    EXPECT_EQ(game.stepUntil([&] { return enchants > 0; }), steps);
    game.step(20);
    EXPECT_EQ(enchants, 1);
  }
}

TEST_F(Emitters, TheFireAndTheSparkCircleForAsLongAsTheRoomLasts) {
  const auto& fire = world.create<templateFirePaths>();
  const auto& spark = world.create<ingameSpark>();
  game.step(1000);
  EXPECT_TRUE(fire.onPath() && spark.onPath());
  EXPECT_TRUE((Rect{47, 214, 673, 840}).contains(fire.position()));
  EXPECT_EQ(live(fx.fireTemplateP), 16);
  // The three colours are added up, so how they are shared out does not matter.
  EXPECT_EQ(live(fx.inGameSparkBlueP) + live(fx.inGameSparkOrangeP) + live(fx.inGameSparkPinkP), 14);
}

TEST_F(Emitters, TheLoadingStarShakesTheScreenOnceAtItsPlace) {
  // Created before the star, so that there is something to take the shake when it comes.
  const auto& shake = world.create<harlemShake>();
  const auto& star = world.create<midStar>({}, 3);
  game.stepUntil([&] { return !star.visible; }, 200);
  EXPECT_LT(distance(star.position(), {607, 1051}), 25);
  EXPECT_EQ(shake.Shake, 4);
  game.step(20);
  EXPECT_EQ(shake.Shake, 0);
}

TEST_F(Emitters, TheGoldLightHandsOverAndTheOthersEnd) {
  const Handle first(world.create<TopGoldUILight>());
  world.create<GoldSecFX>();
  EXPECT_FALSE(world.create<boosterCirclePath>().alive());
  game.step(400);
  // The first light has gone, yet one remains: a successor has taken its place.
  EXPECT_FALSE(first);
  EXPECT_EQ(game.count<TopGoldUILight>(), 1);
  EXPECT_FALSE(game.has<GoldSecFX>());
}

}  // namespace
}  // namespace pb
