#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/image.h"
#include "runtime/assets.h"

namespace pb::bake {

struct BakedFont {
  std::string name;
  double lineHeight = 0;
  std::vector<Glyph> glyphs;
};

/// Bakes each font of the list and appends the pictures of its glyphs to `images`.
[[nodiscard]] std::vector<BakedFont> bakeFonts(const std::filesystem::path& list,
                                               std::vector<PackedImage>& images);

}  // namespace pb::bake
