/*
 * Fires the shots of one kind until the play manager allows no more. Butterflies go in a single
 * pass; the other kinds make one try per alarm, and nextTry() decides after each whether to wait
 * again. Both ways end in handBack(), where dispatch() chooses what follows.
 */
#include "game/play/slot/shot_managers.h"

#include "game/play/shots/butterfly.h"
#include "game/play/shots/fireball.h"
#include "game/play/shots/firework.h"
#include "game/play/shots/lightning.h"
#include "game/play/shots/train.h"
#include "sounds.h"

namespace pb {
namespace {

template <class Shot>
void tryToFire(playManager& spin, ReelSymbol kind) {
  if (const std::optional<Cell> cell = spin.tryAim(kind)) spin.instance_create<Shot>({}, *cell);
}

}  // namespace

void ShotManager::handBack() {
  destroy();
  if (auto* spin = find<playManager>()) spin->dispatch();
}

void playFlyManager::create() { passTimer.set(2); }

void playFlyManager::pass() {
  if (auto* spin = find<playManager>()) {
    // The number of tries is copied first, because each shot fired lowers ButterFlies. Of 20
    // butterflies a volley of 15 can fire 15 at most, and the rest stay counted for a later one.
    for (int tries = spin->ButterFlies; tries > 0; --tries) tryToFire<slotFly>(*spin, kind);
  }
  finishTimer.set(20);
}

void playFlyManager::finish() {
  playEffect(snd_RoomEcho);
  handBack();
}

void PacedShotManager::create() { tryTimer.set(5); }

void PacedShotManager::nextTry() {
  auto* spin = find<playManager>();
  const auto canFire = [&] { return spin && spin->canFire(kind); };
  if (canFire()) tryShot(*spin);
  // Asked again because the try may have used the last shot or target. Without a play manager the
  // answer is no, and this manager ends.
  if (canFire()) {
    tryTimer.set(pace());
  } else {
    handBack();
  }
}

void playThunderManager::create() {
  PacedShotManager::create();
  emit(Layer::PlaySystemQ, fx().electricScreenP, kScreenCentre);
}

void playThunderManager::tryShot(playManager& spin) { tryToFire<playElectricStrike>(spin, kind); }

void playFireManager::tryShot(playManager& spin) { tryToFire<playFireBall>(spin, kind); }

void playFireWorkManager::tryShot(playManager& spin) { tryToFire<playFirework>(spin, kind); }

void playTrainManager::tryShot(playManager& spin) {
  // A train is gone before the next but one sets out, so there is always a clear row.
  int row = 0;
  do {
    row = random().halfWeight(kLastBoardIndex);
  } while (trainRow[row]);

  // Stays set until the train itself clears it in outsideRoom().
  trainRow[row] = true;
  instance_create<Train>({}, row, random().choose({Heading::Right, Heading::Left}), this);
  // Trains take a row instead of calling tryAim(), which counts the other shots, so this one is
  // counted here.
  spin.countShot(kind);
}

}  // namespace pb
