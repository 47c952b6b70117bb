#include "game/ui/chrome.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/state/text.h"

namespace pb {
namespace {

constexpr double kPanelBorder = 80;
constexpr double kPlateBorder = 40;

/// Reaches past the screen, so that a shaking view uncovers no bright edge.
constexpr Rect kEverywhere{-100, -100, kScreenWidth + 100, kScreenHeight + 100};

}  // namespace

void darken(Canvas& canvas, const Darkness& darkness) {
  canvas.sprite(spr_intenseDark, kScreenCentre, {.scale = 10, .alpha = darkness.vignette});
  if (!darkness.spotlight) return canvas.rect(kEverywhere, kBlack, darkness.black);

  const Rect& all = kEverywhere;
  const Rect& hole = *darkness.spotlight;
  for (const Rect& side : {Rect{all.left, all.top, all.right, hole.top},
                           {all.left, hole.bottom, all.right, all.bottom},
                           {all.left, hole.top, hole.left, hole.bottom},
                           {hole.right, hole.top, all.right, hole.bottom}}) {
    canvas.rect(side, kBlack, darkness.black);
  }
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
  draw_outline(canvas, face - Vec2{kIconSize / 2 + 2, 0}, text, style);
  drawIcon(canvas, currency, face + Vec2{width / 2 + 4, 0}, kIconSize);
}

void drawIcon(Canvas& canvas, SpriteId icon, Vec2 centre, double size, double alpha) {
  if (icon) canvas.sprite(icon, centre, {.scale = size / icon->bounds.width(), .alpha = alpha});
}

}  // namespace pb
