#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace pb {

/// A line that instances follow at an even speed.
class Path {
 public:
  struct Shape {
    bool closed = false;  ///< Returns to its first point.
    bool smooth = false;  ///< Its corners are rounded off.
  };

  Path(std::vector<Vec2> corners, Shape shape);
  explicit Path(std::vector<Vec2> corners) : Path(std::move(corners), Shape{}) {}

  [[nodiscard]] double length() const { return distances.back(); }
  /// The point that lies a fraction, 0 to 1, of the way along.
  [[nodiscard]] Vec2 at(double fraction) const;

 private:
  std::vector<Vec2> points;
  std::vector<double> distances;  ///< From the start to each point.
};

/// How an instance follows a path.
struct PathRun {
  double speed = 0;       ///< Pixels per step.
  bool loop = false;      ///< Starts again at the end, where it would otherwise stop.
  bool absolute = false;  ///< Runs at the path's own coordinates, not from where the instance stands.
  double from = 0;        ///< The fraction of the way at which it sets out.
};

}  // namespace pb
