#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/window.h"

namespace pb {

/// The "i" at a level's left edge, which opens the how-to-play pop-up.
class infoButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// The how-to-play pop-up: the whole game in one picture.
class infoTem final : public PopWindow, public NeedsLevel {
 private:
  void create() override;
  void onOpened() override;
  void onGone() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;
};

/// The how-to-play pop-up's "Ok".
class infoTemButton final : public Button {
 private:
  void create() override;
};

}  // namespace pb
