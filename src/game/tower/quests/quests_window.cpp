/*
 * Opens the quests window from the map and fills it with its rows. QuestButton caches whether the
 * counted quest is complete, and questClaim calls refresh after a claim so that the badge follows.
 */
#include "game/tower/quests/quests_window.h"

#include "art/tower.h"
#include "game/map/layout.h"
#include "game/tower/quests/quest_row.h"

namespace pb {
namespace {

constexpr int kTeaserFrom = 7;

}  // namespace

void QuestButton::create() {
  setUpAt(MapLayout::kQuestButton, spr_questButton, 0.75);
  refresh();
}

void QuestButton::refresh() { rewardIsAvailable = isComplete(controller(), Quest::Counted); }

void QuestButton::activate() { instance_create<QuestTem>(); }

void QuestButton::drawFace(Canvas& canvas) const {
  const Vec2 below{x, y + 77};
  if (locked()) {
    // A faint black copy over the button dims it while it is locked.
    canvas.sprite(sprite, position(), {.scale = scale, .tint = kBlack, .alpha = 0.35});
    if (controller().lv_passed >= kTeaserFrom) canvas.sprite(spr_unlockQuestTut1, below);
  }
  if (rewardIsAvailable) canvas.sprite(spr_rewardAvailable, below);
}

void QuestTem::create() { present({360, 537}, {30, 196, 690, 926}, {605, 222}); }

void QuestTem::onOpened() {
  // The rows place themselves in QuestDetails::show, so no position is given here.
  for (const Quest quest : {Quest::Counted, Quest::FirstTry}) addControl<QuestDetails>({}, quest);
}

void QuestTem::drawContent(Canvas& canvas) const { drawHeading(canvas, spr_QuestTitle); }

}  // namespace pb
