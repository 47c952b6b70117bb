/*
 * Shows what a spin wins, pays it and lets coins fly to the gold counter. count() follows the
 * growing sum and opens the window once it is large enough, and popIn() then takes the window
 * through its stages. payOut() begins the end: sendGold() fades the window and creates a
 * mainGoldTransfer, which makes the payment by itself, while the slotGold coins are only for the
 * eye.
 */
#include "game/play/slot/winnings.h"

#include "art/fonts.h"
#include "art/play.h"
#include "game/level/goals/level_gold.h"
#include "game/play/shots/cell_shot.h"
#include "game/play/slot/slot_machine.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double limitAmount = 1000;  ///< Smaller winnings are paid without the window.
constexpr double sizeInc = 0.07;
constexpr double mediumSize = 1.1;
constexpr double maxSize = 1.2;
constexpr double kAmountRoom = 236;
constexpr int kPulseEvery = 20;
constexpr int kCoins = 15;

constexpr Rect kCoinSpill{210, 880, 510, 1170};
constexpr Vec2 kGoldCounter{15, 50};

/// True once the size is at its goal.
bool resize(double& size, double goal, double by) {
  // The step is cut off at the goal, so the size meets it exactly and the comparison can be relied
  // on.
  size = goal > size ? std::min(goal, size + by) : std::max(goal, size - by);
  return size == goal;
}

}  // namespace

void miniWinningsScreen::create() {
  moveTo({360, 1000});
  depth = -45;
  alpha = 0;
  // Unseen in the first levels, but it still counts and pays.
  visible = controller().lv_passed > 1;
  countTimer.set(2);
}

void miniWinningsScreen::count() {
  if (currentAmount < realAmount) {
    // The shown amount speeds up as it runs: it adds 115 the first time and 132.25 the next, and
    // stops at the real one.
    amountSpeed *= 1.15;
    currentAmount = std::min(currentAmount + amountSpeed, realAmount);
  }
  if (!exists<slotPlay>()) return destroy();

  // Worked out anew each time, since MoneyVals can rise while the window is open.
  realAmount = MoneyVals * controller().GoldBarRewardMoney.mantissa * PayMultiplier;
  if (realAmount >= limitAmount && Phase == Stage::Hidden) Phase = Stage::Growing;
  countTimer.set(2);
}

void miniWinningsScreen::step() {
  if (!Fade) return popIn();
  Size -= 0.1;
  alpha -= 0.85;
  // A window that never opened has size 0 and goes at the first step; one at full size takes about
  // eleven.
  if (Size < 0) destroy();
}

void miniWinningsScreen::popIn() {
  switch (Phase) {
    case Stage::Growing:
      alpha = std::min(1.0, alpha + 0.1);
      // From 0 to 1.2 in moves of 0.07 takes 18 steps, the last one shortened.
      if (resize(Size, maxSize, sizeInc)) Phase = Stage::Settling;
      break;
    case Stage::Settling:
      if (resize(Size, 1, sizeInc)) Phase = Stage::Swelling;
      break;
    case Stage::Swelling:
      if (resize(Size, mediumSize, sizeInc)) Phase = Stage::Resting;
      break;
    case Stage::Resting:
      if (!resize(Size, 1, sizeInc)) break;
      Phase = Stage::Shown;
      if (visible) pulseTimer.set(kPulseEvery);
      break;
    case Stage::Hidden:
    case Stage::Shown:
      break;
  }
}

void miniWinningsScreen::pulse() {
  emit(Layer::SnameM20, fx().miniWinningsWindowP, position());
  pulseTimer.set(kPulseEvery);
}

void miniWinningsScreen::payOut() { payTimer.set(25); }

void miniWinningsScreen::sendGold() {
  Fade = true;
  // The whole real amount is sent, even if the shown one has not caught up. A separate actor
  // carries it because the window fades away before the 25 steps to its arrival are over.
  instance_create<mainGoldTransfer>(position(), realAmount);
  if (!visible) return;
  for (int coin = 0; coin < kCoins; ++coin) instance_create<slotGold>(position());
}

void miniWinningsScreen::draw(Canvas& canvas) const {
  canvas.sprite(spr_winningsWindow, position(), {.scale = Size, .alpha = alpha});
  if (Fade || Phase != Stage::Shown) return;
  draw_outline_C(canvas, {360, 983}, withCommas(currentAmount), kYellow,
                 {.font = font32, .maxWidth = kAmountRoom});
}

void mainGoldTransfer::create() { arrivalTimer.set(25); }

void mainGoldTransfer::arrive() {
  payLevelGold(world(), {realAmount});
  destroy();
}

void slotGold::create() {
  depth = -120;
  sprite = spr_slotCoin;
  scale = 0;
  moveTo(fxRandom().pointIn(kCoinSpill));
  direction = fxRandom().halfWeight(360);
  speed = 10;
  drag = fxRandom().real(0.175, 0.275);
  trailTimer.set(2);
}

void slotGold::leaveTrail() {
  emit(Layer::SnameM32, fx().GoldBlendP, position());
  trailTimer.set(2);
}

void slotGold::step() {
  swell();
  if (!homing) {
    speed -= drag;
    // From speed 10 this takes about 30 steps at the strongest drag and 46 at the weakest, so the
    // coins turn for the counter at different times.
    homing = speed < 2;
  }
  if (homing) home();
}

void slotGold::swell() {
  double size = scale.x;
  // The coin swells to 1.2 once, then shrinks to 0.7 and stays there, as grown is never reset.
  if (resize(size, grown ? 0.7 : 1.2, 0.1)) grown = true;
  scale = size;
}

void slotGold::home() {
  // The pull grows by 3 a step while the coin is below y 150, and eases by 5 a step above it.
  sped += y > 150 ? 3 : -5;
  closeIn(*this, kGoldCounter, sped);
  if (y >= 100) return;
  // Counts only above y 100, so the coin lingers near the counter for about six steps before it is
  // collected.
  countdown -= 0.2;
  if (countdown >= 0) return;
  playEffect(snd_goalCollect);
  destroy();
}

}  // namespace pb
