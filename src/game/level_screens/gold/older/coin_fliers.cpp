/*
 * Animates reward coins that fly to fixed points on the screen. DivingCoin holds the shared dive:
 * diveIn stops the coin and sets a wait, and the dive then gathers speed until the coin lands and
 * is destroyed. GoldCollect drifts before it uses that dive, GoldCollect2 just hands a course to
 * spill, and GoldCollectOLD and casinoGold steer themselves.
 */
#include "game/level_screens/gold/older/coin_fliers.h"

#include "art/fx.h"
#include "art/ui.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kOldTarget{360, 1100};

bool tutorialHoldsBoard(World& world) {
  const auto* level = world.find<LevelBase>();
  return links::boardTutorialIsOpen(world) || (level && level->underTutorial);
}

}  // namespace

void DivingCoin::create() {
  depth = Depth::kFliers;
  sprite = spr_fxCoin;
  target = {fxRandom().real(160, 560), 1200};
}

void DivingCoin::diveIn(double steps) {
  speed = 0;
  diveTimer.set(steps);
}

void DivingCoin::step() {
  if (!diving) return;
  moveTowards(target, sped++);
  if (y <= 1180) return;
  land();
  destroy();
}

void GoldCollect::create() {
  if (tutorialHoldsBoard(world())) return destroy();
  DivingCoin::create();
  scale = fxRandom().real(0.5, 0.8);
  speed = 15;
  direction = directionTo(target, position());
}

void GoldCollect::step() {
  if (!drifting) return DivingCoin::step();
  // The brakes add up: 0.05 a step, 0.25 where y is below 500 and 0.55 where it is below 150, so a
  // coin near the top ends its drift sooner.
  if (speed > 1) speed -= 0.05;
  if (speed > 1 && y < 500) speed -= 0.2;
  if (speed > 1 && y < 150) speed -= 0.3;
  if (speed > 1.5) return;
  drifting = false;
  diveIn(fxRandom().real(35, 37));
}

void GoldCollect::land() {
  emit(Layer::PlaySystemQ, fx().coinThrowP, target, 3);
  playEffect(snd_goldCollect);
}

void GoldCollectOLD::create() {
  if (tutorialHoldsBoard(world())) return destroy();
  depth = Depth::kFliers;
  sprite = spr_fxCoin;
  driftTimer.set(2);
  takeOffTimer.set(45);
}

void GoldCollectOLD::takeOff() {
  flying = true;
  sprite = spr_iconGoldPile;
}

void GoldCollectOLD::step() {
  if (flying) return fly();
  if (!drifting) return;
  sped = std::max(1.0, sped - 0.095);
  speed = sped;
  direction = directionTo(kOldTarget, position());
}

void GoldCollectOLD::fly() {
  sped += 0.05;
  moveTowards(kOldTarget, sped);
  const bool isFar = distance(position(), kOldTarget) > 200;
  // Swells by 0.1 a step up to 1.25 while far off, then shrinks slowly over the last 200 pixels,
  // to no less than 0.4.
  scale = isFar ? std::min(1.25, scale.x + 0.1) : std::max(0.4, scale.x - 0.005);
  if (distanceTo(kOldTarget) > 10) return;
  emit(Layer::PlaySystemQ, fx().coinThrowP, kOldTarget);
  playEffect(snd_goldCollect);
  // Without a combo counter the coin still lands, but adds nothing. A roll of 4 adds 220 times
  // GoldenRatio.
  if (auto* combo = find<comboCounter>())
    combo->ExtraGold += random().whole(4, 9) * 55 * controller().GoldenRatio;
  destroy();
}

void GoldCollect2::create() {
  const double column = fxRandom().real(310, 410);
  spill({.spillSpeed = 5,
         .spillSteps = 10,
         .approach = {{column, 1200}, 30, 1210},
         .entry = {{column, 1240}, 7, 1245}});
}

void casinoGold::create() {
  depth = Depth::kFliers;
  sprite = spr_iconGoldPile;
  scale = 0;
  sped = fxRandom().real(25, 35);
  takeOffTimer.set(fxRandom().real(5, 10));
}

void casinoGold::step() {
  if (flying) {
    sped -= 0.01;
    moveTowards({300, 80}, sped);
    // Stays set once y has been under 100. From a Size of 1, the eighth cut of 0.14 takes it below
    // zero, which destroys the coin.
    shrinking = shrinking || y < 100;
    if (shrinking) pop.Size -= 0.14;
  } else {
    pop.temPop();
  }
  if (pop.Size < 0) return destroy();
  scale = pop.Size;
  alpha = pop.Alpha;
}

}  // namespace pb
