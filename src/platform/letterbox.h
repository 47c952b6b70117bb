#pragma once

#include <algorithm>

#include "runtime/geometry.h"

namespace pb {

/// The whole logical screen, as large as it fits, in the middle of a surface.
class Letterbox {
 public:
  explicit Letterbox(Vec2 surface) {
    const double zoom = std::min(surface.x / kScreenWidth, surface.y / kScreenHeight);
    const Vec2 size{std::max(1.0, roundHalfAway(kScreenWidth * zoom)),
                    std::max(1.0, roundHalfAway(kScreenHeight * zoom))};
    box = Rect{0, 0, size.x, size.y}.movedBy(
        {std::floor((surface.x - size.x) / 2), std::floor((surface.y - size.y) / 2)});
  }

  /// In whole pixels of the surface.
  [[nodiscard]] const Rect& area() const { return box; }

  [[nodiscard]] Vec2 toLogical(Vec2 onSurface) const {
    return {(onSurface.x - box.left) * kScreenWidth / box.width(),
            (onSurface.y - box.top) * kScreenHeight / box.height()};
  }

 private:
  Rect box;
};

}  // namespace pb
