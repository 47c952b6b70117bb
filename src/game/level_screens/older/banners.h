#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// The hint that points at the goals. While it is at it, it makes the level easier by a colour, for good.
class tutorialGoalsShow final : public BoardActor {
 public:
  int clicksGot = 3;  ///< Moves until it may go.

 private:
  void create() override;
  void step() override;
  void check();

  Alarm checkTimer{*this, 0, &tutorialGoalsShow::check};
  bool Fading = false;
};

/// The banner that leaps up when a board with no pair left has been reshuffled.
class reshufflingMessage final : public Actor {
 private:
  enum class Leg { Rising, Overshooting, Dipping, Settling, Holding, Lifting, Falling };

  void create() override;
  void onDestroy() override;
  void step() override;

  void flash();
  void stamp();
  /// True once it is there.
  bool glideTo(double height, double pace, double reach = 0);

  Alarm flashTimer{*this, 0, &reshufflingMessage::flash};
  Alarm stampTimer{*this, 1, &reshufflingMessage::stamp};
  Alarm holdTimer{*this, 2, [this] { Phase = Leg::Lifting; }};
  Leg Phase = Leg::Rising;
  double sped1 = 50;
  // Nothing else shows these two, so it holds them only while it lasts.
  ParticleId ShuffleMainFormP = ParticleId::None;
  ParticleId ShuffleGPX = ParticleId::None;
};

/// The banner that reminds the player that this is their first attempt at the level.
class attemptReminderO final : public Actor {
 private:
  enum class Fade { Waiting, In, Out };

  void create() override;
  void step() override;

  Alarm appearTimer{*this, 0, [this] { fading = Fade::In; }};
  Alarm leaveTimer{*this, 1, [this] { fading = Fade::Out; }};
  Fade fading = Fade::Waiting;
};

/// Marks, unseen, where a tutorial's booster was tapped on a first attempt.
class attemptReminder final : public Actor {};

}  // namespace pb
