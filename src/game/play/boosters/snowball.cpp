#include "game/play/boosters/snowball.h"

#include "art/fx.h"
#include "game/effects/pitch_ladders.h"
#include "game/play/boosters/boosters.h"
#include "game/play/shots/cell_shot.h"
#include "sounds.h"

namespace pb {

snowBall::snowBall(blockPar* piece)
    : idd(piece),
      Target(piece ? piece->position() : Vec2{}),
      DoubleCakeExploding(piece && piece->DoubleCakeExploding) {}

void snowBall::create() {
  depth = -100;
  sprite = spr_fxSnowBall;
  visible = false;
  windUpTimer.set(2);
}

// When two cakes throw at the whole board, the snowballs are spread out in speed and in time.
void snowBall::windUp() {
  if (DoubleCakeExploding) {
    sped = random().real(30, 47);
    speeding = random().real(0.4, 1);
  }
  launchTimer.set(random().whole(5, DoubleCakeExploding ? 30 : 15));
}

void snowBall::step() {
  if (!flying) return;
  visible = true;
  emit(Layer::SnameM32, fx().snowBallTrashP, position());
  sped += speeding;
  closeIn(*this, Target, sped);
  if (y > Target.y - kArrivalReach) land();
}

void snowBall::land() {
  if (crush) {
    leaveBooster();
  } else if (idd) {
    idd->hit(HitChannel::Snowball);
  }
  destroy();
}

void snowBall::leaveBooster() {
  // The snowball may be a few pixels short, and a piece never moves sideways.
  BoardBooster& booster = createBoardBooster(world(), crush->kind, Target);
  booster.trueBooster = true;
  booster.chainLog = true;
  booster.DetonationID = crush->DetonationID;
  if (idd) idd->leaveBoard();
  booster.placeAt(crush->cell);

  playEffect(snd_snowHit);
  playEffect(snd_Cr1);
  if (auto* pitch = find<pitchPerfect>()) pitch->snowballHit();
}

}  // namespace pb
