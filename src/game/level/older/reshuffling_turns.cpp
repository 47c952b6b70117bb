/*
 * Decides what follows once the board has settled: a reshuffle if no pair is left, else the star
 * meter if it is full, else the check for a win or loss. A refill asks for that decision through
 * afterRefill, five steps later. The respawn alarms are a second way in: beginRespawn sets the
 * state, finishRespawn refills a step later, and then the same afterRefill runs.
 */
#include "game/level/older/reshuffling_turns.h"

#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/older/closing_bonus.h"
#include "game/level/older/links.h"
#include "game/level/older/refills.h"
#include "game/level/pieces/booster.h"
#include "game/level/pieces/candy.h"
#include "game/play/boosters/cake_blast.h"

namespace pb {
namespace {

/// Whether some plain candy and a plain candy beside it pass the test.
template <class Test>
bool anyNeighbours(const Board& board, Test test) {
  const auto plainCandyAt = [&](Cell cell) {
    const blockPar* piece = board.pieceAt(cell);
    // Obstacles, boosters and wilds have no candy colour, so they come out as null and count for
    // neither side of a pair.
    return piece && colourOf(piece->CurrentColor) ? piece : nullptr;
  };
  for (const Cell cell : kGridCells) {
    const blockPar* candy = plainCandyAt(cell);
    for (const Cell beside : cell.neighbours()) {
      // Each pair is tested from both sides, as either cell gets its turn as the candy. A test
      // that looks only at the other's cage therefore still passes when just one of the two is
      // caged.
      if (const blockPar* other = plainCandyAt(beside); candy && other && test(*candy, *other)) return true;
    }
  }
  return false;
}

bool needsReshuffle(const Board& board) {
  const auto free = [](const blockPar& /*candy*/, const blockPar& other) { return other.Caged == 0; };
  const auto pair = [&](const blockPar& candy, const blockPar& other) {
    return other.sprite == candy.sprite && free(candy, other);
  };
  // Where no candy has a free one beside it, no colours make a pair, and the reshuffles would never end.
  return !anyNeighbours(board, pair) && anyNeighbours(board, free);
}

}  // namespace

void finalSpawnerOLD::endTurn() {
  if (discoParty) return;
  State = TurnState::Reshuffle;
  if (needsReshuffle(level())) return reshuffle();
  if (links::starMeterIsFull(world())) return checkStarMeter();
  checkWinOrLoss();
}

void finalSpawnerOLD::reshuffle() {
  for (const Cell cell : kGridCells) {
    if (blockPar* piece = level().pieceAt(cell)) piece->recolour();
  }
  links::showReshuffleBanner(world());
  resumeIn(30);
}

void finalSpawnerOLD::beginRespawn() {
  State = TurnState::Respawn;
  respawnEndTimer.set(1);
}

void finalSpawnerOLD::finishRespawn() {
  RespawnBackup(world());
  afterRefill();
}

void finalSpawnerOLD::celebrateWin() { instance_create<finalDetonator>(); }

bool finalSpawnerOLD::levelIsOver() const {
  // The base class does not have to know FinishedLevel as an end; it is added here.
  return State == TurnState::FinishedLevel || TurnMachine::levelIsOver();
}

void finalSpawnerOLD::skipBonus() {
  State = TurnState::Skipped;
  MegaState = LevelOutcome::Skipped;
  links::endComboIn(world(), 1);
  // Pop takes a booster off the board without a blast, where other hits could arm it and start
  // more firing.
  for (boosterParent& booster : all<boosterParent>()) booster.hit(HitChannel::Pop);
  destroyAll<normalCakePresent>();
  level().Moves = 0;
  links::showWinStep(world());
}

}  // namespace pb
