/*
 * Plays out the blasts that rockets and bombs leave behind, apart from the boosters themselves. A
 * line blast waits, flashes, then clears cells at a growing distance from its origin; a bomb burns
 * a short fuse and hits its square at once. Each kind reports to the current quest when it is
 * created, before any cell is hit.
 */
#include "game/play/boosters/blasts.h"

#include "game/level/hits/wobble.h"
#include "game/level/links.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kCracklesAt = 3;  ///< Cells from the origin.

}  // namespace

void countBlastForQuest(World& world, QuestKind quest) {
  Controller& player = controllerOf(world);
  const bool asked = player.lv_passed >= Controller::QuestsLvGet && player.QuestId == quest;
  // A full quest returns before the recheck, so the count cannot pass its maximum here and links
  // hear only of real progress.
  if (!asked || player.Quest1Lv >= player.Quest1LvMax) return;
  ++player.Quest1Lv;
  links::recheckQuests(world);
}

void LineBlast::create() {
  depth = kBlastDepth;
  Color = drawCloudColour(world());
}

ParticleId LineBlast::flash() const {
  return rot == Axis::Row ? fx().OverGrowRocketHorP : fx().OverGrowRocketVerP;
}

void LineBlast::ignite() {
  const bool alongRow = rot == Axis::Row;
  emit(Layer::PlaySystemQ, flash(), position());
  emit(Layer::PlaySystemQ, alongRow ? fx().rocketStrikeLeftP : fx().rocketStrikeDownP, position());
  emit(Layer::PlaySystemQ, alongRow ? fx().rocketStrikeRightP : fx().rocketStrikeUpP, position());
  playEffect(snd_thunderStruck);
  DestroySpot = 0;
  sweepTimer.set(2);
  onIgnited();
}

void LineBlast::sweep() {
  sweepLine(world(), cell, rot, DestroySpot, Color);
  if (DestroySpot == kCracklesAt) playEffect(snd_miniCrack);
  // The distance runs to the last grid index wherever the origin lies, because a blast from column
  // 0 needs all of it to reach the far side. After onSwept the timer is not set again.
  if (++DestroySpot > kLastGridIndex) return onSwept();
  sweepTimer.set(1);
}

void ChocoRocket::create() {
  LineBlast::create();
  countBlastForQuest(world(), QuestKind::DetonateRocket);
  igniteIn(2);
}

void BombBlast::create() {
  depth = kBlastDepth;
  Color = drawCloudColour(world());
  emit(Layer::SnameM32, fx().*flash, position());
  scatter(Layer::PlaySystemQ, fx().tazzoBombHeartsFXP, position(), 150, 10);
  fuse.set(5);
}

void BombBlast::goOff() {
  playEffect(snd_Honey);
  playEffect(snd_Bomb);
  hitCells();
  destroy();
}

void HoneyBomb::create() {
  BombBlast::create();
  countBlastForQuest(world(), QuestKind::DetonateBomb);
}

void HoneyBomb::hitCells() {
  hitSquare(world(), cell, 1, HitChannel::Pop, Color);
  wobbleRing(world(), cell);
}

}  // namespace pb
