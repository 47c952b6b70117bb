// What the turn machine does before the player's first turn.

#include "game/level/hits/targets.h"
#include "game/level/links.h"
#include "game/level/pieces/booster.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/streak/streak_bonus.h"
#include "game/state/rewards.h"

namespace pb {
namespace {

BoosterKind boosterOf(Reward reward) {
  if (reward == Reward::ChocoRocket) return BoosterKind::Rocket;
  return reward == Reward::HoneyBomb ? BoosterKind::Bomb : BoosterKind::Cake;
}

}  // namespace

void TurnMachine::takeBroughtBoosters() {
  const Controller& player = controller();
  if (player.Booster1_Activated) boostersHeld.push_back(BoosterKind::Rocket);
  if (player.Booster2_Activated) boostersHeld.push_back(BoosterKind::Bomb);
  if (player.Booster3_Activated) boostersHeld.push_back(BoosterKind::Cake);
  VideoBoosterHold = player.prePlayBoosterCarry.has_value();
  if (VideoBoosterHold) boostersHeld.push_back(boosterOf(*player.prePlayBoosterCarry));

  if (boostersHeld.empty()) return openFirstTurn();
  placementTimer.set(25);
}

void TurnMachine::placeBroughtBooster() {
  blockPar* candy = tryDrawCandy(world());
  if (!candy) return placementTimer.set(1);

  placeBooster(*candy, boostersHeld.front(), rules.boostersWait ? Arming::ByHit : Arming::BySelf);
  boostersHeld.erase(boostersHeld.begin());
  if (!boostersHeld.empty()) return placementTimer.set(10);

  if (VideoBoosterHold) controller().prePlayBoosterCarry.reset();
  openFirstTurn();
}

void TurnMachine::openFirstTurn() {
  if (links::boardTutorialIsOpen(world())) {
    State = TurnState::Wait;
    return;
  }
  if (!powerUpToTeach(controller()) && !streakBonusIsDue()) return endTurnIn(5);
  // Either would fight a level's tutorial for the state of the turn.
  waitsForTutorial = links::levelTutorialIsOpen(world());
  if (!waitsForTutorial) startOpeningShow();
}

void TurnMachine::startOpeningShow() {
  if (powerUpToTeach(controller())) return links::openPowerUpTutorial(world());
  startStreakBonusIfDue();
}

bool TurnMachine::streakBonusIsDue() const {
  const Controller& player = controller();
  return player.lv_passed >= Controller::StreakLvGet && player.CurrentStreak > 0 && !StreakBonusActivated;
}

void TurnMachine::startStreakBonusIfDue() {
  if (!streakBonusIsDue()) return;
  StreakBonusActivated = true;
  instance_create<StreakController>();
}

void TurnMachine::resumeAfterTutorial() {
  if (std::exchange(waitsForTutorial, false)) return startOpeningShow();
  // Any other state is a window's, which hands the board back itself, or the opening's, which goes on to
  // "Wait".
  if (State != TurnState::Busy) return;
  // Until its first turn has ended, the opening hands the board over itself.
  const bool openingGoesOn = !boostersHeld.empty() || turnEndTimer.pending();
  State = openingGoesOn ? TurnState::IAPsGive : TurnState::Wait;
}

}  // namespace pb
