// How the turn machine judges a turn that has ended.

#include "game/level/goals/level_gold.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/older/auto_player.h"
#include "game/level/setup/generator.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/slot/slot_machine.h"
#include "game/state/analytics.h"

namespace pb {

void TurnMachine::checkWinOrLoss() {
  State = TurnState::LookForWinLose;
  if (foundAState) return;

  if (!goalIsLeft()) {
    declareWin();
  } else if (level().Moves <= 0) {
    lose();
  } else {
    playOn();
  }
}

bool TurnMachine::goalIsLeft() const {
  // Obstacles that the generator still owes count too: donuts may be waiting for room for a long time.
  if (const auto* generator = find<GoalSpieler>(); generator && !generator->Conducted) return true;
  if (level().ColorGoal1Count > 0 || level().ColorGoal2Count > 0) return true;
  return std::ranges::any_of(kObstacleGoals,
                             [this](LevelKind kind) { return obstaclesLeft(world(), kind) > 0; });
}

void TurnMachine::declareWin() {
  scr_finalSpawnMoney();
  State = TurnState::Won;
  MegaState = LevelOutcome::Won;
  foundAState = true;
  celebrateWin();
}

void TurnMachine::lose() {
  State = TurnState::Lost;
  MegaState = LevelOutcome::Lost;
  // A shot that is still on its way may yet meet the last goal.
  if (std::exchange(DoubleCheckLoss, false)) return secondLookTimer.set(45);

  foundAState = true;
  scr_tazzoAnal(world(), "Lost Screen", "Lost at lv", controller().idd);
  links::showLosingMessage(world());
  scr_finalSpawnerResetState();
}

void TurnMachine::playOn() {
  if (lickerCandies >= rules.piecesForPraise) {
    links::showPraiseBanner(world());
    lickerisOff = false;
  }
  scr_finalSpawnerResetState();
  if (auto* bot = find<autoBot>()) bot->wake();
  // A loss that its second look finds with moves to spare was never declared, and a settle must go on again.
  if (MegaState == LevelOutcome::Lost) MegaState = LevelOutcome::Playing;
  handOverBoard();
  if (std::exchange(IAmHoldingATutorial, false)) links::showGoalsHint(world());
}

void TurnMachine::reopen() {
  foundAState = false;
  handOverBoard();
  MegaState = LevelOutcome::Playing;
}

// Were it "Wait" until the tutorial's next step took the board again, a tap in between would act under it.
void TurnMachine::handOverBoard() {
  State = links::levelTutorialIsOpen(world()) ? TurnState::Busy : TurnState::Wait;
}

void TurnMachine::scr_finalSpawnMoney() {
  MoneyAmount payout = controller().GoldBarRewardMoney;
  const slotPlay* machine = find<slotPlay>();
  payout.mantissa *= std::exchange(MonetaryVals, 0) * (machine ? machine->PayMultiplier : 1);
  payLevelGold(world(), payout);
}

void TurnMachine::scr_finalSpawnerResetState() {
  static_cast<TurnPace&>(*this) = {};
  lickerCandies = 0;
  level().Colors -= std::exchange(ColorsBorrowed, 0);
}

}  // namespace pb
