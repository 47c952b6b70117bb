/*
 * Reads and sets the state of whichever Screen the world holds, and copes with there being none.
 */
#include "game/map/screen/screen.h"

#include <array>

namespace pb {

std::string_view textOf(ScreenState state) {
  // Must keep the order of ScreenState, whose values index it.
  constexpr std::array<std::string_view, 3> kTexts{"Wait", "Busy", "Button"};
  return kTexts[static_cast<std::size_t>(state)];
}

bool screenWaits(World& world) {
  const Screen* screen = world.find<Screen>();
  return screen && screen->State == ScreenState::Wait;
}

void setScreenState(World& world, ScreenState state) {
  if (Screen* screen = world.find<Screen>()) screen->State = state;
}

}  // namespace pb
