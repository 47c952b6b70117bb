#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

namespace pb {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class Resource>
using SdlPointer = std::unique_ptr<Resource, SdlDeleter>;

/// Throws std::runtime_error with SDL's reason added.
[[noreturn]] void throwSdlError(const std::string& problem);

template <class Resource>
[[nodiscard]] SdlPointer<Resource> own(Resource* created, const char* problem) {
  if (!created) throwSdlError(problem);
  return SdlPointer<Resource>(created);
}

/// Keeps SDL's video and events running for as long as it lives.
class SdlVideo {
 public:
  enum class Output { Display, Offscreen };

  explicit SdlVideo(Output output);
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

/// The baked assets lie beside the program, in a build folder as in an installed one.
[[nodiscard]] std::filesystem::path assetFolder();

}  // namespace pb
