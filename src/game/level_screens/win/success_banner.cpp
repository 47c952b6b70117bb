/*
 * Carries a win from the banner to the result box and records it on the way. successTem drops in,
 * waits, clears the controls and fades, then creates winningMessage. That one raises the level
 * count, streaks and countdowns and saves them in its create(), clears the board after 2 steps and
 * creates the result box after 15. The box works out its prizes from the raised lv_passed, so the
 * win must be recorded first.
 */
#include "game/level_screens/win/success_banner.h"

#include "art/level_screens.h"
#include "game/effects/art_holder.h"
#include "game/level/board/tile.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/pieces/piece.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/menu/how_to_play.h"
#include "game/level_screens/menu/level_menu.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/level_screens/older/board_tutorial.h"
#include "game/level_screens/win/fireworks.h"
#include "game/level_screens/win/result_box.h"
#include "game/map/offers/booster_video.h"
#include "game/play/boosters/cake_blast.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/power_ups/golden_swarm.h"
#include "game/play/shots/butterfly.h"
#include "game/play/slot/reel.h"
#include "game/play/slot/slot_machine.h"
#include "game/play/slot/winnings.h"
#include "game/state/analytics.h"
#include "sounds.h"

namespace pb {
namespace {

/// From this `lv_passed` on, wins make the generated levels harder.
constexpr int kFirstStreakLevel = 5;

struct Milestone {
  int level;
  // Points to the saved flag that remembers that this notification went out.
  bool Progress::*sent;
  std::string_view notification;
};

constexpr std::array<Milestone, 2> kMilestones{
    {{5, &Progress::Passed_Lv5, "pass_five"}, {10, &Progress::Passed_Lv10, "pass_ten"}}};

/// The banner's frames praise a first and a second attempt; the third is plain.
int bannerFrame(Controller& game) {
  const int attempt = game.lvPassingAttempts[game.idd];
  return game.lv_passed >= Controller::firstTryLv && (attempt == 1 || attempt == 2) ? attempt - 1 : 2;
}

}  // namespace

void successTem::create() {
  playEffect(snd_Wind);
  moveTo({0, -100});
  depth = Depth::kPanel;
  sprite = spr_successBanner;
  frame = bannerFrame(controller());
  disarmPowerUps(world());
  destroyAll<goldenFlyManager, goldenFly>();
  destroyAll<newTutorials>();
  if (auto* dialog = find<EndGameAsk>()) dialog->close();
}

void successTem::step() {
  if (drop.Elavate(y, 500)) {
    playEffect(snd_lvComplete);
    fadeTimer.set(60);
  }
  if (Fade) alpha -= 0.1;
  // From an alpha of 1 this takes 11 steps. The limit lies between the last two values, 0 and
  // -0.1, so rounding can't change the count.
  if (alpha > -0.05) return;
  instance_create<winningMessage>(position());
  destroy();
}

void successTem::startFading() {
  Fade = true;
  // Needs a live ArtNIV, as the result is used without a null check.
  find<ArtNIV>()->releaseLedStrip();
  destroyAll<Menu, inGameBoosterAdButton, PowerUpButton, infoButton, BetButton, slotPlay, SlotReel>();
}

void winningMessage::create() {
  depth = Depth::kPanel;
  if (auto* combo = find<comboCounter>()) combo->finish();
  destroyAll<normalCakePresent>();
  turn().State = TurnState::Won;
  clearTimer.set(2);
  resultTimer.set(15);
  sparkleTimer.set(fxRandom().real(5, 10));
  recordWin();
}

void winningMessage::recordWin() const {
  Controller& game = controller();
  if (game.lv_passed >= kFirstStreakLevel) ++game.levelWinningStreak;
  game.LevelTypeUse = false;
  find<ArtNIV>()->releaseLevelFrame();
  destroyAll<miniWinningsScreen, pinkSquareReelFX>();
  scr_tazzoAnal(world(), "Level Won", "Lv Won:", game.idd);
  playEffect(snd_lvComplete);
  instance_create<fwShooter>();
  // Only a win on the newest level moves the player on; winning an older one again skips the
  // unlock, the milestones and the starter pack's countdown.
  if (game.lv_passed == game.idd) unlockNextLevel();
  game.winHold = true;
  game.TowerArrow = true;
  Saving(world());
}

void winningMessage::unlockNextLevel() const {
  Controller& game = controller();
  scr_infiniteLevelsSave(world());
  // Sent before the count goes up, so it carries the level just won.
  scr_googleLevelPass(world(), game.lv_passed);
  ++game.lv_passed;
  ++game.TenChestPoints;
  for (const Milestone& milestone : kMilestones) {
    // The first test cuts the second short, so the flag is set only once the level is reached.
    // Going from 4 to 5 sends pass_five, and the set flag then stops a repeat. A player already
    // past 5 with the flag unset gets it at the next unlock.
    if (game.lv_passed < milestone.level || std::exchange(game.*milestone.sent, true)) continue;
    world().services().reporting.nativeHook(milestone.notification);
  }
  countStarterPackDown();
  if (game.lv_passed >= Controller::StreakLvGet) ++game.CurrentStreak;
}

void winningMessage::countStarterPackDown() const {
  Controller& game = controller();
  // With 1 level remaining the count drops to 0 and the pack is over; with 2 it runs on. In other
  // stages the count isn't touched.
  if (game.StarterPackOn != StarterPackStage::Running || --game.StarterPackRemainingLevels > 0) return;
  game.StarterPackOn = StarterPackStage::Over;
  scr_tazzoAnal(world(), "Starter Pack Got Dismissed", "Dismissed at lv:", game.lv_passed);
}

void winningMessage::clearBoard() { destroyAll<cardSlotArt, blockPar>(); }

void winningMessage::sparkle() {
  constexpr Rect kSky{30, 200, 690, 1000};
  scatter(Layer::PlaySystemQ, fx().introStarP, kSky);
  scatter(Layer::PlaySystemQ, fx().introStarP2, kSky);
  sparkleTimer.set(fxRandom().real(5, 10));
}

void winningMessage::giveWay() {
  instance_create<Level_Result_Box>();
  destroy();
}

void winningMessage::draw(Canvas& canvas) const { darken(canvas, {.black = 0.5, .vignette = 0.7}); }

}  // namespace pb
