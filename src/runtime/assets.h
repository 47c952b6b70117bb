#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/geometry.h"

// What the game knows of its baked assets. The bake generates one constant of these types for each
// asset; the pixels and samples themselves stay with the platform.

namespace pb {

/// One baked picture: a frame of a sprite or a glyph of a font.
using ImageIndex = std::uint16_t;

/// Solid white, for filled rectangles.
inline constexpr ImageIndex kSolidImage = 0;

struct Sprite {
  std::string_view name;
  Rect bounds;  ///< Logical extent, relative to the origin.
  Rect mask;    ///< What touches and collides, relative to the origin.
  ImageIndex firstImage = 0;
  int frames = 1;
  std::span<const double> advances{};  ///< For a strip of letters: the width of each, centred in its frame.
};

struct Glyph {
  char character = 0;
  ImageIndex image = 0;
  Rect bounds;  ///< Relative to the pen, which stands at the top of the line. Empty for a blank.
  double advance = 0;
};

struct Font {
  std::string_view name;
  double lineHeight = 0;
  std::span<const Glyph> glyphs;  ///< Sorted by character.
};

struct Sound {
  std::string_view name;
};

/// Names one asset, or none. Two references are equal when they name the same asset.
template <class Asset>
class AssetRef {
 public:
  constexpr AssetRef() = default;
  constexpr AssetRef(const Asset& named) : asset(&named) {}
  AssetRef(const Asset&&) = delete;

  constexpr explicit operator bool() const { return asset != nullptr; }
  constexpr const Asset& operator*() const { return *asset; }
  constexpr const Asset* operator->() const { return asset; }
  friend constexpr bool operator==(AssetRef, AssetRef) = default;

 private:
  const Asset* asset = nullptr;
};

using SpriteId = AssetRef<Sprite>;
using FontId = AssetRef<Font>;
using SoundId = AssetRef<Sound>;

}  // namespace pb
