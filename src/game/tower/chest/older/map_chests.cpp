/*
 * Draws and opens the map's two chests. MapChest does the shared work and asks its subclass for
 * the rest through full, share and open. It sets the screen to busy before the window opens, so
 * that controls which need a waiting screen refuse presses meanwhile.
 */
#include "game/tower/chest/older/map_chests.h"

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/state/text.h"
#include "game/tower/chest/card_chest.h"
#include "game/tower/chest/older/crown_reward.h"
#include "game/tower/feature_window.h"
#include "sounds.h"

namespace pb {

void MapChest::standAt(Vec2 place) {
  setUpAt(place, spr_treasureChest);
  // setUpAt asks for action on the press itself; a chest takes that back.
  style.actsOnPress = false;
  sparkleTimer.set(1);
}

void MapChest::sparkle() {
  frame = full() ? 1 : 0;
  if (full() && screenWaits(world()))
    scatter(Layer::PlaySystemQ, fx().tenChestParticleP, Rect::around(position(), 200, 100));
  // Set again whether full or not, so that a chest which fills up later changes its picture within
  // about 15 steps.
  sparkleTimer.set(fxRandom().real(10, 15));
}

void MapChest::press() {
  FeatureButton::press();
  if (darkness) playEffect(snd_ArtButton);
}

void MapChest::activate() {
  if (!full()) return;
  setScreenState(world(), ScreenState::Busy);
  open();
}

void MapChest::drawFace(Canvas& canvas) const {
  // full() and share() may read different counters, as in TenChest, so a full chest is given 1
  // outright.
  drawMeter(canvas, Rect::around({x, y + 70}, 94, 22), full() ? 1 : share());
  if (!full()) drawCaption(canvas);
}

void TenChest::open() { instance_create<actualTenChest>(position()); }

void TenChest::drawFace(Canvas& canvas) const {
  MapChest::drawFace(canvas);
  for (const double fan : {20, -10})
    canvas.sprite(spr_giftCard, {x - 56 - fan / 2, y + 66}, {.scale = 0.18, .angle = fan});
}

void TenChest::drawCaption(Canvas& canvas) const {
  draw_outline(canvas, {x, y + 26}, "Reach#Level " + std::to_string(goal()), {.font = font18});
}

void StarChest::open() { instance_create<crownReward>(); }

void StarChest::drawCaption(Canvas& canvas) const {
  drawIcon(canvas, spr_star, {x - 60, y + 68}, 46);
  draw_outline(canvas, {x, y + 70}, outOf(stars(), kStarsNeeded), {.font = font18});
}

}  // namespace pb
