#pragma once

#include <vector>

#include "runtime/input.h"
#include "runtime/population.h"

namespace pb {

/// Turns what the platform reports of the finger and the keys into the input events of instances.
class Pointer {
 public:
  void queue(const InputEvent& event) { waiting.push_back(event); }

  /// Delivers one step's input. A step takes at most one press or release; the rest waits for the next.
  /// `view` is where the screen's corner lies in the room.
  void deliver(const Population& population, Vec2 view);

  [[nodiscard]] Vec2 position() const { return inRoom; }
  [[nodiscard]] bool down() const { return isDown; }

 private:
  using Event = void (Instance::*)();
  using GestureEvent = void (Instance::*)(const Gesture&);
  enum class Edge { None, Press, Release, RightPress };

  Edge takeWaiting(const Population& population);
  void trackHover(const Population& population) const;
  void trackDrag(const Population& population, Vec2 moved);
  [[nodiscard]] bool isOver(const Instance& instance) const;
  void send(const Population& population, Event onInstance, Event anywhere) const;
  static void send(const Population& population, GestureEvent onInstance, GestureEvent anywhere,
                   const Gesture& gesture);

  std::vector<InputEvent> waiting;
  Vec2 onScreen;
  Vec2 inRoom;
  Vec2 pressedAt;
  Vec2 lastMove;
  int stepsStill = 0;
  bool seen = false;
  bool isDown = false;
  bool isDragging = false;
};

}  // namespace pb
