#pragma once

#include <array>
#include <cstdint>

// The file of pictures that the bake writes and the renderer reads: a header, one entry for each
// ImageIndex, and then the pixels. Each picture is compressed by itself, with Zstandard, so that the game
// decodes only what it shows and the bake encodes only what changed.

namespace pb::pack {

inline constexpr std::array<char, 4> kMagic{'P', 'B', 'P', '1'};

/// Every picture is framed by a copy of its outermost pixels, so that smoothing never reaches its
/// neighbour in an atlas and tiles meet without a seam.
inline constexpr int kBorder = 1;

/// The longest side of a picture, border included, that every graphics driver accepts.
inline constexpr int kLongestSide = 4096;

struct Header {
  std::array<char, 4> magic = kMagic;
  std::uint32_t images = 0;
};

/// Pixels are premultiplied 0xAARRGGBB words, row by row.
struct Entry {
  std::uint16_t width = 0;  ///< With the border.
  std::uint16_t height = 0;
  std::uint32_t offset = 0;  ///< From the start of the file.
  std::uint32_t bytes = 0;
};

}  // namespace pb::pack
