#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "platform/sdl.h"
#include "platform/textures.h"
#include "runtime/draw_list.h"

namespace pb {

/// Turns draw lists into pixels, in as few calls as their order allows.
class Renderer {
 public:
  struct Cost {
    int quads = 0;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
  };

  Renderer(SDL_Renderer& target, const std::filesystem::path& packFile, int atlasSide = pack::kLongestSide);

  /// Fills the target with the letterboxed frame, but does not present it.
  Cost draw(const DrawList& frame);
  void reloadTextures() { textures.reset(); }

  /// If set, is shown each batch that goes to SDL.
  std::function<void(SDL_Texture*, std::span<const SDL_Vertex>, std::span<const int>)> onBatch;

 private:
  void add(const Quad& quad, SDL_FPoint zoom);
  void flush();

  SDL_Renderer& renderer;
  Textures textures;
  Cost cost;

  // The batch being gathered.
  SDL_Texture* texture = nullptr;
  bool additive = false;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace pb
