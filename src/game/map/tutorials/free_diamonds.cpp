/*
 * Gives the player fifty diamonds in a map pop-up with two sets of turning rays. The balance grows
 * as soon as the pop-up is created, while the fliers start only when it closes, so closing it adds
 * nothing to the balance here.
 */
#include "game/map/tutorials/free_diamonds.h"

#include "art/map.h"
#include "art/ui.h"
#include "game/map/screen/map_screen.h"
#include "game/map/screen/top_bar_fliers.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDiamonds = 50;

}  // namespace

void diamondsTutorialTem::create() {
  MapPopUp::create();
  moveTo({360, 560});
  dark = {.black = 0.72, .vignette = 0.6};
  controller().Diamonds += kDiamonds;
  if (Tazzo* map = find<Tazzo>()) map->ExtraDiamondsDraw += kDiamonds;
  playEffect(snd_ComeIn);
  playEffect(snd_lvUp);
}

void diamondsTutorialTem::step() {
  rays.advance();
  innerRays.advance();
  MapPopUp::step();
}

void diamondsTutorialTem::onOpened() { addClosingButton<diamondsTutorialButton>({x, y + 280}); }

void diamondsTutorialTem::onClosing() {
  // The division drops a remainder, so kDiamonds has to stay a multiple of kWorth for the fliers
  // to stand for the whole gift.
  for (int flier = 0; flier < kDiamonds / diamondsFollow::kWorth; ++flier) instance_create<diamondsFollow>();
}

void diamondsTutorialTem::drawPicture(Canvas& canvas) const {
  rays.draw(canvas, position(), 800, 0.4, rgb(0x2fd8f7));
  innerRays.draw(canvas, position(), 520, kWhite, 0.5);
  canvas.sprite(spr_diamondsTut, position());
}

void diamondsTutorialButton::create() {
  setUp({.picture = spr_buttonGreen, .size = {260, 96}, .label = "Collect", .hiddenFor = 2});
}

}  // namespace pb
