/*
 * Turns corner points into a polyline and tabulates the distance from the start to each of its
 * points. `at` looks a distance up in that table, so equal fractions cover equal lengths however
 * unevenly the points lie.
 */
#include "runtime/path.h"

#include <cassert>

namespace pb {
namespace {

constexpr int kSmoothingPasses = 4;

/// Cuts every corner once; an open line keeps its two ends.
std::vector<Vec2> cutCorners(const std::vector<Vec2>& line, bool closed) {
  std::vector<Vec2> cut;
  if (!closed) cut.push_back(line.front());
  // An open line has one leg fewer than points; a closed one also cuts the leg from last to first.
  // Either way a pass doubles the points: 3 become 6.
  for (std::size_t i = 0; i + (closed ? 0 : 1) < line.size(); ++i) {
    const Vec2 leg = line[(i + 1) % line.size()] - line[i];
    cut.push_back(line[i] + leg * 0.25);
    cut.push_back(line[i] + leg * 0.75);
  }
  if (!closed) cut.push_back(line.back());
  return cut;
}

}  // namespace

Path::Path(std::vector<Vec2> corners, Shape shape) : points(std::move(corners)) {
  assert(points.size() >= 2);
  for (int pass = 0; shape.smooth && pass < kSmoothingPasses; ++pass) {
    points = cutCorners(points, shape.closed);
  }
  if (shape.closed) points.push_back(points.front());

  distances.push_back(0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + distance(points[i - 1], points[i]));
  }
}

Vec2 Path::at(double fraction) const {
  const double along = std::max(fraction, 0.0) * length();
  // The first point beyond `along`. Its distance exceeds the one before, so the division below is
  // never by zero, even where points coincide. With distances 0, 10, 30 and a fraction of 0.5,
  // `along` is 15, `i` is 2 and `part` is 0.25.
  const auto i = static_cast<std::size_t>(std::ranges::upper_bound(distances, along) - distances.begin());
  if (i == points.size()) return points.back();
  const double part = (along - distances[i - 1]) / (distances[i] - distances[i - 1]);
  return points[i - 1] + (points[i] - points[i - 1]) * part;
}

}  // namespace pb
