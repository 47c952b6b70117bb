#pragma once

#include <functional>

namespace pb {

/// Plays a fixed sequence of moments, numbered from 0, at a speed in moments per step.
class Timeline {
 public:
  enum class End { Stop, Loop };
  using Perform = std::function<void(int moment)>;

  /// Replaces whatever was playing. Each step performs the moments from the old position (included) to the
  /// new one (excluded).
  void start(int momentCount, double momentsPerStep, Perform performMoment, End atEnd = End::Stop);
  void stop() { playing = false; }
  [[nodiscard]] bool running() const { return playing; }

  /// Moves on by one step; `ownerAlive` is looked at between moments.
  void advance(const bool& ownerAlive);

 private:
  bool playing = false;
  End end = End::Stop;
  int length = 0;
  int nextMoment = 0;
  unsigned starts = 0;
  double position = 0;
  double speed = 0;
  Perform perform;
};

}  // namespace pb
