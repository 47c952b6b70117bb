/*
 * Moves a prize in two stages. The toss slows down until its speed is below 2; then the prize
 * homes on its target, shrinks to nothing, calls `arrive` and destroys itself.
 */
#include "game/ui/flier.h"

namespace pb {

void Flier::toss(const Flight& chosen) {
  flight = chosen;
  speed = flight.tossSpeed;
  direction = random().real(360);
}

void Flier::step() {
  if (!homing) {
    if (speed > 1) speed -= flight.tossDrag;
    // From a toss of 10 with a drag of 0.35, the 23rd step leaves 1.95 and starts the homing.
    homing = speed < 2;
    if (homing) speed = std::max(speed, flight.homingSpeed);
  }
  if (!homing) return;

  const double below = y - flight.target.y;
  const double change = below > flight.nearDistance ? flight.farGain : -flight.nearLoss;
  // However hard it brakes, it never stops short or turns back.
  moveTowards(flight.target, std::max(1.0, speed + change));

  shrinking = shrinking || below < flight.shrinkDistance;
  if (!shrinking) return;
  scale = scale.x - flight.shrinkPerStep;
  if (scale.x >= 0) return;
  arrive();
  destroy();
}

}  // namespace pb
