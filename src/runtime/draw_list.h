#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/assets.h"
#include "runtime/colour.h"

namespace pb {

/// One picture on the logical screen.
struct Quad {
  struct Corner {
    float x;
    float y;
  };
  /// A part of an image, in fractions of its width and height.
  struct Part {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
  };

  std::array<Corner, 4> corners;  ///< Where the part's top left, top right, bottom right, bottom left go.
  Part part;
  Colour tint;
  std::uint8_t alpha = 255;
  ImageIndex image = kSolidImage;
  bool additive = false;
};

/// A whole frame, back to front, over black.
using DrawList = std::vector<Quad>;

}  // namespace pb
