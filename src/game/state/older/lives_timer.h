#pragma once

#include "game/state/countdown.h"
#include "game/state/game_object.h"

namespace pb {

inline constexpr int kMostLives = 5;

/// The player's lives, from before gold took their place.
class LController final : public GameObject, public Countdown {
 public:
  int Lifes = kMostLives;
};

/// The timer that gave a life back every twenty minutes.
class LControllerOLD final : public GameObject, public Countdown {
 public:
  int Lifes = kMostLives;

 private:
  void create() override;
  void gameStart() override;
  void roomStart() override;

  void tick();

  Alarm tickTimer{*this, 0, &LControllerOLD::tick};
};

}  // namespace pb
