/*
 * Turns bitmaps into bordered, zstd-compressed pictures and back, and joins such pictures into one
 * file. The border is added before compression and stays on after unpacking, so the width and
 * height of a PackedImage include it. The file holds a header, then one entry per picture, then
 * the compressed bytes in the same order.
 */
#include "bake/image.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <zstd.h>

#include "platform/pack_format.h"

namespace pb::bake {
namespace {

constexpr int kCompressionLevel = 6;

// zstd returns errors through the same number as sizes, so a result counts as a size only after
// this test.
std::size_t checked(std::size_t result) {
  if (ZSTD_isError(result)) throw std::runtime_error(ZSTD_getErrorName(result));
  return result;
}

template <class Record>
void appendBytes(std::string& file, const Record& record) {
  file.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

PackedImage packImage(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2 * pack::kBorder, bitmap.height + 2 * pack::kBorder);
  for (int y = 0; y < framed.height; ++y) {
    // Outside the picture the nearest edge pixel is repeated. The bitmap needs at least one row
    // and column, or the upper bound of clamp would fall below the lower.
    const int row = std::clamp(y - pack::kBorder, 0, bitmap.height - 1);
    for (int x = 0; x < framed.width; ++x) {
      const int column = std::clamp(x - pack::kBorder, 0, bitmap.width - 1);
      framed.pixels[y * framed.width + x] = bitmap.pixels[row * bitmap.width + column];
    }
  }
  const std::size_t size = std::span(framed.pixels).size_bytes();
  // Reserves the worst case, then cuts the string to the size really written.
  std::string bytes(ZSTD_compressBound(size), '\0');
  bytes.resize(
      checked(ZSTD_compress(bytes.data(), bytes.size(), framed.pixels.data(), size, kCompressionLevel)));
  bytes.shrink_to_fit();
  return {framed.width, framed.height, std::move(bytes)};
}

Bitmap unpackImage(const PackedImage& image) {
  Bitmap bitmap(image.width, image.height);
  checked(ZSTD_decompress(bitmap.pixels.data(), std::span(bitmap.pixels).size_bytes(), image.bytes.data(),
                          image.bytes.size()));
  return bitmap;
}

std::string packFile(const std::vector<PackedImage>& images) {
  std::string file;
  appendBytes(file, pack::Header{.images = static_cast<std::uint32_t>(images.size())});
  // Offsets count from the start of the file: with pictures of 100 and 50 bytes, the first lies
  // right after the two entries and the second 100 bytes later.
  std::size_t offset = sizeof(pack::Header) + images.size() * sizeof(pack::Entry);
  for (const PackedImage& image : images) {
    appendBytes(
        file,
        pack::Entry{static_cast<std::uint16_t>(image.width), static_cast<std::uint16_t>(image.height),
                    static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(image.bytes.size())});
    offset += image.bytes.size();
  }
  for (const PackedImage& image : images) file += image.bytes;
  return file;
}

}  // namespace pb::bake
