/*
 * Moves one card of the chest up into its place, and turns the cards over once one is picked.
 * create fixes the prize, so the pick only shows what was already there. release asks the chest,
 * and on a yes the picked card's three alarms drive the rest for the whole table: its own turn,
 * then that of all the cards, then the buttons.
 */
#include "game/tower/chest/gift_card.h"

#include <array>

#include "art/fonts.h"
#include "art/tower.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDepth = -105;
constexpr int kColumns = 3;
constexpr double Recoil = 25;
constexpr int kShines = 20;
constexpr double kShineReach = 150;

}  // namespace

void giftCard::create() {
  depth = kDepth;
  sprite = spr_giftCard;
  touchable = true;
  visible = false;
  // Card 5 gives column (5 - 1) % 3 = 1, so x = 360, and being past the third it rests in the
  // lower row at 740.
  moveTo({145 + 215.0 * ((idd - 1) % kColumns), 1300});
  TargetY = idd <= kColumns ? 460 : 740;
  prize.boosterHiding = rewardFromOne(random().whole(1, 6));
  // Drawn for boosters too, where units() ignores it and counts 1.
  prize.boosterHidingAmount =
      prize.boosterHiding == Reward::Diamonds ? random().whole(1, 2) : random().halfWeight(20, 30);
  playEffect(snd_Wind);
  showTimer.set(2);
}

void giftCard::step() {
  glow.advance();
  // A hidden card waits at its start, so that its whole rise is seen.
  if (!visible) return;
  if (Phase == Stage::Rising) {
    y -= 90;
    // Steps of 90 overshoot: from 1300 towards 460 the card gets to 400, then falls back through
    // 445 to 460.
    if (y < TargetY - Recoil) Phase = Stage::Recoiling;
  } else if (Phase == Stage::Recoiling) {
    y = std::min(TargetY, y + 45);
    // The exact comparison holds because std::min yields TargetY itself once the card would pass
    // it.
    if (y == TargetY) Phase = Stage::AtRest;
  }
}

void giftCard::release() {
  actualTenChest* chest = find<actualTenChest>();
  // The chest has the say: a refused card stays face down and starts no alarm.
  if (!chest || !chest->pick(prize)) return;
  picked = true;
  flash();
  playEffect(snd_cardTurn);

  // The ends of the draw come half as often, so the left and the bottom get half the shines of the others.
  const Rect square = Rect::around(position(), 2 * kShineReach, 2 * kShineReach);
  // Each Rect is flat, so the shines start on the outline of the 300 by 300 square.
  const std::array<Rect, 4> sides{Rect{square.left, square.top, square.left, square.bottom},
                                  {square.right, square.top, square.right, square.bottom},
                                  {square.left, square.top, square.right, square.top},
                                  {square.left, square.bottom, square.right, square.bottom}};
  for (int shine = 0; shine < kShines; ++shine) {
    scatter(Layer::PlaySystemQ, fx().ballShineP, sides[fxRandom().halfWeight(3)]);
  }
  // All three count from the pick, so their order rests on these numbers: the buttons come 40
  // after the last cards turn.
  turnTimer.set(50);
  turnAllTimer.set(110);
  buttonsTimer.set(150);
}

void giftCard::shine() {
  scatter(Layer::PlaySystemQ, fx().miniShinesP, Rect::around(position(), 300, 340), 15);
}

void giftCard::flash() {
  playEffect(snd_colorBlower);
  emit(Layer::PlaySystemQ, fx().cardGhostP, position());
  emit(Layer::PlaySystemQ, fx().cardGhostP2, position());
  shine();
}

void giftCard::turnOver() {
  Uncovered = true;
  shine();
}

void giftCard::turnAllOver() {
  // The picked card is among them; already uncovered, it only flashes again.
  for (giftCard& card : all<giftCard>()) {
    card.Uncovered = true;
    card.flash();
  }
}

void giftCard::offerButtons() {
  if (actualTenChest* chest = find<actualTenChest>()) chest->addButtons();
}

void giftCard::draw(Canvas& canvas) const {
  if (picked) canvas.sprite(spr_pickedCardGlow, position());
  const Colour shade = Uncovered && !picked ? rgb(0x9a90b0) : Colour{};
  canvas.sprite(sprite, position(), {.frame = Uncovered ? 1 : 0, .tint = shade});
  if (!Uncovered) return;

  glow.draw(canvas, position(), 190);
  drawIcon(canvas, iconOf(prize.boosterHiding), position(), 140);
  if (prize.isCurrency())
    draw_outline(canvas, {x, y + 84}, "x" + std::to_string(prize.units()), {.font = font28});
}

}  // namespace pb
