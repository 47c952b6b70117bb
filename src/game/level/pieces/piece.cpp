/*
 * Moves a piece through its life in the grid. A new or dropped piece is in motion: fallTimer calls
 * fall() until it reaches its cell, and land() then enters it in powerGrid. A falling piece may
 * thus have a cell without being found there. Each removal ends in onDestroy(), which feeds the
 * quest, charm and turn counters. Depending on the draw mode, the piece is seen through draw() or
 * through particles that stamp() renews every two steps.
 */
#include "game/level/pieces/piece.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/pieces/booster.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/slot/winnings.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kFallDelay = 2;
constexpr double kLandingReach = 2;
constexpr int kStampSteps = 2;
constexpr int kStampedDepth = -5;
constexpr int kHighlightedDepth = -32;
constexpr int kCharmPerCandy = 20;

constexpr std::array<SoundId, 3> kLandingSounds{snd_softLand, snd_softLand2, snd_softLand3};

/// The further a piece has to go, the longer its stride. It may well overshoot.
double strideFor(double distance, double candySpeed) {
  // The first threshold below the distance sets the stride: 200 to go gives 150 times candySpeed,
  // and 3 to go gives the closing stride of 2.
  for (const double threshold : {600, 450, 300, 150, 75, 50, 20, 10, 5}) {
    if (distance > threshold) return threshold * candySpeed;
  }
  return kLandingReach;
}

}  // namespace

void blockPar::create() {
  cell = level().cellAt(position());
  Target = position();
  visible = controller().OS == DrawMode::IPHONE;
  touchable = true;
  depth = baseDepth;
  mask = spr_blockMask.mask;
  // A piece created right in its cell also passes through fall(), which finds no distance left and
  // lands it.
  fallTimer.set(kFallDelay);
  stampTimer.set(kStampSteps);
}

void blockPar::placeAt(Cell place) {
  cell = place;
  if (cell.inGrid()) level().powerGrid[cell] = *this;
}

void blockPar::dropTo(Cell place) {
  vacate();
  cell = place;
  // fall() lands only a piece in this state, so without it the piece would reach the new cell and
  // never enter the grid.
  State = PieceState::inMotion;
  fallTimer.set(kFallDelay);
}

void blockPar::giveWayTo(blockPar& successor) {
  // The successor overwrites the grid entry, so there is nothing to vacate before this piece goes.
  successor.placeAt(cell);
  destroy();
}

void blockPar::leaveBoard() {
  vacate();
  destroy();
}

void blockPar::vacate() {
  // Another piece may have taken the cell already, and its entry must stay.
  if (level().pieceAt(cell) == this) level().powerGrid[cell] = {};
}

void blockPar::fall() {
  Target.y = level().centreOf(cell).y;
  const double way = ReverseGravity ? -1 : 1;
  if (const double distance = std::abs(Target.y - y); distance > kLandingReach) {
    y += way * strideFor(distance, turn().candySpeed);
    drawYBonus += 0.1;
    fallTimer.set(1);
  }
  // The distance is signed here so that an overshoot lands too. With 12 to go and a candySpeed of
  // 1.5 the stride is 15, which leaves -3, and land() puts the piece back on its target.
  if (State == PieceState::inMotion && way * (Target.y - y) <= kLandingReach) land();
}

void blockPar::land() {
  y = Target.y;
  playEffect(*kLandingSounds[fxRandom().halfWeight(2)]);
  // The bonus grows by 0.1 with each step of the fall, so a longer fall gives a quicker bounce as
  // well as a deeper one.
  wobble(ReverseGravity ? Motion::tml_blockLandRecoilReverse : Motion::tml_Land,
         0.75 + drawYBonus * (0.45 + controller().TestVar2));
  drawYUpload = 0;
  State = PieceState::Wait;
  placeAt(cell);
}

void blockPar::stamp() {
  depth = bypassTutorial ? kHighlightedDepth : kStampedDepth;
  const Layer layer = bypassTutorial ? Layer::SnameM32 : Layer::SnameM6;
  // In this mode the particle stands for the picture, which create() left invisible. The cage
  // below is a particle in either mode.
  if (controller().OS == DrawMode::ANDROID) emit(layer, MainColor, drawPosition());
  if (Caged > 0) emit(layer, forLayers(fx().cageStages(), Caged), drawPosition());
  stampTimer.set(kStampSteps);
}

void blockPar::draw(Canvas& canvas) const {
  // The shadow waits in the cell while the piece falls.
  canvas.sprite(sprite, Target + Vec2{drawX - 10, drawY + 10}, {.tint = kBlack, .alpha = 0.3});
  canvas.sprite(
      sprite, drawPosition(),
      {.frame = static_cast<int>(frame), .scale = scale, .angle = angle, .tint = tint, .alpha = alpha});
}

void blockPar::press() {
  const bool aiming =
      isHammerTime(turn().State) || (takesAimDuringTutorial() && powerUpTutorialIsOn(world()));
  if (!aiming) return;
  turn().State = TurnState::Hammering;
  launchArmedPowerUp(*this);
}

// A developer's tool, which minds no goal: a donut that it replaces is still owed.
void blockPar::rightPress() {
  if (controller().TestMode) giveWayTo(links::createMegaBooster(world(), level().deBooste, position()));
}

void blockPar::onDestroy() {
  if (!level().countsRemovals()) return;
  if (auto* winnings = find<miniWinningsScreen>()) ++winnings->MoneyVals;

  Controller& player = controller();
  const bool questIsOn = player.QuestId == QuestKind::Candies && player.Quest1Lv < player.Quest1LvMax &&
                         player.idd >= Controller::QuestsLvGet;
  // Candies that the generator swaps for obstacles carry GoalCountPrevention. It keeps them out of
  // this quest only, not out of the counts around it.
  if (questIsOn && !GoalCountPrevention) {
    ++player.Quest1Lv;
    links::recheckQuests(world());
  }

  const bool charmWantsIt = player.CandyCharmOn && static_cast<int>(CurrentColor) == player.CharmColor;
  // The limit is tested before the addition, so 990 of 1000 still becomes 1010.
  if (charmWantsIt && player.CandyCharmCandiesCollected < player.CandyCharmLimit) {
    player.CandyCharmCandiesCollected += kCharmPerCandy;
  }
  ++turn().lickerCandies;
}

}  // namespace pb
