/*
 * Takes a coin through its stages: it spills with growing speed until the take-off alarm, then
 * flies the approach and the entry, each slowing as it goes, and arrives once.
 */
#include "game/level_screens/gold/map_coin.h"

#include "art/fx.h"
#include "sounds.h"

namespace pb {

void SpilledCoin::spill(const Course& chosen) {
  course = chosen;
  moveTo({fxRandom().real(260, 460), 500});
  depth = Depth::kNotice;
  sprite = spr_fxCoin;
  scale = 0.7;
  speed = course.spillSpeed;
  direction = fxRandom().real(245, 295);
  takeOffTimer.set(course.spillSteps);
}

void SpilledCoin::step() {
  if (Phase == Stage::Spilling) {
    speed += 0.3;
    scale = std::min(1.2, scale.x + 0.01);
  }
  if (Phase == Stage::Approaching && fly(course.approach, 0.01)) Phase = Stage::Entering;
  // Not an else branch, so a coin that ends its approach makes its first entry move in the same
  // step.
  if (Phase == Stage::Entering && fly(course.entry, 0.025)) {
    Phase = Stage::Arrived;
    speed = 0;
    playEffect(snd_goalCollect);
    arrive();
  }
}

bool SpilledCoin::fly(Leg& leg, double drag) {
  leg.speed -= drag;
  moveTowards(leg.target, leg.speed);
  return y < leg.endsAbove;
}

void GoldFollow::create() {
  spill({.spillSpeed = 15,
         .spillSteps = fxRandom().real(2, 15),
         .approach = {{500, 130}, fxRandom().real(20, 30), 140},
         .entry = {{500, 67}, 5, 72}});
}

}  // namespace pb
