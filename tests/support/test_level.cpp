/*
 * Builds boards from lines of text and checks them again after play. A level is first entered the
 * normal way and stepped until it waits; `lay` then swaps its board for the given one, symbol by
 * symbol through `layPiece`. `settle` plays a turn out, and `rows` and `expectSoundBoard` look at
 * the result.
 */
#include "support/test_level.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/level/board/board_text.h"
#include "game/level/older/casino_pieces.h"
#include "game/level/pieces/booster.h"
#include "game/level/pieces/candy.h"
#include "game/level/pieces/donut.h"
#include "game/level/pieces/obstacles.h"

namespace pb {
namespace {

constexpr int kStepsToComeToRest = 20;

void layPiece(World& world, char symbol, Cell cell) {
  const Vec2 at = levelOf(world).centreOf(cell);
  if (symbol >= '0' && symbol <= '5')
    return createCandy(world, kCandyColours[symbol - '0'], at).placeAt(cell);
  if (symbol == 'c') return world.create<Chocolate>(at).placeAt(cell);
  if (symbol == 'b') return world.create<Biscuit>(at).placeAt(cell);
  if (symbol == 'w') return world.create<WildSymbol>(at).placeAt(cell);
  if (symbol == 'x') return world.create<CasinoBlock>(at).placeAt(cell);
  if (symbol == 'd') {
    // Counted by hand here, on top of the zero that `lay` has just set.
    ++turnOf(world).donutsLeft;
    return world.create<Donut>(at).placeAt(cell);
  }
  // The position in this string becomes the BoosterKind, so the letters must keep the order of
  // that enum: R is 0, B is 1, K is 2.
  const std::size_t booster = std::string_view("RBK").find(symbol);
  if (booster == std::string_view::npos)
    throw std::invalid_argument(std::string("no piece is written ") + symbol);
  placeBooster(world.create<newRed>(at), static_cast<BoosterKind>(booster), Arming::ByHit);
}

}  // namespace

TestLevel::TestLevel(const Rows& rows, const Options& options) : TestGame(options) {
  enterLevel(kPlainLevel);
  stepUntilTurn(TurnState::Wait);
  level().spr1 = pictureOf(CandyColour::Red);
  level().spr2 = pictureOf(CandyColour::Green);
  lay(rows);
}

void TestLevel::enterHandMade(int number, FestivalOLD::Turns turns, FestivalOLD::Boards boards) {
  defineHandMadeLevelRoom(world(), turns, boards);
  enterLevel(number);
  // These steps pass before the state is looked at, so a Wait that shows up during them does not
  // end the call early.
  step(kStepsToComeToRest);
  stepUntilTurn(TurnState::Wait);
}

void TestLevel::lay(const Rows& rows) {
  level().GlobalConduct = false;
  world().destroyAll<blockPar, cardSlotArt>();
  // Zeroed between clearing and laying: after the old pieces are gone, and before `layPiece`
  // counts the new donuts.
  turn().TotalHoney = turn().donutsLeft = turn().totalDonuts = 0;
  for (const Cell cell : kGridCells) {
    // Lines may be short or absent; the cells they don't reach get neither tile nor piece, just
    // like '#'. A '.' gets a tile but no piece.
    if (cell.row >= std::ssize(rows) || cell.column >= std::ssize(rows[cell.row])) continue;
    const char symbol = rows[cell.row][cell.column];
    if (symbol == '#') continue;
    world().create<cardSlotArt>(level().centreOf(cell));
    if (symbol != '.') layPiece(world(), symbol, cell);
  }
  level().GlobalConduct = true;
  step(kStepsToComeToRest);
}

Rows TestLevel::rows() {
  Rows text = boardText(level());
  // "12##" becomes "12". For a line of holes the search gives npos, and adding 1 wraps to 0, so
  // the whole line is erased. Such lines are dropped at the bottom but stay as empty strings above
  // other rows.
  for (std::string& row : text) row.erase(row.find_last_not_of('#') + 1);
  while (!text.empty() && text.back().empty()) text.pop_back();
  return text;
}

int TestLevel::stepUntilTurn(TurnState state) {
  return stepUntil([&] { return turn().State == state; });
}

int TestLevel::settle() {
  turn().resumeIn(1);
  // Without this step the turn could still be waiting from before, and the condition below would
  // hold at once. It is not part of the returned count.
  step();
  return stepUntil([&] { return turn().isWaiting() || !turn().isPlaying(); });
}

// The grid is checked from both sides. If cells A and B both name a piece that stands in A, the
// first loop passes, and only the second notices B.
void TestLevel::expectSoundBoard() {
  for (const blockPar& standing : world().all<blockPar>()) {
    EXPECT_EQ(level().pieceAt(standing.cell), &standing);
    EXPECT_EQ(standing.position(), level().centreOf(standing.cell));
    EXPECT_TRUE(level().tileAt(standing.cell));
  }
  for (const Cell cell : kGridCells) {
    if (const blockPar* named = level().pieceAt(cell)) {
      EXPECT_EQ(named->cell, cell);
    }
  }

  int honey = 0;
  for (const cardSlotArt& square : world().all<cardSlotArt>()) honey += square.HoneyStore;
  EXPECT_EQ(turn().TotalHoney, honey);
  EXPECT_EQ(turn().totalDonuts, count<Donut>());
  int armed = 0;
  // A bool adds 0 or 1, so this counts the armed boosters.
  for (const boosterParent& booster : world().all<boosterParent>()) armed += booster.isArmed();
  EXPECT_EQ(turn().TriggeredBoosters, armed);
}

// The reference is valid only while the piece exists, so fetch it again after steps that may clear
// it.
blockPar& TestLevel::piece(Cell cell) {
  if (!level().pieceAt(cell)) throw std::out_of_range("no piece stands in that cell");
  return *level().pieceAt(cell);
}

cardSlotArt& TestLevel::tile(Cell cell) {
  if (!level().tileAt(cell)) throw std::out_of_range("that cell is a hole");
  return *level().tileAt(cell);
}

}  // namespace pb
