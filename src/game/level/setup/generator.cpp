/*
 * Sets up a level's moves and obstacles. GoalSpieler::create() picks the kind of level, the moves
 * and the number of placements, and place() then runs step after step until all are made and
 * Conducted is set. Each try draws a random cell and may fail, in which case it costs nothing and
 * another is drawn. Fixed levels get no placements, and scr_tazzoMoves() gives them their numbers
 * from a table.
 */
#include "game/level/setup/generator.h"

#include "game/level/board/tile.h"
#include "game/level/hits/targets.h"
#include "game/level/level.h"
#include "game/level/pieces/donut.h"
#include "game/level/pieces/obstacles.h"
#include "game/level/turn/turn_machine.h"

namespace pb {
namespace {

struct FixedLevel {
  int moves;
  int firstGoal;
  int secondGoal;
};

/// Level 0 is for trying things out, and cannot be won.
constexpr std::array<FixedLevel, kLastFixedLevel + 1> kFixedLevels{{
    {2500, 1000, 0},
    {29, 43, 43},
    {28, 58, 58},
    {27, 79, 79},
    {35, 70, 70},
    {28, 65, 65},
}};

struct Range {
  int least;
  int most;
};

/// In the order of `LevelKind`.
constexpr std::array<Range, 4> kAmounts{{{70, 90}, {50, 70}, {50, 70}, {6, 8}}};
constexpr Range kBaseMoves{13, 16};
constexpr int kFewestMoves = 11;
constexpr double kHardeningPerWin = 0.35;
constexpr int kDonutsFromLevel = 15;
constexpr int kDonutTriesPerStep = 10;
constexpr int kLastDonutRow = 2;

template <class Kind>
bool tryReplaceCandy(World& world, Cell cell) {
  blockPar* candy = levelOf(world).pieceAt(cell);
  if (!candy || !candy->isCandy()) return false;
  // This must be set before the candy gives way, because its removal reads the flag to leave the
  // candy quest alone.
  candy->GoalCountPrevention = true;
  candy->giveWayTo(world.create<Kind>(levelOf(world).centreOf(cell)));
  return true;
}

}  // namespace

void scr_tazzoMoves(World& world) {
  const int number = controllerOf(world).idd;
  // The number indexes the table below, so anything outside it has to stop here.
  if (number < 0 || number > kLastFixedLevel) return;
  LevelBase& level = levelOf(world);
  level.Moves = kFixedLevels[number].moves;
  level.ColorGoal1Count = kFixedLevels[number].firstGoal;
  level.ColorGoal2Count = kFixedLevels[number].secondGoal;
  if (number == 1) turnOf(world).scr_ChooseDificulty(Difficulty::Lv1);
}

void GoalSpieler::create() {
  visible = false;
  const int streak = controller().levelWinningStreak;
  LevelType = chooseType();
  // The streak comes off the draw, down to the floor: a draw of 15 with 3 wins gives 12 moves, and
  // with 5 wins 11 instead of 10. This runs for fixed levels too, which keep their own number only
  // if scr_tazzoMoves() comes later.
  level().Moves = std::max(kFewestMoves, random().halfWeight(kBaseMoves.least, kBaseMoves.most) - streak);

  if (LevelType != LevelKind::None) {
    const Range amount = kAmounts[static_cast<std::size_t>(LevelType)];
    const double hardeningMultiplier = 1 + kHardeningPerWin * streak;
    // Each win adds 35 percent: 60 obstacles after 2 wins become 60 times 1.7, or 102.
    placementsLeft = roundToInt(random().halfWeight(amount.least, amount.most) * hardeningMultiplier);
  }
  placementTimer.set(5);
}

// The type stays the same until the player wins, so that giving up is no way to a kinder level.
LevelKind GoalSpieler::chooseType() const {
  Controller& player = controller();
  if (player.idd <= kLastFixedLevel) return LevelKind::None;
  // The exchange marks the type as drawn in the same move, so later calls return the saved one.
  // Donut levels join the draw once lv_passed reaches 15.
  if (!std::exchange(player.LevelTypeUse, true)) {
    const LevelKind last = player.lv_passed < kDonutsFromLevel ? LevelKind::Biscuit : LevelKind::Donut;
    player.LevelTypeQuickSave = static_cast<LevelKind>(random().halfWeight(static_cast<int>(last)));
  }
  return player.LevelTypeQuickSave;
}

void GoalSpieler::place() {
  // A donut must hit a candy in just three rows, so it gets more tries in a step.
  const int tries = LevelType == LevelKind::Donut ? kDonutTriesPerStep : 1;
  for (int i = 0; i < tries && placementsLeft > 0; ++i) {
    // A failed try uses up one of this step's tries but leaves placementsLeft alone.
    if (!tryPlacement()) continue;
    --placementsLeft;
    level().refreshGoals();
  }
  if (placementsLeft > 0) return placementTimer.set(1);
  level().refreshGoals();
  Conducted = true;
}

bool GoalSpieler::tryPlacement() {
  switch (LevelType) {
    case LevelKind::Honey:
      return tryHoney();
    case LevelKind::Chocolate:
      return tryLayerOf<Chocolate>();
    case LevelKind::Biscuit:
      return tryLayerOf<Biscuit>();
    case LevelKind::Donut:
      return tryDonut();
    case LevelKind::None:
      break;
  }
  return false;
}

bool GoalSpieler::tryDonut() {
  const Cell cell{random().halfWeight(kLastBoardIndex), random().halfWeight(kLastDonutRow)};
  if (!tryReplaceCandy<Donut>(world(), cell)) return false;
  // Donut::create() has already raised totalDonuts. This is the other count that a collected donut
  // lowers.
  ++turn().donutsLeft;
  return true;
}

bool GoalSpieler::tryHoney() {
  cardSlotArt* tile = level().tileAt(drawCell(random(), kLastBoardIndex));
  if (tile) tile->addHoney();
  // A cell without a tile is a failed try, and the same tile may be drawn more than once.
  return tile != nullptr;
}

template <class Kind>
bool GoalSpieler::tryLayerOf() {
  const Cell cell = drawCell(random(), kLastBoardIndex);
  // One placement is one layer: a cell that already holds this kind grows thicker, and a candy
  // becomes a first layer. An empty cell or any other piece fails in tryReplaceCandy().
  auto* standing = dynamic_cast<Kind*>(level().pieceAt(cell));
  if (!standing) return tryReplaceCandy<Kind>(world(), cell);
  standing->addLayer();
  return true;
}

}  // namespace pb
