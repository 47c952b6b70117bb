// What hits do to a piece.

#include "game/effects/emitters/booster_birth.h"
#include "game/effects/emitters/enchant_spark.h"
#include "game/effects/pitch_ladders.h"
#include "game/level/board/tile.h"
#include "game/level/goals/goal_flier.h"
#include "game/level/hits/wobble.h"
#include "game/level/level.h"
#include "game/level/pieces/booster.h"
#include "game/level/pieces/candy.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/snowball.h"
#include "sounds.h"

namespace pb {
namespace {

// Tested from the largest down, so the first match is the strongest: 7 or 8 candies give a rocket,
// 9 or 10 a bomb, 11 or more a cake.
std::optional<BoosterKind> boosterForGroupOf(int candies) {
  if (candies >= 11) return BoosterKind::Cake;
  if (candies >= 9) return BoosterKind::Bomb;
  if (candies >= 7) return BoosterKind::Rocket;
  return std::nullopt;
}

}  // namespace

// Only the two pops respect a cage and wear down the neighbours. The other channels go straight to
// collect(), which removes the piece whatever its Caged says.
void blockPar::hit(HitChannel channel) {
  switch (channel) {
    case HitChannel::Pop:
      return pop();
    case HitChannel::PlainPop:
      return popPlainly();
    case HitChannel::Snowball:
      // CreatedASnowBall tells the two snowball hits apart: the first throws and sets it, and the
      // second is the landing that collects the piece.
      if (!CreatedASnowBall) return throwSnowball();
      showSnowballImpact();
      return collect();
    case HitChannel::Butterfly:
      takeHoney();
      return collect();
    case HitChannel::Rocket:
    case HitChannel::Strike:
    case HitChannel::Frostfire:
      return collect();
  }
}

void blockPar::touchedByTrain() {
  // Only the six plain candy pictures have crumbs. Whatever the picture, the hit that follows goes
  // to the kind's own hit().
  if (const auto colour = colourOfPicture(sprite))
    emit(Layer::SnameM32, fx().trashCandies()[indexOf(*colour)], position());
  hit(HitChannel::Pop);
}

void blockPar::collect() {
  scr_goalCollect();
  leaveBoard();
}

void blockPar::scr_goalCollect() {
  // countCandy() decides by picture whether a flier is due, so the sprite must still be the
  // piece's own when this runs.
  if (level().countCandy(sprite)) instance_create<goalCollect>(position(), sprite);
}

void blockPar::takeHoney() {
  if (cardSlotArt* tile = level().tileAt(cell)) tile->loseHoney();
}

void blockPar::pop() {
  emit(Layer::SnameM4, fx().cascadeWindowP, level().centreOf(cell));
  if (!turn().isPlaying()) return;

  // Only a group's anchor carries its size here. The others hold 0 and pop plainly.
  const std::optional<BoosterKind> booster = boosterForGroupOf(toCreateBooster);
  if (!booster) return popPlainly();
  scr_goalCollect();
  // The anchor is itself the meeting point, so it combines towards its own position.
  // placeBooster() then gets the piece, and neither the neighbours nor the honey are touched here.
  instance_create<boosterComb>(position(), sprite, position());
  placeBooster(*this, *booster, Arming::BySelf);
}

void blockPar::popPlainly() {
  scr_CoreLoopEvent();
  scr_cascadeUncaging();
  leaveBoard();
}

void blockPar::scr_CoreLoopEvent() {
  hopPiecesAbove(world(), cell);
  if (const auto anchor = turn().BoosterCombTarget) instance_create<boosterComb>(position(), sprite, *anchor);
  // The cage takes the hit for the candy, so the honey stays and nothing is counted.
  if (Caged > 0) return loseCage();
  takeHoney();
  scr_CoreLoopHit();
  collect();
}

void blockPar::scr_CoreLoopHit() {
  const std::optional<CandyColour> colour = colourOfPicture(sprite);
  // Glowing candies, wilds and obstacles have no colour by picture, and so no burst.
  if (!colour) return;
  const std::size_t i = indexOf(*colour);
  const ParticleCatalogue& types = fx();
  const Vec2 centre = level().centreOf(cell);
  emit(Layer::PlaySystemQ, types.colorClouds()[i], centre);
  emit(Layer::SnameM3, types.colorFlashes()[i], centre);
  // A yellow candy's ghost lies over its shines, and any other's under them.
  const bool ghostOnTop = colour == CandyColour::Yellow;
  if (!ghostOnTop) emit(Layer::PlaySystemQ, types.candyGhosts()[i], position());
  emit(Layer::PlaySystemQ, types.shines()[i], position(), 3);
  if (ghostOnTop) emit(Layer::PlaySystemQ, types.candyGhosts()[i], position());
  emit(Layer::PlaySystemQ, types.circles()[i], position());
  emit(Layer::PlaySystemQ, types.drops()[i], position(), 4);
}

void blockPar::scr_cascadeUncaging() {
  for (const Cell beside : cell.neighbours()) {
    blockPar* neighbour = level().pieceAt(beside);
    if (!neighbour) continue;
    // The flag limits a cage to one layer however many candies of its colour pop around it. With
    // Caged at 2 and three such pops, it ends at 1.
    if (neighbour->Caged > 0 && neighbour->CurrentColor == CurrentColor && neighbour->unCageCoolDown) {
      neighbour->loseCage();
      neighbour->unCageCoolDown = false;
    }
    // Obstacles need no such flag, since their own timer merges hits that come close together.
    if (neighbour->isObstacle()) neighbour->hit(HitChannel::Pop);
  }
}

void blockPar::loseCage() {
  emit(Layer::SnameM32, fx().CageFadeP, position());
  Caged = std::max(0, Caged - 1);
}

void blockPar::throwSnowball() {
  // It starts to the right of the piece and far above it, as y grows downwards.
  instance_create<snowBall>(position() + Vec2{350, -800}, this);
  CreatedASnowBall = true;
}

void blockPar::showSnowballImpact() {
  emit(Layer::SnameM32, fx().ButterFly1, position(), 2);
  emit(Layer::SnameM32, fx().snowMarkP, position());
  emit(Layer::SnameM32, fx().FrostRingP, position());
  playEffect(snd_snowHit);
  if (auto* ladders = find<pitchPerfect>()) ladders->snowballHit();
  scr_cakeTilt(world(), cell);
}

void blockPar::enchant() {
  const std::optional<CandyColour> colour = colourOf(CurrentColor);
  if (!colour) return;
  // The flag turns the second call, made by the arriving spark, into the change of picture.
  // CurrentColor stays, so the candy still groups by colour, but colourOfPicture() no longer knows
  // it.
  if (std::exchange(EnchantFXShot, true)) {
    sprite = glowingPictureOf(*colour);
    return;
  }
  // The candy may be gone before the spark arrives, hence a handle and a test instead of a bare
  // pointer.
  instance_create<enchantFollorFX>(EnchantOrigin, position(), [candy = Handle<blockPar>(*this)] {
    if (candy) candy->enchant();
  });
}

void blockPar::recolour() {
  if (colourOf(CurrentColor)) giveWayTo(createCandy(world(), level().drawColour(random()), position()));
}

}  // namespace pb
