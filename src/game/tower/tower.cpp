/*
 * Scrolls the tower and stamps its building as particles at each step. TowerMove turns touches
 * into a scroll position, and its step moves and clamps y; TowerControll runs that step first and
 * then stamps the floors from the new position. Creation chooses the stamps before a step uses
 * them and takes the scroll limit from maxFloors, so a change in the number of floors needs
 * updateScrollLimit again, and a change of floor ids needs chooseStamps.
 */
#include "game/tower/tower.h"

#include <span>
#include <utility>

#include "art/fonts.h"
#include "art/ui.h"
#include "game/map/screen/screen.h"
#include "game/state/text.h"
#include "game/tower/floors/empty_floor.h"
#include "game/tower/floors/floor.h"
#include "game/tower/tower_tutorial.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

ParticleId stampOf(std::span<const ParticleId> family, int member) {
  // A member outside the family, such as -1, gives None instead of reading beyond the span.
  return member >= 0 && member < std::ssize(family) ? family[member] : ParticleId::None;
}

}  // namespace

bool TowerMove::takesInput() const { return screenWaits(world()); }

void TowerMove::heldAnywhere() {
  if (takesInput()) scroller.stop();
}

void TowerMove::dragStartAnywhere(const Gesture& gesture) {
  // A drag that starts while the screen takes no input is ignored to its end, even if input
  // returns midway.
  dragged = takesInput();
  if (dragged) scroller.grab(y, gesture.position.y);
}

void TowerMove::draggingAnywhere(const Gesture& gesture) {
  if (dragged && takesInput()) y = scroller.follow(gesture.position.y);
}

void TowerMove::dragEndAnywhere(const Gesture& gesture) {
  // The exchange comes first, so the flag is cleared even when the flick is refused.
  if (std::exchange(dragged, false) && takesInput()) scroller.flick(gesture.difference.y);
}

void TowerMove::step() {
  if (takesInput()) y += scroller.glide();
  y = scroller.clamp(y);
}

void TowerControll::create() {
  depth = Depth::kTopBar;
  y = scroller.ylimitS = kScreenHeight - totalHeight;
  updateScrollLimit();
  instance_create<emptyFloorButton>();
  for (int floor = 1; floor <= controller().maxFloors; ++floor) instance_create<realFloor>({}, floor);
  chooseStamps();
}

void TowerControll::roomStart() {
  if (!controller().TowerFreeGoldTutorial) return;
  instance_create<TowerFirstTutorial>();
  // Cleared and saved at once, so that a later visit does not start the tutorial again.
  controller().TowerFreeGoldTutorial = false;
  Saving(world());
}

void TowerControll::updateScrollLimit() {
  scroller.ylimit = controller().baseLimit + floorH * controller().maxFloors;
}

void TowerControll::chooseStamps() {
  // Runs up to and including FloorLimit, so each of these arrays needs FloorLimit + 1 entries.
  for (int floor = 0; floor <= Controller::FloorLimit; ++floor) {
    FloorGraphicID[floor] = stampOf(fx().floors(), controller().FloorID[floor]);
    FloorBronzeTemID[floor] = stampOf(fx().floorFrames(), controller().FloorTemID[floor]);
  }
}

void TowerControll::step() {
  TowerMove::step();
  // Stamped after the move, so that the building and what stands in it never part while it scrolls.
  stamp();
}

void TowerControll::stamp() {
  const int floors = controller().maxFloors;
  const double middle = kScreenCentre.x;
  // Placed by the floor above the last one: with 3 floors, the ceiling goes 20 above the top of
  // floor 4.
  emit(Layer::SnameM3, fx().CellingP, {middle, topOfFloor(floors + 1) - 20});
  emit(Layer::SnameM3, fx().TowerEmptyP, {middle, topOfFloor(floors) + 10});
  emit(Layer::SnameM1, fx().LobbyP, {0, bottom()});
  for (int floor = 1; floor <= floors; ++floor) {
    emit(Layer::SnameM3, FloorGraphicID[floor], {middle, topOfFloor(floor) + 11});
    emit(Layer::SnameM5, FloorBronzeTemID[floor], {middle, topOfFloor(floor) + 320});
  }
}

void TowerControll::draw(Canvas& canvas) const {
  const Rect panel{490, 22, 706, 110};
  canvas.nineSlice(spr_buttonGold, 56, panel, {.scale = panel.height() / spr_buttonGold.bounds.height()});
  draw_outline(canvas, {622, 62}, withCommas(controller().Chips), {.font = font32, .maxWidth = 120});
  drawIcon(canvas, spr_iconChip, {508, 64}, 1.3 * 76);
}

double topOfFloor(World& world, int floor) {
  const TowerControll* tower = world.find<TowerControll>();
  return tower ? tower->topOfFloor(floor) : 0;
}

}  // namespace pb
