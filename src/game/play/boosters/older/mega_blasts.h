#pragma once

#include "game/play/boosters/blasts.h"
#include "game/play/boosters/cake_blast.h"

namespace pb {

/// The mega bomb's blast, on every cell at once.
class MegaHoneyBomb final : public BombBlast {
 public:
  explicit MegaHoneyBomb(Cell centre = {}) : BombBlast(centre, &ParticleCatalogue::OverGrowMegaBombP) {}

 private:
  void hitCells() override;
};

/// One line of a mega rocket's blast.
class MegaLineBlast : public LineBlast {
 protected:
  using LineBlast::LineBlast;

 private:
  [[nodiscard]] ParticleId flash() const override;
};

/// The mega rocket's blast: its own line, and then a spawn for each line beside it.
class MegaChocoRocket final : public MegaLineBlast {
 public:
  explicit MegaChocoRocket(Cell origin = {}, Axis axis = Axis::Row) : MegaLineBlast(origin, axis) {}

 private:
  void create() override;
  void onSwept() override;
};

/// A rocket that slides out of a mega rocket to a line of its own, waits there, and clears it.
class MegaChocoRocketSpawn final : public MegaLineBlast {
 public:
  explicit MegaChocoRocketSpawn(Cell rest = {}, Axis axis = Axis::Row) : MegaLineBlast(rest, axis) {}

 private:
  void create() override;
  void step() override;
  void onIgnited() override { visible = false; }
  void onSwept() override;

  Alarm startTimer{*this, 2, [this] { Moving = true; }};
  bool Moving = false;
};

/// The mega cake's blast.
class megaCakePresent final : public CakeBlast {
 private:
  void create() override;
  void snow();

  Alarm snowTimer{*this, 0, &megaCakePresent::snow};
};

}  // namespace pb
