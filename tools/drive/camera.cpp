/*
 * Draws frames in an offscreen window and saves them as PNG files, one by one or side by side in a
 * strip.
 */
#include "drive/camera.h"

#include <SDL_image.h>

namespace pb::drive {
namespace {

void save(SDL_Surface& picture, const std::string& png) {
  const auto opaque =
      own(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0), "cannot convert a picture");
  if (IMG_SavePNG(opaque.get(), png.c_str()) != 0) throwSdlError("cannot write " + png);
}

}  // namespace

Renderer::Cost Camera::shoot(const DrawList& frame, const std::string& png) {
  save(*window.capture(frame), png);
  // Read after the capture, so the cost is that of the frame just saved.
  return window.lastFrameCost();
}

void Camera::shootStrip(int count, const std::function<const DrawList&(int)>& frameAt,
                        const std::string& png) {
  const int width = roundToInt(kScreenWidth / 2);
  const int height = roundToInt(kScreenHeight / 2);
  const auto strip =
      own(SDL_CreateRGBSurfaceWithFormat(0, width * count, height, 32, SDL_PIXELFORMAT_XRGB8888),
          "cannot create a picture");
  for (int index = 0; index < count; ++index) {
    const SDL_Rect place{index * width, 0, width, height};
    // A frame is captured and copied into the strip before the next is asked for, so `frameAt` may
    // reuse one draw list. At a half width of 360, frame 2 starts at x = 720.
    SDL_SoftStretchLinear(window.capture(frameAt(index)).get(), nullptr, strip.get(), &place);
  }
  save(*strip, png);
}

}  // namespace pb::drive
