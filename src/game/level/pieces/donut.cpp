/*
 * Keeps a donut on the board whatever hits it, until no piece stands below it in its column. It
 * then leaves as a goal flier, and collectIfAtBottom() lowers both donutsLeft and totalDonuts.
 * Creation raises totalDonuts alone, so whoever places a donut that is owed must raise donutsLeft.
 */
#include "game/level/pieces/donut.h"

#include "art/pieces.h"
#include "art/ui.h"
#include "game/level/goals/goal_flier.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/turn/turn_machine.h"
#include "sounds.h"

namespace pb {

Donut::Donut() : blockPar(spr_Donut, PieceCode::Donut, PieceKind::Donut) {}

void Donut::create() {
  blockPar::create();
  ++turn().totalDonuts;
  frame = fxRandom().halfWeight(2);
  // A donut's stamp() is empty, so draw() has to show it in every draw mode, not just the one that
  // blockPar::create() makes visible.
  visible = true;
  if (links::donutTutorialIsOpen(world())) {
    bypassTutorial = true;
    depth = Depth::kOverTutorial;
  }
}

void Donut::leaveTutorial() {
  bypassTutorial = false;
  depth = baseDepth;
}

void Donut::hit(HitChannel channel) {
  if (channel == HitChannel::Rocket && turn().isWaiting()) turn().applyGravity();
}

bool Donut::collectIfAtBottom() {
  if (!alive()) return false;
  // Empty cells do not count: a donut with nothing but gaps beneath it is collected where it is.
  for (Cell below = cell.below(); below.inGrid(); below = below.below()) {
    if (level().pieceAt(below)) return false;
  }
  instance_create<goalCollect>(position(), sprite, frame);
  --turn().donutsLeft;
  --turn().totalDonuts;
  playEffect(snd_goalCollect);
  leaveBoard();
  return true;
}

void Donut::press() {
  if (!isHammerTime(turn().State)) return;
  emit(Layer::PlaySystemQ, fx().wrongBlockP, position());
  playEffect(snd_denyBlock);
}

void Donut::draw(Canvas& canvas) const {
  canvas.sprite(sprite, drawPosition(), {.frame = static_cast<int>(frame), .scale = 0.9});
  if (links::donutTutorialIsOpen(world()))
    canvas.sprite(spr_Arrow, {x, y + 180}, {.scale = 0.65, .angle = -90});
}

}  // namespace pb
