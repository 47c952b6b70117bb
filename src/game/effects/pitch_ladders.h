#pragma once

#include "game/effects/actor.h"

namespace pb {

/// The pitch ladders of a level: a sound that repeats climbs higher each time, until its run is over.
///
/// Play the sound first, then tell the ladder. Only the honey climbs while effect sounds are off.
class pitchPerfect final : public Actor {
 public:
  void snowballHit();
  void honeyLayerLost();

  void rocketFireWorkBurst();
  /// After the last of its bursts.
  void rocketFireWorkEnded();
  void boosterBorn();

  void celebrationLaunched();
  void celebrationBurst();

  void butterflyEntered();
  void butterflyAte();
  void goldenButterfliesEnded();

 private:
  void create() override;
  void climb(const Sound& sound, double& counter, double rise);
  void fallBack(const Sound& sound, double& counter);
  void resetFireWork();
  void resetHoney();
  void resetSnow();

  Alarm fireWorkReset{*this, 0, &pitchPerfect::resetFireWork};
  Alarm honeyReset{*this, 2, &pitchPerfect::resetHoney};
  Alarm snowReset{*this, 3, &pitchPerfect::resetSnow};

  // How far each sound stands above its own pitch.
  double SnowHitSoundPitch = 0;
  double honeyPitch = 0;
  double rocketFireWorkPitch = 0;
  double fireworkMusslePitch = 0;
  double fireworkEnterPitch = 0;
  double ButterFlyEnterPitch = 0;
  double butterFlyEatPitch = 0;
};

}  // namespace pb
