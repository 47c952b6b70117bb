/*
 * Carries out what an instance does in a step: it fires due alarms, moves by speed or along a
 * path, and tests its mask against one watched type. The scaled and turned box from bounds serves
 * the room, distance and collision tests alike. Handlers run in the middle of the loops and may
 * end the instance, so those loops check that it still lives.
 */
#include "runtime/instance.h"

#include "runtime/canvas.h"
#include "runtime/world.h"

namespace pb {

Instance::~Instance() { expire(); }

void Instance::destroy() {
  if (!living) return;
  home->population.remove(*this);
  onDestroy();
}

// Handles share this one cell, so clearing it empties them all at once.
void Instance::expire() {
  living = false;
  if (self) *self = nullptr;
}

const std::shared_ptr<Instance*>& Instance::anchor() {
  if (!self) self = std::make_shared<Instance*>(living ? this : nullptr);
  return self;
}

void Instance::draw(Canvas& canvas) const {
  canvas.sprite(
      sprite, position(),
      {.frame = static_cast<int>(frame), .scale = scale, .angle = angle, .tint = tint, .alpha = alpha});
}

void Instance::fireAlarms(std::int64_t now) {
  for (Alarm* alarm = firstAlarm; alarm && living; alarm = alarm->next) {
    if (alarm->due > now) continue;
    // Cancelled before it acts, so that the action can set the same alarm again.
    alarm->cancel();
    alarm->action();
  }
  nextAlarmDue = Alarm::kNever;
  for (const Alarm* alarm = firstAlarm; alarm; alarm = alarm->next) {
    nextAlarmDue = std::min(nextAlarmDue, alarm->due);
  }
}

Rect Instance::bounds() const {
  const Rect local = mask ? *mask : sprite ? sprite->mask : Rect{};
  Vec2 centre{local.centre().x * scale.x, local.centre().y * scale.y};
  Vec2 size{std::abs(local.width() * scale.x), std::abs(local.height() * scale.y)};
  if (angle != 0) {
    const double cos = std::cos(radians(angle));
    const double sin = std::sin(radians(angle));
    // A quarter turn takes a centre of (10, 0) to (0, -10), up the screen, and a 40 by 20 box to
    // 20 by 40.
    centre = {centre.x * cos + centre.y * sin, centre.y * cos - centre.x * sin};
    size = {size.x * std::abs(cos) + size.y * std::abs(sin), size.x * std::abs(sin) + size.y * std::abs(cos)};
  }
  return Rect::around(position() + centre, size.x, size.y);
}

bool Instance::isOutsideRoom() const {
  const Rect box = bounds();
  return box.right < 0 || box.left > kScreenWidth || box.bottom < 0 || box.top > kScreenHeight;
}

void Instance::moveTowards(Vec2 target, double newSpeed) {
  direction = directionTo(position(), target);
  speed = newSpeed;
  homingTarget = target;
}

double Instance::distanceTo(Vec2 point) const {
  if (passedTarget && distance(*passedTarget, point) < 1) return 0;
  return bounds().distanceTo(point);
}

void Instance::followPath(const Path& line, PathRun run) {
  path = &line;
  pathRun = run;
  pathOffset = run.absolute ? Vec2{} : position() - line.at(0);
  moveTo(line.at(run.from) + pathOffset);
}

void Instance::move() {
  passedTarget.reset();
  if (path) return moveAlongPath();
  // Tested before the move, which covers the full speed: from 4 pixels away at speed 10 it lands 6
  // beyond the target, and distanceTo still gives 0.
  if (homingTarget && distance(position(), *homingTarget) <= speed) passedTarget = homingTarget;
  moveTo(position() + polar(speed, direction));
}

void Instance::moveAlongPath() {
  double& fraction = pathRun.from;
  fraction += pathRun.speed / path->length();
  const bool ended = fraction >= 1;
  // A loop keeps the overshoot, so 1.02 becomes 0.02.
  if (ended) fraction = pathRun.loop ? std::fmod(fraction, 1) : 1;

  const Vec2 next = path->at(fraction) + pathOffset;
  if (next != position()) direction = directionTo(position(), next);
  moveTo(next);

  if (!ended) return;
  // Stopped before the event, so that a handler can start a new path.
  if (!pathRun.loop) stopPath();
  pathEnded();
}

void Instance::watchCollisionsWith(const ObjectType& otherType) {
  colliders = &home->population.ofType(otherType);
}

void Instance::collide() {
  for (Instance& other : InstanceRange<Instance>(*colliders)) {
    if (living && &other != this && bounds().overlaps(other.bounds())) collision(other);
  }
}

}  // namespace pb
