/*
 * Runs the charm window, where six candies are collected one after another to fill a necklace.
 * Opening it compares the candies collected with the current limit and shows either a meter or a
 * claim button in the same place. A claim moves the Controller's fields on to the next colour,
 * creates the reward and saves. ColorShow is the window's own count of lit candies, while
 * CharmColor is the lasting one.
 */
#include "game/tower/charm/charm.h"

#include "art/fonts.h"
#include "art/pieces.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/map/layout.h"
#include "game/state/text.h"
#include "game/tower/charm/charm_reward.h"

namespace pb {
namespace {

struct Slot {
  SpriteId candy;
  Vec2 place;
};

constexpr int kColours = 6;
// The index is the colour number that CharmColor counts through, so the order is also the order of
// collecting. The fx().shines() list is read with the same index.
const Slot kNecklace[kColours] = {
    {spr_redBlock, {243, 541}},  {spr_greenBlock, {149, 707}}, {spr_yellowBlock, {242, 865}},
    {spr_blueBlock, {465, 866}}, {spr_pinkBlock, {564, 707}},  {spr_orangeBlock, {464, 549}},
};

constexpr int kTargetStep = 100;
constexpr double kCandyScale = 1.2;
constexpr Vec2 kStagePlace{360, 425};

}  // namespace

void candyCharmButton::create() { setUpAt(MapLayout::kCharmButton, spr_candyCharmButton); }

void candyCharmButton::activate() { instance_create<CandyCharmTem>(position()); }

void CandyCharmTem::create() {
  present({360, 557}, {40, 206, 680, 976}, MapLayout::kCharmButton + Vec2{520, -565});
  ColorShow = controller().CharmColor;
  shineTimer.set(2);
}

void CandyCharmTem::onOpened() {
  if (controller().CandyCharmCandiesCollected < controller().CandyCharmLimit) return;
  RewardReady = true;
  // Lights the finished candy before it is claimed. With CharmColor 2, slots 0 and 1 were lit and
  // now slot 2 is as well; claim then raises CharmColor to 3, so the two agree again. Closing
  // without a claim loses nothing, as the Controller is still unchanged.
  ++ColorShow;
  addControl<charmRewardButton>(kStagePlace).action = [this] { claim(); };
}

void CandyCharmTem::claim() {
  Controller& game = controller();
  // Brings the meter back in place of the button, now at zero and with the raised limit.
  RewardReady = false;
  game.CandyCharmCandiesCollected = 0;
  game.CandyCharmLimit += kTargetStep;
  destroyAll<charmRewardButton>();
  instance_create<candyCharmReward>();

  // After the sixth claim CharmColor would be 6, past the last slot, so the charm starts over, is
  // switched off and loses its map button.
  if (++game.CharmColor >= kColours) {
    game.CharmColor = 0;
    game.CandyCharmOn = false;
    game.CandyCharmLimit = kTargetStep;
    destroyAll<candyCharmButton>();
    close();
  }
  // Comes last, so the save holds the new colour, count and limit together.
  Saving(world());
}

bool CandyCharmTem::answersCloseButton() const { return !exists<candyCharmReward>(); }

void CandyCharmTem::onGone() {
  // After the last claim the chest outlasts the window, and hands the map back itself.
  if (!exists<candyCharmReward>()) FeatureWindow::onGone();
}

// The shines go into the one layer that lies in front of the window.
void CandyCharmTem::shine() {
  for (int colour = 0; colour < std::min(ColorShow, kColours); ++colour) {
    // Each lit candy draws for itself, so one tick may scatter shines on several or on none.
    if (fxRandom().whole(1, 4) == 1)
      scatter(Layer::PlaySystemQ, fx().shines()[colour], kNecklace[colour].place, 30);
  }
  // A fresh random delay keeps the shines from falling into a rhythm.
  shineTimer.set(fxRandom().real(15, 60));
}

void CandyCharmTem::drawContent(Canvas& canvas) const {
  drawHeading(canvas, spr_charmTitle);
  canvas.text("Collect each candy in levels\nto add it to your charm!", {360, 326},
              {.font = font21, .colour = kInk});
  if (!RewardReady) drawStage(canvas);

  canvas.sprite(spr_charmNecklace, {});
  for (int colour = 0; colour < kColours; ++colour) {
    const Look look = colour < ColorShow ? Look{.scale = kCandyScale} : Look{.tint = kBlack, .alpha = 0.4};
    canvas.sprite(kNecklace[colour].candy, kNecklace[colour].place, look);
  }
}

void CandyCharmTem::drawStage(Canvas& canvas) const {
  const int Lv1 = controller().CandyCharmCandiesCollected;
  const int Lv1Max = controller().CandyCharmLimit;
  const Rect bar = Rect::around(kStagePlace, 316, 56);
  // The cast matters: 30 of 100 gives 0.3, where whole-number division would give 0 until the
  // limit is reached.
  drawMeter(canvas, bar, static_cast<double>(Lv1) / Lv1Max);
  draw_outline(canvas, kStagePlace, outOf(Lv1, Lv1Max), {.font = font28});
  // Shows the candy being collected, the first unlit slot. After the last claim ColorShow is 6,
  // and the remainder brings it back to slot 0 while the window closes.
  canvas.sprite(kNecklace[ColorShow % kColours].candy, {bar.left - 36, kStagePlace.y},
                {.scale = kCandyScale});
  canvas.sprite(spr_treasureChest, {bar.right + 40, kStagePlace.y - 4}, {.scale = 0.75});
}

void charmRewardButton::create() {
  depth = -210;
  setUp({.picture = spr_buttonGreen, .scale = 0.9, .size = {300, 110}, .label = "Claim"});
}

// Refuses presses while a reward is on show, so one can't be claimed on top of another.
bool charmRewardButton::accepts() const { return !exists<candyCharmReward>(); }

}  // namespace pb
