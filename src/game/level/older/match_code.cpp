/*
 * Finds groups of matching candies by recursive search from neighbour to neighbour, in two
 * separate ways. A tap goes through scr_mainMatchCode, which marks and counts one group, wears
 * down what lies beside it, and then pops the marked candies. The other way numbers all groups
 * with scr_cascadeCodeN, after which notifyFlaggedGroups acts on the large ones; it must run
 * second, as it reads the marks on the pieces and the flags on the turn.
 */
#include "game/level/older/match_code.h"

#include "game/level/board/tile.h"
#include "game/level/level.h"
#include "game/level/pieces/candy.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/board_booster.h"

namespace pb {
namespace {

constexpr int kSmallestGroup = 4;
constexpr int kSmallestGroupWithGhosts = 5;

// The two sides are not equal: a red candy accepts a wild neighbour, but from the wild the search
// goes on only to its own CurrentColor or to other wilds.
bool matches(const blockPar& neighbour, const blockPar& candy) {
  return neighbour.CurrentColor == candy.CurrentColor || neighbour.isWild();
}

/// A booster goes off and a chocolate is hit. Any other piece, a candy too, stays as it is.
void answerMatch(blockPar& piece) {
  if (auto* booster = dynamic_cast<BoardBooster*>(&piece)) return booster->explode();
  if (piece.idd == PieceKind::Choco) piece.hit(HitChannel::Pop);
}

/// What a group does to a piece beside it, once.
void wearDown(blockPar& piece) {
  if (piece.isObstacle()) {
    // Several candies of the group may touch this piece; the search skips whatever is UnMatchable,
    // so it loses one layer or cage and not one for each candy.
    piece.UnMatchable = true;
    piece.hit(HitChannel::Pop);
  } else if (auto* booster = dynamic_cast<boosterParent*>(&piece); booster && booster->Caged > 0) {
    piece.UnMatchable = true;
    booster->uncage();
  }
}

/// The candies reached, this one included. Only the tapped candy takes caged ones into its group.
int scr_aroundCode(blockPar& candy) {
  // Marked before the neighbours are visited, or two candies side by side would call each other
  // without end.
  candy.UnMatchable = candy.marks.CandyMatched = true;
  int count = 1;
  for (const Cell beside : candy.cell.neighbours()) {
    blockPar* piece = candy.level().pieceAt(beside);
    if (!piece || piece->UnMatchable) continue;
    if (matches(*piece, candy) && (candy.marks.OriginalMatch || piece->isFreeCandy())) {
      count += scr_aroundCode(*piece);
    } else {
      wearDown(*piece);
    }
  }
  return count;
}

/// The further candies of its group.
int markGroup(blockPar& candy, int mark) {
  candy.marks.wasCascaded = true;
  candy.marks.cascadeMark = mark;
  int count = 0;
  for (const Cell beside : candy.cell.neighbours()) {
    blockPar* piece = candy.level().pieceAt(beside);
    if (piece && piece->isFreeCandy() && !piece->marks.wasCascaded && matches(*piece, candy)) {
      count += 1 + markGroup(*piece, mark);
    }
  }
  return count;
}

}  // namespace

void scr_mainMatchCode(World& world, Cell cell) {
  blockPar* tapped = levelOf(world).pieceAt(cell);
  if (!tapped) return;
  tapped->UnMatchable = tapped->marks.CandyMatched = tapped->marks.OriginalMatch = true;
  if (cardSlotArt* tile = levelOf(world).tileAt(cell)) tile->loseHoney();
  const int count = tapped->idd == PieceKind::Booster ? 1 : scr_aroundCode(*tapped);

  TurnMachine& turn = turnOf(world);
  turn.State = TurnState::DestroyCandies;
  turn.resumeIn(8);

  // The target stands only while the hits below run, and is reset straight after them.
  if (count >= kSmallestGroupWithGhosts) turn.BoosterCombTarget = tapped->position();
  for (colorParent& candy : world.all<colorParent>()) {
    if (candy.marks.CandyMatched && !candy.marks.OriginalMatch) candy.hit(HitChannel::Pop);
  }
  turn.BoosterCombTarget.reset();
  for (blockPar& piece : world.all<blockPar>()) piece.unCageCoolDown = true;

  // The loop above left the tapped piece out. In a group of 4 it pops here like the others; in a
  // group of 5 it stays and carries toCreateBooster = 5.
  if (count < kSmallestGroupWithGhosts) return tapped->hit(HitChannel::Pop);
  tapped->toCreateBooster = count;
  answerMatch(*tapped);
}

bool scr_nearbyMatchCheck(const blockPar& candy) {
  return std::ranges::any_of(candy.cell.neighbours(), [&](Cell beside) {
    const blockPar* piece = candy.level().pieceAt(beside);
    return piece && matches(*piece, candy);
  });
}

void scr_checkNearbyCandies(blockPar& piece) {
  piece.marks.wasMatched = 2;
  for (const Cell beside : piece.cell.neighbours()) {
    blockPar* neighbour = piece.level().pieceAt(beside);
    if (!neighbour) continue;
    ++piece.turn().matchTally.toCreateBooster;
    // Only a 0 is raised to 1, so a neighbour that was itself looked at keeps its 2.
    if (neighbour->CurrentColor == piece.CurrentColor && neighbour->marks.wasMatched == 0)
      neighbour->marks.wasMatched = 1;
  }
}

bool scr_cascadeCodeN(World& world) {
  for (blockPar& piece : world.all<blockPar>()) piece.marks.wasCascaded = false;
  auto& flagged = turnOf(world).matchTally.cascadesThatFillReq.reset();

  int mark = 0;
  for (const Cell cell : kGridCells) {
    // Counts cells, not groups, so a group first met at the twelfth cell bears mark 12 and no two
    // groups share one. The marks index a bitset of 501, so the grid must not exceed 500 cells.
    ++mark;
    blockPar* anchor = levelOf(world).pieceAt(cell);
    if (!anchor || !anchor->isFreeCandy() || anchor->marks.wasCascaded) continue;
    const int total = 1 + markGroup(*anchor, mark);
    if (total < kSmallestGroup) continue;
    anchor->marks.CandiesForBoosterHold = total;
    flagged.set(mark);
  }
  return flagged.none();
}

Cell scr_CascadesN(const blockPar& piece) { return piece.cell; }

void notifyFlaggedGroups(World& world) {
  const auto& flagged = turnOf(world).matchTally.cascadesThatFillReq;
  for (blockPar& piece : world.all<blockPar>()) {
    // A new search clears wasCascaded but not cascadeMark, so the first test keeps out pieces with
    // a number from an earlier search.
    if (piece.marks.wasCascaded && flagged.test(piece.marks.cascadeMark)) answerMatch(piece);
  }
}

}  // namespace pb
