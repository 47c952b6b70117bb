#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/motions.h"

namespace pb {

/// The banner that drops in on a win. After a second it clears the controls away and fades.
class successTem final : public Actor, public NeedsLevel {
 private:
  void create() override;
  void step() override;
  void startFading();

  Alarm fadeTimer{*this, 0, &successTem::startFading};
  DropIn drop{.ElavateSpeed = 85};
  bool Fade = false;
};

/// The dark moment between the success banner and the result box, in which the board is cleared and the win
/// recorded.
class winningMessage final : public BoardActor {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;

  void recordWin() const;
  void unlockNextLevel() const;
  void countStarterPackDown() const;
  void clearBoard();
  void giveWay();
  void sparkle();

  Alarm clearTimer{*this, 0, &winningMessage::clearBoard};
  Alarm resultTimer{*this, 1, &winningMessage::giveWay};
  Alarm sparkleTimer{*this, 3, &winningMessage::sparkle};
};

}  // namespace pb
