/*
 * Checks what the world and the canvas put into a list of quads, and the random draw. The world
 * tests create instances and particles, run steps, and read positions, sizes and colours from the
 * quads of a frame. The canvas tests draw straight into a list. Particle ageing happens at a fixed
 * point within a step, so an emission's place in the step decides how old it is when first drawn.
 */
#include <cmath>
#include <set>

#include "runtime/canvas.h"
#include "runtime/probe.h"
#include "runtime/sprite_font.h"

namespace pb {
namespace {

using Drawing = EmptyWorld;

// A picture 20 wide and high round its origin, with two frames that are images 5 and 6.
constexpr Sprite kTile{"tile", {-10, -10, 10, 10}, {}, 5, 2};
constexpr Vec2 kSpot{100, 100};

DrawList frameOf(World& world) {
  DrawList list;
  world.draw(list);
  return list;
}

Vec2 centreOf(const Quad& quad) {
  // The midpoint of two opposite corners, which holds for a turned quad as well.
  return {(quad.corners[0].x + quad.corners[2].x) / 2, (quad.corners[0].y + quad.corners[2].y) / 2};
}

TEST_F(Drawing, GoesFromTheLargestDepthToTheSmallestThroughInstancesAndLayers) {
  for (const int depth : {-5, 5}) {
    // The place gives the depth away: depth 5 stands at x = 105, depth -5 at 95, and the particle
    // layer at 100 with depth 0. The view takes 50 off each.
    Probe& probe = world.create<Probe>({100.0 + depth, 100});
    probe.sprite = kTile;
    probe.depth = depth;
  }
  world.particles().emit(world.particles().addLayer(0),
                         world.particles().build({.picture = kTile, .life = {9}}), kSpot);
  world.view = {50, 0};

  std::vector<double> order;
  for (const Quad& quad : frameOf(world)) order.push_back(centreOf(quad).x);
  EXPECT_THAT(order, testing::ElementsAre(55, 50, 45));
}

TEST_F(Drawing, ShowsARenewedStampExactlyOnceInEveryFrame) {
  Particles& particles = world.particles();
  const LayerId layer = particles.addLayer(0);
  const ParticleId stamp = particles.build({.picture = kTile, .life = {3}});
  Probe& owner = logging({});
  // Keeps the owner and its handlers through the restart of the room.
  owner.persistent = true;
  // The first is emitted after the step's ageing, the others before it.
  owner.on["room start"] = owner.on["alarm 2"] = [&] {
    particles.emit(layer, stamp, kSpot);
    // Each firing sets the next, so the stamp is renewed as long as the owner lives.
    owner.early.set(2);
  };
  world.restartRoom();
  for (int step = 0; step < 8; ++step) {
    run();
    // None would be a flicker, and two would draw the old stamp and the new one over each other.
    EXPECT_EQ(frameOf(world).size(), 1U) << step;
  }

  particles.release(stamp);
  EXPECT_EQ(particles.count(), 0);
  // The owner goes on emitting the released particle, which must add nothing.
  run(4);
  EXPECT_EQ(particles.count(), 0);
}

TEST_F(Drawing, MovesGrowsAndFadesAParticleThenLeavesItsChild) {
  Particles& particles = world.particles();
  const ParticleId child = particles.build({.life = {5}});
  const ParticleId parent = particles.build({.picture = kTile,
                                             .size = {1, 1, 0.5},
                                             .alpha = {1, 0.2, 0},
                                             .colour = {kWhite, kBlack},
                                             .speed = {10},
                                             .gravity = {1, 270},
                                             .life = {4},
                                             .deathChild = {child, 2}});
  particles.emit(particles.addLayer(0), parent, kSpot);
  run();
  const Quad quad = frameOf(world).at(0);
  // The particle has aged twice by now: 2 * 10 = 20 to the right, and gravity has pulled it 1 + 2
  // = 3 down. Its size is 1 + 2 * 0.5 = 2, so 40 pixels. Halfway through its life of 4 the alpha
  // is at its middle value, 0.2 * 255 = 51, and white has gone half way to black.
  EXPECT_NEAR(distance(centreOf(quad), {120, 103}), 0, 1e-3);
  EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 40, 1e-3);
  EXPECT_EQ(quad.alpha, 51);
  EXPECT_EQ(quad.tint.red, 128);

  // Brings the age to 4, the whole life, so the parent dies and leaves its two children.
  run(2);
  EXPECT_EQ(particles.count(parent), 0);
  EXPECT_EQ(particles.count(child), 2);
}

TEST_F(Drawing, ATrailLeavesOneChildEachStepWhereItsParentStands) {
  Particles& particles = world.particles();
  const ParticleId trail = particles.build({.life = {10}});
  const ParticleId comet = particles.build(
      {.picture = kTile, .size = {1, 1, 0, 0.5}, .speed = {10}, .life = {4}, .stepChild = {trail, 1}});
  // Emitted after this step's ageing, so it is aged, and moves and leaves a child, at once.
  particles.emit(particles.addLayer(0), comet, kSpot);
  std::set<double> widths;
  for (int age = 2; age <= 3; ++age) {
    run();
    // One child for each age so far, the newest where the comet now stands: x = 120 at age 2, 130
    // at age 3.
    EXPECT_EQ(particles.count(trail), age);
    EXPECT_NEAR(particles.positions(trail).back().x, kSpot.x + 10 * age, 1e-3);
    const Quad quad = frameOf(world).at(0);
    widths.insert(std::round(quad.corners[1].x - quad.corners[0].x));
  }
  // The wiggle swings the size from step to step, within its bounds.
  EXPECT_EQ(widths.size(), 2U);
  // The wiggle of 0.5 about size 1 keeps the 20 pixel picture between 10 and 30 wide.
  for (const double width : widths) EXPECT_TRUE(width >= 10 && width <= 30) << width;
  run();  // Its death leaves no step child.
  EXPECT_EQ(particles.count(comet), 0);
  EXPECT_EQ(particles.count(trail), 3);
}

TEST(Canvas, TurnsCounterclockwiseAndSkipsWhatCannotBeSeen) {
  DrawList list;
  Canvas canvas(list);
  // Reaches from x = -60 to -40, wholly off the screen, so no quad is made.
  canvas.sprite(kTile, {-50, 0});
  canvas.sprite(kTile, kSpot, {.alpha = 0});
  // Frame 3 of two wraps to frame 1, image 5 + 1 = 6. The quarter turn takes the top right corner
  // from (110, 90) to (90, 90).
  canvas.sprite(kTile, kSpot, {.frame = 3, .angle = 90});
  ASSERT_EQ(list.size(), 1U);
  EXPECT_EQ(list[0].image, 6);
  EXPECT_NEAR(list[0].corners[1].x, 90, 1e-3);
  EXPECT_NEAR(list[0].corners[1].y, 90, 1e-3);
}

TEST(Canvas, AlignsEachLineAndShrinksTextToFit) {
  const SpriteFont font(kTile, "ba", 4);
  // Each letter is 20 wide with a gap of 4 after it, the last one included, so two take 48; two
  // lines of 20 make 40. A limit of 24 halves both measures.
  EXPECT_EQ(measureText("ab\nb", {.font = font}), (Vec2{48, 40}));
  EXPECT_EQ(measureText("ab\nb", {.font = font, .maxWidth = 24}), (Vec2{24, 20}));

  DrawList list;
  Canvas(list).text("ab\nb", kSpot, {.font = font, .align = Align::Right, .valign = VAlign::Top});
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[0].image, 6);
  // The first line starts at 100 - 48 = 52, so its first letter is centred on 62. The second
  // starts at 100 - 24 = 76, which centres its letter on 86.
  EXPECT_EQ(centreOf(list[0]), (Vec2{62, 110}));
  EXPECT_EQ(centreOf(list[2]), (Vec2{86, 130}));
}

TEST(Canvas, LaysANineSlicesInnerCutsOnWholePixelsWithNoGapOrOverlap) {
  DrawList list;
  // A border of 4 at scale 1.3 cuts at 5.2 pixels from each edge of a plate that starts half a pixel in.
  Canvas(list).nineSlice(kTile, 4, {10.5, 20.5, 90.5, 60.5}, {.scale = 1.3});
  ASSERT_EQ(list.size(), 9U);
  for (std::size_t slice = 0; slice < 9; ++slice) {
    const Quad& quad = list[slice];
    // The slices run row by row, so all but the last of each row have a neighbour to the right.
    // The left cut would fall at 10.5 + 5.2 = 15.7 if it were not moved to a whole pixel.
    if (slice % 3 < 2) {
      EXPECT_EQ(quad.corners[1].x, list[slice + 1].corners[0].x) << slice;
      EXPECT_EQ(quad.corners[1].x, std::round(quad.corners[1].x)) << slice;
    }
    // The first two rows have a neighbour three places on, directly below.
    if (slice < 6) {
      EXPECT_EQ(quad.corners[3].y, list[slice + 3].corners[0].y) << slice;
      EXPECT_EQ(quad.corners[3].y, std::round(quad.corners[3].y)) << slice;
    }
  }
  // Only the inner cuts are moved; the outer edges stay on their half pixels.
  EXPECT_TRUE(list[0].corners[0].x == 10.5F && list[0].corners[0].y == 20.5F);
  EXPECT_TRUE(list[8].corners[2].x == 90.5F && list[8].corners[2].y == 60.5F);
}

TEST(Random, GivesTheEndsOfAHalfWeightDrawHalfTheWeight) {
  Random random(7);
  std::array<int, 4> drawn{};
  for (int i = 0; i < 60'000; ++i) ++drawn.at(random.halfWeight(3));
  // Four values share a weight of 3, as 0 and 3 count half: 60,000 / 3 = 20,000 for the inner
  // values and 10,000 for the ends. The fixed seed makes the outcome repeatable.
  for (const int value : {0, 1, 2, 3}) EXPECT_NEAR(drawn[value], value % 3 ? 20'000 : 10'000, 500);
}

}  // namespace
}  // namespace pb
