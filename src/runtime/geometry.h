#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pb {

inline constexpr double kScreenWidth = 720;
inline constexpr double kScreenHeight = 1280;

/// The one rounding rule of the game: to the nearest whole number, halves away from zero.
[[nodiscard]] inline double roundHalfAway(double value) { return std::round(value); }
[[nodiscard]] inline int roundToInt(double value) { return static_cast<int>(roundHalfAway(value)); }

/// A point or an offset on the logical screen; y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline constexpr Vec2 kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

// Angles are degrees, counterclockwise: 0 points right and 90 up.
[[nodiscard]] constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

[[nodiscard]] inline double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The direction from one point to another, in [0, 360).
[[nodiscard]] inline double directionTo(Vec2 from, Vec2 to) {
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

/// The offset of the given length in the given direction.
[[nodiscard]] inline Vec2 polar(double length, double degrees) {
  return {length * std::cos(radians(degrees)), -length * std::sin(radians(degrees))};
}

/// An upright rectangle. The right and bottom edges lie just outside it.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  [[nodiscard]] static constexpr Rect around(Vec2 centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
  }

  [[nodiscard]] constexpr double width() const { return right - left; }
  [[nodiscard]] constexpr double height() const { return bottom - top; }
  [[nodiscard]] constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  [[nodiscard]] constexpr Rect movedBy(Vec2 by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }
  [[nodiscard]] constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  /// Zero for a point inside.
  [[nodiscard]] double distanceTo(Vec2 p) const {
    return distance(p, {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)});
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};

/// A horizontal and a vertical factor; a single number means both. A negative factor mirrors.
struct Scale {
  constexpr Scale(double both = 1) : x(both), y(both) {}
  constexpr Scale(double horizontal, double vertical) : x(horizontal), y(vertical) {}

  double x;
  double y;
};

}  // namespace pb
