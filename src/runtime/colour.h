#pragma once

#include <cstdint>

namespace pb {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

/// A colour written as in the art sources: 0xRRGGBB.
[[nodiscard]] constexpr Colour rgb(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

/// A colour packed with blue in the high byte: 255 is red, 65535 yellow.
[[nodiscard]] constexpr Colour bgr(std::uint32_t value) {
  const Colour swapped = rgb(value);
  return {swapped.blue, swapped.green, swapped.red};
}

inline constexpr Colour kWhite = bgr(16777215);
inline constexpr Colour kBlack = bgr(0);
inline constexpr Colour kGrey = bgr(8421504);
inline constexpr Colour kLightGrey = bgr(12632256);
inline constexpr Colour kRed = bgr(255);
inline constexpr Colour kLime = bgr(65280);
inline constexpr Colour kDarkGreen = bgr(32768);
inline constexpr Colour kBlue = bgr(16711680);
inline constexpr Colour kYellow = bgr(65535);
inline constexpr Colour kCyan = bgr(16776960);
inline constexpr Colour kMagenta = bgr(16711935);
inline constexpr Colour kOrange = bgr(4235519);

}  // namespace pb
