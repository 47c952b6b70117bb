/*
 * Draws the furniture that windows share: the dimming behind them, panels, titles, prices and
 * icons. Most of the work is the dark around a spotlight, which `darken` hands to a short-lived
 * `SpotlightDark`. That builds the dark from pieces laid edge to edge: plain slabs far out, fading
 * strips along the hole's sides and fans of quads round its corners. The pieces are translucent,
 * so an overlap would show as a darker patch.
 */
#include "game/ui/chrome.h"

#include <cmath>
#include <numbers>

#include "art/fonts.h"
#include "art/ui.h"
#include "game/state/text.h"

namespace pb {
namespace {

constexpr double kPanelBorder = 80;
constexpr double kPlateBorder = 40;

/// Reaches past the screen, so that a shaking view uncovers no bright edge.
constexpr Rect kEverywhere{-100, -100, kScreenWidth + 100, kScreenHeight + 100};

/// The dark all around a spotlight, in quads of a soft edge's picture.
class SpotlightDark {
 public:
  // The radius is held to half the hole's shorter side, so that opposite corners cannot cross: a
  // hole of 200 by 100 allows at most 50.
  SpotlightDark(Canvas& canvas, const Spotlight& spot, double alpha)
      : canvas(canvas),
        hole(spot.hole),
        corner(std::clamp(spot.corner, 0.0, std::min(hole.width(), hole.height()) / 2)),
        look{.tint = kBlack, .alpha = alpha} {}

  void draw() const {
    const double soft = Spotlight::kSoftEdge;
    const Rect& all = kEverywhere;
    const Rect edge{hole.left - soft, hole.top - soft, hole.right + soft, hole.bottom + soft};
    // The upper and lower slabs take the full width, and the side ones only the height between
    // them, so no spot is darkened twice.
    solid({all.left, all.top, all.right, edge.top});
    solid({all.left, edge.bottom, all.right, all.bottom});
    solid({all.left, edge.top, edge.left, edge.bottom});
    solid({edge.right, edge.top, all.right, edge.bottom});

    // `inner` marks where the corners begin, and the straight strips run only between those
    // points. In a round hole, 100 by 100 with a corner of 50, it shrinks to a point and the arcs
    // do all the work.
    const Rect inner{hole.left + corner, hole.top + corner, hole.right - corner, hole.bottom - corner};
    fade({inner.left, hole.top}, {inner.left, edge.top}, {inner.right, edge.top}, {inner.right, hole.top});
    fade({inner.right, hole.bottom}, {inner.right, edge.bottom}, {inner.left, edge.bottom},
         {inner.left, hole.bottom});
    fade({hole.left, inner.bottom}, {edge.left, inner.bottom}, {edge.left, inner.top},
         {hole.left, inner.top});
    fade({hole.right, inner.top}, {edge.right, inner.top}, {edge.right, inner.bottom},
         {hole.right, inner.bottom});

    // With y growing downward, angles turn clockwise: 180 degrees points left, 270 up.
    arc({inner.left, inner.top}, 180, {edge.left, edge.top});
    arc({inner.right, inner.top}, 270, {edge.right, edge.top});
    arc({inner.right, inner.bottom}, 0, {edge.right, edge.bottom});
    arc({inner.left, inner.bottom}, 90, {edge.left, edge.bottom});
  }

 private:
  static constexpr int kArcSteps = 12;
  static constexpr Rect kFade{2, 1, 62, 3};
  // It has no width: a quad drawn with it takes its shade from the column where `kFade` ends, so
  // the fill meets the dark side of the fade at equal strength.
  static constexpr Rect kDark{62, 1, 62, 3};

  void solid(const Rect& area) const {
    // A hole that reaches the border leaves slabs with a negative size. For `kTopBarArea` only the
    // lower one remains, from y = 136 down.
    if (area.width() > 0 && area.height() > 0) canvas.rect(area, kBlack, look.alpha);
  }

  /// From clear at the first and the last point to dark at the two between.
  void fade(Vec2 clearFrom, Vec2 darkFrom, Vec2 darkTo, Vec2 clearTo) const {
    canvas.quad(spr_softEdge, kFade, {clearFrom, darkFrom, darkTo, clearTo}, look);
  }

  /// A rounded corner: a quarter turn about `centre` from `from` degrees on. The dark fills the rest of the
  /// square up to `far`.
  void arc(Vec2 centre, double from, Vec2 far) const {
    const auto towards = [&](int step) {
      const double angle = (from + 90.0 * step / kArcSteps) * std::numbers::pi / 180;
      return Vec2{std::cos(angle), std::sin(angle)};
    };
    const double outer = corner + Spotlight::kSoftEdge;
    for (int step = 0; step < kArcSteps; ++step) {
      const Vec2 a = towards(step), b = towards(step + 1);
      fade(centre + a * corner, centre + a * outer, centre + b * outer, centre + b * corner);
      // The last two points coincide, so this is a triangle from the outer arc to the corner of
      // the square; the twelve together fill what the arc leaves over.
      canvas.quad(spr_softEdge, kDark, {centre + a * outer, centre + b * outer, far, far}, look);
    }
  }

  Canvas& canvas;
  // It refers to the caller's spotlight, which must therefore outlive this object.
  const Rect& hole;
  double corner;
  Look look;
};

}  // namespace

void darken(Canvas& canvas, const Darkness& darkness) {
  // The vignette covers the hole as well; only the black below spares it.
  canvas.sprite(spr_intenseDark, kScreenCentre, {.scale = 10, .alpha = darkness.vignette});
  if (!darkness.spotlight) return canvas.rect(kEverywhere, kBlack, darkness.black);
  SpotlightDark(canvas, *darkness.spotlight, darkness.black).draw();
}

void drawPanel(Canvas& canvas, const Rect& area) { canvas.nineSlice(spr_panel, kPanelBorder, area); }

void drawPlumPanel(Canvas& canvas, const Rect& area) { canvas.nineSlice(spr_panelPlum, kPanelBorder, area); }

void drawInset(Canvas& canvas, const Rect& area) { canvas.nineSlice(spr_inset, kPlateBorder, area); }

void drawPlate(Canvas& canvas, const Rect& area) { canvas.nineSlice(spr_plate, kPlateBorder, area); }

void drawTitle(Canvas& canvas, Vec2 centre, std::string_view title, double scale) {
  Canvas ribbon = canvas.zoomed(centre, scale);
  ribbon.sprite(spr_ribbon, centre);
  draw_outlineC2(ribbon, centre + Vec2{0, -12}, title, rgb(0x6b0f3a), rgb(0x3d0622),
                 {.font = font37, .maxWidth = 400});
}

void drawPrice(Canvas& canvas, Vec2 centre, int amount, SpriteId currency) {
  constexpr double kIconSize = 56;
  const std::string text = std::to_string(amount);
  const TextStyle style{.font = font32};
  const double width = measureText(text, style).x;
  const Vec2 face = centre + Vec2{0, -5};
  // The shifts centre text and icon as a pair. With a text 60 wide, the text spans -60 to 0 and
  // the icon 6 to 62 about the point.
  draw_outline(canvas, face - Vec2{kIconSize / 2 + 2, 0}, text, style);
  drawIcon(canvas, currency, face + Vec2{width / 2 + 4, 0}, kIconSize);
}

void drawIcon(Canvas& canvas, SpriteId icon, Vec2 centre, double size, double alpha) {
  if (icon) canvas.sprite(icon, centre, {.scale = size / icon->bounds.width(), .alpha = alpha});
}

}  // namespace pb
