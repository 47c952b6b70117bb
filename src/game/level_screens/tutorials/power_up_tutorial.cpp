/*
 * Puts the turn into its power-up tutorial state, darkens the screen below the top bar, flags the
 * button of the power-up to teach and points an arrow at it.
 */
#include "game/level_screens/tutorials/power_up_tutorial.h"

#include "art/level_screens.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "game/state/rewards.h"
#include "game/ui/chrome.h"

namespace pb {

void IAPTutorials::create() {
  depth = -30;  // Over the pieces, and under the button once that has lifted itself.
  turnOf(world()).State = TurnState::IAPTutorial;
  const std::optional<Reward> idd = powerUpToTeach(controller());
  if (!idd) return;
  // The button may not exist, so the flag is set only if one is found.
  if (PowerUpButton* button = buttonOf(world(), *idd)) button->TutorialOn = true;
  instance_create<IAPTutorialArrow>({}, *idd);
}

void IAPTutorials::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.65, .vignette = 0.45, .spotlight = kTopBarArea});
}

void IAPTutorialArrow::create() {
  depth = Depth::kNotice;
  sprite = spr_IAPActivateTutorial;
  // Frames count from the first power-up, which gets 0, so the sprite's frames must follow the
  // order of the Reward values.
  frame = static_cast<int>(idd) - static_cast<int>(kPowerUps.front());
  visible = false;
  showTimer.set(2);
}

void IAPTutorialArrow::show() {
  // The button's position is read only now, after the delay, and the arrow sits 150 above it.
  if (const PowerUpButton* button = buttonOf(world(), idd)) moveTo(button->position() + Vec2{0, -150});
  visible = true;
}

}  // namespace pb
