/*
 * Flies rewards into the top bar. Experience sparks wait, then speed to the bar and tell the map
 * they have landed. Other prizes first shoot off in a random direction and brake, then home in on
 * their counter, shrink and call arrive().
 */
#include "game/map/screen/top_bar_fliers.h"

#include "art/fx.h"
#include "game/map/layout.h"
#include "game/map/screen/map_screen.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kAcceleration = 0.8;

}  // namespace

void XpParticles::create() {
  moveTo(random().pointIn({140, 850, 580, 900}));
  sped = random().real(5, 15);
  waitTimer.set(random().real(5, 35));
}

void XpParticles::step() {
  emit(Layer::PlaySystemQ, fx().levelBotsP, position());
  if (!move) return;
  sped += kAcceleration;
  moveTowards({115, 137}, sped);
  // The target lies at y 137, so a spark counts as landed a little below it and need not hit the
  // point.
  if (y >= 180) return;

  playEffect(snd_goalCollect);
  if (Tazzo* map = find<Tazzo>()) map->sparkArrived();
  destroy();
}

void TopBarFlier::launch(SpriteId picture, ParticleId trailType, Vec2 counter) {
  depth = Depth::kPlayEffects;
  sprite = picture;
  trail = trailType;
  target = counter;
  moveTo(fxRandom().pointIn({65, 500, 655, 800}));
  direction = fxRandom().real(360);
  speed = 20;
  scale = fxRandom().real(0.9, 1.1);
  spin = fxRandom().choose({-0.8, 0.8});
}

void TopBarFlier::step() {
  emit(Layer::PlaySystemQ, trail, position());
  angle += spin;
  if (!homing) {
    // Braking doubles below 15: from 20, six steps lead to 14.9 and nine more to below 1, where
    // homing starts.
    speed -= speed < 15 ? 1.7 : 0.85;
    homing = speed < 1;
    if (homing) speed = 0;
    return;
  }

  moveTowards(target, speed + kAcceleration);
  // Latched, so a prize that has begun to shrink goes on even if its x moves away again.
  shrinking = shrinking || x < target.x + 5;
  if (!shrinking) return;
  // Sizes start between 0.9 and 1.1, so the second shrinking step ends the flight.
  scale = scale.x - 0.85;
  if (scale.x >= 0) return;
  playEffect(snd_goldCollect);
  arrive();
  destroy();
}

void diamondsFollow::create() { launch(spr_fxDiamond, fx().diamondsCollectP, MapLayout::kDiamondCounter); }

void diamondsFollow::arrive() {
  // Takes these two diamonds off the amount held back, so the counter rises as they land.
  if (Tazzo* map = find<Tazzo>()) map->ExtraDiamondsDraw -= kWorth;
}

void lvGoldFollow::create() { launch(spr_fxCoin, fx().goldCollectP, MapLayout::kGoldCounter); }

}  // namespace pb
