/*
 * Lets a mega booster be fired by a press as a move of its own, and gives each kind its effects
 * and blast. press() takes over the turn, asks for it to resume through handBack(), and then
 * explodes the booster; the blast itself comes from leaveBlast().
 */
#include "game/play/boosters/older/mega_boosters.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/turn/first_action.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/older/mega_blasts.h"

namespace pb {

template <class Booster>
void MegaBooster<Booster>::press() {
  TurnMachine& turn = this->turn();
  const bool heldByTutorial = links::boardTutorialIsOpen(this->world()) && !this->bypassTutorial;
  // If the turn is busy, no moves remain, a tutorial holds the board or the booster is caged, the
  // ordinary press() handles the tap.
  if (!turn.isWaiting() || this->level().Moves <= 0 || heldByTutorial || this->Caged > 0) {
    return Booster::press();
  }
  scr_firstToutch(this->world(), PlayerAction::Move);
  if (this->bypassTutorial) links::answerTutorialTap(this->world(), this->position());
  // The state is set before handBack() and explode(), so both run with the turn already marked as
  // exploding.
  turn.State = TurnState::Exploding;
  handBack();
  this->explode();
}

// The body of press() is visible only here, so another base class needs its own line here and a
// matching extern one in the header.
template class MegaBooster<RocketBooster>;
template class MegaBooster<BoardBooster>;

BoardBooster::Stamps boosterMegaRocket::stamps() const {
  if (rot == Axis::Row) return {fx().MegaChocoRocketHorP, fx().TriggeredMegaRocketHorP};
  return {fx().MegaChocoRocketVerP, fx().TriggeredMegaRocketVerP};
}

void boosterMegaRocket::leaveBlast() { instance_create<MegaChocoRocket>(position(), cell, rot); }

void boosterMegaRocket::handBack() { turn().resumeIn(50); }

boosterMegaBomb::boosterMegaBomb() : MegaBooster(spr_megaBomb, BoosterKind::Bomb) {}

void boosterMegaBomb::create() {
  BoardBooster::create();
  makeEntrance(fx().MegaBombEnterP, 20, 4);
}

BoardBooster::Stamps boosterMegaBomb::stamps() const {
  return {fx().megaHoneyBombP, fx().TriggeredMegaBombP};
}

void boosterMegaBomb::leaveBlast() { instance_create<MegaHoneyBomb>(position(), cell); }

void boosterMegaBomb::handBack() { turn().resumeIn(20); }

boosterMegaDisco::boosterMegaDisco() : MegaBooster(spr_megaCake, BoosterKind::Cake) {}

void boosterMegaDisco::create() {
  BoardBooster::create();
  makeEntrance(fx().CakeEnterP);
}

BoardBooster::Stamps boosterMegaDisco::stamps() const {
  return {.resting = fx().RainbowMegaCakeP, .armed = fx().TriggeredMegaCakeP, .every = 1};
}

// The blast's snowOnWholeBoard() asks the turn to resume, so this class keeps the empty
// handBack().
void boosterMegaDisco::leaveBlast() { instance_create<megaCakePresent>(position()); }

}  // namespace pb
