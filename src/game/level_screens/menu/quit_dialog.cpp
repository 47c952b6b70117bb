/*
 * Asks before a level is given up, from the menu or from the lose panel. The dialog holds the turn
 * in GameAsk, and handsBoardBack decides whether its end returns the turn to Wait. Playing on from
 * the menu does so; giving up, or closing over the lose panel, does not.
 */
#include "game/level_screens/menu/quit_dialog.h"

#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/state/analytics.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kAnswerSize{340, 108};

}  // namespace

void EndGameAsk::create() {
  moveTo({360, 600});
  depth = Depth::kDialog;
  pop.Alpha = 1;
  turnOf(world()).State = TurnState::GameAsk;
  playEffect(snd_ComeIn2);
}

void EndGameAsk::onOpened() {
  addClosingButton<yesButton>({x, y + 60});
  addControl<noButton>({x, y + 182}).action = [this] { giveUp(); };
}

void EndGameAsk::giveUp() {
  // A press on "Give Up" while the dialog is already closing is dropped, or a retry panel would
  // come up after "Play On".
  if (isClosing()) return;
  // The streak is lost only when lv_passed has reached StreakLvGet.
  if (controller().lv_passed >= Controller::StreakLvGet) controller().CurrentStreak = 0;
  if (auto* losePanel = find<Level_Result_BoxLose>()) losePanel->close();
  // LevelRetry sets the turn to RetryPanel; without this, onGone could later overwrite that with
  // Wait.
  handsBoardBack = false;
  close();
  instance_create<LevelRetry>();
}

void EndGameAsk::onClosing() {
  // Under the lose panel only a continue brings the board back.
  if (exists<Level_Result_BoxLose>()) handsBoardBack = false;
}

void EndGameAsk::onGone() {
  if (handsBoardBack) turnOf(world()).State = TurnState::Wait;
}

void EndGameAsk::drawPicture(Canvas& canvas) const {
  drawPanel(canvas, Rect::around(position(), 520, 580));
  canvas.sprite(spr_sadHeart, {x, y - 108});
}

void EndGameAsk::drawContent(Canvas& canvas) const { drawTitle(canvas, {x, y - 270}, "Are you sure?"); }

void yesButton::create() { setUp({.picture = spr_buttonGreen, .size = kAnswerSize, .label = "Play On"}); }

void yesButton::activate() {
  playEffect(snd_ArtButton);
  Button::activate();
}

void noButton::create() { setUp({.picture = spr_buttonRed, .size = kAnswerSize, .label = "Give Up"}); }

void noButton::activate() {
  // The sound and the report come first, since the base call leads on to giveUp.
  playEffect(snd_ArtButton);
  scr_tazzoAnal(world(), "Game Ask:Gave up", "at lv", controller().idd);
  Button::activate();
}

}  // namespace pb
