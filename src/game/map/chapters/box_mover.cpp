/*
 * Slides its object sideways with a finger in the area below minY: a press grabs it, a drag moves
 * it, a flick lets it glide, and step() clamps it.
 */
#include "game/map/chapters/box_mover.h"

#include <utility>

#include "game/map/screen/screen.h"

namespace pb {
namespace {

constexpr double minY = 1115;

}  // namespace

void tazzoBoxMover::setTravel(int place, double length) {
  scroller.ylimit = 200 + width * place;
  scroller.ylimitS = scroller.ylimit - length;
}

bool tazzoBoxMover::fingerCounts() const { return touchY > minY && screenWaits(world()); }

void tazzoBoxMover::pressAnywhere() {
  noteTouch();
  if (!fingerCounts()) return;
  scroller.stop();
  haveGrabbed = true;
}

void tazzoBoxMover::heldAnywhere() {
  noteTouch();
  if (haveGrabbed && fingerCounts()) scroller.stop();
}

void tazzoBoxMover::releaseAnywhere() {
  noteTouch();
  haveGrabbed = false;
}

void tazzoBoxMover::dragStartAnywhere(const Gesture& gesture) {
  // Kept apart from haveGrabbed, which the release clears, so a drag end that comes after the
  // release can still flick.
  dragged = haveGrabbed;
  if (dragged) scroller.grab(x, gesture.position.x);
}

void tazzoBoxMover::draggingAnywhere(const Gesture& gesture) {
  if (dragged && fingerCounts()) x = scroller.follow(gesture.position.x);
}

void tazzoBoxMover::dragEndAnywhere(const Gesture& gesture) {
  // The exchange comes first, so the drag ends even when the finger no longer counts.
  if (std::exchange(dragged, false) && fingerCounts()) scroller.flick(gesture.difference.x);
}

void tazzoBoxMover::step() {
  if (fingerCounts()) x += scroller.glide();
  // Runs even when the glide is skipped, so a dragged x is clamped too.
  x = scroller.clamp(x);
}

}  // namespace pb
