/*
 * Opens a window about choosing a bet, lights the strip between y 1141 and 1269, points an arrow
 * down at it and adds the button once the window has opened.
 */
#include "game/level_screens/older/bottom_bar_tutorial.h"

#include "art/level_screens.h"

namespace pb {

void StarLightTutorial::create() {
  open({360, 590}, {.black = 0.7, .spotlight = Spotlight{{0, 1141, kScreenWidth, 1269}}},
       {"The Controls", spr_betLesson, "Choose your bet down here,\nthen spin the reels!"});
  addArrow<StarLightTutArrow>({360, 1064}, BobbingArrow::Pointing::Down);
}

void StarLightTutorial::onOpened() { addOk<StarLightTutorialButton>(); }

}  // namespace pb
