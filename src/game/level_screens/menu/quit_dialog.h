#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/window.h"

namespace pb {

/// "Are you sure?": asked before a level is given up. Closing it means playing on.
class EndGameAsk final : public PopWindow, public NeedsLevel {
 public:
  void giveUp();

 private:
  void create() override;
  void onOpened() override;
  void onClosing() override;
  void onGone() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;

  bool handsBoardBack = true;
};

/// The quit dialog's "Play On".
class yesButton final : public Button {
 private:
  void create() override;
  void activate() override;
};

/// The quit dialog's "Give Up".
class noButton final : public Button {
 private:
  void create() override;
  void activate() override;
};

}  // namespace pb
