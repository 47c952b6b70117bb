/*
 * Plays the older praise from separate short-lived actors: a flash with sound, a dark layer, coins
 * shot upwards and coins thrown sideways. Each runs on its own alarms or steps, and the flash
 * reports its end to the turn.
 */
#include "game/level_screens/praise/older/praise_extras.h"

#include "art/fx.h"
#include "game/level/turn/turn_machine.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {

void LickerOLD::create() {
  moveTo({360, 670});
  emit(Layer::PlaySystemQ, fx().lickerYellowScreenP, {});
  playEffect(snd_casinoLicker);
  glowTimer.set(2);
  endTimer.set(30);
}

// MSG is read here and not in create, so a value set just after creation still counts.
void LickerOLD::glow() {
  emit(Layer::PlaySystemQ, MSG == 2 ? fx().megaWinBodyP : fx().bigWinBodyP, position());
}

void LickerOLD::end() {
  // Tells the turn that the praise is over, and so has to come before this actor goes.
  turn().lickerisOff = true;
  destroy();
}

void lickerDark::create() {
  depth = Depth::kShots;
  alpha = 0;
}

void lickerDark::step() {
  if (fading) {
    alpha -= 0.95;
    if (alpha < 0) destroy();
  } else if (alpha < 0.5) {
    alpha += 0.85;
  }
}

void lickerDark::draw(Canvas& canvas) const {
  darken(canvas, {.black = alpha, .vignette = alpha * 0.45, .spotlight = kTopBarArea});
}

void lickerGold::create() {
  moveTo({fxRandom().real(50, 670), kScreenHeight});
  depth = Depth::kFliers;
  sprite = spr_fxCoin;
  direction = 90;
  speed = fxRandom().real(40, 50);
  drag = fxRandom().real(0.8, 1.4);
  changeTimer.set(fxRandom().real(10, 40));
}

// Stops at 0, as a negative speed would send the coin back down.
void lickerGold::step() { speed = std::max(0.0, speed - drag); }

void lickerGold::becomeFlier() {
  instance_create<GoldCollect>(position());
  destroy();
}

void lickerGoldThrow::create() {
  // The base set-up comes first, so that hiding the coin has the last word.
  DivingCoin::create();
  visible = false;
  showTimer.set(2);
  stopTimer.set(37);
}

void lickerGoldThrow::show() {
  visible = true;
  direction = 180;
  speed = 20;
}

}  // namespace pb
