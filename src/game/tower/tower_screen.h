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

  /// Fills the floors with visitors. The game does not ask for them at present.
  void admitGuestsIn(int steps) { guestTimer.set(steps); }

 private:
  void admitGuests();

  Alarm coolDownTimer{*this, 1, [this] { State = ScreenState::Wait; }};
  Alarm guestTimer{*this, 2, &Tazzo2::admitGuests};
};

/// Starts the cool-down of the tower or of the map, whichever is there.
void handBackScreen(World& world);

}  // namespace pb
