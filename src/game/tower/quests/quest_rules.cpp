/*
 * Decides when a quest is complete and what follows a claim, working on the Progress it is handed.
 * The counted quest restarts from zero with a fresh goal; the other keeps its count through four
 * phases and then starts over.
 */
#include "game/tower/quests/quest_rules.h"

#include "game/state/rewards.h"
#include "runtime/random.h"

namespace pb {
namespace {

constexpr int kPhases = kPhaseTargets.size();

void beginNextGoal(Progress& player, Random& random) {
  player.Quest1Lv = 0;
  player.Quest1Reward = Reward::Cherries;
  player.Quest1RewardAmount = random.halfWeight(12, 20);
  player.AchievementThrown1 = true;
  player.QuestId = static_cast<QuestKind>(random.halfWeight(3));
  player.Quest1LvMax = player.QuestId == QuestKind::Candies ? 1000 : 50;
}

void beginNextPhase(Progress& player, Random& random) {
  // Claiming phase 4 makes it 5, which is past the last, so the cycle restarts at 1.
  if (++player.Quest2Phase > kPhases) {
    // Both counts go to zero, because QuestTracker::recheck copies LvsPassedInARow over Quest2Lv.
    player.Quest2Lv = player.LvsPassedInARow = 0;
    player.Quest2Phase = 1;
    player.Quest2End = Progress{}.Quest2End;
  }
  player.Quest2Reward =
      player.Quest2Phase == kPhases ? Reward::GoldBox : rewardFromZero(random.halfWeight(5));
  player.AchievementThrown2 = true;
}

}  // namespace

bool isComplete(const Progress& player, Quest quest) {
  if (quest == Quest::Counted) return player.Quest1Lv >= player.Quest1LvMax;
  // A phase outside 1 to 4 is clamped, so the index stays within the table.
  return player.Quest2Lv >= kPhaseTargets[std::clamp(player.Quest2Phase, 1, kPhases) - 1];
}

int nextPhaseTarget(const Progress& player) {
  for (const int target : kPhaseTargets) {
    if (player.Quest2Lv < target) return target;
  }
  return kPhaseTargets.back();
}

void beginNext(Progress& player, Quest quest, Random& random) {
  if (quest == Quest::Counted) return beginNextGoal(player, random);
  beginNextPhase(player, random);
}

}  // namespace pb
