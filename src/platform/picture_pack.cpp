/*
 * Checks the header and the table of entries once, on opening, and then decompresses single
 * pictures on request. A missing file, a short read and a bad picture all end in fail(). The two
 * buffers are kept between calls to decode(), so their memory is used again.
 */
#include "platform/picture_pack.h"

#include <limits>
#include <stdexcept>

#include <zstd.h>

namespace pb {

std::uint32_t withStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Alpha 0 would divide by zero below, and at 255 both forms are the same.
  if (alpha == 0 || alpha == 255) return pixel;
  // At alpha 128 a channel of 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel that
  // exceeds its alpha from spilling into the next.
  const auto channel = [&](int shift) {
    return std::min((pixel >> shift & 255) * 255 / alpha, 255U) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

PicturePack::PicturePack(std::filesystem::path packFile)
    : path(std::move(packFile)), file(path, std::ios::binary) {
  pack::Header header;
  read(std::as_writable_bytes(std::span(&header, 1)));
  if (header.magic != pack::kMagic || header.images > std::numeric_limits<ImageIndex>::max()) fail();
  entries.resize(header.images);
  read(std::as_writable_bytes(std::span(entries)));

  const std::uintmax_t fileSize = std::filesystem::file_size(path);
  for (const pack::Entry& each : entries) {
    // Added in a wider type, because a 32-bit sum could wrap round and pass.
    if (std::uintmax_t{each.offset} + each.bytes > fileSize) fail();
    if (each.width > pack::kLongestSide || each.height > pack::kLongestSide) fail();
  }
}

const pack::Entry& PicturePack::entry(ImageIndex image) const {
  if (image >= entries.size()) fail();
  return entries[image];
}

std::span<std::uint32_t> PicturePack::decode(ImageIndex image) {
  const pack::Entry& wanted = entry(image);
  compressed.resize(wanted.bytes);
  file.seekg(wanted.offset);
  read(compressed);
  pixels.resize(std::size_t{wanted.width} * wanted.height);
  const std::size_t size = std::span(pixels).size_bytes();
  // Zstandard reports an error as a value that is no real size, so this catches errors and wrong
  // lengths alike.
  if (ZSTD_decompress(pixels.data(), size, compressed.data(), compressed.size()) != size) fail();
  return pixels;
}

void PicturePack::read(std::span<std::byte> into) {
  if (!file.read(reinterpret_cast<char*>(into.data()), std::ssize(into))) fail();
}

void PicturePack::fail() const { throw std::runtime_error(path.string() + " is missing or damaged"); }

}  // namespace pb
