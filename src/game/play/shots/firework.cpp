/*
 * Sends a firework up to its cell, where it bursts and crackles. The launch timer makes the hit
 * and starts the climb, so the burst is only for show.
 */
#include "game/play/shots/firework.h"

#include "art/play.h"
#include "game/level/hits/hit.h"
#include "game/level/hits/wobble.h"
#include "sounds.h"

namespace pb {

void playFirework::create() {
  CellShot::create();
  moveTo({random().real(kScreenWidth), 1300});
  sprite = spr_firework;
  frameSpeed = 0.5;
  faceTarget();
  playEffect(snd_miniCrack);
  launchTimer.set(9);
}

void playFirework::launch() {
  climbing = true;
  hitCell(world(), cell, HitChannel::Strike, Color);
}

void playFirework::step() {
  if (!climbing) return;
  if (hasClimbedToTarget()) return burst();
  closeIn(*this, target(), ++sped);
}

// Only its crackle goes on.
void playFirework::burst() {
  // Stops `step` from bursting it again while the hidden firework crackles on.
  climbing = false;
  visible = false;
  speed = 0;
  const std::array glows{fx().redGlowFWP, fx().blueGlowFWP, fx().greenGlowFWP};
  emit(Layer::PlaySystemQ, glows[fxRandom().halfWeight(2)], position());
  scatter(Layer::PlaySystemQ, fx().pinkLightFWP, position(), 10, 17);
  wobbleRing(world(), cell);
  crackleTimer.set(8);
}

void playFirework::crackle() {
  playEffect(snd_FWMuscle);
  // Eight crackles, the first 8 steps after the burst and the rest 10 apart, so it is destroyed
  // after 78.
  if (--cracklesLeft == 0) return destroy();
  crackleTimer.set(10);
}

}  // namespace pb
