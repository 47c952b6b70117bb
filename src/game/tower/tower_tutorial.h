#pragma once

#include "game/ui/tutorial_window.h"

namespace pb {

/// Welcomes the player to the tower with ten chips, and leaves an arrow over the first floor to buy.
class TowerFirstTutorial final : public TutorialWindow {
 private:
  void create() override;
  void onOpened() override;
  void onGone() override;
};

/// The tower tutorial's "Ok".
class TowerFirstTutorialButton final : public OkButton {};

}  // namespace pb
