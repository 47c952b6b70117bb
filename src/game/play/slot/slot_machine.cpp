/*
 * Runs the spin button, the bet beside it and the start of each spin. A press that is accepted and
 * affordable sets the reels going, takes the price and opens the winnings window; the reels leave
 * their faces in ReelResults, and tally() turns those into shots for a new playManager. The plus
 * and minus buttons change the shared BetLevel and have the machine read it again.
 */
#include "game/play/slot/slot_machine.h"

#include "art/fonts.h"
#include "art/play.h"
#include "game/level/turn/first_action.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/links.h"
#include "game/play/slot/volleys.h"
#include "game/play/slot/winnings.h"
#include "game/state/gold.h"
#include "game/state/links.h"
#include "game/state/refill_timer.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kFirstLevelWithBets = 3;
constexpr double kBetTextRoom = 178;

}  // namespace

void slotPlay::create() {
  depth = Depth::kLevelControls;
  setUp({.picture = spr_slotButton, .scale = 0.92});
  moveTo({takesBets() ? 570.0 : 360.0, 1210});
  for (int reel = 1; reel <= kReelCount; ++reel) instance_create<SlotReel>(position(), reel);
  if (takesBets()) {
    instance_create<minusSign>();
    instance_create<plusSign>();
  }
  takeBetLevel();
}

bool slotPlay::takesBets() const { return controller().lv_passed >= kFirstLevelWithBets; }

void slotPlay::takeBetLevel() {
  // BetLevel counts from 1, so level 1 reads entry 0. The price, the multiplier and the text are
  // taken together so that they agree.
  const Bet& bet = kBets[controller().BetLevel - 1];
  CurrentBet = {bet.gold};
  PayMultiplier = bet.multiplier;
  rewardText = withCommas(bet.gold);
}

// The window of the last spin must be gone too, so that two spins never have their winnings open
// at once.
bool slotPlay::accepts() const { return turnOf(world()).isWaiting() && !exists<miniWinningsScreen>(); }

void slotPlay::press() {
  Button::press();
  if (darkness) playEffect(snd_slotButton);
}

void slotPlay::activate() {
  // Something else may have taken the board while the finger was down.
  if (!accepts()) return;
  if (controller().Money.covers(CurrentBet)) {
    spin();
  } else {
    links::offerGoldForBet(world(), position());
  }
}

void slotPlay::spin() {
  turnOf(world()).State = TurnState::Play;
  for (SlotReel& reel : all<SlotReel>()) reel.spin();
  scr_firstToutch(world(), PlayerAction::Move);
  // Reel 5 stops after 6 + 3 * 5 = 21 steps and the tally comes after 24, so all five results are
  // in by then.
  tallyTimer.set(stopDelay(kReelCount + 1));
  if (takesBets()) scr_buttonPrice(world(), CurrentBet);
  find<GoldCounter>()->retest();
  links::refreshGoldOnScreen(world());
  // The window gets the multiplier of this moment, and a later change of bet does not reach it.
  instance_create<miniWinningsScreen>(position(), PayMultiplier);
}

void slotPlay::tally() {
  // The manager waits 4 steps before its first volley, which leaves time to fill in its shots
  // below.
  auto& manager = instance_create<playManager>(position());
  // Taking the results out also empties them, so the next spin starts with none.
  for (const std::optional<ReelFace>& result : std::exchange(ReelResults, {})) {
    // Added up, because several reels may show the same symbol: Fire with 10 and Fire with 3 make
    // 13 shots.
    if (result) manager.shotsOf(result->symbol) += result->count;
  }
}

void slotPlay::draw(Canvas& canvas) const {
  if (takesBets()) {
    canvas.sprite(spr_betWindow, {220, 1230});
    draw_outline_C(canvas, {219, 1206}, rewardText, kYellow,
                   {.font = font32, .valign = VAlign::Top, .maxWidth = kBetTextRoom});
    canvas.sprite(spr_betText, {220, 1190});
  }
  canvas.sprite(sprite, position(), {.frame = darkness ? 1 : 0, .scale = scale});
}

void BetButton::setUpAt(SpriteId picture, Vec2 place) {
  depth = Depth::kLevelControls;
  moveTo(place);
  setUp({.picture = picture, .actsOnPress = true, .pressed = {.scale = 1, .tint = kWhite}});
}

bool BetButton::accepts() const { return turnOf(world()).isWaiting(); }

void BetButton::changeBet(int levels) {
  // There is no range check here, so callers must make sure that the new level exists.
  controller().BetLevel += levels;
  if (auto* machine = find<slotPlay>()) machine->takeBetLevel();
}

void plusSign::create() { setUpAt(spr_betPlus, {390, 1228}); }

void plusSign::activate() {
  const std::optional<double> next = scr_CheckBetPrice(controller().BetLevel);
  // An empty price leaves the bet as it is, and so does one that the player's money does not
  // cover.
  if (next && controller().Money.covers({*next})) changeBet(1);
}

void minusSign::create() { setUpAt(spr_betMinus, {55, 1228}); }

void minusSign::activate() {
  // Level 1 is the lowest, since takeBetLevel() reads the entry before it in number.
  if (controller().BetLevel > 1) changeBet(-1);
}

}  // namespace pb
