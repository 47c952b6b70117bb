/*
 * Gives the older level code its tutorials, banners and offers by creating and destroying objects
 * in the world. The removing calls name a type, not an object, so the caller needs no reference to
 * what it wants gone.
 */
#include "game/effects/links.h"
#include "game/level/older/links.h"
#include "game/level_screens/gold/older/coin_fliers.h"
#include "game/level_screens/older/banners.h"
#include "game/level_screens/older/board_tutorial.h"
#include "game/level_screens/older/scripted_boards.h"
#include "game/level_screens/win/result_box.h"
#include "game/level_screens/win/success_banner.h"
#include "game/map/offers/booster_video.h"
#include "game/map/offers/pack_offers.h"

namespace pb::links {

void openBoardTutorial(World& world) { scr_finalTutorials(world); }

void removeBoardTutorial(World& world) { world.destroyAll<newTutorials>(); }

void showReshuffleBanner(World& world) { world.create<reshufflingMessage>(); }

void throwShowCoin(World& world, Vec2 from) { world.create<GoldCollect>(from); }

void removePowerUpOffer(World& world) { world.destroyAll<playTazzoTem>(); }

void lowerBoosterVideoButton(World& world, double y) {
  // The height is set outright and is not an offset; without a button nothing happens.
  if (auto* button = world.find<inGameBoosterAdButton>()) button->y = y;
}

void showWinStep(World& world) {
  // winIsShowing() covers the win message and the result box, so neither a repeated call nor one
  // made under the box adds another message.
  if (!winIsShowing(world)) world.create<winningMessage>();
}

bool resultBoxIsShowing(World& world) { return world.exists<Level_Result_Box>(); }

}  // namespace pb::links
