/*
 * Takes the player from the map to the tower and back. Both buttons act on the press itself, so
 * each leaves the room without waiting for the release, after giving `ArtNIV` its chance to tidy
 * up the map's flames or the tower's way back.
 */
#include "game/tower/tower_buttons.h"

#include "art/fonts.h"
#include "art/map.h"
#include "game/effects/art_holder.h"
#include "game/map/screen/screen.h"
#include "game/map/tutorials/map_tutorials.h"
#include "game/state/text.h"

namespace pb {

void towerButton::create() {
  depth = Depth::kScreenControls;
  setUp({.picture = spr_mapTowerButton, .actsOnPress = true});
}

// While a `timeToOpenTem` exists, a press counts even though the screen is not waiting.
bool towerButton::accepts() const { return screenWaits(world()) || exists<timeToOpenTem>(); }

void towerButton::activate() {
  // `accepts` does not ask about the lock, so a locked button still darkens under the finger and
  // stops here.
  if (locked() || inRoom(Room::TowerRoom)) return;
  find<ArtNIV>()->putOutMapFlames();
  world().goTo(Room::TowerRoom);
}

void towerButton::drawFace(Canvas& canvas) const {
  const Vec2 below{x, y + 74};
  if (locked()) {
    canvas.sprite(sprite, position(), {.tint = kBlack, .alpha = 0.35});
    canvas.sprite(spr_unlockTowerTut1, below);
  } else if (controller().Chips >= 1 && !exists<timeToOpenTem>()) {
    canvas.sprite(spr_chipTemShow, below);
    draw_outline(canvas, below + Vec2{18, 0}, withCommas(controller().Chips),
                 {.font = font21, .maxWidth = 64});
  }
}

void towerBack::create() {
  depth = Depth::kTopBar;
  moveTo({66, 66});
  setUp({.picture = spr_backToMap, .actsOnPress = true});
}

bool towerBack::accepts() const { return screenWaits(world()); }

void towerBack::activate() {
  find<ArtNIV>()->releaseTowerBack();
  world().goTo(Room::Level_Choose);
}

}  // namespace pb
