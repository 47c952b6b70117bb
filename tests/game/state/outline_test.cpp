/*
 * Checks how outlined text is built, how numbers are written and how the fonts place their points
 * and commas. An outline is the same text drawn several times with small offsets, and the plain
 * letters come last, on top. The tests draw into a list instead of a screen and compare each quad
 * with an expected list of copies, so the order of drawing is checked along with offset, colour
 * and alpha.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "art/fonts.h"
#include "game/state/text.h"
#include "runtime/sprite_font.h"

namespace pb {
namespace {

constexpr Sprite kLetters{"letters", {-10, -10, 10, 10}, {}, 5, 1};
constexpr Vec2 kAt{300, 300};

/// One copy of the text within an outlined lettering: where it lies against the letters, and how it looks.
struct Copy {
  Vec2 offset;
  Colour colour;
  std::uint8_t alpha;
};

// The eight copies around the letters at distance d. Their order counts, because copies are
// compared by index.
std::vector<Copy> ring(double d, Colour colour, std::uint8_t alpha) {
  std::vector<Copy> copies;
  for (const Vec2 offset : {Vec2{d, d}, {-d, -d}, {0, d}, {d, 0}, {0, -d}, {-d, 0}, {-d, d}, {d, -d}})
    copies.push_back({offset, colour, alpha});
  return copies;
}

// Joins layers from the bottom up, so the expected lists below read in drawing order.
std::vector<Copy> operator+(std::vector<Copy> first, const std::vector<Copy>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

Vec2 centreOf(const Quad& quad) {
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the quad.
  return {(quad.corners[0].x + quad.corners[2].x) / 2, (quad.corners[0].y + quad.corners[2].y) / 2};
}

TEST(Outline, EachLineGetsItsOwnRingsInTheirOrder) {
  const SpriteFont font(kLetters, "a", 0);
  const TextStyle style{.font = font};
  constexpr Colour kInner = bgr(255);
  constexpr Colour kOuter = bgr(16711680);
  struct Script {
    std::string_view name;
    std::function<void(Canvas&)> draw;
    std::vector<Copy> copies;
  };
  // The plain outline has 8 + 1 copies, the double one 8 + 8 + 1, and the last one a faint shadow,
  // a ring and the letters, which makes 10.
  const Script scripts[] = {
      {"draw_outline", [&](Canvas& c) { draw_outline(c, kAt, "a#a", style); },
       ring(2, kBlack, 255) + std::vector<Copy>{{{}, kWhite, 255}}},
      {"draw_outlineC2", [&](Canvas& c) { draw_outlineC2(c, kAt, "a#a", kInner, kOuter, style); },
       ring(3, kOuter, 128) + ring(2, kInner, 255) + std::vector<Copy>{{{}, kWhite, 255}}},
      {"draw_outline_C", [&](Canvas& c) { draw_outline_C(c, kAt, "a#a", kYellow, style); },
       std::vector<Copy>{{{8, 8}, kBlack, 77}} + ring(3, kBlack, 255) +
           std::vector<Copy>{{{}, kYellow, 255}}},
  };
  for (const auto& [name, draw, copies] : scripts) {
    DrawList list;
    Canvas canvas(list);
    draw(canvas);
    // Each copy draws the two lines, the top one first.
    ASSERT_EQ(list.size(), 2 * copies.size()) << name;
    for (const int line : {0, 1}) {
      // The last two quads are the letters themselves. Measuring from them cancels out where the
      // layout puts each line, so both lines must show the same offsets.
      const Vec2 letters = centreOf(list[list.size() - 2 + line]);
      for (std::size_t i = 0; i < copies.size(); ++i) {
        const Quad& quad = list[2 * i + line];
        EXPECT_EQ(centreOf(quad) - letters, copies[i].offset) << name << " copy " << i;
        EXPECT_EQ(quad.tint, copies[i].colour) << name << " copy " << i;
        EXPECT_EQ(quad.alpha, copies[i].alpha) << name << " copy " << i;
      }
    }
    // Without this, two lines drawn on top of each other would pass, as each is measured against
    // itself.
    EXPECT_GT(centreOf(list.back()).y, centreOf(list[list.size() - 2]).y) << name;
  }
}

TEST(Outline, ANumberIsWrittenAsItsDigits) {
  for (const auto& [number, text] : std::initializer_list<std::pair<double, std::string_view>>{
           {12, "12"}, {-3, "-3"}, {0.125, "0.13"}, {2.5, "2.50"}, {1'000'000, "1000000"}}) {
    // Whole numbers get no decimals and others get two, with the half rounded up: 0.125 becomes
    // 0.13.
    EXPECT_EQ(numberText(number), text);
  }
  EXPECT_EQ(withCommas(1'234'567.5), "1,234,568");
  EXPECT_EQ(withCommas(-50'000), "-50,000");
  EXPECT_EQ(withCommas(999), "999");
}

// The character must be in the font, as the result of the search is dereferenced unchecked.
const Glyph& glyphOf(const Font& font, char character) {
  return *std::ranges::find(font.glyphs, character, &Glyph::character);
}

// "1.13 Million" and "975,293" share the screens: a point that hangs below the line reads as a comma.
TEST(Outline, EveryFontSetsThePointOnTheLineOfTheDigitsAndHangsTheCommaBelowIt) {
  for (const Font* font :
       {&font18, &font21, &font25, &font28, &font32, &font37, &font45, &font60, &fontBanner}) {
    // The digits' line is taken from the bottom of the 0.
    const double line = glyphOf(*font, '0').bounds.bottom;
    const double point = glyphOf(*font, '.').bounds.bottom;
    // A glyph's box is rounded out to its baked pixels.
    EXPECT_LE(point, line + 0.7) << font->name;
    // The same margin is asked of the comma, so rounding alone cannot make it seem to hang.
    EXPECT_GT(glyphOf(*font, ',').bounds.bottom, point + 0.7) << font->name;
  }
}

}  // namespace
}  // namespace pb
