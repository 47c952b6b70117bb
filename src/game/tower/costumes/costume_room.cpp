/*
 * Leads from the map into the costume room and back, and lays out the cards there. The choice
 * lives in the controller's CurrentCostume: a press writes it, and each card compares it with its
 * own number on every draw, so the old choice loses its mark without being told. Both changes of
 * room first clear up through ArtNIV, which must exist by then.
 */
#include "game/tower/costumes/costume_room.h"

#include "art/fonts.h"
#include "art/map.h"
#include "art/tower.h"
#include "game/effects/art_holder.h"
#include "game/map/layout.h"
#include "game/state/text.h"

namespace pb {
namespace {

constexpr int kCostumes = 9;
constexpr int kColumns = 3;

}  // namespace

void costumeButton::create() {
  setUpAt(MapLayout::kCostumeButton, spr_costumeButton);
  // Has to follow setUpAt, which sets a depth of its own.
  depth = -5;
}

void costumeButton::activate() {
  find<ArtNIV>()->putOutMapFlames();
  world().goTo(Room::CostumeRoom);
}

void costumeControll::create() {
  depth = -10;
  moveTo({360, 285});
  sprite = spr_costumeStar;
  for (int idd = 1; idd <= kCostumes; ++idd) instance_create<costumeCard>({}, idd);
}

void costumeCard::create() {
  const int column = (idd - 1) % kColumns;
  const int row = (idd - 1) / kColumns;
  depth = -3;
  // Card 6 has column 2 and row 1, so it stands at (590, 780).
  moveTo({130 + 230.0 * column, 580 + 200.0 * row});
  setUp({.picture = spr_costumeCard, .hiddenFor = 2, .actsOnPress = true});
}

void costumeCard::drawFace(Canvas& canvas) const {
  const bool chosen = controller().CurrentCostume == idd;
  if (chosen) canvas.sprite(sprite, position(), {.frame = 1});
  canvas.sprite(spr_costume, position(), {.frame = idd == 2 ? 1 : 0});
  if (chosen) draw_outline(canvas, {x, y + 100}, "Chosen", {.font = font25});
}

void costumeBack::create() {
  depth = -20;
  moveTo({660, 58});
  setUp({.picture = spr_backToMap, .scale = 0.9, .actsOnPress = true});
}

void costumeBack::activate() {
  find<ArtNIV>()->releaseCostumeBacks();
  world().goTo(Room::Level_Choose);
}

}  // namespace pb
