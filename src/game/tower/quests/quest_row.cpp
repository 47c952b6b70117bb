/*
 * Shows a quest's goal, progress and reward in a row and pays the reward through its Claim button.
 * QuestDetails stays hidden for two steps, then places itself, caches its texts and icon, and
 * creates the questClaim that it destroys along with itself. A claim changes the player's
 * progress, so the button afterwards refreshes the rows, the map's button and itself; without
 * that, the cached texts and icon would remain those of the finished quest.
 */
#include "game/tower/quests/quest_row.h"

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "game/tower/quests/quest_rewards.h"
#include "game/tower/quests/quests_window.h"

namespace pb {
namespace {

struct QuestPay {
  Reward reward;
  int amount;  ///< Counts only for cherries.
};

// Returned by value, so claim keeps the reward that was earned even after beginNext has put the
// next one in its place.
QuestPay payOf(const Progress& player, Quest quest) {
  if (quest == Quest::Counted) return {player.Quest1Reward, player.Quest1RewardAmount};
  return {player.Quest2Reward, player.Quest2RewardAmount};
}

// The detonate goals spell out 50, which has to agree with the target that beginNextGoal sets; the
// candy goal reads its target from the progress.
std::string countedGoal(const Progress& player) {
  switch (player.QuestId) {
    case QuestKind::DetonateRocket:
      return "Detonate 50  Rockets";
    case QuestKind::DetonateBomb:
      return "Detonate 50 Bombs";
    case QuestKind::DetonateCake:
      return "Detonate 50  Cakes";
    case QuestKind::Candies:
      break;
  }
  return "Collect " + std::to_string(player.Quest1LvMax) + " Candies";
}

}  // namespace

void questClaim::create() {
  setUp({.picture = spr_buttonGrey,
         .size = {172, 76},
         .label = "Claim",
         .font = font25,
         .hiddenFor = 2,
         .actsOnPress = true});
}

void questClaim::refresh() { sprite = isComplete(controller(), idd) ? spr_buttonGreen : spr_buttonGrey; }

void questClaim::activate() {
  if (isComplete(controller(), idd)) {
    claim();
    for (QuestDetails& row : all<QuestDetails>()) row.refresh();
    for (QuestButton& button : all<QuestButton>()) button.refresh();
    refresh();
  }
  Saving(world());
}

void questClaim::claim() {
  const auto [reward, amount] = payOf(controller(), idd);
  if (reward <= Reward::Cherries) grantReward(controller(), reward, reward == Reward::Cherries ? amount : 1);
  // The gold box pop-up grants its own contents in reveal, while questReward only shows a prize
  // and grants nothing.
  if (reward == Reward::GoldBox) {
    instance_create<goldBoxReward>();
  } else {
    instance_create<questReward>({}, reward, amount);
  }
  beginNext(controller(), idd, random());
}

void QuestDetails::create() {
  depth = Depth::kWindow - Depth::kControlsAhead;
  visible = false;
  showTimer.set(2);
}

void QuestDetails::show() {
  moveTo({360, idd == Quest::Counted ? 460.0 : 750.0});
  refresh();
  claimButton = instance_create<questClaim>(position() + Vec2{180, 85}, idd);
  claimButton->depth = depth - Depth::kControlsAhead;
  visible = true;
}

void QuestDetails::refresh() {
  rewardSpr = iconOf(payOf(controller(), idd).reward);
  if (idd == Quest::Counted) {
    text1 = countedGoal(controller());
    return;
  }
  // Depends on the count and not on the phase: 7 wins give 12, even if the phase that ends at 6 is
  // still unclaimed.
  secTextLimit = nextPhaseTarget(controller());
  text1 = "Pass " + std::to_string(secTextLimit) + " levels on your 1st";
  text2 = "try!";
}

void QuestDetails::draw(Canvas& canvas) const {
  drawInset(canvas, {x - 288, y - 146, x + 288, y + 132});
  const TextStyle goal{.font = font21, .colour = kInk, .maxWidth = 345};
  // refresh leaves text2 empty for the counted quest, so its one line sits 14 lower than the first
  // of two.
  canvas.text(text1, {x - 98, y - (text2.empty() ? 32 : 46)}, goal);
  canvas.text(text2, {x - 98, y - 14}, goal);
  drawProgress(canvas);
  drawReward(canvas);
}

void QuestDetails::drawProgress(Canvas& canvas) const {
  const Controller& game = controller();
  const bool counted = idd == Quest::Counted;
  const int count = counted ? game.Quest1Lv : game.Quest2Lv;
  const Rect bar{x - 268, y + 22, x - 268 + 339, y + 62};
  draw_outline_C(canvas, {x - 98, y - 100}, outOf(count, counted ? game.Quest1LvMax : secTextLimit), kGold,
                 {.font = font37});
  // The figures above run to the next phase's target, but the second quest's meter spans the whole
  // Quest2LvMax, so its phases share one bar.
  drawMeter(canvas, bar, static_cast<double>(count) / (counted ? game.Quest1LvMax : Controller::Quest2LvMax));
  if (counted) return;

  canvas.sprite(spr_questBarLines, {bar.left, bar.top});
  drawIcon(canvas, spr_iconGoldBox, {bar.right - 16, bar.centre().y - 2}, 66);
  canvas.text("Ends in: " + std::to_string(game.Quest2End) + " Lvs", {x - 98, y + 98},
              {.font = font18, .colour = rgb(0xb8204a)});
}

void QuestDetails::drawReward(Canvas& canvas) const {
  const Vec2 icon{x + 180, y - 28};
  canvas.text("Reward:", {icon.x, y - 104}, {.font = font21, .colour = kInk});
  canvas.sprite(spr_rewardSeat, icon);
  canvas.sprite(rewardSpr, icon, {.scale = 0.7});
  const auto [reward, amount] = payOf(controller(), idd);
  if (idd == Quest::Counted ? reward >= Reward::Cherries : reward == Reward::Cherries)
    draw_outline(canvas, icon + Vec2{50, 36}, std::to_string(amount), {.font = font28});
}

}  // namespace pb
