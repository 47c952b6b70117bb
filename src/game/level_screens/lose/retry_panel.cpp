/*
 * Offers a fresh start or the way to the map after a level was given up. LevelRetry drops in, then
 * adds the booster toggles and its exits. Both buttons check takesPresses through
 * panelTakesPresses, and both leave through leaveFor, which uses up canPress so that a single fade
 * starts.
 */
#include "game/level_screens/lose/retry_panel.h"

#include "art/fonts.h"
#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level/turn/turn_machine.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/offers/level_videos.h"
#include "game/state/ads.h"
#include "game/state/analytics.h"
#include "game/state/fade.h"
#include "sounds.h"

namespace pb {
namespace {

// The middle of the inset that holds the toggles: the panel rests at 543 and the inset lies 87
// below that.
constexpr double kToggleRow = 630;
constexpr double kButtonRow = 805;

// False as well when there is no panel, so a button that outlives it does nothing.
bool panelTakesPresses(World& world) {
  const auto* panel = world.find<LevelRetry>();
  return panel && panel->takesPresses();
}

}  // namespace

void LevelRetry::create() {
  moveTo({360, -200});
  depth = Depth::kPanel;
  TurnMachine& turn = turnOf(world());
  turn.State = TurnState::RetryPanel;
  // Marks the level as given up as soon as the panel appears, before the player picks an exit.
  turn.MegaState = LevelOutcome::GaveUp;
  PrePlayAdShow = canOfferVideo(world());
  playEffect(snd_ComeIn);
}

void LevelRetry::step() {
  if (drop.Elavate(y, 543)) addControls();
}

void LevelRetry::addControls() {
  addControl<X_ButtonRetry>({585, 255}).action = [this] { leaveFor(Room::Level_Choose); };
  addControl<IAP1>({});
  addControl<IAP2>({});
  addControl<IAP3>({});
  addControl<retryButton>({PrePlayAdShow ? 200.0 : 360.0, kButtonRow});
  if (PrePlayAdShow) addControl<retryPlayAd>({});
}

bool LevelRetry::takesPresses() const { return canPress && !togglesAreCovered(world()); }

void LevelRetry::leaveFor(RoomId room) {
  // The exchange lets the first call through and turns later ones away, so two quick presses
  // cannot start two fades.
  if (std::exchange(canPress, false)) instance_create<Transicion>({}, room);
}

void LevelRetry::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.3, .vignette = 0.45});
  drawPanel(canvas, {x - 330, y - 300, x + 330, y + 370});
  canvas.sprite(spr_sadHeart, {x, y - 305}, {.scale = 0.85});
  drawInset(canvas, Rect::around({x, y + 87}, 560, 180));
  // The title and the prompt wait for the landing; the prompt's height is fixed to the toggle row
  // and would not follow the fall.
  if (!drop.landed()) return;
  drawTitle(canvas, {x, y - 150}, "Level   " + std::to_string(controller().idd));
  canvas.text("Select Boosters:", {x, kToggleRow - 126}, {.font = font28, .colour = kInk});
}

void retryButton::create() {
  setUp({.picture = spr_buttonGreen, .size = {250, 104}, .label = "Retry", .hiddenFor = 2});
}

bool retryButton::accepts() const { return panelTakesPresses(world()); }

void retryButton::activate() {
  constexpr std::array kEvents{"Retry with Rocket", "Retry with Bomb", "Retry with Disco"};
  // Each index returned picks its event name, so kEvents must keep the order of the toggles: 0 is
  // the rocket, 1 the bomb, 2 the disco.
  for (const std::size_t booster : activateTickedBoosters(world())) {
    scr_tazzoAnal(world(), kEvents[booster], "at lv", controller().idd);
  }
  scr_tazzoAnal(world(), "Retry Level", "at lv", controller().idd);
  playEffect(snd_ArtButton);
  // The panel is used without a null check, which relies on accepts having found it.
  find<LevelRetry>()->leaveFor(Room::Play);
  Saving(world());
}

void X_ButtonRetry::create() {
  CloseButton::create();
  style.pressed.tint = kRed;
}

bool X_ButtonRetry::accepts() const { return panelTakesPresses(world()); }

}  // namespace pb
