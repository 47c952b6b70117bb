#pragma once

#include "game/effects/actor.h"

namespace pb {

/// The board's frame, and the trail of flames that runs round it. Both go with the board at a win.
class templateFirePaths final : public Actor {
 public:
  enum class Route { Circling = 1, OnceBackwards = 2 };

  explicit templateFirePaths(Route route = Route::Circling) : idd(route) {}

 private:
  void create() override;
  void setOut();
  void burn();
  void draw(Canvas& canvas) const override;

  Alarm startTimer{*this, 0, &templateFirePaths::setOut};
  Alarm flameTimer{*this, 1, &templateFirePaths::burn};
  Route idd;
};

/// The spark that loops over the level screen, behind the pieces, on one of six routes.
class ingameSpark final : public Actor {
 private:
  void create() override;
  void setOut();
  void sparkle();

  Alarm startTimer{*this, 0, &ingameSpark::setOut};
  Alarm trailTimer{*this, 1, &ingameSpark::sparkle};
  int idd = 1;  ///< Its route, 1 to 6.
};

}  // namespace pb
