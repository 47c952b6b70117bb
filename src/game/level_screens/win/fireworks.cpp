/*
 * Fires a volley of numbered rockets from one shooter's timer; each rocket picks its own burst
 * point, speeds up towards it, bursts and destroys itself.
 */
#include "game/level_screens/win/fireworks.h"

#include "game/effects/pitch_ladders.h"
#include "game/effects/screen_shake.h"
#include "sounds.h"

namespace pb {

void fwShooter::launch() {
  // The gap runs 47, 35, 23, 11 and then stays at 11, and the starting speed falls with it: 5.4,
  // 4.05, 2.7, 1.35, 1.35.
  if (alar > 13) alar -= 12;
  instance_create<firework>({}, idd, (4.5 - (startAlar - alar) * 0.075) * 1.5);
  if (++idd <= Counts) launchTimer.set(alar);
}

void firework::create() {
  moveTo({fxRandom().real(kScreenWidth), kScreenHeight});
  burstPoint = fxRandom().pointIn({x - 100, 482.4, x + 100, 783.9});
  burstPoint.x = burstPoint.x > kScreenWidth ? 620 : std::max(100.0, burstPoint.x);
  // Two steps later the aim drops by 55 pixels per rocket number, 55 for the first and 275 for the
  // fifth.
  aimTimer.set(2);
  playEffect(snd_miniCrack);
  if (auto* ladders = find<pitchPerfect>()) ladders->celebrationLaunched();
}

void firework::step() {
  emit(Layer::PlaySystemQ, fx().fwTrailP, position());
  sped += 0.8 + 0.1 * idd;
  moveTowards(burstPoint, sped + 0.1 * idd);
  if (y < burstPoint.y + 25) burst();
}

void firework::burst() {
  shakeScreen(world(), 15 - 1.25 * idd);
  playEffect(snd_FWMuscle);
  if (auto* ladders = find<pitchPerfect>()) ladders->celebrationBurst();
  const std::array colours{fx().FWExplosionYellowP, fx().FWExplosionPinkP, fx().FWExplosionGreenP};
  emit(Layer::PlaySystemQ, colours[static_cast<std::size_t>(fxRandom().halfWeight(2))], position());
  emit(Layer::PlaySystemQ, fx().fwExplosionP, position(), 50);
  destroy();
}

}  // namespace pb
