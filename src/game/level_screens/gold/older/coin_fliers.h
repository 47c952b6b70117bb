#pragma once

#include "game/level_screens/gold/map_coin.h"
#include "game/ui/motions.h"

namespace pb {

/// A coin that waits where it was thrown, then dives ever faster at a point of the bottom bar.
class DivingCoin : public Actor {
 protected:
  void create() override;
  void step() override;
  /// Stops, and dives that many steps later.
  void diveIn(double steps);
  virtual void land() {}

  Vec2 target;

 private:
  Alarm diveTimer{*this, 0, [this] { diving = true; }};
  bool diving = false;
  double sped = 15;
};

/// The coin of a wild candy or a casino box. It is only for show, and pays nothing.
class GoldCollect final : public DivingCoin {
 private:
  void create() override;
  void step() override;
  void land() override;

  bool drifting = true;
};

/// The coin before that one: it turns into a pile of gold on its way to the slot machine.
class GoldCollectOLD final : public Actor {
 private:
  void create() override;
  void step() override;
  void takeOff();
  void fly();

  Alarm driftTimer{*this, 0, [this] { drifting = true; }};
  Alarm takeOffTimer{*this, 1, &GoldCollectOLD::takeOff};
  bool drifting = false;
  bool flying = false;
  double sped = 15;
};

/// The map's coin, aimed at the bottom bar. It stays where it stops.
class GoldCollect2 final : public SpilledCoin {
 private:
  void create() override;
};

/// A pile of gold that pops up and flies to the top bar.
class casinoGold final : public Actor {
 private:
  void create() override;
  void step() override;

  Alarm takeOffTimer{*this, 0, [this] { flying = true; }};
  Pop pop;
  bool flying = false;
  bool shrinking = false;
  double sped = 0;
};

}  // namespace pb
