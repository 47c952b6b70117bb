#pragma once

#include "runtime/geometry.h"

// What the hand-made levels need from the screens. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Runs `scr_finalTutorials`.
void openBoardTutorial(World& world);
/// Destroys `newTutorials`, if there is one.
void removeBoardTutorial(World& world);
/// Creates `reshufflingMessage`.
void showReshuffleBanner(World& world);
/// Creates `GoldCollect`.
void throwShowCoin(World& world, Vec2 from);
/// Destroys `playTazzoTem`, if there is one.
void removePowerUpOffer(World& world);
/// Sets the y of `inGameBoosterAdButton`, if there is one.
void lowerBoosterVideoButton(World& world, double y);
/// Creates `winningMessage`, unless the win is showing already.
void showWinStep(World& world);
/// True while a `Level_Result_Box` exists.
[[nodiscard]] bool resultBoxIsShowing(World& world);

}  // namespace pb::links
