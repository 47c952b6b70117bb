#include "game/state/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pb {
namespace {

std::string fixed(double value, int decimals) {
  std::array<char, 320> digits{};  // The largest double has 309.
  // Adding zero turns a negative zero into a plain one.
  const auto end =
      std::to_chars(digits.begin(), digits.end(), value + 0.0, std::chars_format::fixed, decimals);
  return {digits.begin(), end.ptr};
}

/// One text, drawn over and over in the layers of an outline.
class Lettering {
 public:
  Lettering(Canvas& canvas, Vec2 at, std::string_view marked, const TextStyle& style)
      : canvas(canvas), at(at), text(marked), style(style) {
    std::ranges::replace(text, '#', '\n');
  }

  void letters(Colour colour, Vec2 offset = {}, double alpha = 1) const {
    TextStyle layer = style;
    layer.colour = colour;
    layer.alpha *= alpha;
    canvas.text(text, at + offset, layer);
  }

  void ring(double d, Colour colour, double alpha = 1) const {
    for (const Vec2 offset : {Vec2{d, d}, {-d, -d}, {0, d}, {d, 0}, {0, -d}, {-d, 0}, {-d, d}, {d, -d}}) {
      letters(colour, offset, alpha);
    }
  }

 private:
  Canvas& canvas;
  Vec2 at;
  std::string text;
  const TextStyle& style;
};

}  // namespace

std::string numberText(double value) {
  // Gold carried across steps picks up dust in the last bits: a thousandth of a Trillion is one Billion.
  const double whole = roundHalfAway(value);
  if (std::abs(value - whole) <= 1e-9 * std::max(1.0, std::abs(value))) return fixed(whole, 0);
  return fixed(roundHalfAway(value * 100) / 100, 2);
}

std::string withCommas(double value) {
  std::string text = fixed(roundHalfAway(value), 0);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
    text.insert(place, 1, ',');
  return text;
}

void draw_outline(Canvas& canvas, Vec2 at, std::string_view text, const TextStyle& style) {
  const Lettering lettering(canvas, at, text, style);
  lettering.ring(2, kBlack);
  lettering.letters(kWhite);
}

void draw_outlineC2(Canvas& canvas, Vec2 at, std::string_view text, Colour inner, Colour outer,
                    const TextStyle& style) {
  const Lettering lettering(canvas, at, text, style);
  lettering.ring(3, outer, 0.5);
  lettering.ring(2, inner);
  lettering.letters(kWhite);
}

void draw_outline_C(Canvas& canvas, Vec2 at, std::string_view text, Colour colour, const TextStyle& style) {
  const Lettering lettering(canvas, at, text, style);
  lettering.letters(kBlack, {8, 8}, 0.3);
  lettering.ring(3, kBlack);
  lettering.letters(colour);
}

}  // namespace pb
