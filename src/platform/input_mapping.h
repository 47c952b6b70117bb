#pragma once

#include <optional>

#include <SDL_events.h>

#include "platform/letterbox.h"
#include "runtime/input.h"
#include "runtime/services.h"

namespace pb {

/// What an event of the window means to the game, if anything. A phone has no keys and no right button.
[[nodiscard]] std::optional<InputEvent> mapInput(const SDL_Event& event, const Letterbox& letterbox,
                                                 Profile profile);

}  // namespace pb
