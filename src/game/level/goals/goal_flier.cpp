/*
 * Moves the copy of a collected piece in three legs: a quickening drift, a fast flight to the bar
 * and a slower slide into the icon. The take-off alarm ends the first leg and the height reached
 * ends the other two, after which landing refreshes the goal numbers.
 */
#include "game/level/goals/goal_flier.h"

#include "game/level/level.h"
#include "sounds.h"

namespace pb {

void goalCollect::create() {
  depth = -40;
  direction = fxRandom().real(245, 295);
  speed = 5;
  takeOffTimer.set(10);
}

void goalCollect::takeOff() {
  const Goals& goals = level();
  if (sprite == goals.spr1) {
    TargetX = goals.spr2 ? kFirstGoalX : kSoleGoalX;
  } else if (sprite == goals.spr2) {
    TargetX = kSecondGoalX;
  }
  Phase = Leg::ToTheBar;
}

void goalCollect::step() {
  if (Phase == Leg::Drifting) {
    speed += 0.3;
    if (scale.x < 1.2) scale = scale.x + 0.01;
  }
  // These tests are separate, so a copy that passes 140 also makes its first move of the last leg
  // in the same step.
  if (Phase == Leg::ToTheBar) {
    sped -= 0.01;
    moveTowards({TargetX, 130}, sped);
    if (y < 140) Phase = Leg::IntoTheIcon;
  }
  if (Phase == Leg::IntoTheIcon) {
    sped2 -= 0.025;
    moveTowards({TargetX, 67}, sped2);
    if (y < 72) arrive();
  }
}

void goalCollect::arrive() {
  playEffect(snd_goalCollect);
  level().refreshGoals();
  destroy();
}

}  // namespace pb
