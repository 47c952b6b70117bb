/*
 * Shows a pop-up whose button pays for a rating once, then opens the store and ends the result
 * screen if there is one.
 */
#include "game/level_screens/win/rate_popup.h"

#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level_screens/win/result_box.h"
#include "game/state/gold.h"
#include "sounds.h"

namespace pb {

void rateTem::create() {
  moveTo({360, 600});
  // In front of the result screen's sparkles, which would otherwise cover its title.
  depth = Depth::kPlayEffects - 10;
  playEffect(snd_ComeIn2);
}

void rateTem::onOpened() {
  // The panel is 600 square, so the button sits 24 pixels in from its top right corner.
  addClosingButton<X_ButtonRate>({x + 276, y - 276});
  addControl<goldRateButton>({x, y + 200});
}

void rateTem::drawPicture(Canvas& canvas) const { drawPanel(canvas, Rect::around(position(), 600, 600)); }

void rateTem::drawContent(Canvas& canvas) const {
  drawTitle(canvas, {x, y - 284}, "Having fun?", 0.86);
  canvas.sprite(spr_rateText, {x, y - 44});
}

void goldRateButton::create() {
  setUp({.picture = spr_buttonGold, .size = {340, 108}, .label = "Rate now", .pressed = {1, kWhite}});
}

void goldRateButton::activate() {
  // The flag is set and its old value tested in one go, so a second press neither pays nor reopens
  // the store. The save below then stores flag and gold together.
  if (std::exchange(controller().RatedTheApp, true)) return;
  scr_addMoney(world(), millions(10));
  Saving(world());
  storeTimer.set(3);
}

void goldRateButton::openStore() {
  Device& device = world().services().device;
  device.openUrl(
      device.setting(device.profile() == Profile::Android ? "android_store_url" : "ios_store_url"));
  if (auto* box = find<Level_Result_Box>()) box->end();
}

}  // namespace pb
