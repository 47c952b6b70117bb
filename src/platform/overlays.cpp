/*
 * Paints the platform's own screens into a DrawList, shape by shape, so that later shapes cover
 * earlier ones. The ad card takes its countdown from the AdBreak at each call and keeps no state.
 * The prompt gathers text through type() and erase(), and number() parses it only when asked, so
 * half-typed text may stand in between.
 */
#include "platform/overlays.h"

#include <charconv>

#include "art/fonts.h"
#include "runtime/canvas.h"

namespace pb {
namespace {

constexpr Colour kIndigo = rgb(0x1d0b45);
constexpr Colour kPlum = rgb(0x4b1d8f);
constexpr Colour kGold = rgb(0xffd426);
constexpr Colour kCream = rgb(0xfff3dc);
constexpr Colour kCloseRed = rgb(0xe0283c);

/// Any number of this length fits an int.
constexpr std::size_t kLongestNumber = 9;

// The rim lies inside the area: a plate of 580 by 460 gets a fill of 570 by 450.
void drawPlate(Canvas& canvas, const Rect& area, Colour fill) {
  constexpr double kRim = 5;
  canvas.rect(area, kGold);
  canvas.rect(Rect::around(area.centre(), area.width() - 2 * kRim, area.height() - 2 * kRim), fill);
}

}  // namespace

void drawAdCard(DrawList& frame, const AdBreak& ad) {
  Canvas canvas(frame);
  canvas.rect(kScreen, kIndigo);
  drawPlate(canvas, Rect::around(kScreenCentre, 580, 460), kPlum);
  canvas.text("Ad break", {360, 500}, {.font = fontBanner, .colour = kGold, .scale = 1.3});
  // Rounded up, so that 0.2 seconds left still reads 1.
  canvas.text(std::to_string(roundToInt(std::ceil(ad.secondsLeft()))), {360, 630}, {.font = font60});

  const Rect bar = Rect::around({360, 715}, 460, 20);
  canvas.rect(bar, kIndigo);
  // The gold grows from the left as time runs out: with half of it left, the right edge is at 590
  // - 460 / 2 = 360.
  canvas.rect({bar.left, bar.top, bar.right - bar.width() * ad.secondsLeft() / AdBreak::kSeconds, bar.bottom},
              kGold);
  canvas.text(ad.showing() == AdBreak::Kind::Video ? "Watch to the end for your reward" : "Back in a moment",
              {360, 795}, {.font = font25, .colour = kCream, .maxWidth = 520});

  drawPlate(canvas, Rect::around(kAdCloseButton.centre(), 80, 80), kCloseRed);
  canvas.text("X", kAdCloseButton.centre(), {.font = font37});
}

void NumberPrompt::type(char character) {
  // The minus counts towards the length limit, so the range is -99999999 to 999999999.
  const bool fits = (character >= '0' && character <= '9') || (character == '-' && typed.empty());
  if (fits && typed.size() < kLongestNumber) typed += character;
}

void NumberPrompt::erase() {
  if (!typed.empty()) typed.pop_back();
}

std::optional<int> NumberPrompt::number() const {
  int value = 0;
  // Empty text and a lone minus do not parse, and so give no number.
  if (std::from_chars(typed.data(), typed.data() + typed.size(), value).ec != std::errc{})
    return std::nullopt;
  return value;
}

void NumberPrompt::draw(DrawList& frame) const {
  Canvas canvas(frame);
  canvas.rect(kScreen, kBlack, 0.6);
  drawPlate(canvas, Rect::around(kScreenCentre, 560, 300), kPlum);
  canvas.text(caption, {360, 545}, {.font = font32, .colour = kGold, .maxWidth = 500});
  drawPlate(canvas, Rect::around(kScreenCentre, 440, 90), kCream);
  canvas.text(typed + '_', kScreenCentre, {.font = font37, .colour = kIndigo});
  canvas.text("Enter accepts, Esc cancels", {360, 738}, {.font = font21, .colour = kCream});
}

}  // namespace pb
