/*
 * Shows the level pop-up and starts the level from it. Creation marks the screen busy, which holds
 * back the map controls that ask whether it waits; closing hands it back. The buttons and toggles
 * are added once the panel has opened, along with any tutorial that is due. Play then turns the
 * ticks into flags, reports them, begins the fade to the level and saves.
 */
#include "game/map/level_popup/level_popup.h"

#include "art/fonts.h"
#include "art/map.h"
#include "art/ui.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/tutorials/pre_level_tutorials.h"
#include "game/play/streak/streak_gauge.h"
#include "game/state/analytics.h"
#include "game/state/fade.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Rect kPanel{36, 196, 684, 810};
/// Over the top bar, but under the particle layer in which the toggles flash.
constexpr int kDepth = -45;
constexpr int kBoosterTutorialLevel = 7;
constexpr int kTowerTeaserLevel = 2;

}  // namespace

void playTem::create() {
  depth = kDepth;
  moveTo(kPanel.centre());
  setScreenState(world(), ScreenState::Busy);
  playEffect(snd_ComeIn2);
}

void playTem::onOpened() {
  Controller& game = controller();
  // The streak panel comes with the feature, but its tutorial only while `StreakTutLvGet` is set.
  // The flag is cleared and saved at once, so that it does not show again.
  if (game.lv_passed >= Controller::StreakLvGet) {
    addControl<StreakTem>({});
    if (game.StreakTutLvGet) {
      instance_create<StreakTutorial>();
      game.StreakTutLvGet = false;
      Saving(world());
    }
  }

  addClosingButton<X_ButtonPlay>({kPanel.right - 28, kPanel.top + 28});
  addControl<IAP1>({});
  addControl<IAP2>({});
  addControl<IAP3>({});
  addControl<actualPlay>({x, 690});

  // Goes by the chosen level, not by progress, and only as long as the flag is unset. The toggles
  // are already in place by now.
  if (!game.boosterTutorialShown && game.idd >= kBoosterTutorialLevel) giveFirstBoosters(world());
}

void playTem::onClosing() {
  // If the shop is open, the screen has to stay busy for it.
  if (!exists<GoldShop>()) setScreenState(world(), ScreenState::Wait);
}

void playTem::drawPicture(Canvas& canvas) const {
  drawPanel(canvas, kPanel);
  drawInset(canvas, {80, 404, 640, 580});
  canvas.sprite(spr_ribbon, {x, kPanel.top + 16}, {.scale = 0.9});
}

void playTem::drawContent(Canvas& canvas) const {
  const Controller& game = controller();
  drawTitle(canvas, {x, kPanel.top + 16}, "Level   " + std::to_string(game.idd), 0.9);
  const std::optional<int> attempts = attemptsWhileFirstTry(game);
  if (attempts) canvas.sprite(spr_firstTryRibbon, {x, 302}, {.frame = *attempts});
  // Moves down from 340 to 372 when the first-try ribbon needs the space above.
  canvas.text("Select Boosters:", {x, attempts ? 372.0 : 340.0}, {.font = font32, .colour = kInk});
  if (game.lv_passed == kTowerTeaserLevel) canvas.sprite(spr_towerTeaser, {x, kPanel.bottom + 100});
}

bool X_ButtonPlay::accepts() const { return !togglesAreCovered(world()) && !exists<X_ButtonPop>(); }

void actualPlay::create() {
  setUp({.picture = spr_levelButton, .scale = 0.82, .label = "Play", .font = font45});
  // Takes over the hard-level look of the button on the map; without that button the frame stays
  // as it was.
  if (const tazzoPlay* levelButton = find<tazzoPlay>()) frame = levelButton->frame;
}

// Once the fade exists, a second press can neither start the level nor report it again.
bool actualPlay::accepts() const { return !togglesAreCovered(world()) && !exists<Transicion>(); }

void actualPlay::activate() {
  // Indexed by the places that `activateTickedBoosters` returns, so it has to follow the order of
  // `kPreLevelBoosters`.
  constexpr std::array kEvents{"BOOSTER USE:Rocket", "BOOSTER USE:Bomb", "BOOSTER USE:RainbowCake"};
  for (const std::size_t booster : activateTickedBoosters(world())) {
    scr_tazzoAnal(world(), kEvents[booster], "at LV: ", controller().lv_passed);
  }
  scr_tazzoAnal(world(), "Level Started", "Lv Start:", controller().idd);
  playEffect(snd_ArtButton);
  instance_create<Transicion>({}, Room::Play);
  Saving(world());
}

// Grants every pre-level booster and starts the tutorial for them. The save comes last, after both
// the gift and the flag that keeps `onOpened` from giving it twice.
void giveFirstBoosters(World& world) {
  Controller& game = controllerOf(world);
  for (const Reward booster : kPreLevelBoosters) grantReward(game, booster);
  world.create<boosterTutorial>();
  game.boosterTutorialShown = true;
  Saving(world);
}

}  // namespace pb
