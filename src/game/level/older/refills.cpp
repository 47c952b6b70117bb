/*
 * Creates new pieces a little outside their cells and assigns them to those cells with placeAt.
 * One path fills whole columns from the lowest gap up, handing each new colour on to the cell
 * above; another fills a single cell, trying a wild, then an owed donut, then a candy. The number
 * of colours is raised separately, from the turn's count of remaining goals.
 */
#include "game/level/older/refills.h"

#include "game/level/level.h"
#include "game/level/older/casino_pieces.h"
#include "game/level/pieces/donut.h"
#include "game/level/turn/turn_machine.h"

namespace pb {
namespace {

constexpr int kWildsFromLevel = 7;
constexpr int kWildDraw = 7;  // A half-weight draw of 0: one in fourteen.
constexpr double kStaggerPerColumn = 25;

/// A piece comes in from just outside its cell, the way gravity runs there.
template <class Make>
void slideIn(World& world, Cell cell, Make make) {
  // With GravityRow 6, a piece for row 5 starts above its cell and falls, while one for row 6
  // starts below and rises.
  const bool rises = cell.row >= turnOf(world).GravityRow;
  blockPar& piece = make(levelOf(world).centreOf(cell) + Vec2{0, (rises ? 1 : -1) * TurnMachine::yoffset});
  piece.ReverseGravity = rises;
  piece.placeAt(cell);
}

template <class Kind>
void slideIn(World& world, Cell cell) {
  slideIn(world, cell, [&](Vec2 at) -> blockPar& { return world.create<Kind>(at); });
}

}  // namespace

void RespawnBackup(World& world) { scr_normalRespawning(world); }

void scr_tazzoRespawning(World& world) {
  const Board& board = levelOf(world);
  for (int column = 0; column < kGridSize; ++column) {
    std::vector<Cell> gaps;
    // The walk ends at the first piece, so gaps beneath one are left alone; holes are passed over.
    // Inserting at the front puts the lowest gap first: rows 0 to 2 come out as 2, 1, 0.
    for (Cell cell{column, 0}; cell.inGrid() && !board.pieceAt(cell); cell = cell.below()) {
      if (board.tileAt(cell)) gaps.insert(gaps.begin(), cell);
    }
    if (gaps.empty()) continue;

    const blockPar* support = board.pieceAt(gaps.front().below());
    PieceCode beneath = support ? support->CurrentColor : codeOf(board.CandyColor[0]);
    // Each colour spawned is the one the next gap up must avoid, which is why the order runs
    // upwards.
    for (const Cell gap : gaps) beneath = codeOf(scr_tazzoSpawn(world, gap, beneath));
  }
}

CandyColour scr_tazzoSpawn(World& world, Cell cell, PieceCode beneath) {
  const Board& board = levelOf(world);
  const std::size_t avoided = indexOf(colourOf(beneath).value_or(board.CandyColor[0]));
  // Nothing is drawn at random: above index 3 come 2, 1, 0, and then 1 and 0 in turn.
  const CandyColour colour = kCandyColours[avoided == 0 ? 1 : avoided - 1];

  // The height is subtracted, so a negative one starts below the cell. Falling candies start 25
  // higher per column: column 4 adds 100.
  const double height = cell.row > turnOf(world).GravityRow
                            ? -TurnMachine::yoffset
                            : TurnMachine::yoffset + kStaggerPerColumn * cell.column;
  blockPar& candy = createCandy(world, colour, board.centreOf(cell) - Vec2{0, height});
  candy.marks.Cbeneath = beneath;
  candy.placeAt(cell);
  return colour;
}

void scr_SpawnArtCandiesOLD(World& world, Cell cell) {
  const LevelBase& level = levelOf(world);
  const bool wildsAreOn = controllerOf(world).idd >= kWildsFromLevel && level.GlobalConduct;
  if (wildsAreOn && world.random().halfWeight(kWildDraw) == 0) return slideIn<WildSymbol>(world, cell);
  if (tryDropOwedDonut(world, cell)) return;
  slideIn(world, cell,
          [&](Vec2 at) -> blockPar& { return createCandy(world, level.drawColour(world.random()), at); });
}

bool tryDropOwedDonut(World& world, Cell cell) {
  const LevelBase& level = levelOf(world);
  const TurnMachine& turn = turnOf(world);
  if (turn.totalDonuts >= turn.donutsLeft || !level.LetTheGemsFall) return false;
  const double movesToSpare = level.Moves - turn.totalMoves / 2.0;
  // With Moves 18 and totalMoves 20 there are 18 - 10 = 8 to spare, and the donut comes only if a
  // draw up to 8 rounds to 0. At 0.5 or less no draw is made.
  if (movesToSpare > 0.5 && roundToInt(world.random().real(movesToSpare)) != 0) return false;
  slideIn<Donut>(world, cell);
  return true;
}

void scr_DifficultyChange(World& world) {
  TurnMachine& turn = turnOf(world);
  int& colours = levelOf(world).Colors;
  const auto harden = [&](double rate, bool& done) {
    // With 40 goals at the start and a rate of 0.5, this passes at 20 or fewer. Of the six colours
    // the count stops at 5, and a step refused there stays undone. Both steps can pass in one
    // call, taking 3 to 5.
    if (done || turn.GoalsRightNow > turn.GoalsAtTheStart * rate || colours + 1 >= std::ssize(kCandyColours))
      return;
    done = true;
    ++colours;
  };
  harden(turn.Difficult_Rate1, turn.DifficultyIncreased1);
  harden(turn.Difficult_Rate2, turn.DifficultyIncreased2);
}

}  // namespace pb
