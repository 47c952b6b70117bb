#pragma once

#include "game/level_screens/tutorials/level_tutorials.h"

namespace pb {

/// Shows the bar under the slot machine, on the third of the scripted boards.
class StarLightTutorial final : public LevelTutorial {
 private:
  void create() override;
  void onOpened() override;
};

/// The bottom-bar tutorial's arrow.
class StarLightTutArrow final : public BobbingArrow {};
/// The bottom-bar tutorial's "Ok".
class StarLightTutorialButton final : public OkButton {};

}  // namespace pb
