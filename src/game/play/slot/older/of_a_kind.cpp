/*
 * Slides a banner up the screen, lets it dip and settle, holds it, then crouches and sends it off.
 * It is a state machine: step() moves towards the height of the current Phase and slideTo() tells
 * when to go on, while the alarms open the first stage and end the hold. Once it is outside the
 * room, it sets lickerisOff in the turn.
 */
#include "game/play/slot/older/of_a_kind.h"

#include "art/play.h"
#include "game/effects/screen_shake.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/slot/winnings.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kRestingHeight = 670;
constexpr double kSlideSpeed = 50;
constexpr int kCoinsPerReel = 5;

}  // namespace

void OfAKind::create() {
  depth = -105;
  moveTo({360, 1300});
  playEffect(snd_Wind);
  playEffect(snd_jackPot);
  showTimer.set(2);
}

void OfAKind::show() {
  sprite = spr_3OfAKind;
  Phase = Stage::Rising;
  for (int coin = 0; coin < Kind * kCoinsPerReel; ++coin) instance_create<slotGold>(position());
}

void OfAKind::step() {
  switch (Phase) {
    case Stage::Rising:
      if (slideTo(kRestingHeight)) burst();
      break;
    case Stage::Recoiling:
      if (slideTo(kRestingHeight + 30)) Phase = Stage::Returning;
      break;
    case Stage::Returning:
      if (!slideTo(kRestingHeight)) break;
      Phase = Stage::Holding;
      holdTimer.set(45);
      break;
    case Stage::Crouching:
      if (slideTo(720)) Phase = Stage::Leaving;
      break;
    case Stage::Leaving:
      direction = 90;
      speed = std::max(speed, kSlideSpeed) + 0.1;
      break;
    case Stage::Hidden:
    case Stage::Holding:
      break;
  }
}

bool OfAKind::slideTo(double height) {
  // The last move is cut to the distance left, so y lands on the height itself and the comparison
  // holds. From 1300 to 670 that is twelve moves of 50 and one of 30.
  y += std::clamp(height - y, -kSlideSpeed, kSlideSpeed);
  return y == height;
}

void OfAKind::burst() {
  Phase = Stage::Recoiling;
  shakeScreen(world(), 10);
  playEffect(snd_casinoLicker);
  scatter(Layer::PlaySystemQ, fx().fwExplosionP, position(), 150, 30);
  emit(Layer::PlaySystemQ, fx().lickerYellowScreenP, {0, 0});
}

void OfAKind::outsideRoom() {
  turn().lickerisOff = true;
  destroy();
}

}  // namespace pb
