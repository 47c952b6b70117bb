#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

class playTrainManager;

/// Which way a train runs.
enum class Heading { Right, Left };

/// The slot's train, which runs over every piece in its row. What the player sees of it is a particle.
class Train final : public BoardActor {
 public:
  explicit Train(int boardRow = 0, Heading heading = Heading::Right, playTrainManager* sender = nullptr);

  const int row;
  const Heading dir;

 private:
  void create() override;
  void step() override;
  void collision(Instance& piece) override;
  void outsideRoom() override;

  void appear();
  void pullAway();
  void allowLeaving() { mayLeave = true; }
  void puff(ParticleId smoke, Alarm& again);

  Alarm appearTimer{*this, 0, &Train::appear};
  Alarm startTimer{*this, 1, &Train::pullAway};
  Alarm leaveTimer{*this, 2, &Train::allowLeaving};
  Alarm leftSmokeTimer{*this, 3, [this] { puff(fx().trainSmokeLeftFXP, leftSmokeTimer); }};
  Alarm rightSmokeTimer{*this, 4, [this] { puff(fx().trainSmokeRightFXP, rightSmokeTimer); }};
  bool mayLeave = false;
  /// Keeps its row to itself until it has left. A later manager's rows are none of its business.
  Handle<playTrainManager> sender;
};

[[nodiscard]] constexpr double directionOf(Heading heading) { return heading == Heading::Right ? 0 : 180; }

}  // namespace pb
