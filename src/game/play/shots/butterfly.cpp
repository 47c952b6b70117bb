/*
 * Flies butterflies up to their cells and lets them eat. The shared part starts below the screen,
 * climbs ever faster and then flutters on a looping path. `slotFly` goes on by itself from
 * `onAlighted`, while `goldenFly` hovers until its `eat` is called from outside. Both hit their
 * piece through `bite`.
 */
#include "game/play/shots/butterfly.h"

#include "art/fx.h"
#include "game/effects/pitch_ladders.h"
#include "game/level/hits/hit.h"
#include "sounds.h"

namespace pb {
namespace {

/// A small figure of eight.
const Path pth_goldenFly1({{0, 0}, {12, -10}, {18, 0}, {12, 10}, {-12, -10}, {-18, 0}, {-12, 10}},
                          {.closed = true, .smooth = true});

constexpr int kBitePriority = 3;
constexpr int kChewEvery = 7;

}  // namespace

void Butterfly::create() {
  CellShot::create();
  moveTo({random().real(50, 670), 1300});
  playEffect(snd_butterFlyEnter);
  if (auto* pitch = find<pitchPerfect>()) pitch->butterflyEntered();
  takeOffTimer.set(2);
}

void Butterfly::step() {
  if (!climbing) return;
  if (hasClimbedToTarget()) return alight();
  closeIn(*this, target(), ++sped);
}

void Butterfly::alight() {
  climbing = false;
  // Ends the climb's own motion, so that only the path moves it from here.
  speed = 0;
  moveTo(target());
  // Random pace and starting point keep neighbours from fluttering in unison.
  followPath(pth_goldenFly1, {.speed = fxRandom().real(0.5, 1.5), .loop = true, .from = fxRandom().real()});
  onAlighted();
}

bool Butterfly::bite() {
  stopPath();
  playEffect(snd_chocoClick, kBitePriority);
  if (auto* pitch = find<pitchPerfect>()) pitch->butterflyAte();
  emit(Layer::PlaySystemQ, fx().butterFlyRingP, position());
  emit(Layer::PlaySystemQ, fx().butterFlyRoseP, position(), 5);
  emit(Layer::PlaySystemQ, fx().starRewardP2, fxRandom().pointNear(position(), 20), 15);
  // Goes by the cell and not by the butterfly's position, so one that is still climbing hits the
  // same piece.
  return hitPiece(world(), cell, HitChannel::Butterfly);
}

void slotFly::create() {
  Butterfly::create();
  depth = -155;
  sprite = spr_fxButterfly;
  frame = fxRandom().halfWeight(5);
  scale = 1.25;
}

void slotFly::onAlighted() { eatTimer.set(5); }

void slotFly::eat() {
  if (bite()) {
    emit(Layer::PlaySystemQ, fx().FangFXP, position());
    playEffect(snd_cookieCrush);
  }
  chewTimer.set(kChewEvery);
}

void slotFly::chew() {
  playEffect(snd_cookieCrush);
  // With two chews and 7 steps before each, it is gone 14 steps after the bite.
  if (--chewsLeft == 0) return destroy();
  chewTimer.set(kChewEvery);
}

void goldenFly::create() {
  Butterfly::create();
  stampTimer.set(1);
  gleamTimer.set(1);
}

void goldenFly::stamp() {
  emit(Layer::PlaySystemQ, fx().goldenFlyP, position());
  stampTimer.set(2);
}

void goldenFly::gleam() {
  emit(Layer::PlaySystemQ, fx().goldenFlyBlendP, position());
  gleamTimer.set(fxRandom().whole(50, 150));
}

// The result of `bite` is not needed, since it leaves at once whether or not it found a piece.
void goldenFly::eat() {
  bite();
  destroy();
}

}  // namespace pb
