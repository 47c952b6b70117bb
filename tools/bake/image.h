#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pb::bake {

/// Premultiplied 0xAARRGGBB pixels, row by row.
struct Bitmap {
  Bitmap(int columns, int rows, std::uint32_t fill = 0)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

/// A picture as the pack holds it: with its border, and compressed.
struct PackedImage {
  int width = 0;
  int height = 0;
  std::string bytes;
};

[[nodiscard]] PackedImage packImage(const Bitmap& bitmap);
/// Keeps the border.
[[nodiscard]] Bitmap unpackImage(const PackedImage& image);

/// The content of the file that platform/pack_format.h describes.
[[nodiscard]] std::string packFile(const std::vector<PackedImage>& images);

}  // namespace pb::bake
