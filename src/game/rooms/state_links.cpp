/*
 * Lets the state code reach objects of the level, the map and the shop. Several of these calls may
 * come when their object is absent, and then they simply do nothing.
 */
#include "game/effects/art_holder.h"
#include "game/level/level.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/screen/map_screen.h"
#include "game/map/shop/offer_grants.h"
#include "game/map/shop/starter_pack.h"
#include "game/state/links.h"
#include "game/tower/piggy_bank/piggy_bank.h"

namespace pb::links {

void createOfferGranter(World& world) { world.create<MoneyMaker>(); }

void releaseLevelFrame(World& world) {
  // Used without a null test, so the art holder that Boot creates must still be there.
  ArtNIV& art = *world.find<ArtNIV>();
  art.releaseLevelFrame();
  art.releaseLedStrip();
}

void refreshGoldOnScreen(World& world) {
  refreshMapGold(world);
  // The map's gold is refreshed in any case, the level's counter only if there is one.
  if (auto* counter = world.find<goldCollectDraw>()) counter->refresh();
}

bool notEnoughGoldWindowIsOpen(World& world) { return world.exists<LifesTem>(); }

void endGoldCountdownWindows(World& world) {
  // Each open window gets the flag; none is destroyed here.
  for (LifesTem& window : world.all<LifesTem>()) window.CountingIsOver = true;
}

void leaveOneMove(World& world) {
  if (auto* level = world.find<LevelBase>()) level->Moves = 1;
}

void createTestModeMapButtons(World& world) {
  world.create<PiggyBank>();
  world.create<starterPackAccess>();
}

void sparkleForTestMode(World& world) {
  emit(world, Layer::PlaySystemQ, fxOf(world).yellowShinesP, {10, 1000}, 5);
}

}  // namespace pb::links
