/*
 * Runs the settle as a chain of alarms: gravity leads to the donut check, that to the refill, and
 * the refill to a firing turn, a cascade search or a park for the butterflies. Matches and fired
 * boosters call resumeIn, so the chain goes round again until a search finds nothing and sets the
 * turn's end. State tells others which stage the board is in, while the alarms carry the control.
 * The finalSpawner part decides what follows a quiet refill and a still board.
 */
#include "game/level/turn/turn_machine.h"

#include "game/effects/links.h"
#include "game/level/board/cascade.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/older/match_code.h"
#include "game/level/pieces/booster.h"
#include "game/level/pieces/donut.h"
#include "game/level/pieces/obstacles.h"
#include "game/play/boosters/blasts.h"
#include "game/play/boosters/cake_blast.h"
#include "game/play/boosters/snowball.h"
#include "game/play/slot/volleys.h"
#include "game/play/slot/winnings.h"

namespace pb {
namespace {

constexpr double candySpeedInc = 0.5;
constexpr double candySpeedLimit = 4;
constexpr int kRespawnGain = 4;

/// The cascades that a turn must have had before it is lent its first and its second further colour.
constexpr std::array kCascadesForALoan{5, 10};
constexpr int kLastColour = kCandyColours.size() - 1;

struct DifficultyRates {
  double first;
  double second;
};

/// In the order of `Difficulty`.
constexpr DifficultyRates kDifficulties[]{{0.85, 0.45}, {0.55, 0.1},  {0.6, 0.2}, {0.65, 0.25},
                                          {0.7, 0.3},   {0.75, 0.35}, {0.8, 0.4}, {0.85, 0.45}};

// The delay is tested before it is cut, so it can end below the threshold: from 17, quicken goes
// to 13, 9 and 5, while scr_increaseFlow stops at 9.
void speedUp(TurnPace& pace, int whileRespawnAbove) {
  pace.candySpeed = std::min(pace.candySpeed + candySpeedInc, candySpeedLimit);
  if (pace.RespawnSpeed > whileRespawnAbove) pace.RespawnSpeed -= kRespawnGain;
}

}  // namespace

void TurnPace::quicken() {
  ++TimesThatIGotCascaded;
  speedUp(*this, 8);
}

void TurnPace::scr_increaseFlow() { speedUp(*this, 10); }

void TurnMachine::create() {
  visible = false;
  scr_ChooseDificulty(Difficulty::Normal);
  openingTimer.set(5);
}

void TurnMachine::scr_ChooseDificulty(Difficulty difficulty) {
  const DifficultyRates& rates = kDifficulties[static_cast<int>(difficulty)];
  Difficult_Rate1 = rates.first;
  Difficult_Rate2 = rates.second;
}

bool TurnMachine::isSettling() const {
  return resumeTimer.pending() || donutTimer.pending() || firingTimer.pending() || cascadeTimer.pending();
}

bool TurnMachine::levelIsOver() const { return links::winIsShowing(world()); }

void TurnMachine::resume() {
  if (rules.lendsColours) lendColours();
  DonutCheck = true;
  applyGravity();
}

void TurnMachine::lendColours() {
  // The size test must come first, as it guards the array index. One call can catch up on both
  // loans: at 10 cascades with none borrowed it adds two colours, if the palette has room. Each
  // must be counted, because the reset after the turn takes ColorsBorrowed off the level's Colors
  // again.
  while (ColorsBorrowed < std::ssize(kCascadesForALoan) && level().Colors < kLastColour &&
         TimesThatIGotCascaded >= kCascadesForALoan[ColorsBorrowed]) {
    ++ColorsBorrowed;
    ++level().Colors;
  }
}

void TurnMachine::applyGravity() {
  if (levelIsOver()) return;
  State = TurnState::MovingCandies;
  // Obstacles beside a cascade break in this very step. Were gravity first, it would leave pieces hanging.
  for (Obstacle& obstacle : all<Obstacle>()) obstacle.loseLayerIfDue();
  scr_normalGravityMotion(world());
  scr_reverseGravityMotion(world());
  donutTimer.set(RespawnSpeed);
}

void TurnMachine::checkDonuts() {
  // A pass that collects nothing comes back here 5 steps later with the flag cleared, and so moves
  // on to the refill. After a collection, resume sets the flag again.
  if (!DonutCheck || !exists<Donut>()) return refill();
  DonutCheck = false;

  bool DonutShouldFall = false;
  // The |= does not short-circuit, so each donut gets its check even after one has been collected.
  for (Donut& donut : all<Donut>()) DonutShouldFall |= donut.collectIfAtBottom();
  if (DonutShouldFall) {
    resumeIn(20);
  } else {
    donutTimer.set(5);
  }
}

void TurnMachine::refill() {
  if (levelIsOver()) return;
  State = TurnState::PreRespawning;
  clearStaleGridEntries(world());
  State = TurnState::Respawning;
  scr_normalRespawning(world());
  // A loss that awaits its second look also stops here, with the board refilled but nothing fired
  // or searched.
  if (!isPlaying()) return;

  if (TriggeredBoosters > 0) {
    State = TurnState::TriggeredBoosters;
    firingTimer.set(15);
  } else if (ButterFliesAreOn) {
    State = TurnState::Butterflies;
  } else {
    afterRefill();
  }
}

void TurnMachine::runFiringTurn() {
  // The armed boosters may have gone during the 15 steps of waiting. The board then settles again,
  // unless a cake combination holds it.
  if (TriggeredBoosters <= 0) {
    if (!discoParty) resumeIn(10);
    return;
  }
  scr_cascadeCode(world());
  for (boosterParent& booster : all<boosterParent>()) {
    if (booster.isArmed() && booster.Caged == 0) booster.fireIn(random().real(3, 9));
  }
  resumeIn(22);
}

void TurnMachine::searchCascades() {
  if (levelIsOver()) return;
  State = TurnState::Cascade;
  for (blockPar& piece : all<blockPar>()) piece.UnMatchable = false;
  if (scr_cascadeCode(world())) {
    resumeIn(2);
  } else if (ButterFliesAreOn) {
    State = TurnState::Butterflies;
  } else {
    endTurnIn(5);
  }
}

void TurnMachine::readFlaggedGroups() {
  notifyFlaggedGroups(world());
  State = TurnState::MovingCandies;
  scr_normalGravityMotion(world());
  resumeIn(10);
}

// A turn that ended early would have its "Wait", and whatever the player began in it, overwritten later.
void TurnMachine::endTurnOnceStill() {
  if (isSettling()) return;  // That settle comes back here by itself.
  // Asks again on each step while a blast or snowball is still about, since it may yet change the
  // board.
  if (exists<CakeBlast, snowBall, LineBlast>()) return endTurnIn(1);
  endTurn();
}

void TurnMachine::checkStarMeter() {
  if (!links::starMeterIsFull(world())) return endTurn();
  State = TurnState::StarExplode;
  links::dischargeStarMeter(world());
}

void finalSpawner::afterRefill() { searchCascadesIn(5); }

// While a playManager exists it alone hears that the board is still, and neither winnings nor
// outcome is looked at. Without one, a winnings screen gets 15 steps before payWinnings pays it
// and judges the turn.
void finalSpawner::endTurn() {
  if (auto* spin = find<playManager>()) {
    State = TurnState::CheckPlayManager;
    spin->boardSettled();
  } else if (exists<miniWinningsScreen>()) {
    State = TurnState::CheckWinnings;
    winningsTimer.set(15);
  } else {
    checkWinOrLoss();
  }
}

void finalSpawner::payWinnings() {
  if (auto* winnings = find<miniWinningsScreen>()) winnings->payOut();
  checkWinOrLoss();
}

void finalSpawner::celebrateWin() { links::showSuccessBanner(world()); }

}  // namespace pb
