/*
 * Runs one train across its row: it waits out of sight beyond one edge, then gathers speed and
 * strikes the pieces it collides with. Alarms set in create() pace it: the particle after 2 steps,
 * the motion after 10, and leave to be destroyed after 20. On its way out it frees its row in the
 * sender.
 */
#include "game/play/shots/train.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/pieces/piece.h"
#include "game/play/slot/shot_managers.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kRunUp = 400;  ///< How far outside the screen it starts.

}  // namespace

Train::Train(int boardRow, Heading heading, playTrainManager* sender)
    : row(boardRow), dir(heading), sender(sender) {}

void Train::create() {
  depth = -33;
  visible = false;
  mask = spr_blockMask.mask;
  moveTo({dir == Heading::Right ? -kRunUp : kScreenWidth + kRunUp, level().centreOf({0, row}).y});
  watchCollisionsWith<blockPar>();
  playEffect(snd_trainHorn);
  appearTimer.set(2);
  startTimer.set(10);
  leaveTimer.set(20);
}

void Train::appear() {
  direction = directionOf(dir);
  if (dir == Heading::Right) {
    emit(Layer::SnameM52, fx().realTrainRightP, position());
    leftSmokeTimer.set(1);
  } else {
    emit(Layer::SnameM52, fx().realTrainLeftP, position());
    rightSmokeTimer.set(1);
    leftSmokeTimer.set(3);
  }
}

void Train::puff(ParticleId smoke, Alarm& again) {
  emit(Layer::SnameM20, smoke, {x, y + fxRandom().real(-50, 50)});
  again.set(fxRandom().whole(3, 8));
}

void Train::pullAway() {
  playEffect(snd_trainMoving);
  speed = 40;
}

void Train::step() {
  if (speed > 0) speed += 0.25;
}

void Train::collision(Instance& piece) { static_cast<blockPar&>(piece).touchedByTrain(); }

void Train::outsideRoom() {
  // The train begins outside the screen, so being outside counts as an exit only once leaveTimer
  // has fired.
  if (!mayLeave) return;
  // The manager hands back right after its last shot, so it may be gone before this train is.
  if (sender) sender->trainRow[row] = false;
  destroy();
}

}  // namespace pb
