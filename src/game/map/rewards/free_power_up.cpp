/*
 * Presents one power-up with the texts that a table holds for it, and marks its tutorial as due.
 * The constructor's power-up is the key to everything shown, and the mark is set by a short timer
 * after creation, without waiting for the button.
 */
#include "game/map/rewards/free_power_up.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Rect kPanel{70, 134, 650, 680};

struct Gift {
  Reward powerUp;
  // Points to the flag in Progress to raise, which lets a single line of code serve all three
  // tutorials.
  bool Progress::*tutorialDue;
  std::string_view firstLine;
  std::string_view secondLine;
};

constexpr Gift kGifts[] = {
    {Reward::ElectricStrike, &Progress::IAP_Tutorial1, "Removes 9 candies", " from the board"},
    {Reward::FrostfireBolt, &Progress::IAP_Tutorial2, "Removes 25 candies", " from the board"},
    {Reward::GoldenButterflies, &Progress::IAP_Tutorial3, "Unleases a swarm", " of butterflies"},
};

// The power-up must be one of those in the table, because the result of the search is dereferenced
// unchecked.
const Gift& giftOf(Reward powerUp) { return *std::ranges::find(kGifts, powerUp, &Gift::powerUp); }

}  // namespace

void freeBoosters::create() {
  MapPopUp::create();
  moveTo(kPanel.centre());
  dark = {.black = 0.65, .vignette = 0.35};
  playEffect(snd_ComeIn);
  tutorialTimer.set(2);
}

void freeBoosters::step() {
  rays.advance();
  MapPopUp::step();
}

// The member pointer is fetched first and then applied to the controller: for FrostfireBolt this
// sets IAP_Tutorial2.
void freeBoosters::markTutorialDue() { controller().*giftOf(idd).tutorialDue = true; }

void freeBoosters::onOpened() { addClosingButton<freeBoosterButton>({360, 665}); }

void freeBoosters::drawPicture(Canvas& canvas) const { drawPanel(canvas, kPanel); }

void freeBoosters::drawContent(Canvas& canvas) const {
  const Vec2 icon{x, 316};
  rays.draw(canvas, icon, 330, rgb(0xffb814));
  drawTitle(canvas, {x, kPanel.top + 16}, "Booster Unlocked!");
  canvas.sprite(iconOf(idd), icon, {.scale = 1.25});
  draw_outlineC2(canvas, {x, 456}, nameOf(idd), kInk, kInk, {.font = font37, .maxWidth = 480});
  canvas.text(giftOf(idd).firstLine, {x, 524}, {.font = font28, .colour = kInk});
  canvas.text(giftOf(idd).secondLine, {x, 566}, {.font = font28, .colour = kInk});
}

void freeBoosterButton::create() { setUp({.picture = spr_buttonGreen, .size = {240, 96}, .label = "Claim"}); }

}  // namespace pb
