/*
 * Explains the boosters and the win streak before a level starts. The booster hint is a bare actor
 * that fades in and goes at a press anywhere, whereas the streak hint is a card with an "Ok"; both
 * mark the screen busy on creation.
 */
#include "game/map/tutorials/pre_level_tutorials.h"

#include "art/fonts.h"
#include "art/map.h"
#include "game/map/screen/screen.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {

void boosterTutorial::create() {
  depth = Depth::kTutorial;
  setScreenState(world(), ScreenState::Busy);
  playEffect(snd_tutorialAppear);
  // Presses are ignored for these 37 steps, so a stray tap cannot dismiss the text unread. The
  // darkness needs 44 steps to reach 0.55, so a press can end it slightly earlier.
  readingTimer.set(37);
}

void boosterTutorial::step() { Alpha = std::min(0.55, Alpha + 0.0125); }

void boosterTutorial::pressAnywhere() {
  if (canDie) destroy();
}

void boosterTutorial::draw(Canvas& canvas) const {
  darken(canvas, {.black = Alpha, .spotlight = Spotlight{{68, 401, 652, 582}, 30}});
  // Clear of the pop-up's title ribbon, which ends at 248.
  drawPlumPanel(canvas, {50, 252, 670, 396});
  draw_outline(canvas, {360, 300}, "You can start the level with", {.font = font28});
  draw_outline(canvas, {360, 348}, "these powerful boosters!", {.font = font28});
}

void StreakTutorial::create() {
  setScreenState(world(), ScreenState::Busy);
  dark = {.black = 0.7};
  present({360, 470},
          {"Win Streak", spr_streakTutorial,
           "Win new levels in a row to start\nthe next with bonus moves,\nlightning and butterflies!"});
  addArrow<StreakTutArrow>({640, 150}, BobbingArrow::Pointing::Down).depth = Depth::kTopBar - 1;
}

void StreakTutorial::onOpened() { addOk<StreakTutorialButton>(); }

}  // namespace pb
