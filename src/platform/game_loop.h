#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ad_break.h"
#include "platform/window.h"
#include "runtime/input.h"

namespace pb {

class World;

/// Runs a world in the window by the wall clock, and holds it still under an ad and while minimised.
class GameLoop {
 public:
  /// Told `true` when the game is to fall silent and `false` when it goes on.
  using PauseListener = std::function<void(bool)>;

  GameLoop(DesktopWindow& screen, AdBreak& adBreak, Profile platform, PauseListener listener)
      : window(screen), ad(adBreak), profile(platform), onPause(std::move(listener)) {}

  /// Until the window is closed.
  void run(World& world);

  /// Shows a prompt over the last frame and waits for it. Nothing when it is cancelled.
  std::optional<int> askNumber(std::string_view caption);

 private:
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void route(const InputEvent& input);
  void setPaused(bool now);

  DesktopWindow& window;
  AdBreak& ad;
  Profile profile;
  PauseListener onPause;

  DrawList frame;
  std::vector<InputEvent> pending;
  bool fingerDown = false;  ///< As far as the game has been told.
  bool minimised = false;
  bool paused = false;
  bool closed = false;
};

}  // namespace pb
