#pragma once

#include "game/map/screen/screen.h"

namespace pb {

/// Says whether the tower room takes input.
class Tazzo2 final : public Screen {
 public:
  static constexpr int buttonCD = 5;

  /// What a window over the tower ends with: input stays shut for `buttonCD` steps.
  void coolDown() {
    State = ScreenState::Button;
    coolDownTimer.set(buttonCD);
  }

 private:
  Alarm coolDownTimer{*this, 1, [this] { State = ScreenState::Wait; }};
};

}  // namespace pb
