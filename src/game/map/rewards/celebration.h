#pragma once

#include "game/ui/motions.h"

// What the map's celebrations share.

namespace pb {

class Actor;

/// Two wheels of light that turn against each other.
class CrossedRays {
 public:
  explicit CrossedRays(double degreesPerStep, double secondStartsAt = 0)
      : first{degreesPerStep}, second{-degreesPerStep, secondStartsAt} {}

  void advance() {
    first.advance();
    second.advance();
  }
  void draw(Canvas& canvas, Vec2 centre, double diameter, double alpha, Colour tint = rgb(0xffd426)) const {
    first.draw(canvas, centre, diameter, tint, alpha);
    second.draw(canvas, centre, diameter, tint, alpha);
  }

 private:
  TurningRays first;
  TurningRays second;
};

/// Lets one star fall in from beyond the top right corner, and gives the steps until the next.
[[nodiscard]] double dropFallingStar(const Actor& celebration);

}  // namespace pb
