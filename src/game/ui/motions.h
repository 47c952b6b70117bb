#pragma once

#include "runtime/canvas.h"

// The ways in which windows and their decorations move. Each is advanced once a step by its owner.

namespace pb {

/// A dialog grows from nothing past its full size and settles; on request it swells once more and shrinks
/// away.
struct Pop {
  enum class Stage { Growing, Settling, Rebounding, Open, Regrowing, Shrinking };
  enum class Event { None, Opened, Gone };

  Event temPop();
  void close() { Phase = Stage::Regrowing; }
  [[nodiscard]] bool isOpen() const { return Phase == Stage::Open; }
  [[nodiscard]] bool isClosing() const { return Phase == Stage::Regrowing || Phase == Stage::Shrinking; }

  double growSpeed = 0.1;
  double trueSpeed = 1.3;   ///< The factor of the two fast legs.
  double Size1 = 1.25;      ///< The peak.
  double peakShare = 0.95;  ///< How near a peak the size must come to count as there.
  double Size2 = 0;         ///< If given, it bounces a second time, to this peak.
  double Alpha = 0;
  double Size = 0;
  Stage Phase = Stage::Growing;
};

/// A panel falls from above the screen onto its resting height, with two bounces.
struct DropIn {
  /// Moves `y`. True once, in the step of the landing.
  bool Elavate(double& y, double target);
  [[nodiscard]] bool landed() const { return ElavatePhase == Stage::Landed; }

  enum class Stage { Falling, FirstRise, FirstDrop, SecondRise, SecondDrop, Landed };

  double ElavateSpeed = 0;
  int delay = 0;  ///< Steps for which it hangs above the screen first.
  Stage ElavatePhase = Stage::Falling;
};

/// A reward shoots up to a size of 1.2, swells a little, and comes to rest there.
class RewardPopIn {
 public:
  static constexpr double kRestingSize = 1.2;

  /// True once, in the step in which it comes to rest.
  bool advance();
  [[nodiscard]] bool atRest() const { return stage == Stage::AtRest; }

  double Size = 0;

 private:
  enum class Stage { Growing, Swelling, Settling, AtRest };
  Stage stage = Stage::Growing;
};

/// The wheel of light that turns behind a prize.
struct TurningRays {
  void advance() { angle += degreesPerStep; }
  void draw(Canvas& canvas, Vec2 centre, double diameter, Colour tint = rgb(0xffd426),
            double alpha = 1) const;

  /// Two wheels that turn against each other.
  void drawPair(Canvas& canvas, Vec2 centre, double diameter, double alpha = 1) const;

  double degreesPerStep = 0.5;
  double angle = 0;
};

}  // namespace pb
