/*
 * Opens the how-to-play picture over a level and holds play while it is up. infoButton acts when
 * the turn machine is waiting; infoTem then sets the state to Info and gives it back as Wait once
 * it is gone.
 */
#include "game/level_screens/menu/how_to_play.h"

#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "sounds.h"

namespace pb {

void infoButton::create() {
  moveTo({50, 1120});
  depth = Depth::kLevelControls - 1;
  setUp({.picture = spr_infoButton, .scale = 0.65, .actsOnPress = true});
}

bool infoButton::accepts() const { return turnOf(world()).isWaiting(); }

void infoButton::activate() { instance_create<infoTem>(); }

void infoTem::create() {
  moveTo({360, 554});
  depth = Depth::kWindow;
  closeButtonAt = Vec2{x + 300, y - 424};
  turnOf(world()).State = TurnState::Info;
  // An armed power-up is dropped, so it is not still armed when the pop-up closes.
  disarmPowerUps(world());
  playEffect(snd_ComeIn2);
}

void infoTem::onOpened() { addClosingButton<infoTemButton>({x, y + 295}); }

// Without this the turn would stay in Info and the board would not wait for a move again.
void infoTem::onGone() { turnOf(world()).State = TurnState::Wait; }

void infoTem::drawPicture(Canvas& canvas) const { drawPanel(canvas, {x - 330, y - 450, x + 330, y + 315}); }

void infoTem::drawContent(Canvas& canvas) const {
  drawTitle(canvas, {x, y - 434}, "How to Play", 0.92);
  canvas.sprite(spr_infoTemTutorial, {x, y - 70});
}

void infoTemButton::create() {
  setUp({.picture = spr_buttonGreen, .size = {220, 96}, .label = "Ok", .actsOnPress = true});
}

}  // namespace pb
