#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// Opens the tutorial that belongs to the level being started, if it has one, and is gone at once.
class slotTutorials final : public BoardActor {
 private:
  void create() override;
};

}  // namespace pb
