/*
 * Raises the black by 0.1 a step, asks for the target room after ten steps, then uncovers it over
 * twenty and destroys itself.
 */
#include "game/state/fade.h"

#include "art/ui.h"
#include "game/state/links.h"

namespace pb {

void Transicion::create() {
  // The fade must outlive the room change it causes.
  persistent = true;
  depth = Depth::kFade;
  alpha = 0;
}

void Transicion::step() {
  if (!out) alpha += 0.1;
  if (!out && alpha > 0.99) {
    alpha = 1;
    out = true;
    if (lv == Room::Level_Choose) links::releaseLevelFrame(world());
    world().goTo(lv);
  }
  if (out) alpha -= 0.05;
  if (out && alpha < 0.001) destroy();
}

void Transicion::draw(Canvas& canvas) const {
  canvas.sprite(spr_intenseDark, kScreenCentre, {.scale = 10, .alpha = alpha * 0.5});
  canvas.rect({0, 0, 1080, 1920}, kBlack, alpha);
}

}  // namespace pb
