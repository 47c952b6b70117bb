#pragma once

#include <string_view>
#include <vector>

#include "runtime/assets.h"

namespace pb {

/// A proportional font made of a sprite's frames.
class SpriteFont {
 public:
  /// `characters` names the frames in order; `spacing` is added between letters and may be negative.
  SpriteFont(const Sprite& strip, std::string_view characters, double spacing);
  SpriteFont(const SpriteFont&) = delete;
  SpriteFont& operator=(const SpriteFont&) = delete;

  operator FontId() const { return font; }

 private:
  std::vector<Glyph> glyphs;
  Font font;
};

}  // namespace pb
