/*
 * Takes queued input up to the first press or release in a step, then tells instances what it
 * means for them. Hover comes first, then press, hold or release, and last the drag that grows out
 * of a press. Plain touches go to whatever lies under the finger at that moment, whereas drags go
 * to the instances marked `grabbed` at the press, even once the finger has left them.
 */
#include "runtime/pointer.h"

namespace pb {
namespace {

/// A finger that strays less than this is still tapping.
constexpr double kDragThreshold = 12;
// Compared with the length of `lastMove`, which is the movement on the screen in one step.
constexpr double kFlickSpeed = 5;
/// Devices report the lift a moment after the last movement; a longer rest is a stop, not a flick.
constexpr int kStepsToStop = 4;

}  // namespace

void Pointer::deliver(const Population& population, Vec2 view) {
  const Vec2 before = onScreen;
  const Edge edge = takeWaiting(population);
  inRoom = onScreen + view;
  // Until a first position has arrived, the pointer is nowhere, and nothing can be hovered.
  if (seen) trackHover(population);

  if (edge == Edge::Press) {
    isDown = true;
    isDragging = false;
    pressedAt = inRoom;
    for (Instance& instance : population.everyone()) instance.grabbed = isOver(instance);
    send(population, &Instance::press, &Instance::pressAnywhere);
  }
  if (edge == Edge::RightPress) send(population, &Instance::rightPress, nullptr);
  // A release without a press before it ends here and reaches no instance.
  if (!isDown) return;

  if (edge == Edge::Release) {
    isDown = false;
    send(population, &Instance::release, &Instance::releaseAnywhere);
  } else {
    send(population, &Instance::held, &Instance::heldAnywhere);
  }
  // The jump to where the finger lands is no drag, so the step of the press is left out.
  if (edge != Edge::Press) trackDrag(population, onScreen - before);
}

Pointer::Edge Pointer::takeWaiting(const Population& population) {
  Edge edge = Edge::None;
  std::size_t taken = 0;
  // Movements before the edge are merged, and the last position wins. Of move, move, press,
  // release, this step takes three, and the release waits for the next.
  while (edge == Edge::None && taken < waiting.size()) {
    // A copy, which stays valid if `waiting` grows while a key is being handled.
    const InputEvent event = waiting[taken++];
    if (event.kind == InputEvent::Kind::Key) {
      for (Instance& instance : population.everyone()) instance.keyPress(event.key);
      continue;
    }
    onScreen = event.position;
    seen = true;
    if (event.kind == InputEvent::Kind::Press) edge = Edge::Press;
    if (event.kind == InputEvent::Kind::Release) edge = Edge::Release;
    if (event.kind == InputEvent::Kind::RightPress) edge = Edge::RightPress;
  }
  // Erases only what was taken, so events queued meanwhile stay for the next step.
  waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(taken));
  return edge;
}

void Pointer::trackHover(const Population& population) const {
  for (Instance& instance : population.everyone()) {
    if (isOver(instance) == instance.hovered) continue;
    // Flipped before the call, so the handler already sees the new state. A moving instance or
    // view can cause this too, with the finger at rest.
    instance.hovered = !instance.hovered;
    instance.hovered ? instance.pointerEnter() : instance.pointerLeave();
  }
}

void Pointer::trackDrag(const Population& population, Vec2 moved) {
  const bool hasMoved = moved != Vec2{};
  stepsStill = hasMoved ? 0 : stepsStill + 1;
  // Up to three still steps keep the last movement, so a lift reported two steps after a move of 8
  // is still a flick. The fourth still step sets it to zero.
  if (hasMoved || stepsStill >= kStepsToStop) lastMove = moved;

  if (!isDragging && distance(pressedAt, inRoom) > kDragThreshold) {
    isDragging = true;
    // The drag starts where the finger came down, so that what is dragged stays under the finger.
    send(population, &Instance::dragStart, &Instance::dragStartAnywhere, {pressedAt, {}});
  }
  if (!isDragging) return;

  const Gesture gesture{inRoom, lastMove};
  if (hasMoved) send(population, &Instance::dragging, &Instance::draggingAnywhere, gesture);
  // `deliver` clears `isDown` before it comes here, so only a release goes on to end the drag.
  if (isDown) return;

  isDragging = false;
  send(population, &Instance::dragEnd, &Instance::dragEndAnywhere, gesture);
  if (distance({}, lastMove) >= kFlickSpeed) {
    send(population, &Instance::flick, &Instance::flickAnywhere, gesture);
  }
}

bool Pointer::isOver(const Instance& instance) const {
  return instance.touchable && instance.bounds().contains(inRoom);
}

void Pointer::send(const Population& population, Event onInstance, Event anywhere) const {
  // One range for both rounds: what the first creates does not hear of the touch in the second.
  const auto listeners = population.everyone();
  for (Instance& instance : listeners) {
    if (isOver(instance)) (instance.*onInstance)();
  }
  if (!anywhere) return;
  for (Instance& instance : listeners) (instance.*anywhere)();
}

void Pointer::send(const Population& population, GestureEvent onInstance, GestureEvent anywhere,
                   const Gesture& gesture) {
  const auto listeners = population.everyone();
  for (Instance& instance : listeners) {
    if (instance.grabbed) (instance.*onInstance)(gesture);
  }
  for (Instance& instance : listeners) (instance.*anywhere)(gesture);
}

}  // namespace pb
