/*
 * Opens the SDL window and its renderer, then either presents a frame or reads it back as a
 * picture. `show` and `capture` draw through the same renderer and both record the frame's cost,
 * but only `show` presents. SDL's video has to run before the window opens, and the window has to
 * exist before its renderer; the order of the class's members sees to both.
 */
#include "platform/window.h"

#include "platform/letterbox.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace pb {
namespace {

// Graphics drivers never free some of what they allocate as they load and as they first draw.
#ifdef __SANITIZE_ADDRESS__
using IgnoreLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreLeaks {};
#endif

/// Leaves room for the title bar, and for panels that the display does not report.
constexpr double kShareOfDisplay = 0.92;
constexpr SDL_Point kSmallestWindow{180, 320};

Rect sizeThatFitsDisplay() {
  SDL_Rect usable{};
  // If the display gives no usable bounds, the window takes the size of the logical screen.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScreen;
  return Letterbox({usable.w * kShareOfDisplay, usable.h * kShareOfDisplay}).area();
}

SdlPointer<SDL_Window> openWindow(SdlVideo::Output output) {
  // With this hint, the click that gives the window focus also arrives as a mouse event.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_EnableScreenSaver();
  const Rect size = output == SdlVideo::Output::Display ? sizeThatFitsDisplay() : kScreen;
  // Hidden until it has a renderer, because choosing one may replace the window.
  auto window = own(SDL_CreateWindow("Plumbreeze", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     roundToInt(size.width()), roundToInt(size.height()),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                    "cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

SdlPointer<SDL_Renderer> openRenderer(SDL_Window& window) {
  [[maybe_unused]] const IgnoreLeaks notOurs;
  // The -1 takes the first driver that supports the flags. With vsync, presenting waits for the
  // display's refresh.
  return own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
}

}  // namespace

// Destruction runs in reverse order of declaration, so the textures go before the SDL renderer
// that made them, and SDL's video stops after the window is gone.
DesktopWindow::DesktopWindow(SdlVideo::Output output, const std::filesystem::path& assets)
    : packFile(assets / "pictures.pack"),
      video(output),
      window(openWindow(output)),
      target(openRenderer(*window)),
      renderer(*target, packFile) {
  SDL_ShowWindow(window.get());
}

void DesktopWindow::setIcon(const Sprite& picture) {
  PicturePack pictures(packFile);
  const pack::Entry& entry = pictures.entry(picture.firstImage);
  const std::span<std::uint32_t> pixels = pictures.decode(picture.firstImage);
  // An icon surface takes straight alpha, whatever the window's renderer is able to blend.
  std::ranges::transform(pixels, pixels.begin(), withStraightAlpha);
  // The surface only points at `pixels`, so they must stay in place until SDL_SetWindowIcon has
  // made its own copy.
  const auto icon = own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), entry.width, entry.height, 32,
                                                           entry.width * 4, SDL_PIXELFORMAT_ARGB8888),
                        "cannot create the icon");
  SDL_SetWindowIcon(window.get(), icon.get());
}

void DesktopWindow::show(const DrawList& frame) {
  [[maybe_unused]] const IgnoreLeaks notOurs;
  cost = renderer.draw(frame);
  SDL_RenderPresent(target.get());
}

SdlPointer<SDL_Surface> DesktopWindow::capture(const DrawList& frame) {
  [[maybe_unused]] const IgnoreLeaks notOurs;
  // The frame is read back before any present, because the back buffer's contents are undefined
  // after one.
  cost = renderer.draw(frame);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(target.get(), &viewport);
  auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 32, SDL_PIXELFORMAT_XRGB8888),
                     "cannot create a picture");
  // A null area means the whole viewport, which is why the picture was created at just that size.
  if (SDL_RenderReadPixels(target.get(), nullptr, picture->format->format, picture->pixels, picture->pitch) !=
      0) {
    throwSdlError("cannot read the frame");
  }
  return picture;
}

Vec2 DesktopWindow::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 DesktopWindow::sizeInPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(target.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace pb
