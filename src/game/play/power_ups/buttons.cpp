/*
 * Runs the power-up buttons from the first tap to the spent stock. A tap on a stocked button sets
 * `aboutToRock` and moves the turn to that power-up's armed state, and a second tap puts both
 * back. `launchArmedPowerUp` creates the armed power-up at a pressed piece, and that object
 * reports back through `beginPowerUp`, `spendPowerUp` and `finishPowerUp`. The button stays armed
 * until the last of these, so `aboutToRock` covers the effect as well as the choice. `TutorialOn`
 * and `TutorialTears` carry a tutorial from pointing at the button to its use or refusal.
 */
#include "game/play/power_ups/buttons.h"

#include "art/fonts.h"
#include "art/play.h"
#include "art/ui.h"
#include "game/level/links.h"
#include "game/level/pieces/piece.h"
#include "game/level/turn/first_action.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/links.h"
#include "game/play/power_ups/golden_swarm.h"
#include "game/play/power_ups/strikes.h"
#include "game/state/analytics.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

// All that differs between the power-ups, so that the button's methods need no case for each.
struct PowerUpRow {
  SpriteId picture;
  TurnState armedState;
  // A pointer to member, so that each row can name its own flag. `endTutorial` applies it to the
  // controller.
  bool Progress::*tutorialIsDue;
  int raisedDepth;  ///< In front of its tutorial's dark.
  // `beginPowerUp` sends no such report if this is empty.
  std::string_view usedEvent;
  std::string_view usedInTutorialEvent;
  std::string_view unusedInTutorialEvent;
};

/// In the order of `kPowerUps`.
constexpr std::array<PowerUpRow, 3> kPowerUpRows{{
    {spr_strikeButton, TurnState::HammerTime1, &Progress::IAP_Tutorial1, -31, "Electric Strike Used",
     "Electric Strike (USED) on Tutorial", "Electric Strike Not Used on Tutorial"},
    {spr_frostfireButton, TurnState::HammerTime2, &Progress::IAP_Tutorial2, -305, "FrostFire Used",
     "Frostfire (USED) on Tutorial", "FrostFire Not Used on Tutorial"},
    {spr_butterfliesButton, TurnState::HammerTime3, &Progress::IAP_Tutorial3, -305, "",
     "Butterflies (USED) on Tutorial", "ButterFlies Not Used on Tutorial"},
}};

constexpr int kRestingDepth = -5;
constexpr int kTapGuard = 5;

// Counts from the first power-up, which gives 0, 1 and 2. The three must therefore be consecutive
// in `Reward`. The place also picks the button's column and the frame of its message.
int placeOf(Reward powerUp) { return static_cast<int>(powerUp) - static_cast<int>(kPowerUps.front()); }
const PowerUpRow& rowOf(Reward powerUp) { return kPowerUpRows[placeOf(powerUp)]; }

}  // namespace

void PowerUpButton::create() {
  const Controller& offsets = controller();
  // The offsets of the outer columns mirror each other: with `TestVar6` at 10 they stand at 240
  // and 480, both nearer the middle.
  const std::array columns{230 + offsets.TestVar6, 360 + offsets.TestVar8, 490 - offsets.TestVar6};
  x = columns[placeOf(powerUp)];
  y = 950 + offsets.TestVar7;
  depth = kRestingDepth;
  setUp({.picture = rowOf(powerUp).picture, .scale = 0.87});
}

void PowerUpButton::step() {
  rot += 0.4;
  // Worked out afresh in every step, because `disarmPowerUps` and `finishPowerUp` clear
  // `aboutToRock` from outside and leave the depth alone.
  depth = aboutToRock || TutorialOn ? rowOf(powerUp).raisedDepth : kRestingDepth;
}

bool PowerUpButton::accepts() const {
  const TurnMachine& turn = turnOf(world());
  // The armed states count too, or an armed button could not be tapped again to disarm it.
  const bool playersTurn = turn.isWaiting() || isHammerTime(turn.State);
  return TutorialOn || (playersTurn && turn.lickerisOff && !links::boardTutorialIsOpen(world()));
}

void PowerUpButton::activate() {
  const TurnMachine& turn = turnOf(world());
  // An empty stock is dealt with before any arming, so a button with nothing to spend can't be
  // armed by a tap.
  if (stockOf(controller(), powerUp) == 0) {
    if (!turn.isWaiting()) return;
    playEffect(snd_ArtButton);
    return links::offerPowerUp(world(), powerUp, position());
  }
  if (tapGuard.pending()) return;
  if (!aboutToRock && (turn.isWaiting() || TutorialOn)) {
    arm();
  } else if (aboutToRock && turn.State == rowOf(powerUp).armedState) {
    disarm();
  }
}

void PowerUpButton::toggle() {
  playEffect(snd_ArtButton);
  aboutToRock = !aboutToRock;
  tapGuard.set(kTapGuard);
}

void PowerUpButton::arm() {
  if (TutorialOn) endTutorial();
  // Must come before `toggle`, which flips the flag. This call clears it on every button, this one
  // included, so the other order would leave nothing armed.
  disarmPowerUps(world());
  toggle();
  // `disarmPowerUps` does not touch the turn, so the new state is set here.
  turnOf(world()).State = rowOf(powerUp).armedState;
  links::removeGoalsHint(world());
  sparkleTimer.set(5);
  dimTimer.set(1);
}

void PowerUpButton::disarm() {
  toggle();
  TurnMachine& turn = turnOf(world());
  // Reads the mark and clears it at once, so the refusal is reported a single time. Without a
  // tutorial the turn simply goes back to waiting.
  if (!std::exchange(TutorialTears, false)) {
    turn.State = TurnState::Wait;
    return;
  }
  scr_tazzoAnal(world(), rowOf(powerUp).unusedInTutorialEvent, "at lv:", controller().idd);
  // The tutorial held back the level's first turn end. Nothing may begin before that has run.
  turn.State = TurnState::Busy;
  turn.endTurnIn(10);
}

void PowerUpButton::endTutorial() {
  // Cleared before `Saving` is called below, so that the tutorial is no longer due by then.
  controller().*rowOf(powerUp).tutorialIsDue = false;
  TutorialOn = false;
  TutorialTears = true;
  links::removePowerUpTutorial(world());
  Saving(world());
}

// Sets its own timer again for as long as the button is armed. The first call after that returns
// early and so ends the chain, which `arm` starts anew.
void PowerUpButton::sparkle() {
  if (!aboutToRock) return;
  scatter(Layer::PlaySystemQ, fx().IAP_ActivateP, position(), 50);
  sparkleTimer.set(fxRandom().whole(10, 21));
}

void PowerUpButton::dimScene() {
  if (!aboutToRock) return;
  emit(Layer::SnameM1, fx().IAP_DarksP, kScreenCentre);
  dimTimer.set(59);
}

void PowerUpButton::draw(Canvas& canvas) const {
  if (aboutToRock) {
    canvas.sprite(spr_rays, position(), {.scale = 0.6, .angle = rot, .tint = kGold, .alpha = 0.5});
    const Vec2 message{360.0 + controller().TestVar3, 250.0 + controller().TestVar4};
    // The button stays armed until the swarm has ended, so without this check the message would
    // hang over the butterflies.
    if (!exists<goldenFlyManager>()) canvas.sprite(spr_iapMessaging, message, {.frame = placeOf(powerUp)});
  }
  Button::draw(canvas);
}

void PowerUpButton::drawFace(Canvas& canvas) const {
  const int stock = stockOf(controller(), powerUp);
  // With none in stock there is no badge at all, rather than a zero.
  if (stock == 0) return;
  canvas.sprite(spr_boosterNumber, {x + 62, y - 62}, {.scale = 0.5});
  const Vec2 nudge{static_cast<double>(controller().TestVar1), static_cast<double>(controller().TestVar2)};
  if (stock >= 100) {
    // Three digits would spill out of the badge from where two begin: centre them, a little smaller.
    draw_outline(canvas, Vec2{x + 62, y - 85} + nudge, std::to_string(stock),
                 {.font = font25, .align = Align::Centre, .valign = VAlign::Top, .maxWidth = 30});
    return;
  }
  // Two digits begin further left to stay in the middle of the badge: 7 starts at x + 53, and 42
  // at x + 48.
  draw_outline(canvas, Vec2{x + (stock < 10 ? 53 : 48), y - 85} + nudge, std::to_string(stock),
               {.font = font25, .align = Align::Left, .valign = VAlign::Top, .maxWidth = 34});
}

void createPowerUpButtons(World& world) {
  world.create<InGameIAP1>();
  world.create<InGameIAP2>();
  world.create<InGameIAP3>();
}

bool powerUpTutorialIsOn(World& world) {
  for (const PowerUpButton& button : world.all<PowerUpButton>()) {
    if (button.TutorialOn) return true;
  }
  return false;
}

void launchArmedPowerUp(blockPar& target) {
  const auto isArmed = [&](Reward powerUp) {
    // A button that is not there counts as not armed.
    const PowerUpButton* button = buttonOf(target.world(), powerUp);
    return button && button->aboutToRock;
  };
  const Vec2 at = target.position();
  if (isArmed(Reward::ElectricStrike)) target.instance_create<ElectricStrike>(at, target.cell);
  if (isArmed(Reward::FrostfireBolt)) target.instance_create<iceFireBall>(at, target.cell);
  // The swarm gets no cell, since it picks its own targets.
  if (isArmed(Reward::GoldenButterflies)) target.instance_create<goldenFlyManager>(at);
}

void beginPowerUp(World& world, Reward powerUp) {
  const PowerUpRow& row = rowOf(powerUp);
  const int level = controllerOf(world).idd;
  PowerUpButton* button = buttonOf(world, powerUp);
  // Clearing the mark on use keeps a later `disarm` from reporting the tutorial as refused.
  if (button && std::exchange(button->TutorialTears, false)) {
    scr_tazzoAnal(world, row.usedInTutorialEvent, "at lv:", level);
  }
  if (!row.usedEvent.empty()) scr_tazzoAnal(world, row.usedEvent, "at lv", level);
  scr_firstToutch(world, PlayerAction::PowerUp);
}

void spendPowerUp(World& world, Reward powerUp) {
  int& stock = stockOf(controllerOf(world), powerUp);
  // Stops at zero: 3 becomes 2, and 0 stays 0.
  stock = std::max(0, stock - 1);
}

void finishPowerUp(World& world, Reward powerUp) {
  if (PowerUpButton* button = buttonOf(world, powerUp)) button->aboutToRock = false;
}

}  // namespace pb
