#pragma once

#include <string_view>

#include "game/effects/actor.h"

namespace pb {

enum class ScreenState {
  Wait,    ///< The screen takes input.
  Busy,    ///< A window or an effect owns it.
  Button,  ///< A window has just closed; input stays shut for a moment.
};

[[nodiscard]] std::string_view textOf(ScreenState state);

/// What the map and the tower room have in common: a state that says whether their controls act.
class Screen : public Actor {
 public:
  ScreenState State = ScreenState::Wait;
};

/// True on the map or in the tower while it takes input; false in any other room.
[[nodiscard]] bool screenWaits(World& world);
/// Sets the state of the map or of the tower, whichever is there. In any other room it does nothing.
void setScreenState(World& world, ScreenState state);

}  // namespace pb
