/*
 * Offers the win's cherries once more for a video, and flies a flare into a target. The offer
 * keeps no count of its own: it asks Level_Result_Box for the multiplier, and takes presses only
 * when the box allows them. The flare moves in two phases, which its alarm divides.
 */
#include "game/tower/chest/older/ending_video.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/level_screens/win/rate_popup.h"
#include "game/level_screens/win/result_box.h"
#include "game/state/analytics.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {

void endingScreenAd::create() {
  depth = Depth::kResultBox - Depth::kControlsAhead;
  moveTo({387, 893});
  setUpOffer({}, {440, 104});
}

bool endingScreenAd::accepts() const {
  const auto* box = find<Level_Result_Box>();
  return box && box->endingButtonCanPress && !exists<rateTem>();
}

int endingScreenAd::cherries() const {
  const auto* box = find<Level_Result_Box>();
  return box ? box->multiplier() : 1;
}

void endingScreenAd::grant() {
  auto* box = find<Level_Result_Box>();
  // If the box is gone by the time the video ends, nothing is granted or reported.
  if (!box) return;
  reportWatched();
  controller().IntAdsCooldown = 0;
  box->end();
  controller().Cherries += cherries();
  playEffect(snd_Buying);
  scr_tazzoAnal(world(), "WATCHED:Ending Screen AD", "at LV: ", controller().idd);
  scr_videoLoad(world());
  Saving(world());
}

void endingScreenAd::drawFace(Canvas& canvas) const {
  VideoOffer::drawFace(canvas);
  MoneyAmount doubled = Gold;
  doubled.add(Gold);
  drawIcon(canvas, spr_iconCoin, {x - 100, y - 5}, 52);
  draw_outline(canvas, {x - 4, y - 5}, doubled.text(), {.font = font25, .maxWidth = 130});
  drawIcon(canvas, spr_iconCherry, {x + 100, y - 5}, 56);
  // Shows the win's own cherries and the extra ones together: a multiplier of 3 reads x6.
  draw_outline(canvas, {x + 158, y - 5}, "x" + std::to_string(2 * cherries()), {.font = font25});
}

void adFlare::create() {
  depth = Depth::kFliers;
  sprite = spr_softGlow;
  tint = kGold;
  scale = size;
  moveTowards(target, -10);
  // Growing by 0.1 a step from 0, the flare reaches its full 1.2 in 12 steps, just before the
  // dive.
  diveTimer.set(13);
}

void adFlare::step() {
  if (diving) {
    const double left = distance(position(), target);
    // Capped at the distance left, so that the rising speed cannot carry it past the target.
    moveTowards(target, std::min(left, sped));
    sped += 0.1;
    size -= left < 30 ? 0.15 : 0.01;
  } else {
    size = std::min(1.2, size + 0.1);
  }
  if (size < 0) return destroy();
  scale = size;
  emit(Layer::PlaySystemQ, fx().yellowShineP, position());
}

}  // namespace pb
