#pragma once

#include "game/level/hits/hit.h"
#include "game/play/boosters/older/combination.h"

namespace pb {

/// A bomb strapped to a rocket: it clears a band three cells wide along the rocket's line.
class bombRocket final : public Combination<BoardActor> {
 public:
  explicit bombRocket(Cell origin = {}, Axis axis = Axis::Row) : cell(origin), rot(axis) {}

 private:
  void create() override;
  void step() override;
  void start() override { growTimer.set(2); }

  void beginToGrow();
  void sweep();
  /// The three cells across the band at that distance, on one side and then on the other.
  [[nodiscard]] std::array<Cell, 6> cellsAt(int distance) const;
  void tiltBystanders();

  Alarm growTimer{*this, 0, &bombRocket::beginToGrow};
  Alarm sweepTimer{*this, 1, &bombRocket::sweep};
  Alarm endTimer{*this, 2, [this] { handBack(); }};
  const Cell cell;
  const Axis rot;
  bool Grow = false;
  int CandiesBlowed = 0;  ///< How far the sweep has come.
};

/// Two bombs together: they shrink to nothing, swell, and clear seven cells square.
class megaBomb final : public Combination<BoardActor> {
 public:
  explicit megaBomb(Cell centre = {}) : cell(centre) {}

 private:
  enum class Stage { Still, Shrinking, Swelling };

  void create() override;
  void step() override;
  void start() override { Grow = Stage::Shrinking; }
  void blow();

  Alarm pauseTimer{*this, 0, [this] { Grow = Stage::Swelling; }};
  Alarm endTimer{*this, 1, [this] { handBack(); }};
  const Cell cell;
  Stage Grow = Stage::Still;
};

}  // namespace pb
