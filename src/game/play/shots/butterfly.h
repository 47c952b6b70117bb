#pragma once

#include "game/play/shots/cell_shot.h"

namespace pb {

/// Climbs from below the screen to its cell, and flutters there until it eats.
class Butterfly : public CellShot {
 protected:
  Butterfly(Cell aim, double startSpeed) : CellShot(aim), sped(startSpeed) {}
  void create() override;
  void step() override;

  virtual void onAlighted() {}
  /// True if a piece stood in its cell.
  bool bite();

 private:
  void takeOff() { climbing = true; }
  void alight();

  Alarm takeOffTimer{*this, 0, &Butterfly::takeOff};
  double sped;
  bool climbing = false;
};

/// The slot's butterfly, which eats as soon as it has alighted.
class slotFly final : public Butterfly {
 public:
  explicit slotFly(Cell aim = {}) : Butterfly(aim, 20) {}

 private:
  void create() override;
  void onAlighted() override;
  void eat();
  void chew();

  Alarm eatTimer{*this, 1, &slotFly::eat};
  Alarm chewTimer{*this, 2, &slotFly::chew};
  int chewsLeft = 2;
};

/// One of a golden swarm, which waits until they all eat at once.
class goldenFly final : public Butterfly {
 public:
  explicit goldenFly(Cell aim = {}) : Butterfly(aim, 7) {}

  /// Even if it is still on its way.
  void eat();

 private:
  void create() override;
  void stamp();
  void gleam();

  Alarm stampTimer{*this, 1, &goldenFly::stamp};
  Alarm gleamTimer{*this, 2, &goldenFly::gleam};
};

}  // namespace pb
