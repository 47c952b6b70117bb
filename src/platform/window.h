#pragma once

#include <filesystem>

#include "platform/renderer.h"
#include "platform/sdl.h"

namespace pb {

/// The game's window. An offscreen one needs no display and is exactly as large as the logical screen.
class DesktopWindow {
 public:
  DesktopWindow(SdlVideo::Output output, const std::filesystem::path& assets);

  void setIcon(const Sprite& picture);
  void show(const DrawList& frame);
  /// Draws the frame and reads it back instead of showing it.
  [[nodiscard]] SdlPointer<SDL_Surface> capture(const DrawList& frame);
  void reloadTextures() { renderer.reloadTextures(); }

  /// In the units of the pointer's events, which on a dense display are larger than pixels.
  [[nodiscard]] Vec2 size() const;
  [[nodiscard]] Vec2 sizeInPixels() const;
  [[nodiscard]] const Renderer::Cost& lastFrameCost() const { return cost; }

 private:
  std::filesystem::path packFile;
  SdlVideo video;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> target;
  Renderer renderer;
  Renderer::Cost cost;
};

}  // namespace pb
