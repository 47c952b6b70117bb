#pragma once

#include <optional>
#include <string_view>

#include "runtime/canvas.h"

// What the screens are furnished with.

namespace pb {

/// Plain text on a cream panel.
inline constexpr Colour kInk = rgb(0x5a2a6e);
inline constexpr Colour kGold = rgb(0xffd426);

/// How a window dims everything below it.
struct Darkness {
  double black = 0;
  double vignette = 0;
  std::optional<Rect> spotlight{};  ///< Left clear of the black.
};

/// As a spotlight, it spares a level's top bar.
inline constexpr Rect kTopBarArea{-100, -100, kScreenWidth + 100, 116};

void darken(Canvas& canvas, const Darkness& darkness);

/// Cream in a candy rim.
void drawPanel(Canvas& canvas, const Rect& area);
/// Dark plum in a gold rim.
void drawPlumPanel(Canvas& canvas, const Rect& area);
/// A sunken well in a cream panel.
void drawInset(Canvas& canvas, const Rect& area);
/// A dark pill for a counter.
void drawPlate(Canvas& canvas, const Rect& area);
/// A ribbon, 560 pixels wide at scale 1, with a title on it.
void drawTitle(Canvas& canvas, Vec2 centre, std::string_view title, double scale = 1);
/// An amount and its currency, for the face of a button at the point.
void drawPrice(Canvas& canvas, Vec2 centre, int amount, SpriteId currency);
/// A centred picture, scaled to be `size` pixels across.
void drawIcon(Canvas& canvas, SpriteId icon, Vec2 centre, double size, double alpha = 1);

}  // namespace pb
