/*
 * Plays a level by trying random cells until one of them gives a move. `tryMove` runs on an alarm,
 * picks between boosters and candies, and clears `canMove` after a success. `wake()` sets it again
 * at the end of a turn and starts the next round.
 */
#include "game/level/older/auto_player.h"

#include "art/fonts.h"
#include "game/level/hits/targets.h"
#include "game/level/level.h"
#include "game/level/older/links.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/board_booster.h"
#include "game/state/text.h"

namespace pb {

void autoBot::create() {
  depth = Depth::kTopBar;
  links::removeBoardTutorial(world());
  moveTimer.set(90);
}

void autoBot::wake() {
  canMove = true;
  moveTimer.set(30);
}

void autoBot::tryMove() {
  if (!canMove) return;
  // The total includes caged boosters, so with 3 on the board and 3 caged none is free, and the
  // candies are tried.
  const bool boosterIsFree = all<boosterParent>().count() > turn().CagedBoosters;
  canMove = !(boosterIsFree ? scr_popBooster() : scr_popACandy());
  // A miss leaves `canMove` true, and another random cell is tried two steps later.
  if (canMove) moveTimer.set(2);
}

bool autoBot::scr_popBooster() {
  // The cast gives null for an empty cell as well as for another kind of piece, so one test covers
  // both.
  auto* booster = dynamic_cast<BoardBooster*>(level().pieceAt(drawCell(random(), kLastGridIndex)));
  if (!booster || booster->Caged > 0) return false;
  booster->tap();
  return true;
}

// No candy answers a tap, so after this move it waits until someone else has ended a turn.
bool autoBot::scr_popACandy() {
  const blockPar* piece = level().pieceAt(drawCell(random(), kLastGridIndex));
  return piece && std::ranges::any_of(piece->cell.neighbours(), [&](Cell beside) {
           const blockPar* other = level().pieceAt(beside);
           return other && other->isCandy() && (other->sprite == piece->sprite || other->isWild());
         });
}

void autoBot::draw(Canvas& canvas) const {
  draw_outline(canvas, {50, 400}, std::to_string(turn().CagedBoosters), {.font = font18});
}

}  // namespace pb
