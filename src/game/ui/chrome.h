#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "runtime/canvas.h"

// What the screens are furnished with.

namespace pb {

/// Plain text on a cream panel.
inline constexpr Colour kInk = rgb(0x5a2a6e);
inline constexpr Colour kGold = rgb(0xffd426);

/// A hole left in the dark over what a window points at: the whole of `hole`, but for its rounded corners,
/// stays clear, and around it the dark fades in over a soft edge.
struct Spotlight {
  /// How far from the hole the dark takes to fade in.
  static constexpr double kSoftEdge = 20;

  /// A round button, or a pill: the corners are as round as the hole allows.
  [[nodiscard]] static constexpr Spotlight round(const Rect& hole) {
    return {hole, std::min(hole.width(), hole.height()) / 2};
  }

  Rect hole;
  double corner = 0;  ///< The radius of the corners.
};

/// How a window dims everything below it.
struct Darkness {
  double black = 0;
  double vignette = 0;
  std::optional<Spotlight> spotlight{};  ///< Left clear of the black.
};

/// As a spotlight, it spares a level's top bar.
inline constexpr Spotlight kTopBarArea{{-100, -100, kScreenWidth + 100, 116}};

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
