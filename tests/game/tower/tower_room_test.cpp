/*
 * Checks how the tower room is entered and left, how far it scrolls, how a glide behaves and which
 * picture a floor shows. The scroll offset rests at -197 on entry and grows as the tower is pulled
 * down. Drags start at the edge so that they touch no floor or button, and the screen state
 * decides whether they act.
 */
#include "game/map/map_fixture.h"
#include "game/tower/tower.h"
#include "game/tower/tower_buttons.h"
#include "game/tower/tower_screen.h"

namespace pb {
namespace {

/// Clear of everything that stands in the tower.
constexpr Vec2 kEdge{8, 200};

struct TowerRoom : OnTheMap {
  void visit(int floors) {
    reach(3);
    player().maxFloors = floors;
    game.enter(Room::TowerRoom);
  }
  double offset() { return game.the<TowerControll>().massY(); }
};

TEST_F(TowerRoom, OpensFromLevelThreeAndIsLeftOnlyWhileItWaits) {
  arriveAt(2);
  game.tap<towerButton>();
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
  arriveAt(3);
  game.tap<towerButton>();
  ASSERT_EQ(game.world().room(), Room::TowerRoom);

  game.the<Tazzo2>().coolDown();
  game.tap<towerBack>();
  // Free again after three steps; the tap on the back button came during the cool-down and had no
  // effect.
  EXPECT_EQ(stepsUntilFree(), 3);
  game.tap<towerBack>();
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
}

TEST_F(TowerRoom, ScrollsAsFarAsItsFloorsReach) {
  // A negative baseLimit lowers the top by the same amount: 618 - 50 = 568.
  for (const auto& [floors, baseLimit, top] : {std::array{0, 0, 0}, {2, 0, 618}, {2, -50, 568}}) {
    player().baseLimit = baseLimit;
    visit(floors);
    EXPECT_EQ(offset(), -197);
    drag(kEdge, {0, 100});
    EXPECT_EQ(offset(), -97);
    drag(kEdge, {0, 1000});
    EXPECT_EQ(offset(), top);
    // Starts 1000 lower, at y 1200, so that the finger ends at 100 and stays on the screen.
    drag(kEdge + Vec2{0, 1000}, {0, -1100});
    EXPECT_EQ(game.the<TowerControll>().bottom(), kScreenHeight);
  }
}

TEST_F(TowerRoom, AGlideRestsUnderAWindowAndStopsUnderAFinger) {
  visit(3);
  flick(kEdge, {0, 30});
  // 30 from the finger and 4 from the glide that follows give -163.
  EXPECT_DOUBLE_EQ(offset(), -197 + 30 + 4);
  game.the<Tazzo2>().State = ScreenState::Busy;
  drag(kEdge, {0, 100});
  EXPECT_DOUBLE_EQ(offset(), -163);

  game.the<Tazzo2>().State = ScreenState::Wait;
  game.step();
  // Taken while the glide is running again; the tap must stop it without moving the tower.
  const double caughtAt = offset();
  EXPECT_GT(caughtAt, -163);
  game.tap(kEdge);
  game.step(5);
  EXPECT_EQ(offset(), caughtAt);
}

TEST_F(TowerRoom, AFloorKeepsTheFrameThatItHadOnEntry) {
  player().FloorTemID[1] = 1;
  visit(1);
  player().FloorTemID[1] = 2;
  game.step(2);
  const ParticleCatalogue& fx = fxOf(game.world());
  EXPECT_EQ(game.world().particles().positions(fx.towerButtonBaseValue2), (std::vector<Vec2>{{360, 792}}));
  // Tier 1 shows the picture ending in 2, so a floor that followed the new tier 2 would show the
  // one ending in 3.
  EXPECT_EQ(game.world().particles().count(fx.towerButtonBaseValue3), 0);
}

}  // namespace
}  // namespace pb
