/*
 * Builds and draws the gold tower, shows the player's gold, and holds the buttons that lead in
 * from the map and back. On entry the building makes one store button for each floor, and those
 * buttons ask it on every step where their floor lies, so they scroll along. Input depends on two
 * states: the screen's, which windows hold, and the tower's own, which tutorials hold.
 */
#include "game/tower/older/store_tower.h"

#include <algorithm>

#include "art/fonts.h"
#include "art/map.h"
#include "art/older.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/state/analytics.h"
#include "game/state/older/older_economy.h"
#include "game/state/text.h"
#include "game/tower/older/store_button.h"
#include "game/tower/older/store_tutorials.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

constexpr double kTotalHeight = 2477;
constexpr double kFloorHeight = 306;
constexpr int kFloors = kNewStoreFloors.size();

}  // namespace

bool roomIsFree(World& world) { return screenWaits(world) || !world.exists<Screen>(); }

// A room without a tower counts as waiting, so callers need no test of their own.
bool storeTowerWaits(World& world) {
  const auto* tower = world.find<towerButtonMover>();
  return !tower || tower->State == ScreenState::Wait;
}

bool towerButtonMover::takesInput() const { return State == ScreenState::Wait && roomIsFree(world()); }

void TowerControllold::create() {
  depth = Depth::kScreenControls + 1;
  // At this height the foot of the building, kTotalHeight further down, meets the lower edge of
  // the screen, so a visit starts at the lobby.
  y = scroller.ylimitS = kScreenHeight - kTotalHeight;
  const std::array<SpriteId, 3> tiers{spr_towerFrame1, spr_towerFrame2, spr_towerFrame3};
  for (int floor = 1; floor <= kFloors; ++floor) {
    // Read once, so a tier raised during a visit changes the frame on the next one.
    frames[floor - 1] = tiers.at(olderEconomyOf(world()).floor(floor).valueLevel);
    instance_create<towerButtonOL>({}, floor);
  }
}

// Floor 1 stands on the lobby and each further one lies 306 higher. Asking for one floor more
// gives a floor's upper edge, which is how the rooms and the ceiling are placed.
double TowerControllold::bottomOfFloor(int floor) const {
  return massY() + kTotalHeight - TowerControll::BotHeight - kFloorHeight * (floor - 1);
}

void TowerControllold::draw(Canvas& canvas) const {
  const std::array<SpriteId, 3> rooms{spr_towerFloor1, spr_towerFloor2, spr_towerFloor3};
  const double middle = kScreenCentre.x;
  canvas.sprite(spr_towerBack, {});
  canvas.sprite(spr_towerLobby, {0, massY() + kTotalHeight});
  for (int floor = 1; floor <= kFloors; ++floor) {
    // The two highest floors repeat the two lowest, the other way round and in evening light.
    const Look look = floor > std::ssize(rooms) ? Look{.scale = {-1, 1}, .tint = rgb(0xffd0b0)} : Look{};
    // The remainder brings floor 4 back to the first picture and floor 5 to the second.
    canvas.sprite(rooms[(floor - 1) % rooms.size()], {middle, bottomOfFloor(floor + 1)}, look);
  }
  // A second pass, so that the frames and shutters lie over all the rooms.
  for (int floor = 1; floor <= kFloors; ++floor) {
    const bool open = olderEconomyOf(world()).floor(floor).storesOwn > 0;
    canvas.sprite(open ? frames[floor - 1] : SpriteId{spr_closedFront}, {middle, bottomOfFloor(floor)});
  }
  canvas.sprite(spr_towerCeiling, {middle, bottomOfFloor(kFloors + 1) - 28});
}

void TowerGoldDraw::create() {
  depth = Depth::kTopBar;
  refresh();
}

void TowerGoldDraw::refresh() {
  const DigitGroups& gold = olderEconomyOf(world()).Dillions;
  text = gold.maxed() ? "MAXED!" : gold.rounded().text();
  // The timer is set again each time, so the text is renewed at intervals and not on every draw.
  refreshTimer.set(15);
}

void TowerGoldDraw::draw(Canvas& canvas) const {
  drawPlate(canvas, {150, 32, 560, 100});
  draw_outline(canvas, {340, 66}, text, {.font = font32, .maxWidth = 330});
  drawIcon(canvas, spr_iconCoin, {552, 65}, 88);
}

void towerGoButton::create() {
  depth = Depth::kScreenControls;
  moveTo({580, 500});
  setUp({.picture = spr_mapTowerButton});
  // Set once and not renewed by lookAtPrices(), so the bubble keeps what that single look found.
  lookTimer.set(10);
}

void towerGoButton::lookAtPrices() {
  const OlderEconomy& economy = olderEconomyOf(world());
  storeIsAffordable = std::ranges::any_of(
      economy.floors, [&](const StoreFloor& floor) { return economy.Dillions.covers(floor.towerPrice); });
}

// The map tutorial makes the screen busy and yet wants this button pressed, so its presence also
// lets the press through.
bool towerGoButton::accepts() const { return screenWaits(world()) || exists<towerTutorial>(); }

void towerGoButton::activate() {
  // A reference, so the change to Made is written into the economy and the first visit is reported
  // once.
  FirstTowerVisit& visit = olderEconomyOf(world()).FinishedTowerTutorial;
  if (visit == FirstTowerVisit::Due) {
    scr_tazzoAnal(world(), "Went to tower/First Time", "Tower Tu LV pass:", controller().lv_passed);
    visit = FirstTowerVisit::Made;
  } else {
    scr_tazzoAnal(world(), "Tower Visit", "Tower Visit LVpassed", controller().lv_passed);
  }
  controller().TowerArrow = false;
  world().goTo(Room::TowerRoom);
}

void towerGoButton::drawFace(Canvas& canvas) const {
  if (!storeIsAffordable) return;
  const Vec2 bubble{x + 52, y - 48};
  canvas.sprite(spr_badge, bubble);
  draw_outline(canvas, bubble, "1", {.font = font21});
}

void backButton::create() {
  depth = Depth::kTopBar;
  moveTo({55, 100});
  setUp({.picture = spr_backToMap, .scale = 0.85});
}

// A tutorial that holds the tower also holds the player in it.
bool backButton::accepts() const { return storeTowerWaits(world()); }

void backButton::activate() { world().goTo(Room::Level_Choose); }

}  // namespace pb
