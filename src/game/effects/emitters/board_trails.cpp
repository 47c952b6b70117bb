/*
 * Sends emitters along closed routes and drops particles behind them. Both actors wait two steps
 * after create(), then setOut() starts the path and the first emission, and from there an alarm
 * that re-arms itself keeps the trail going. The flames use a route relative to the board's
 * corner, while the sparks pick one of six absolute routes from a table.
 */
#include "game/effects/emitters/board_trails.h"

#include <array>

#include "art/scenes.h"
#include "game/effects/links.h"

namespace pb {
namespace {

constexpr Vec2 kBoardCorner{48, 215};
constexpr double kBoardSide = 624;
constexpr double kFireSpeed = 7.5;

const Path pth_fireTemplate{{{0, 0}, {kBoardSide, 0}, {kBoardSide, kBoardSide}, {0, kBoardSide}},
                            {.closed = true}};
const Path pth_fireTemplateReverse{{{0, 0}, {0, kBoardSide}, {kBoardSide, kBoardSide}, {kBoardSide, 0}},
                                   {.closed = true}};

Path loop(std::vector<Vec2> corners) { return {std::move(corners), {.closed = true, .smooth = true}}; }

// The corners come in by value, so the shared list stays as it is. Flipping x also reverses the
// sense of travel: a route that runs clockwise becomes anticlockwise.
Path mirroredLoop(std::vector<Vec2> corners) {
  for (Vec2& corner : corners) corner.x = kScreenWidth - corner.x;
  return loop(std::move(corners));
}

// The routes keep to the margins round the board, where the spark is not hidden by the pieces.
const std::vector<Vec2> kRoundTheBoard{{22, 890},  {22, 780},  {22, 290},  {22, 190},
                                       {120, 190}, {600, 190}, {698, 190}, {698, 290},
                                       {698, 780}, {698, 890}, {600, 890}, {120, 890}};
const std::vector<Vec2> kFigureOfEight{
    {20, 190}, {20, 800},  {20, 900},  {120, 880}, {600, 950}, {700, 950}, {700, 1250}, {20, 1250},
    {20, 950}, {120, 950}, {600, 880}, {700, 900}, {700, 800}, {700, 190}, {600, 190},  {120, 190}};
const std::vector<Vec2> kWeave{{-30, 930}, {140, 840}, {290, 960}, {430, 840}, {580, 960},
                               {750, 850}, {660, 690}, {740, 520}, {660, 350}, {760, 150},
                               {360, 210}, {-40, 150}, {60, 350},  {-20, 520}, {60, 690}};

// These paths copy the corner lists while the program starts up, in order of definition, so the
// lists must stay above them.
const Path pth_inGameSpark1 = loop(kRoundTheBoard);
const Path pth_inGameSpark1Right = mirroredLoop(kRoundTheBoard);
const Path pth_inGameSpark2 = loop(kFigureOfEight);
const Path pth_inGameSpark2RIGHT = mirroredLoop(kFigureOfEight);
const Path pth_inGameSpark3 = loop(kWeave);
const Path pth_inGameSpark3Right = mirroredLoop(kWeave);

struct SparkRoute {
  const Path* path;
  ParticleId ParticleCatalogue::*trail;
};

// Each pair holds a route and its mirror image with the same trail. The table keeps a pointer to
// the catalogue member and not an id, because the id is looked up only when a spark emits.
constexpr std::array<SparkRoute, 6> kSparkRoutes{{
    {&pth_inGameSpark1, &ParticleCatalogue::inGameSparkBlueP},
    {&pth_inGameSpark1Right, &ParticleCatalogue::inGameSparkBlueP},
    {&pth_inGameSpark2, &ParticleCatalogue::inGameSparkOrangeP},
    {&pth_inGameSpark2RIGHT, &ParticleCatalogue::inGameSparkOrangeP},
    {&pth_inGameSpark3, &ParticleCatalogue::inGameSparkPinkP},
    {&pth_inGameSpark3Right, &ParticleCatalogue::inGameSparkPinkP},
}};

}  // namespace

void templateFirePaths::create() {
  depth = Depth::kScenery;
  startTimer.set(2);
}

void templateFirePaths::setOut() {
  // The route begins at {0, 0} and is not followed as absolute, so the emitter has to stand on the
  // board's corner first.
  moveTo(kBoardCorner);
  if (idd == Route::Circling) {
    followPath(pth_fireTemplate, {.speed = kFireSpeed, .loop = true});
  } else {
    followPath(pth_fireTemplateReverse, {.speed = 1.3 * kFireSpeed});
  }
  burn();
}

void templateFirePaths::burn() {
  if (!links::winIsShowing(world())) emit(Layer::SnameM20, fx().fireTemplateP, position());
  // Re-armed even while the win is showing, so the flames resume if it goes away.
  flameTimer.set(2);
}

void templateFirePaths::draw(Canvas& canvas) const {
  if (!links::winIsShowing(world())) canvas.sprite(spr_boardFrame, kBoardCorner);
}

void ingameSpark::create() {
  idd = fxRandom().halfWeight(1, 6);
  startTimer.set(2);
}

void ingameSpark::setOut() {
  // Routes count from 1 and the table from 0: route 4 reads entry 3, the mirrored figure of eight.
  // An idd outside 1 to 6 would read past the table.
  followPath(*kSparkRoutes[idd - 1].path, {.speed = 15, .loop = true, .absolute = true});
  trailTimer.set(1);
}

void ingameSpark::sparkle() {
  emit(Layer::SnameM3, fx().*kSparkRoutes[idd - 1].trail, position());
  trailTimer.set(1);
}

}  // namespace pb
