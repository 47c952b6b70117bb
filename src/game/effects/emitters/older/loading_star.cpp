/*
 * Runs a star through phases that are driven partly by `step` and partly by timers. It grows until
 * it is full, waits, spins on the spot, then flies at its target while still spinning. Separately,
 * `aim` picks the target and starts a cannon that re-arms itself. Landing hides the star, which
 * also silences the cannon, and reports its place to the level.
 */
#include "game/effects/emitters/older/loading_star.h"

#include <array>

#include "art/fx.h"
#include "game/effects/links.h"
#include "game/effects/screen_shake.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr std::array<Vec2, 3> kPlaces{{{580, 1092}, {634, 1092}, {607, 1051}}};
constexpr int kPause = 45;

}  // namespace

void midStar::create() {
  moveTo({360, 233});
  depth = -40;
  sprite = spr_fxLoadingStar;
  scale = size;
  scatter(Layer::PlaySystemQ, fx().starCloudP, position(), 40, 2);
  scatter(Layer::PlaySystemQ, fx().miniShinesP, position(), 150, 6);
  aimTimer.set(2);
}

void midStar::aim() {
  // `idd` must be 1 to 3; 0 would wrap to a huge index and make `at` throw.
  target = kPlaces.at(static_cast<std::size_t>(idd - 1));
  cannonTimer.set(10);
}

void midStar::fireCannon() {
  if (!visible) return;
  emit(Layer::PlaySystemQ, fx().starCannonP, position(), 2);
  if (--salvosLeft > 0) cannonTimer.set(10);
}

void midStar::step() {
  if (phase == Phase::Growing) grow();
  if (phase == Phase::Spinning || phase == Phase::Flying) {
    turnSpeed += 0.0775;
    angle += turnSpeed;
  }
  if (phase == Phase::Flying) fly();
  scale = size;
}

void midStar::grow() {
  size += 0.065;
  // At 0.065 a step the size is 2.145 after 33 steps and 2.21 after 34, so the 34th ends the
  // growth.
  if (size <= 2.15) return;
  playEffect(snd_megaShine);
  emit(Layer::PlaySystemQ, fx().starGollowP, position());
  size = 2.2;
  phase = Phase::Loaded;
  spinTimer.set(kPause);
}

void midStar::startSpinning() {
  emit(Layer::PlaySystemQ, fx().myStarP, position());
  scatter(Layer::PlaySystemQ, fx().starCloudP, position(), 30, 2);
  scatter(Layer::PlaySystemQ, fx().miniShinesP, position(), 150, 3);
  phase = Phase::Spinning;
  launchTimer.set(kPause);
}

void midStar::launch() { phase = Phase::Flying; }

void midStar::fly() {
  // Only the height is tested, as the star comes down from y 233. For place 3 it lands once y
  // passes 1041.
  if (y > target.y - 10) {
    arrive();
    return;
  }
  sped += 0.3;
  size = std::max(size - 0.05, 0.75);
  moveTowards(target, sped);
}

void midStar::arrive() {
  scatter(Layer::PlaySystemQ, fx().miniShinesP, target, 50, 10);
  scatter(Layer::PlaySystemQ, fx().yellowShinesP, target, 50, 10);
  emit(Layer::PlaySystemQ, fx().myStarP, target);
  playEffect(snd_megaShinepitched);
  visible = false;
  speed = 0;
  phase = Phase::Arrived;
  shakeScreen(world(), 4);
  links::markStarShot(world(), idd);
}

}  // namespace pb
