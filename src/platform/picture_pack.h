#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "platform/pack_format.h"
#include "runtime/assets.h"

namespace pb {

/// A pixel of the pack, for whatever cannot take it premultiplied.
[[nodiscard]] std::uint32_t withStraightAlpha(std::uint32_t pixel);

/// Reads single pictures from the baked file. Throws std::runtime_error if that is missing or damaged.
class PicturePack {
 public:
  explicit PicturePack(std::filesystem::path packFile);

  [[nodiscard]] std::size_t size() const { return entries.size(); }
  [[nodiscard]] const pack::Entry& entry(ImageIndex image) const;
  /// The pixels last until the next call.
  [[nodiscard]] std::span<std::uint32_t> decode(ImageIndex image);

 private:
  void read(std::span<std::byte> into);
  [[noreturn]] void fail() const;

  std::filesystem::path path;
  std::ifstream file;
  std::vector<pack::Entry> entries;
  std::vector<std::byte> compressed;
  std::vector<std::uint32_t> pixels;
};

}  // namespace pb
