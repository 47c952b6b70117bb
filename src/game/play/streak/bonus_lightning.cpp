#include "game/play/streak/bonus_lightning.h"

#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/golden_swarm.h"
#include "game/play/shots/lightning.h"
#include "game/play/streak/streak_bonus.h"

namespace pb {

void BonusLightning::tryStrike() {
  if (const std::optional<Cell> cell = targets.tryPick(world())) {
    instance_create<miniElectricStrike>({}, *cell);
    --storm.Shots;
  }
  if (storm.Shots > 0 && targets.anyLeft(world())) return tryTimer.set(storm.pace);
  handBack();
  destroy();
}

void miniLightingController::handBack() {
  if (controller().CurrentStreak >= kStreakForButterflies) {
    instance_create<miniGoldenFlyManager>();
  } else {
    // Counted from when the last bolt lands: after gravity it would leave a gap that no refill reaches.
    turn().resumeIn(Lightning::kStepsToStrike + 5);
  }
}

void starLightingController::handBack() { turn().resumeIn(15); }

}  // namespace pb
