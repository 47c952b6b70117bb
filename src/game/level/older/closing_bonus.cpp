/*
 * Plays the bonus as a chain of timers, each step setting the next. The boosters on the board are
 * numbered and set off in waves until none is left; then moves become new boosters, and the same
 * waves run again. The second time the board is empty of boosters, the level ends. A skip only
 * raises a flag, which the next timed step reads before it hands over to `finalSpawnerOLD`.
 */
#include "game/level/older/closing_bonus.h"

#include "game/effects/links.h"
#include "game/level/hits/targets.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/older/links.h"
#include "game/level/older/reshuffling_turns.h"
#include "game/level/pieces/candy.h"
#include "game/play/boosters/board_booster.h"
#include "game/play/power_ups/buttons.h"
#include "game/state/analytics.h"

namespace pb {
namespace {

constexpr int FinalDetonationAlarm = 30;  // From the last booster made to its wave.
constexpr int kFewCandies = 20;           // Too few to find one by chance.

struct Gear {
  double from;
  double compound;
};

// The last gear reached wins, so the waves speed up: `Detonation_Id` goes 1, 2, 3, 4, 5, then by
// twos to 7, 9, 11, then by 2.5 to 13.5.
constexpr Gear kGears[]{{5, 1}, {10, 1.5}, {15, 2}, {22, 2.5}};

constexpr std::array kBoosterDraw{BoosterKind::Rocket, BoosterKind::Rocket, BoosterKind::Bomb,
                                  BoosterKind::Bomb, BoosterKind::Cake};

blockPar* freeCandyAt(const Board& board, Cell cell) {
  blockPar* piece = board.pieceAt(cell);
  return piece && piece->isFreeCandy() ? piece : nullptr;
}

}  // namespace

void finalDetonator::create() {
  depth = -50;
  scr_tazzoAnal(world(), "Won: Moves Left",
                "at LV:" + std::to_string(controller().idd) + " Moves:", level().Moves);
  links::removePowerUpOffer(world());
  disarmPowerUps(world());
  links::showSuccessBanner(world());
  numberingTimer.set(90);
}

// Latched, because `finish` needs to know whether the win was showing at any step, not just at the
// end.
void finalDetonator::step() { winWasShown = winWasShown || links::winIsShowing(world()); }

void finalDetonator::numberBoosters() {
  for (const Cell cell : kGridCells) {
    if (auto* booster = dynamic_cast<BoardBooster*>(level().pieceAt(cell)))
      booster->DetonationID = id_Given++;
  }
  waveTimer.set(2);
}

void finalDetonator::runWave() {
  for (const Gear& gear : kGears) {
    if (Detonation_Id >= gear.from) Deton_Compound = gear.compound;
  }
  Detonation_Id += 1 + Deton_Compound;
  if (!exists<BoardBooster>()) return endPhase();

  // A booster whose number has been reached is uncaged and armed, then fired in the same pass. One
  // that was armed already fires whatever its number.
  for (BoardBooster& booster : all<BoardBooster>()) {
    if (!booster.isArmed() && booster.DetonationID <= Detonation_Id) {
      booster.uncage();
      booster.arm();
    }
    if (booster.isArmed()) booster.fireIn(3);
  }
  turn().resumeIn(22);
  waveTimer.set(40);
}

void finalDetonator::endPhase() {
  // The exchange makes the first call lead to the conversion and the second to the end of the
  // level. Numbering starts afresh for the new boosters.
  if (std::exchange(Phase, Stage::BoostersMade) == Stage::BoostersFound) {
    id_Given = 1;
    Detonation_Id = 0;
    return convertTimer.set(50);
  }
  turn().MegaState = LevelOutcome::Ended;
  turn().State = TurnState::EndTheLevel;
  finishTimer.set(65);
}

void finalDetonator::convertMove() {
  int& moves = level().Moves;
  const auto canGoOn = [&] { return moves > 0 && BoosterGivingLimit > 0 && hasFreeCandy(); };

  // A pick that misses costs no move; the timer simply tries again. At most ten boosters are made,
  // so of 14 moves at least four are dropped when `moves` is cleared.
  if (blockPar* candy = canGoOn() ? pickCandy() : nullptr) {
    const BoosterKind kind = kBoosterDraw[random().halfWeight(kBoosterDraw.size() - 1)];
    dynamic_cast<BoardBooster&>(placeBooster(*candy, kind, Arming::BySelf)).DetonationID = id_Given;
    // Steps of two give 1, 3, 5 and so on, which spreads the new boosters over more waves than
    // consecutive numbers would.
    id_Given += 2;
    --BoosterGivingLimit;
    --moves;
  }
  if (canGoOn()) return convertTimer.set(2);
  moves = 0;
  waveTimer.set(FinalDetonationAlarm);
}

blockPar* finalDetonator::pickCandy() {
  if (all<colorParent>().count() > kFewCandies)
    return freeCandyAt(level(), drawCell(random(), kLastGridIndex));
  // Even and odd columns take turns, so successive boosters do not all come from one side of the
  // scan.
  return firstFreeCandy(std::exchange(IdealForStart, 1 - IdealForStart));
}

// A chance draw reaches the last column as well; the scans of a few candies stop short of it.
bool finalDetonator::hasFreeCandy() const {
  // This must search the same cells as `pickCandy`. If it counted a candy that no pick can reach,
  // `convertMove` would retry forever.
  if (all<colorParent>().count() > kFewCandies) {
    return std::ranges::any_of(kGridCells, [&](Cell cell) { return freeCandyAt(level(), cell); });
  }
  // Both parities count: a pick that finds its own columns empty flips `IdealForStart`, and the
  // next one looks in the others.
  return firstFreeCandy(0) || firstFreeCandy(1);
}

blockPar* finalDetonator::firstFreeCandy(int firstColumn) const {
  for (const Cell cell : kGridCells) {
    if (cell.column % 2 != firstColumn || cell.column >= kBoardSize) continue;
    if (blockPar* candy = freeCandyAt(level(), cell)) return candy;
  }
  return nullptr;
}

// Its timer calls it directly, not through `unlessSkipped`, so a skip after the last wave does not
// stop it.
void finalDetonator::finish() {
  turn().MegaState = LevelOutcome::Ended;
  turn().State = TurnState::FinishedLevel;
  if (!winWasShown) links::showWinStep(world());
}

void finalDetonator::pressAnywhere() {
  if (!level().canSkip || Skipped || turn().skipTimeOut) return;
  Skipped = turn().IDidSkip = true;
  scr_tazzoAnal(world(), "Skipped", "Skip, LV:", controller().idd);
}

void finalDetonator::unlessSkipped(void (finalDetonator::*work)()) {
  if (!Skipped) return (this->*work)();
  if (auto* machine = find<finalSpawnerOLD>()) machine->skipBonus();
}

}  // namespace pb
