#pragma once

#include "game/level/hits/hit.h"
#include "game/play/boosters/board_booster.h"

namespace pb {

/// A booster that lies along a row or stands along a column, whichever chance decides.
class RocketBooster : public BoardBooster {
 public:
  void aim(Axis along);

  Axis rot = Axis::Row;

 protected:
  RocketBooster();
  void create() override;
};

/// The Choco Rocket, which clears its row or its column.
class boosterRocket final : public RocketBooster {
 private:
  void create() override;
  [[nodiscard]] Stamps stamps() const override;
  void leaveBlast() override;
};

/// The Honey Bomb, which clears the cells round it.
class boosterBomb final : public BoardBooster {
 public:
  boosterBomb();

 private:
  void create() override;
  [[nodiscard]] Stamps stamps() const override;
  void leaveBlast() override;
};

/// The Rainbow Cake, which clears every candy of its colour.
class boosterDisco final : public BoardBooster {
 public:
  boosterDisco();

 private:
  void create() override;
  void fire() override;
  [[nodiscard]] Stamps stamps() const override;
  void leaveBlast() override;
};

/// The caller gives it its cell.
BoardBooster& createBoardBooster(World& world, BoosterKind kind, Vec2 at);

}  // namespace pb
