#pragma once

#include "game/effects/actor.h"
#include "game/ui/motions.h"

namespace pb {

/// Watches both quests, in a level and on the map, and announces each completion once.
class QuestTracker final : public Actor {
 public:
  static constexpr int QuestFadeTimer = 200;

  /// Tests both quests, starts a banner if one is due, and saves.
  void recheck();

  bool canLoadAQuest = true;  ///< No banner is showing.

 private:
  void roomStart() override { canLoadAQuest = true; }
};

/// The banner that says that a quest is complete.
class questComplete final : public Actor {
 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  Alarm fadeTimer{*this, 0, [this] { Fade = true; }};
  Pop pop;
  bool Fade = false;
};

/// Has the room's tracker test the quests again, if it has one.
void recheckQuests(World& world);

}  // namespace pb
