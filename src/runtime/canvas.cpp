/*
 * Turns pictures, rectangles and text into textured quads at the end of the draw list. Most
 * drawing calls work out a rectangle around an anchor and hand it to `image`, which scales, turns
 * and moves it onto the screen; `quad` maps its four points itself. Both end in `push`, the one
 * place that adds to the list and that drops quads without area or off screen. Text is measured
 * first at its natural size, since both its alignment and its shrinking depend on that.
 */
#include "runtime/canvas.h"

namespace pb {
namespace {

ImageIndex imageOf(const Sprite& sprite, int frame) {
  // The remainder of a negative number is negative or zero, hence the second step: with 4 frames,
  // frame -1 gives -1, then 3.
  const int wrapped = (frame % sprite.frames + sprite.frames) % sprite.frames;
  return static_cast<ImageIndex>(sprite.firstImage + wrapped);
}

// Expresses the piece as fractions of the whole: with a whole from -10 to 30, a piece from 0 to 20
// runs from 0.25 to 0.75.
Quad::Part partOf(const Rect& whole, const Rect& piece) {
  const auto across = [&](double x) { return static_cast<float>((x - whole.left) / whole.width()); };
  const auto down = [&](double y) { return static_cast<float>((y - whole.top) / whole.height()); };
  return {across(piece.left), down(piece.top), across(piece.right), down(piece.bottom)};
}

Look upright(Look look) {
  look.scale = 1;
  look.angle = 0;
  return look;
}

const Glyph* findGlyph(const Font& font, char character) {
  // A binary search, so the font's glyphs have to be sorted by character.
  const auto glyph = std::ranges::lower_bound(font.glyphs, character, {}, &Glyph::character);
  return glyph != font.glyphs.end() && glyph->character == character ? &*glyph : nullptr;
}

double advanceOf(const Font& font, const Glyph* glyph) {
  // A strip of letters has no blank, and may lack a letter: both leave a gap.
  return glyph ? glyph->advance : font.lineHeight / 4;
}

template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
  // The `<=` gives an empty text one empty line, and gives "a\n" a second, empty one. It also ends
  // the loop, as `start` is size + 1 after the last line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

double lineWidth(const Font& font, std::string_view line) {
  double width = 0;
  for (const char character : line) width += advanceOf(font, findGlyph(font, character));
  return width;
}

Vec2 naturalSize(const Font& font, std::string_view text) {
  Vec2 size;
  forEachLine(text, [&](std::string_view line) {
    size = {std::max(size.x, lineWidth(font, line)), size.y + font.lineHeight};
  });
  return size;
}

double fittedScale(const TextStyle& style, double naturalWidth) {
  // Only ever shrinks: at scale 1, a width of 200 with a maximum of 150 gives 0.75. An empty text
  // has width 0 and keeps its scale, so nothing is divided by zero.
  return naturalWidth * style.scale > style.maxWidth ? style.maxWidth / naturalWidth : style.scale;
}

/// How much of a text's extent lies before its anchor.
template <class Alignment>
double shareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<int>(alignment) / 2.0;
}

}  // namespace

Vec2 measureText(std::string_view text, const TextStyle& style) {
  const Vec2 size = naturalSize(*style.font, text);
  return size * fittedScale(style, size.x);
}

Canvas Canvas::zoomed(Vec2 about, double factor, double alpha) const {
  Canvas copy = *this;
  // Chosen so that `about` stays where it was on the screen. With no shift, zoom 1, `about` at 100
  // and a factor of 0.5, the shift becomes 50: 100 still lands on 100, while 120 lands on 110.
  copy.shift = shift + about * (zoom * (1 - factor));
  copy.zoom *= factor;
  copy.opacity *= std::clamp(alpha, 0.0, 1.0);
  return copy;
}

void Canvas::sprite(SpriteId picture, Vec2 at, const Look& look) {
  if (picture) image(imageOf(*picture, look.frame), {}, picture->bounds, at, look);
}

void Canvas::stretched(SpriteId picture, const Rect& area, const Look& look) {
  if (picture) image(imageOf(*picture, look.frame), {}, area, {}, upright(look));
}

void Canvas::part(SpriteId picture, const Rect& piece, Vec2 at, const Look& look) {
  if (!picture) return;
  const Rect& whole = picture->bounds;
  if (!whole.overlaps(piece)) return;
  // Cut to the picture's bounds, so that the fractions taken from it stay between 0 and 1.
  const Rect shown{std::max(piece.left, whole.left), std::max(piece.top, whole.top),
                   std::min(piece.right, whole.right), std::min(piece.bottom, whole.bottom)};
  image(imageOf(*picture, look.frame), partOf(whole, shown), shown, at, look);
}

void Canvas::nineSlice(SpriteId picture, double border, const Rect& area, const Look& look) {
  if (!picture || area.width() <= 0 || area.height() <= 0) return;
  const auto cuts = [](double from, double to, double inset) {
    return std::array{from, from + inset, to - inset, to};
  };
  const Rect& whole = picture->bounds;
  // Held to half the area, so that opposite borders cannot cross. A border of 20 at scale 1 in an
  // area 30 wide and 100 high becomes 15; the middle column then has no width and `push` drops it.
  const double edge = std::min({border * look.scale.x, area.width() / 2, area.height() / 2});
  const auto fromX = cuts(whole.left, whole.right, border);
  const auto fromY = cuts(whole.top, whole.bottom, border);
  // Inner cuts on whole pixels, so that no renderer leaves a hairline between two slices.
  const auto onPixels = [](std::array<double, 4> at) {
    at[1] = roundHalfAway(at[1]);
    at[2] = roundHalfAway(at[2]);
    return at;
  };
  const auto toX = onPixels(cuts(area.left, area.right, edge));
  const auto toY = onPixels(cuts(area.top, area.bottom, edge));
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t col = 0; col < 3; ++col) {
      image(imageOf(*picture, look.frame),
            partOf(whole, {fromX[col], fromY[row], fromX[col + 1], fromY[row + 1]}),
            {toX[col], toY[row], toX[col + 1], toY[row + 1]}, {}, upright(look));
    }
  }
}

void Canvas::quad(SpriteId picture, const Rect& piece, const std::array<Vec2, 4>& corners, const Look& look) {
  const std::uint8_t alpha = alphaOf(look);
  if (!picture || alpha == 0) return;
  const auto onScreen = [&](Vec2 corner) {
    const Vec2 point = corner * zoom + shift;
    return Quad::Corner{static_cast<float>(point.x), static_cast<float>(point.y)};
  };
  // The four points are already positions in the room, so they skip `image` and its anchor, scale
  // and angle.
  push(imageOf(*picture, look.frame), partOf(picture->bounds, piece),
       {onScreen(corners[0]), onScreen(corners[1]), onScreen(corners[2]), onScreen(corners[3])}, look, alpha);
}

void Canvas::rect(const Rect& area, Colour colour, double alpha) {
  image(kSolidImage, {}, area, {}, {.tint = colour, .alpha = alpha});
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
  const Font& font = *style.font;
  const Vec2 size = naturalSize(font, text);
  const Look look{.scale = fittedScale(style, size.x), .tint = style.colour, .alpha = style.alpha};

  // The pen starts each line on a whole pixel, which keeps resting text sharp.
  Vec2 pen{0, roundHalfAway(-size.y * shareBefore(style.valign))};
  forEachLine(text, [&](std::string_view line) {
    pen.x = roundHalfAway(-lineWidth(font, line) * shareBefore(style.align));
    for (const char character : line) {
      const Glyph* glyph = findGlyph(font, character);
      // A character without a glyph draws nothing, but the pen still moves on below, just as
      // `lineWidth` counted it.
      if (glyph) image(glyph->image, {}, glyph->bounds.movedBy(pen), at, look);
      pen.x += advanceOf(font, glyph);
    }
    pen.y += font.lineHeight;
  });
}

void Canvas::image(ImageIndex index, Quad::Part part, const Rect& local, Vec2 at, const Look& look) {
  const std::uint8_t alpha = alphaOf(look);
  if (alpha == 0) return;
  const Vec2 origin = at * zoom + shift;
  // The picture's own x axis on the screen, with the zoom as its length; `down` is the same vector
  // turned a quarter. Skipping `polar` at angle 0 keeps unturned edges exactly level. A negative
  // scale mirrors the picture about its anchor.
  const Vec2 across = (look.angle == 0 ? Vec2{1, 0} : polar(1, look.angle)) * zoom;
  const Vec2 down{-across.y, across.x};
  const auto corner = [&](double x, double y) {
    const Vec2 point = origin + across * (x * look.scale.x) + down * (y * look.scale.y);
    return Quad::Corner{static_cast<float>(point.x), static_cast<float>(point.y)};
  };
  push(index, part,
       {corner(local.left, local.top), corner(local.right, local.top), corner(local.right, local.bottom),
        corner(local.left, local.bottom)},
       look, alpha);
}

std::uint8_t Canvas::alphaOf(const Look& look) const {
  // Adding 0.5 rounds to the nearest step: half opacity gives 127.5 and so 128. An alpha of 0.001
  // comes to 0, and callers then draw nothing.
  return static_cast<std::uint8_t>(std::clamp(look.alpha, 0.0, 1.0) * opacity * 255 + 0.5);
}

void Canvas::push(ImageIndex index, Quad::Part part, const std::array<Quad::Corner, 4>& corners,
                  const Look& look, std::uint8_t alpha) {
  // Takes the smallest upright box around the corners, since turned or mirrored quads have them in
  // no fixed order. A turned quad may therefore be kept when only its box touches the screen.
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (left == right || top == bottom || !kScreen.overlaps({left, top, right, bottom})) return;
  list.push_back({corners, part, look.tint, alpha, index, look.additive});
}

}  // namespace pb
