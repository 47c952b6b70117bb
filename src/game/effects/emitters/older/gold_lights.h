#pragma once

#include "game/effects/actor.h"

namespace pb {

/// A light that runs round the gold display, and hands over to a fresh one after each lap.
class TopGoldUILight final : public Actor {
 public:
  /// Only route 1 has a path; on any other the light stands still.
  explicit TopGoldUILight(int route = 1) : idd(route) {}

 private:
  void create() override;
  void step() override;
  void pathEnded() override;
  void setOut();

  Alarm startTimer{*this, 0, &TopGoldUILight::setOut};
  int idd;
  bool shining = false;
};

/// A coin that arcs up into the gold display.
class GoldSecFX final : public Actor {
 private:
  void create() override;
  void pathEnded() override { destroy(); }
};

}  // namespace pb
