/*
 * Draws a board square by emitting particles again and again, since the object itself is
 * invisible. On creation a tile enters itself in the level's `honeyBlock`, which is how the rest
 * of the board finds it. One timer loop stamps the square, its honey and its donut arrow; a second
 * one draws the frame and starts once a side or corner is shown.
 */
#include "game/level/board/tile.h"

#include "art/pieces.h"
#include "game/effects/pitch_ladders.h"
#include "game/level/goals/goal_flier.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kStampSteps = 2;
constexpr int kThinHoney = 2;  // More layers than this lie over the piece.
constexpr double kFrameReach = 75;

// In the order of `Side` and of `Corner`.
constexpr std::array<Cell, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Cell, 4> kCorners{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

Vec2 frameOffset(Cell way) { return {way.column * kFrameReach, way.row * kFrameReach}; }

}  // namespace

void cardSlotArt::create() {
  visible = false;
  depth = -1000;
  cell = level().cellAt(position());
  if (cell.inGrid()) level().honeyBlock[cell] = *this;
  stampTimer.set(1);
  // Runs a step after the first stamp, so that tiles laid together with this one are in the grid
  // when the arrow is decided.
  arrowTimer.set(2);
}

void cardSlotArt::stamp() {
  const ParticleCatalogue& types = fx();
  const int risingFrom = turn().GravityRow;
  const ParticleId checker = PawnDrawSpades == 0 ? types.CardSlotP : types.CardSlotP2;
  // Rows below `GravityRow` get the champagne block, and the row itself gets its checker with the
  // float on top. At `kNoRisingRows`, 10, no row from 0 to 8 meets either test.
  emit(Layer::SnameM3, cell.row > risingFrom ? types.ChampagneBlockP : checker, position());
  if (cell.row == risingFrom) emit(Layer::SnameM3, types.ChampagneBlockFloatP, position());

  if (HoneyStore > 0) {
    emit(HoneyStore <= kThinHoney ? Layer::SnameM4 : Layer::SnameM10,
         forLayers(types.honeyStages(), HoneyStore), position());
  }
  if (drawDonutArrow) emit(Layer::SnameM20, types.DonutArrowP, {x, y + 37});
  stampTimer.set(kStampSteps);
}

void cardSlotArt::decideDonutArrow() {
  cell = level().cellAt(position());
  if (turn().totalDonuts <= 0) return;
  // Walks past holes to the edge of the grid, so only the lowest tile of a column gets an arrow.
  // With tiles in rows 3 and 6, the one in row 3 finds row 6 and gives up.
  for (Cell below = cell.below(); below.inGrid(); below = below.below()) {
    if (level().tileAt(below)) return;
  }
  drawDonutArrow = true;
}

void cardSlotArt::addHoney(int layers) {
  HoneyStore += layers;
  // The level's total moves with the tile's own count. `loseHoney` passes -1 through here for the
  // same reason; changing `HoneyStore` directly would let the two drift apart.
  turn().TotalHoney += layers;
}

void cardSlotArt::loseHoney() {
  if (HoneyStore <= 0) return;
  instance_create<goalCollect>(position(), spr_Honey);
  playEffect(snd_Honey);
  if (auto* ladders = find<pitchPerfect>()) ladders->honeyLayerLost();

  emit(Layer::PlaySystemQ, fx().honeyGhost, position());
  for (int i = 0; i < 10; ++i) {
    const Vec2 splash = fxRandom().pointNear(position(), 65);
    emit(Layer::PlaySystemQ, fx().honeyBubbleP, splash);
    emit(Layer::PlaySystemQ, fx().honeyDrop, splash);
  }
  emit(Layer::PlaySystemQ, fx().honeyWobbleP, position());
  addHoney(-1);
}

void cardSlotArt::findFrameCorners() {
  const Board& board = level();
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    const Cell beside = cell.right(kCorners[i].column);
    const Cell beyond = cell.below(kCorners[i].row);
    const Cell diagonal = cell + kCorners[i];
    // A corner turns at a corner of the grid or where all three cells around it are without tiles.
    // The neighbouring tiles must already be laid, as a flag set here is not cleared again.
    const bool cornerOfGrid = !beside.inGrid() && !beyond.inGrid();
    const bool open =
        diagonal.inGrid() && !board.tileAt(beside) && !board.tileAt(beyond) && !board.tileAt(diagonal);
    if (cornerOfGrid || open) cornerFixing[i] = true;
  }
}

void cardSlotArt::showEdge(Side side) {
  edgesShown[static_cast<std::size_t>(side)] = true;
  // `stampFrame` re-arms this timer itself, so a running loop is left to keep its rhythm.
  if (!frameTimer.pending()) frameTimer.set(1);
}

void cardSlotArt::showCorner(Corner corner) {
  cornersShown[static_cast<std::size_t>(corner)] = true;
  if (!frameTimer.pending()) frameTimer.set(1);
}

void cardSlotArt::stampFrame() {
  const ParticleCatalogue& types = fx();
  const std::array edges{types.CardLeftP, types.CardRightP, types.CardUpP, types.CardDownP};
  const std::array corners{types.CardLeftFixP, types.CardRightFixP, types.CardLeftFixP2,
                           types.CardRightFixP2};
  const std::array ornaments{types.TazzoFixP, types.TazzoFixP2, types.TazzoFixP3, types.TazzoFixP4};

  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (edgesShown[i]) emit(Layer::SnameM4, edges[i], position() + frameOffset(kSides[i]));
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // A shown corner still needs `cornerFixing` for its frame piece, while its ornament depends on
    // `tazzoFix` alone.
    if (!cornersShown[i]) continue;
    if (cornerFixing[i]) emit(Layer::SnameM4, corners[i], position() + frameOffset(kCorners[i]));
    if (tazzoFix[i]) emit(Layer::SnameM4, ornaments[i], position());
  }
  frameTimer.set(kStampSteps);
}

}  // namespace pb
