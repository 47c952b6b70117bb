/*
 * Opens the gold shop from a button that acts on the press, and only while the screen waits.
 * visitShop() makes the screen busy before anything else, so a further press is refused.
 */
#include "game/map/screen/shop_button.h"

#include "art/map.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/analytics.h"
#include "sounds.h"

namespace pb {

void shopButton::create() {
  depth = Depth::kTopBar - 1;
  setUp({.picture = spr_mapShopButton, .actsOnPress = true});
}

bool shopButton::accepts() const { return screenWaits(world()); }

void shopButton::activate() { visitShop(world()); }

void visitShop(World& world) {
  setScreenState(world, ScreenState::Busy);
  scr_tazzoAnal(world, "Shop Visit", "at lv_Passed", controllerOf(world).lv_passed);
  playEffect(world, snd_ArtButton);
  world.create<GoldShop>();
}

}  // namespace pb
