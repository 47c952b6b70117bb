#pragma once

#include "runtime/geometry.h"

namespace pb {

/// What the platform reports of the first finger (or the mouse) and of the keyboard.
struct InputEvent {
  enum class Kind { Press, Move, Release, RightPress, Key };

  Kind kind = Kind::Move;
  Vec2 position{};  ///< On the logical screen.
  char key = 0;     ///< A digit or a capital letter.
};

/// A finger that moves while it is down.
struct Gesture {
  Vec2 position;
  Vec2 difference;  ///< The finger's last movement, in pixels per step.
};

}  // namespace pb
