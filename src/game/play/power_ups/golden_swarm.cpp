/*
 * Runs a swarm of golden butterflies from three timers. `advance` keeps placing batches until the
 * wave is full, and `closeWave` then sets the time to eat and either the next wave or the end. The
 * turn is held in its Butterflies state meanwhile, and `eat` lets it resume so that the board can
 * settle before the next wave closes.
 */
#include "game/play/power_ups/golden_swarm.h"

#include "game/effects/pitch_ladders.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/shots/butterfly.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kSwarmLight{720, 980};

}  // namespace

void GoldenSwarm::create() {
  depth = -500;
  playEffect(snd_ButterfliesEnter);
  playEffect(snd_ButterfliesEnter2);
  emit(Layer::PlaySystemQ, fx().butterFlyLIGHTP, kSwarmLight);
  turn().ButterFliesAreOn = true;
  turn().State = TurnState::Butterflies;
  waveTimer.set(2);
}

void GoldenSwarm::advance() {
  const bool boardIsParked = turn().State == TurnState::Butterflies;
  // While the board is still settling, more targets may be on their way.
  const bool waveIsFull = totalFliesLeft <= 0 || (boardIsParked && !targets.anyLeft(world()));
  if (!waveIsFull) return placeBatch();
  if (boardIsParked) return closeWave();
  waveTimer.set(5);
}

void GoldenSwarm::placeBatch() {
  // A batch may overshoot the wave: with 2 left and 5 lucky tries the count ends at -3. That is
  // why `advance` tests for zero or less.
  for (int left = tries(); left > 0; --left) {
    const std::optional<Cell> cell = targets.tryPick(world());
    if (!cell) continue;
    instance_create<goldenFly>({}, *cell);
    --totalFliesLeft;
  }
  waveTimer.set(6);
}

void GoldenSwarm::closeWave() {
  if (Round == waves) {
    // The meal must come before the end, since `end` destroys the swarm.
    eatTimer.set(65);
    endTimer.set(70);
    return;
  }
  ++Round;
  totalFliesLeft = fliesPerWave;
  targets.clear();
  eatTimer.set(40);
  // Leaves 60 steps between this wave's meal and the next wave's first batch.
  waveTimer.set(100);
}

void GoldenSwarm::eat() {
  emit(Layer::PlaySystemQ, fx().butterFlyLIGHTP, kSwarmLight);
  playEffect(snd_RoomEcho);
  for (goldenFly& butterfly : all<goldenFly>()) butterfly.eat();
  turn().resumeIn(5);
}

void GoldenSwarm::end() {
  if (auto* pitch = find<pitchPerfect>()) pitch->goldenButterfliesEnded();
  turn().ButterFliesAreOn = false;
  onEnded();
  destroy();
}

// Paid for at the start, unlike the strikes. A plain `GoldenSwarm` skips both calls and so costs
// nothing.
void goldenFlyManager::create() {
  beginPowerUp(world(), Reward::GoldenButterflies);
  spendPowerUp(world(), Reward::GoldenButterflies);
  GoldenSwarm::create();
}

void goldenFlyManager::onEnded() { finishPowerUp(world(), Reward::GoldenButterflies); }

}  // namespace pb
