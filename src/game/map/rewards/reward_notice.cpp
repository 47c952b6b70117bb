/*
 * Floats a gain upwards, slowing as it goes, then fades it out and destroys it. It starts hidden
 * for two ticks, which gives its creator time to fill in the amount after creation.
 */
#include "game/map/rewards/reward_notice.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"

namespace pb {

void rewardMention::create() {
  depth = -50;
  visible = false;
  showTimer.set(2);
  fadeTimer.set(190);
}

void rewardMention::show() {
  moveTo({360, 575});
  visible = true;
}

void rewardMention::step() {
  y -= rise;
  // The rise slows from 2.8 to about 0.2 in 87 steps and then holds, so the notice keeps drifting.
  if (rise > 0.2) rise -= 0.03;
  // From full opacity the fade takes 15 steps.
  if (fading) alpha -= 0.0675;
  if (alpha < 0.00000001) destroy();
}

void rewardMention::draw(Canvas& canvas) const {
  if (Gold > 0) {
    draw_outline_C(canvas, position(), "+" + withCommas(Gold), kYellow, {.font = font45, .maxWidth = 240});
    drawIcon(canvas, spr_iconCoin, {x - 170, y}, 84, alpha);
  }
  if (!Booster) return;
  const bool isCurrency = Booster == Reward::Cherries || Booster == Reward::Diamonds;
  drawIcon(canvas, iconOf(*Booster), {x - 64, y}, isCurrency ? 130 : 100, alpha);
  draw_outline(canvas, {x + 8, y}, "+" + std::to_string(Amount), {.font = font45, .align = Align::Left});
}

}  // namespace pb
