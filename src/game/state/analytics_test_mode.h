#pragma once

#include "game/state/game_object.h"

namespace pb {

/// Listens for the twelve presses in the screen's corners that switch analytics off for the rest of the run.
class AnalTest final : public GameObject {
 private:
  void pressAnywhere() override;

  std::size_t pos = 0;  ///< Presses counted so far.
};

}  // namespace pb
