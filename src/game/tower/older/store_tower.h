#pragma once

#include <string>

#include "game/map/screen/screen.h"
#include "game/state/older/store_floor.h"
#include "game/tower/tower.h"
#include "game/ui/button.h"

namespace pb {

// The tower of the idle-income design: five floors of stores that are bought with gold.

/// Scrolls like the chip tower, but has a state of its own as well as the screen's.
class towerButtonMover : public TowerMove {
 public:
  ScreenState State = ScreenState::Wait;

 private:
  [[nodiscard]] bool takesInput() const override;
};

/// The building: its lobby, its floors, open or still shuttered, and its roof.
class TowerControllold final : public towerButtonMover {
 public:
  /// Where the band of a floor, counted from 1, has its lower edge.
  [[nodiscard]] double bottomOfFloor(int floor) const;

 private:
  void create() override;
  void draw(Canvas& canvas) const override;

  std::array<SpriteId, kNewStoreFloors.size()> frames;  ///< By the tier that each floor had on entry.
};

/// The player's digit-group gold, at the top of the screen.
class TowerGoldDraw final : public Actor {
 public:
  std::string text;

 private:
  void create() override;
  void draw(Canvas& canvas) const override;
  void refresh();

  Alarm refreshTimer{*this, 0, &TowerGoldDraw::refresh};
};

/// The map's button that leads into the tower, with a bubble while a store can be bought there.
class towerGoButton final : public Button {
 public:
  bool storeIsAffordable = false;

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;
  void lookAtPrices();

  Alarm lookTimer{*this, 1, &towerGoButton::lookAtPrices};
};

/// The way back to the map.
class backButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// A marker that does nothing.
class TowerExport final : public Actor {
 public:
  int idd = 1;
};

/// No window holds the room. This tower needs no `Screen` beside it, but heeds one that is there.
[[nodiscard]] bool roomIsFree(World& world);
/// No tutorial holds the tower.
[[nodiscard]] bool storeTowerWaits(World& world);

// These carry a saved price that has outgrown its gold step into the steps above.
inline void scr_towerPriceClean(Progress& progress, int floor) {
  progress.TowerMoney.at(floor).normaliseUp();
}
inline void scr_floorPriceClean(Progress& progress) { progress.FloorMoney.normaliseUp(); }

}  // namespace pb
