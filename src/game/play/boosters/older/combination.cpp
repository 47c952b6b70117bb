/*
 * Moves the joining booster's picture through its stages: a wait, a slowing retreat that enlarges
 * it, and an accelerating, shrinking dart at Target. The callback given to aimAt() runs at the
 * end, just before the actor is destroyed.
 */
#include "game/play/boosters/older/combination.h"

#include "sounds.h"

namespace pb {
namespace {

/// In the order of `PartnerSide`.
constexpr std::array<double, 4> kBackingDirections{180, 90, 0, 270};
constexpr double kBackingSpeed = 17;
constexpr double kMergingReach = 2;

}  // namespace

void boosterConnection::create() {
  depth = Depth::kShots;
  // Without a call to aimAt() it comes back to its own starting point and vanishes.
  Target = position();
  backTimer.set(2);
}

void boosterConnection::aimAt(Vec2 target, std::function<void()> whenThere) {
  Target = target;
  onMerged = std::move(whenThere);
}

void boosterConnection::backAway() {
  playEffect(snd_boosterConnect);
  stage = Stage::Backing;
  direction = kBackingDirections[static_cast<std::size_t>(BCDir)];
  speed = kBackingSpeed;
  turnTimer.set(2);
}

void boosterConnection::step() {
  angle += 2.25;
  if (stage == Stage::Homing) home();
  if (stage != Stage::Backing) return;
  scale = scale.x + 0.2184;
  speed -= 0.39;
}

void boosterConnection::home() {
  sped += 0.65;
  moveTowards(Target, sped);
  scale = scale.x - 0.2457;
  if (distanceTo(Target) >= kMergingReach) return;
  // Leaving Homing stops home() from setting mergeTimer afresh on each step.
  stage = Stage::Arrived;
  mergeTimer.set(2);
}

void boosterConnection::merge() {
  if (onMerged) onMerged();
  destroy();
}

}  // namespace pb
