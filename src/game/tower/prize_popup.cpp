/*
 * Presents prizes on turning rays and then offers an Ok. Creation calls the subclass's reveal,
 * which may grant something, and saves; two alarms then make the pop-up visible and have the
 * subclass add its button.
 */
#include "game/tower/prize_popup.h"

#include "art/fonts.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDepth = -360;
constexpr double kSpacing = 200;

}  // namespace

void PrizePopUp::create() {
  depth = kDepth;
  visible = false;
  playEffect(snd_lvUp);
  // Granted in the claim's own step, so that what the claim takes and what it gives are saved together.
  prizes = reveal();
  Saving(world());
  // The prizes appear after 2 steps and the Ok after 15, so the button cannot come before what it
  // confirms.
  showTimer.set(2);
  okTimer.set(15);
}

void PrizePopUp::show() { visible = true; }

void PrizePopUp::step() {
  popIn.advance();
  rays.advance();
}

void PrizePopUp::draw(Canvas& canvas) const {
  darken(canvas, {.black = veil, .vignette = 0.8});
  const bool alone = prizes.size() == 1;
  const double iconSize = (alone ? 190 : 128) * popIn.Size;
  // A lone prize sits in the middle; three stand at x 160, 360 and 560.
  const auto placeOf = [&](std::size_t index) {
    return alone ? Vec2{360, 500} : Vec2{160 + kSpacing * static_cast<double>(index), 400};
  };

  // A loop of its own puts the rays of every prize beneath all the icons.
  for (std::size_t i = 0; i < prizes.size(); ++i) rays.drawPair(canvas, placeOf(i), 2.6 * iconSize, 0.35);
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    drawIcon(canvas, prizes[i].icon, placeOf(i), iconSize);
    if (prizes[i].amount == 0) continue;
    draw_outline(canvas, placeOf(i) + Vec2{0.3, 0.45} * iconSize, std::to_string(prizes[i].amount),
                 {.font = font45});
  }
  drawTitle(canvas, {360, 212}, title, popIn.Size / RewardPopIn::kRestingSize);
}

}  // namespace pb
