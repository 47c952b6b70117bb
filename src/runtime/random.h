#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "runtime/geometry.h"

namespace pb {

/// A seeded generator that gives the same numbers on every platform, which <random> does not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t bits() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  /// A uniform real in [0, limit).
  double real(double limit = 1) { return static_cast<double>(bits() >> 11) * 0x1p-53 * limit; }
  /// A uniform real in [from, to).
  double real(double from, double to) { return from + real(to - from); }

  /// A whole number from `first` to `last`, all equally likely.
  int whole(int first, int last);

  /// A whole number from 0 to `last` in which the two ends come half as often as the others.
  int halfWeight(int last) { return roundToInt(real(last)); }
  int halfWeight(int first, int last) { return first + halfWeight(last - first); }

  Vec2 pointIn(const Rect& area);
  /// A point within `reach` of the centre on each axis.
  Vec2 pointNear(Vec2 centre, double reach) { return pointIn(Rect::around(centre, 2 * reach, 2 * reach)); }

  /// One of the options, all equally likely.
  template <class T>
  T choose(std::initializer_list<T> options) {
    return options.begin()[whole(0, static_cast<int>(options.size()) - 1)];
  }

  template <class Items>
  void shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[whole(0, last)]);
    }
  }

 private:
  std::uint64_t state;
};

}  // namespace pb
