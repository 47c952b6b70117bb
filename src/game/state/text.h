#pragma once

#include <string>
#include <string_view>

#include "runtime/canvas.h"

namespace pb {

/// A whole value without decimals, any other rounded to two.
[[nodiscard]] std::string numberText(double value);
/// Rounded to a whole number, with commas between groups of three digits.
[[nodiscard]] std::string withCommas(double value);

// Outlined text. Every '#' is a line break.

/// White letters in a thin black outline.
void draw_outline(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style);
/// White letters in two rings, the outer one at half opacity.
void draw_outlineC2(Canvas& canvas, Vec2 at, std::string_view text, Colour inner, Colour outer,
                    const TextStyle& style);
/// Coloured letters in a thick black outline, over a shadow.
void draw_outline_C(Canvas& canvas, Vec2 at, std::string_view text, Colour colour, const TextStyle& style);

}  // namespace pb
