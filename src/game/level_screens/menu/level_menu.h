#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/button.h"

namespace pb {

/// The cog at a level's right edge. It opens a column of the two sound switches and the quit button.
class Menu final : public BoardActor {
 private:
  void create() override;
  void step() override;
  void release() override;
  void pressAnywhere() override;
  void draw(Canvas& canvas) const override;

  [[nodiscard]] bool isOpen() const;
  void toggle();

  Alarm cooldown{*this, 0, [this] { canTap = true; }};
  bool canTap = true;
};

/// The menu's way out of a level: free before the first move, and through the quit dialog after it.
class EndGameButton final : public Button {
 private:
  void create() override;
  void activate() override;
};

}  // namespace pb
