/*
 * Pays a win's experience and piggy bank diamonds on creation, then draws the prizes inside the
 * result box. The gold text follows two steps later, read from the gold counter, and from
 * firstTryLv on the mini sale comes with it. Nothing is drawn on a repeat win, nor until the share
 * button exists.
 */
#include "game/level_screens/win/rewards_panel.h"

#include "art/fonts.h"
#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/win/result_box.h"
#include "game/level_screens/win/result_buttons.h"
#include "game/level_screens/win/result_star.h"
#include "game/map/shop/mini_sale.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

constexpr int kPiggyBankShare = 3;
constexpr double kTop = 280;

}  // namespace

void tazzoRewards::create() {
  Controller& game = controller();
  moveTo(ResultStar::kTarget);
  depth = Depth::kResultBox - 1;
  blackBox_Spr = game.lv_passed < Controller::firstTryLv ? spr_plate : spr_panelPlum;

  game.XpParticlesHolding = random().whole(7, 9);
  game.Xp += game.XpParticlesHolding;
  if (game.lv_passed > Controller::PiggyBankLvGet) fillPiggyBank();
  Saving(world());
  goldTimer.set(2);
}

void tazzoRewards::fillPiggyBank() const {
  Controller& game = controller();
  const int room = Controller::PiggyBankDiamondsLimit - game.PiggyBankDiamonds;
  // The clamp keeps the bank within its limit: with room for 2, only 2 go in, and a bank at or
  // over the limit gets none.
  game.PiggyBankDiamonds += std::clamp(room, 0, kPiggyBankShare);
  // Room for 3 or less means that the bank is now full. The notice becomes due only from None, so
  // a later stage isn't set back.
  if (room <= kPiggyBankShare && game.PiggyBankPopUp == FullBankNotice::None) {
    game.PiggyBankPopUp = FullBankNotice::Due;
  }
}

void tazzoRewards::readGold() {
  const auto* counter = find<goldCollectDraw>();
  const MoneyAmount finalGoldGive = counter ? counter->GoldShow : MoneyAmount{};
  if (controller().idd >= Controller::firstTryLv) instance_create<miniSaleTem>();
  rewardText = "+" + finalGoldGive.text();
  scr_infiniteLevelsSave(world());
}

void tazzoRewards::draw(Canvas& canvas) const {
  if (!firstTimePassedThisLevel || !exists<FacebookShare>()) return;
  const Controller& game = controller();
  // The first levels have no stars and no sale, so their gold takes the whole box.
  const bool hasStars = game.idd >= Controller::firstTryLv;
  const double bottom = hasStars ? 765 : 1000;
  canvas.nineSlice(blackBox_Spr, blackBox_Spr->bounds.width() / 2 - 8, {70, kTop, 650, bottom});

  if (hasStars) {
    // game is const here, so the entry is looked up with find(), which adds nothing. A level
    // without an entry counts as having no failures and shows three stars.
    const auto attempts = game.lvPassingAttempts.find(game.idd);
    drawStars(canvas, attempts == game.lvPassingAttempts.end() ? 0 : attempts->second);
    drawPrizes(canvas);
  } else {
    canvas.sprite(spr_rays, {x, 590}, {.scale = 1.05, .tint = kGold, .alpha = 0.8});
    canvas.sprite(spr_goldHeap, {x, 590});
  }
  drawGold(canvas, hasStars ? 685 : 890);
  canvas.sprite(spr_rewardsTitle, {x, kTop + 4});
}

void tazzoRewards::drawStars(Canvas& canvas, int failedAttempts) const {
  const int stars = starsForAttempts(failedAttempts);
  // Two stars stand level at full size. With three, the outer pair is smaller and 16 lower, and is
  // drawn first so that the centre star lies over it.
  if (stars > 1) {
    const Vec2 offset = stars == 2 ? Vec2{76, 0} : Vec2{140, 16};
    const double size = stars == 2 ? 1 : 0.82;
    canvas.sprite(spr_resultStar, {x - offset.x, y + offset.y}, {.scale = size, .angle = 10});
    canvas.sprite(spr_resultStar, {x + offset.x, y + offset.y}, {.scale = size, .angle = -10});
  }
  if (stars != 2) canvas.sprite(spr_resultStar, position());
  // A single star gets no ribbon or medal, so the frame below is 0 for three stars or 1 for two.
  if (stars == 1) return;
  canvas.sprite(spr_resultTryRibbon, {x, y + 100}, {.frame = 3 - stars});
  canvas.sprite(spr_tryMedal, {112, kTop + 36}, {.frame = 3 - stars, .angle = 12});
}

void tazzoRewards::drawPrizes(Canvas& canvas) const {
  const auto* box = find<Level_Result_Box>();
  // The last star is still in flight when the panel appears, so a three-star win goes from x2 to
  // x3 as it lands.
  const std::string times = "x" + std::to_string(box ? box->multiplier() : 1);
  Vec2 at{160, 592};
  for (const Sprite* icon : {&spr_star, &spr_iconCherry, &spr_iconChip}) {
    drawIcon(canvas, *icon, at, 80);
    draw_outline(canvas, at + Vec2{44, 4}, times, {.font = font32, .align = Align::Left});
    at.x += 170;
  }
}

void tazzoRewards::drawGold(Canvas& canvas, double row) const {
  constexpr double kIcon = 88;
  const TextStyle style{.font = font45, .align = Align::Left, .maxWidth = 420};
  // Centres icon and text as one: a text 112 wide makes 200 in all, so left is 260 and the text
  // starts at 348.
  const double left = x - (kIcon + measureText(rewardText, style).x) / 2;
  drawIcon(canvas, spr_iconGoldPile, {left + kIcon / 2 - 6, row - 4}, kIcon);
  draw_outline_C(canvas, {left + kIcon, row}, rewardText, kGold, style);
}

}  // namespace pb
