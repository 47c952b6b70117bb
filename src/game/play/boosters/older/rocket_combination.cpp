/*
 * Sweeps a row and then a column with one actor, by igniting the same line blast twice with rot
 * changed in between. Each ignition sends a pair of fireworks in opposite directions, and each
 * firework is replaced by a burst near the edge.
 */
#include "game/play/boosters/older/rocket_combination.h"

#include "game/effects/pitch_ladders.h"
#include "sounds.h"

namespace pb {

void RocketRocket::create() {
  Combination::create();
  visible = false;
  Color = CandyColour::Red;
}

void RocketRocket::onIgnited() {
  using enum tazzoRocketFW::Way;
  instance_create<tazzoRocketFW>(position(), rot == Axis::Row ? Right : Up);
  instance_create<tazzoRocketFW>(position(), rot == Axis::Row ? Left : Down);
}

void RocketRocket::onSwept() {
  // The column comes second, so finding it here means both lines are done.
  if (rot == Axis::Column) return handBack();
  rot = Axis::Column;
  igniteIn(12);
}

void tazzoRocketFW::create() {
  depth = -55;
  randomPosition = fxRandom().real(30, 100);
  startTimer.set(2);
}

void tazzoRocketFW::setOut() {
  // The order of Way matters: Right, Up, Left, Down become 0, 90, 180 and 270 degrees.
  direction = 90 * static_cast<int>(idd);
  speed = 5;
}

void tazzoRocketFW::step() {
  if (speed > 0) speed += 0.15;
  if (!isAtEdge()) return;
  instance_create<rocketFireWork>(position());
  destroy();
}

bool tazzoRocketFW::isAtEdge() const {
  if (idd == Way::Right) return x > kScreenWidth - randomPosition;
  if (idd == Way::Left) return x < randomPosition;
  return idd == Way::Up ? y < 280 : y > 1050 - randomPosition;
}

void rocketFireWork::shoot() {
  emit(Layer::PlaySystemQ, fx().pinkLightFWP, fxRandom().pointNear(position(), 100), 20);
  auto* pitch = find<pitchPerfect>();
  if (pitch) pitch->rocketFireWorkBurst();  // A pitch holds for the plays after it.
  playEffect(snd_FWMuscle);
  // Three showers in all, 10, 19 and 28 steps after creation.
  if (--Shots > 0) return shotTimer.set(9);
  if (pitch) pitch->rocketFireWorkEnded();
  destroy();
}

}  // namespace pb
