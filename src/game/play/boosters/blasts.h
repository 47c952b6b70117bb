#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/hits/hit.h"

namespace pb {

inline constexpr int kBlastDepth = -25;

/// Counts a booster's blast towards the quest that asks for it, if that is the current one.
void countBlastForQuest(World& world, QuestKind quest);

/// A flash, and then two beams that clear a line outward from one cell, a cell a step.
class LineBlast : public BoardActor {
 protected:
  LineBlast(Cell origin, Axis axis) : cell(origin), rot(axis) {}
  void create() override;

  void igniteIn(int steps) { flashTimer.set(steps); }
  [[nodiscard]] virtual ParticleId flash() const;
  virtual void onIgnited() {}
  /// Both beams have left the grid.
  virtual void onSwept() { destroy(); }

  Cell cell;
  Axis rot;
  CandyColour Color = CandyColour::Red;  ///< Of its clouds.

 private:
  void ignite();
  void sweep();

  Alarm flashTimer{*this, 0, &LineBlast::ignite};
  Alarm sweepTimer{*this, 1, &LineBlast::sweep};
  int DestroySpot = 0;  ///< How far the beams have come.
};

/// The rocket's blast.
class ChocoRocket final : public LineBlast {
 public:
  explicit ChocoRocket(Cell origin = {}, Axis axis = Axis::Row) : LineBlast(origin, axis) {}

 private:
  void create() override;
};

/// A swelling bomb in a shower of hearts, which goes off a moment later.
class BombBlast : public BoardActor {
 protected:
  BombBlast(Cell centre, ParticleId ParticleCatalogue::*flash) : cell(centre), flash(flash) {}
  void create() override;

  virtual void hitCells() = 0;

  const Cell cell;
  CandyColour Color = CandyColour::Red;  ///< Of its clouds.

 private:
  void goOff();

  Alarm fuse{*this, 0, &BombBlast::goOff};
  ParticleId ParticleCatalogue::*flash;
};

/// The bomb's blast, three cells square.
class HoneyBomb final : public BombBlast {
 public:
  explicit HoneyBomb(Cell centre = {}) : BombBlast(centre, &ParticleCatalogue::OverGrowBombP) {}

 private:
  void create() override;
  void hitCells() override;
};

}  // namespace pb
