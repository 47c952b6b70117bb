/*
 * Runs a repeatable quest card on the older economy's record of that quest. A press is accepted
 * only when the count has reached the target; activate then raises the target, pays the reward and
 * doubles it for next time. The count is not reset here, so it is the raised target that can make
 * the card incomplete again.
 */
#include "game/tower/quests/older/quest_card.h"

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/state/text.h"
#include "game/tower/feature_window.h"

namespace pb {

void questBox::create() {
  depth = Depth::kWindow;
  economy = olderEconomyOf(world());
  moveTo({360, 385 + 150.0 * (idd - 1)});
  setUp({.size = {580, 136}, .actsOnPress = true});
}

void questBox::raiseTarget() const {
  int& target = quest().QuestMax;
  if (idd == 1) {
    target *= quest().QuestRate;
    // Growth slows as the rate drops: a target of 100 at rate 4 becomes 400, then 800 at rate 2,
    // where the rate stays.
    if (quest().QuestRate >= 4) quest().QuestRate -= 2;
    return;
  }
  if (target < 7) target += 2;
  if (target == 7) target = 10;
  if (target >= 10) target += 5;
}

void questBox::activate() {
  raiseTarget();
  quest().AchievementThrown = true;
  // Paid before the doubling, so a reward of 100 adds 100 now and 200 at the next claim.
  economy->Dillions.add(quest().QuestReward);
  quest().QuestReward.multiply(2);
  Saving(world());
}

void questBox::drawFace(Canvas& canvas) const {
  const OlderEconomy::Quest& shown = quest();
  const Rect bar = Rect::around({x - 110, y + 26}, 290, 36);
  drawInset(canvas, bounds());
  canvas.text("Collect " + std::to_string(shown.QuestMax) + " Candies", {bar.centre().x, y - 32},
              {.font = font21, .colour = kInk, .maxWidth = 320});
  if (complete()) {
    canvas.sprite(spr_rewardAvailable, bar.centre());
  } else {
    drawMeter(canvas, bar, static_cast<double>(shown.QuestCount) / shown.QuestMax);
    draw_outline(canvas, bar.centre(), outOf(shown.QuestCount, shown.QuestMax), {.font = font18});
  }
  drawIcon(canvas, spr_iconGoldPile, {x + 180, y - 20}, 80);
  draw_outline(canvas, {x + 180, y + 38}, shown.QuestReward.leadingText(), {.font = font21, .maxWidth = 190});
}

}  // namespace pb
