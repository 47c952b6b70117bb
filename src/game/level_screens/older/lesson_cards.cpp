/*
 * Draws the card for a level from one of two constant tables, one for lessons and one for
 * follow-ups. Both public functions go through the same lookup and drawing: a panel first, then a
 * picture, a recipe or two lines of text. Nothing is kept between calls, so the caller passes the
 * fade and says when the contents may show.
 */
#include "game/level_screens/older/lesson_cards.h"

#include <span>

#include "art/fonts.h"
#include "art/level_screens.h"
#include "art/pieces.h"
#include "art/ui.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

// Centred at kHigh, the panel spans y 170 to 340; at kLow, 955 to 1125.
constexpr Vec2 kCardSize{660, 170};
constexpr double kHigh = 255;
constexpr double kLow = 1040;

/// So many candies make that booster.
struct Recipe {
  // Zero marks a card without a recipe, so a real recipe needs at least 1.
  int count = 0;
  SpriteId candy{};
  SpriteId booster{};
};

/// It has one of a picture, a recipe, or two lines.
struct Card {
  int level;
  SpriteId picture{};
  Recipe recipe{};
  std::string_view first{};
  std::string_view second{};
  double y = kHigh;
};

// The lookup stops at the first match, so a level should appear once per table. Fill one kind of
// content only: a picture wins over a recipe, and a recipe over the lines.
const Card kLessons[]{
    {.level = 1, .picture = spr_TutorialText1},
    {.level = 2, .recipe = {5, spr_blueGlow, spr_Rocket}},
    {.level = 3, .recipe = {7, spr_greenGlow, spr_Bomb}},
    {.level = 4, .recipe = {9, spr_yellowGlow, spr_Cake}},
    {.level = 5, .first = "Tap connected boosters", .second = "to unleash a powerful explosion!"},
    {.level = 6, .first = "Tap candies in HONEY", .second = "to collect it!"},
    {.level = 7, .picture = spr_wildSymbolsTutorial},
    {.level = 9, .first = "Bring the SWEETS", .second = "to the bottom to collect them!", .y = kLow},
    {.level = 15, .first = "Tap candies next to", .second = "a COOKIE to break it!"},
    {.level = 26, .first = "Tap candies next to", .second = "a CHOCOLATE to break it!"},
};

const Card kFollowUps[]{
    {.level = 2, .first = "Great! Now tap the ROCKET", .second = "to see what it does!"},
    {.level = 3, .first = "Amazing! Tap the BOMB", .second = "to detonate it!"},
    {.level = 4, .first = "Tap the RAINBOW CAKE to", .second = "collect the candies of that color"},
};

// Lays out, from left to right, the count, the candies, an arrow and the glowing booster, all
// relative to the card's centre.
void drawRecipe(Canvas& canvas, Vec2 centre, const Recipe& recipe) {
  draw_outline(canvas, centre + Vec2{-245, 0}, std::to_string(recipe.count) + "x", {.font = font45});
  // Two staggered rows.
  for (int i = 0; i < recipe.count; ++i) {
    // Subtracting half of count - 1 centres the row on x -45 for odd and even counts. With 5
    // candies the offsets run -101, -73, -45, -17, 11, and the even indexes sit in the lower row.
    const Vec2 offset{-45 + 28 * (i - (recipe.count - 1) / 2.0), i % 2 == 0 ? 24.0 : -24.0};
    canvas.sprite(recipe.candy, centre + offset, {.scale = 0.7});
  }
  canvas.sprite(spr_Arrow, centre + Vec2{145, 0}, {.scale = 0.42});
  canvas.sprite(spr_softGlow, centre + Vec2{240, 0}, {.scale = 0.55, .tint = kGold, .additive = true});
  canvas.sprite(recipe.booster, centre + Vec2{240, 0}, {.scale = 1.2});
}

// A level without a card returns before the panel, so nothing at all is drawn for it.
void drawCard(Canvas& canvas, std::span<const Card> cards, int level, double alpha, bool filled) {
  const auto card = std::ranges::find(cards, level, &Card::level);
  if (card == cards.end()) return;
  const Vec2 centre{kScreenCentre.x, card->y};
  // Only the panel goes through the faded canvas. The contents use the plain one at full strength,
  // so filled should be set only once alpha has reached 1.
  Canvas faded = canvas.zoomed(centre, 1, alpha);
  drawPlumPanel(faded, Rect::around(centre, kCardSize.x, kCardSize.y));
  if (!filled) return;

  if (card->picture) return canvas.sprite(card->picture, centre);
  if (card->recipe.count > 0) return drawRecipe(canvas, centre, card->recipe);
  // Leaves 40 free on each side of the panel, a text width of 580.
  const TextStyle style{.font = font28, .maxWidth = kCardSize.x - 80};
  draw_outline(canvas, centre + Vec2{0, -26}, card->first, style);
  draw_outline(canvas, centre + Vec2{0, 22}, card->second, style);
}

}  // namespace

void drawLessonCard(Canvas& canvas, int level, double alpha, bool filled) {
  drawCard(canvas, kLessons, level, alpha, filled);
}

// Follow-ups have no fade: the panel and its words come at once.
void drawFollowUpCard(Canvas& canvas, int level) { drawCard(canvas, kFollowUps, level, 1, true); }

}  // namespace pb
