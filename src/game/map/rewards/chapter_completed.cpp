/*
 * Celebrates a completed chapter over the map with fireworks, turning rays and sparkles. create
 * holds the map through its base and starts the effects and timers; sparkle then sets its own
 * timer again after each burst. The closing button is added only in onOpened, so it is not there
 * while the window is still opening.
 */
#include "game/map/rewards/chapter_completed.h"

#include "art/map.h"
#include "game/map/rewards/firework.h"
#include "sounds.h"

namespace pb {

void chapterCompleted::create() {
  MapPopUp::create();
  moveTo({360, 507});
  dark = {.black = 0.82, .vignette = 0.85};
  playEffect(snd_ComeIn, 100);
  launchFireWorks(world());
  sparkleTimer.set(5);
  starTimer.set(5);
}

void chapterCompleted::step() {
  rays.advance();
  MapPopUp::step();
}

void chapterCompleted::onOpened() { addClosingButton<chapterCompletedButton>({360, 833}); }

void chapterCompleted::sparkle() {
  scatter(Layer::PlaySystemQ, fx().sizerShineP, position(), 90);
  scatter(Layer::PlaySystemQ, fx().starRewardP2, position(), 90, 15);
  sparkleTimer.set(fxRandom().real(25, 50));
}

void chapterCompleted::drawPicture(Canvas& canvas) const {
  rays.draw(canvas, position(), 1000, 0.25);
  canvas.sprite(spr_chapterCompleted, position());
}

}  // namespace pb
