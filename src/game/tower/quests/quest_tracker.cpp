/*
 * Announces completed quests with one banner at a time. recheck starts a banner only while
 * canLoadAQuest is set, and clears it along with that quest's own flag, so the same completion is
 * not announced twice. When a banner has faded, it sets canLoadAQuest and calls recheck, which
 * brings up the second quest's banner if both are complete.
 */
#include "game/tower/quests/quest_tracker.h"

#include "art/tower.h"
#include "game/tower/quests/quest_rules.h"

namespace pb {

void QuestTracker::recheck() {
  Controller& game = controller();
  game.Quest2Lv = game.LvsPassedInARow;
  const auto announce = [&](Quest quest, bool& stillToShow) {
    if (!isComplete(game, quest) || !stillToShow || !canLoadAQuest) return;
    stillToShow = canLoadAQuest = false;
    instance_create<questComplete>();
  };
  announce(Quest::Counted, game.AchievementThrown1);
  announce(Quest::FirstTry, game.AchievementThrown2);
  Saving(world());
}

void questComplete::create() {
  depth = Depth::kNotice;
  moveTo({360, 155});
}

void questComplete::step() {
  if (!Fade) {
    // The fade starts 190 steps after the banner has finished opening.
    if (pop.temPop() == Pop::Event::Opened) fadeTimer.set(QuestTracker::QuestFadeTimer - 10);
    return;
  }
  pop.Alpha -= 0.01;
  if (pop.Alpha >= 0) return;
  destroy();
  if (QuestTracker* tracker = find<QuestTracker>()) {
    tracker->canLoadAQuest = true;
    tracker->recheck();
  }
}

void questComplete::draw(Canvas& canvas) const {
  canvas.sprite(spr_questComplete, position(), {.scale = 0.95 * pop.Size, .alpha = pop.Alpha});
}

void recheckQuests(World& world) {
  if (QuestTracker* tracker = world.find<QuestTracker>()) tracker->recheck();
}

}  // namespace pb
