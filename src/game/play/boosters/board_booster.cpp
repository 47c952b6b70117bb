/*
 * Carries a booster from its entrance to its blast or its merger with a neighbour. Its look is
 * stamped as particles by a timer that sets itself again. A tap tries a combination first and
 * explodes alone only if there is none, while a chain reaction comes in through fire.
 */
#include "game/play/boosters/board_booster.h"

#include "game/effects/emitters/booster_birth.h"
#include "game/effects/pitch_ladders.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/turn/first_action.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/links.h"
#include "sounds.h"

namespace pb {
namespace {

/// Until then the flash of its entrance stands in for it.
constexpr int kFirstStamp = 19;

boosterCreation::Kind sparksOf(BoosterKind kind) {
  using enum boosterCreation::Kind;
  return kind == BoosterKind::Rocket ? Rocket : kind == BoosterKind::Bomb ? Bomb : Cake;
}

}  // namespace

void BoardBooster::create() {
  boosterParent::create();
  playEffect(snd_boosterCreate);
  // More boosters on the board raise the sound: a count of 6 gives a pitch of 1.2.
  setPitch(world(), snd_boosterCreate, 1 + all<boosterParent>().count() / 30.0);
  if (auto* pitch = find<pitchPerfect>()) pitch->boosterBorn();
  emit(Layer::PlaySystemQ, fx().boosterEnterLightP, position());
  emit(Layer::PlaySystemQ, fx().ScatterSymbolP, {x, y + 50});
  stampTimer.set(kFirstStamp);
}

void BoardBooster::makeEntrance(ParticleId flash, int sparks, int butterflies) {
  for (int spark = 0; spark < sparks; ++spark)
    instance_create<boosterCreation>(position(), sparksOf(boosterID));
  emit(Layer::SnameM32, fx().ButterFly1, position(), butterflies);
  emit(Layer::SnameM32, flash, position());
}

void BoardBooster::stamp() {
  const Stamps look = stamps();
  if (isArmed()) {
    emit(Layer::SnameM6, look.armed, drawPosition());
  } else {
    emit(bypassTutorial ? Layer::SnameM32 : Layer::SnameM20, look.resting, drawPosition());
    // Caged counts from 1 and the stages from 0, so a last layer of 1 shows stage 0.
    if (Caged > 0) emit(Layer::SnameM32, fx().cageStages()[Caged - 1], drawPosition());
  }
  stampTimer.set(look.every);
}

void BoardBooster::wearGloveOnLevel(int taughtOn) {
  if (controller().idd == taughtOn) gloveTimer.set(2);
}

void BoardBooster::showGlove() {
  if (!bypassTutorial) return;
  emit(Layer::SnameM32, fx().TutorialGloveP, drawPosition() + Vec2{60, 60});
  // The glove lasts by setting its own timer; once bypassTutorial is false, the chain ends and
  // does not restart by itself.
  gloveTimer.set(2);
}

void BoardBooster::tap() {
  if (!turn().isWaiting() || level().Moves <= 0 || links::boardTutorialIsOpen(world()) || Caged > 0) return;
  scr_firstToutch(world(), PlayerAction::Move);
  if (bypassTutorial) links::answerTutorialTap(world(), position());
  const bool combined = links::combineWithNeighbour(*this);
  turn().State = TurnState::Exploding;
  if (combined) return leaveBoard();
  // A cake's blast hands the board back itself.
  if (boosterID != BoosterKind::Cake) turn().resumeIn(20);
  explode();
}

void BoardBooster::explode() {
  // The blast is created from this booster's position, cell and colour, so it comes before the
  // booster leaves the board.
  leaveBlast();
  leaveBoard();
}

void BoardBooster::onDestroy() {
  if (chainLog) links::countOffCombinationBooster(world());
  boosterParent::onDestroy();
}

void BoardBooster::joinCombination(PartnerSide side) {
  // The flier is given only this booster, so the side has to be stored on it first.
  BCDir = side;
  links::launchPartnerFlier(*this);
  leaveBoard();
}

}  // namespace pb
