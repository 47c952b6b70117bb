#include "platform/sdl.h"

#include <stdexcept>
#include <string_view>

namespace pb {

void throwSdlError(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

SdlVideo::SdlVideo(Output output) {
  if (output == Output::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // With no event loop, nobody would hear an interrupt.
  } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Left to itself SDL falls back on an invisible window, and the game would seem to hang.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      throw std::runtime_error("there is no display to open a window on");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open the display");
}

std::filesystem::path assetFolder() {
  return std::filesystem::path(own(SDL_GetBasePath(), "cannot find the program's folder").get()) / "data";
}

}  // namespace pb
