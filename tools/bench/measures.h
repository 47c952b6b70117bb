#pragma once

#include "runtime/draw_list.h"

namespace pb::bench {

/// The bot's play from a first launch.
struct PlayFigures {
  double stepP999Ms = 0;  ///< A step with its draw list.
  double stepsPerSecond = 0;
  DrawList busiestFrame;
  double busiestStepMs = 0;
};
[[nodiscard]] PlayFigures measurePlay(int toLevel);

/// The same play through the renderer, in a window.
struct WindowFigures {
  int mostDrawCalls = 0;
  double textureMb = 0;
  double residentMb = 0;
};
[[nodiscard]] WindowFigures measureWindow(int toLevel);

[[nodiscard]] double frameAgainstBareSubmit(const PlayFigures& play);
[[nodiscard]] double particlesAgainstBareLoop();
[[nodiscard]] double costOfTenTimesAsMuch();

/// Starts this program anew with `argument`, on which it must call `showFirstFrame`, and times that.
[[nodiscard]] double startupMs(const char* argument);
/// Does what the game does up to its first frame, then says so on standard output.
void showFirstFrame();

}  // namespace pb::bench
