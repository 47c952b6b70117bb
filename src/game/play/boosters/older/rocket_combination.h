#pragma once

#include "game/play/boosters/blasts.h"
#include "game/play/boosters/older/combination.h"

namespace pb {

/// Two rockets together: they clear their row and then their column, and send fireworks both ways along each.
class RocketRocket final : public Combination<LineBlast> {
 public:
  explicit RocketRocket(Cell origin = {}) : Combination(origin, Axis::Row) {}

 private:
  void create() override;
  void start() override { igniteIn(2); }
  void onIgnited() override;
  void onSwept() override;
};

/// A firework that two rockets send along a line. Only its burst, near the edge of the board, is seen.
class tazzoRocketFW final : public Actor {
 public:
  enum class Way { Right, Up, Left, Down };

  explicit tazzoRocketFW(Way way = Way::Right) : idd(way) {}

 private:
  void create() override;
  void step() override;
  void setOut();
  [[nodiscard]] bool isAtEdge() const;

  Alarm startTimer{*this, 0, &tazzoRocketFW::setOut};
  Way idd;
  double randomPosition = 0;  ///< How far short of the edge it bursts.
};

/// That firework's burst: three showers of pink lights.
class rocketFireWork final : public Actor {
 private:
  void create() override { shotTimer.set(10); }
  void shoot();

  Alarm shotTimer{*this, 0, &rocketFireWork::shoot};
  int Shots = 3;
};

}  // namespace pb
