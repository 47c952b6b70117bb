#include "game/effects/art_holder.h"
#include "game/level/level.h"
#include "game/map/links.h"
#include "game/map/screen/map_screen.h"
#include "game/state/links.h"

namespace pb::links {

void createOfferGranter(World&) {}

void releaseLevelFrame(World& world) {
  ArtNIV& art = *world.find<ArtNIV>();
  art.releaseLevelFrame();
  art.releaseLedStrip();
}

void refreshGoldOnScreen(World& world) { refreshMapGold(world); }

bool notEnoughGoldWindowIsOpen(World&) { return false; }

void endGoldCountdownWindows(World&) {}

void leaveOneMove(World& world) {
  if (auto* level = world.find<LevelBase>()) level->Moves = 1;
}

void createTestModeMapButtons(World& world) {
  createPiggyBankButton(world);
  createStarterPackButton(world);
}

void sparkleForTestMode(World& world) {
  emit(world, Layer::PlaySystemQ, fxOf(world).yellowShinesP, {10, 1000}, 5);
}

}  // namespace pb::links
