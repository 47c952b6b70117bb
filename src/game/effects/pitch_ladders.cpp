/*
 * Raises the pitch of repeated sounds and drops it back to 1 when a run is over. Each event adds
 * to a counter through `climb`, and `fallBack` clears that counter and the pitch together. Snow,
 * honey and rocket runs end by timer, the butterflies on an explicit call.
 */
#include "game/effects/pitch_ladders.h"

#include "sounds.h"

namespace pb {
namespace {

constexpr int kRunGap = 90;
constexpr int kResetAfterBirth = 75;

}  // namespace

// The map leaves the coin sound raised.
void pitchPerfect::create() { setPitch(world(), snd_goalCollect, 1); }

void pitchPerfect::snowballHit() {
  if (!controller().Aud) return;
  climb(snd_snowHit, SnowHitSoundPitch, 0.01);
  // Each hit sets the timer anew, so the run ends 90 steps after its last hit.
  snowReset.set(kRunGap);
}

void pitchPerfect::honeyLayerLost() {
  climb(snd_Honey, honeyPitch, 0.01);
  honeyReset.set(kRunGap);
}

void pitchPerfect::rocketFireWorkBurst() {
  if (!controller().Aud) return;
  // Assigned, not added: the pitch is 1.1 however many bursts follow.
  rocketFireWorkPitch = 0.1;
  setPitch(world(), snd_FWMuscle, 1 + rocketFireWorkPitch);
}

void pitchPerfect::rocketFireWorkEnded() { fireWorkReset.set(kRunGap); }

void pitchPerfect::boosterBorn() { fireWorkReset.set(kResetAfterBirth); }

void pitchPerfect::celebrationLaunched() {
  if (controller().Aud) climb(snd_miniCrack, fireworkEnterPitch, 0.1);
}

void pitchPerfect::celebrationBurst() {
  // `rocketFireWorkBurst` sets the pitch of this same sound from a counter of its own, so the
  // latest call decides what is heard.
  if (controller().Aud) climb(snd_FWMuscle, fireworkMusslePitch, 0.01);
}

void pitchPerfect::butterflyEntered() {
  if (controller().Aud) climb(snd_electicShoot, ButterFlyEnterPitch, 0.01);
}

void pitchPerfect::butterflyAte() {
  if (controller().Aud) climb(snd_chocoClick, butterFlyEatPitch, 0.05);
}

void pitchPerfect::goldenButterfliesEnded() {
  fallBack(snd_electicShoot, ButterFlyEnterPitch);
  fallBack(snd_chocoClick, butterFlyEatPitch);
}

void pitchPerfect::climb(const Sound& sound, double& counter, double rise) {
  // With a rise of 0.1, three calls from 0 give pitches of 1.1, 1.2 and 1.3.
  counter += rise;
  setPitch(world(), sound, 1 + counter);
}

void pitchPerfect::fallBack(const Sound& sound, double& counter) {
  counter = 0;
  setPitch(world(), sound, 1);
}

void pitchPerfect::resetFireWork() { fallBack(snd_FWMuscle, rocketFireWorkPitch); }

void pitchPerfect::resetHoney() { fallBack(snd_Honey, honeyPitch); }

void pitchPerfect::resetSnow() { fallBack(snd_snowHit, SnowHitSoundPitch); }

}  // namespace pb
