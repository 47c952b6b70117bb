/*
 * Sends a trail off at a speed of 40 and leaves a streak every two steps.
 */
#include "game/play/shots/older/train_trail.h"

namespace pb {

void TrainTrail::create() {
  startTimer.set(2);
  streakTimer.set(2);
}

void TrainTrail::setOut() {
  direction = directionOf(dir);
  speed = 40;
}

void TrainTrail::step() {
  // Gains speed only once it is moving.
  if (speed > 0) speed += 0.85;
}

void TrainTrail::leaveStreak() {
  emit(Layer::SnameM20, fx().trainTrailFXP, position());
  streakTimer.set(2);
}

}  // namespace pb
