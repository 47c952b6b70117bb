/*
 * Sends up three rockets, each hidden until two timers in turn have placed and launched it. It
 * then climbs ever faster, trailing particles, and destroys itself in a burst once it passes its
 * random height.
 */
#include "game/map/rewards/firework.h"

#include "sounds.h"

namespace pb {

void lvUpFireWork::create() {
  visible = false;
  burstY = fxRandom().real(900, 1150);
  placeTimer.set(2);
}

void lvUpFireWork::takePlace() {
  moveTo({180.0 * idd, kScreenHeight});
  launchTimer.set(fxRandom().real(10, 20) + 5 * idd);
}

void lvUpFireWork::launch() {
  playEffect(snd_miniCrack);
  visible = true;
}

void lvUpFireWork::step() {
  // Visibility doubles as the launched flag, so a waiting rocket neither moves nor trails.
  if (!visible) return;
  emit(Layer::PlaySystemQ, fx().fwTrailP, position());
  y -= sped;
  sped += 0.5;
  if (y >= burstY) return;

  playEffect(snd_FWMuscle);
  emit(Layer::PlaySystemQ, fx().fwExplosionP, position(), 50);
  emit(Layer::PlaySystemQ, fx().FWExplosionYellowP, position());
  destroy();
}

void launchFireWorks(World& world) {
  for (const int column : {1, 2, 3}) world.create<lvUpFireWork>({}, column);
  playEffect(world, snd_lvUp);
}

}  // namespace pb
