/*
 * Carries out a cake's combinations, either snowing on the whole board at once or converting
 * candies and firing the results in batches. In the second case scan() keeps throwing single
 * snowballs until no candy of the colour is left, and climbLadder() then raises a threshold that
 * is compared with each booster's DetonationID. BoostersIGave ties the two together, since the
 * ladder stops when it is down to zero. The turn's discoParty flag is raised in create() and must
 * be lowered on either way out.
 */
#include "game/play/boosters/older/cake_combination.h"

#include "art/pieces.h"
#include "game/level/hits/hit.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/snowball.h"

namespace pb {
namespace {

constexpr double kLadderPace = 52.8;

/// The ladder's stride is longer by `Deton_Compound` once it has reached these numbers.
struct Rung {
  double Deton_Compound;
  int forRockets;
  int forBombs;
};

// Highest first, because extraStride() takes the first rung that is reached: 16 with rockets gives
// 2, not 1.5.
constexpr Rung kRungs[]{{2.5, 22, 15}, {2, 15, 10}, {1.5, 10, 5}, {1, 5, 2}};

double extraStride(BoosterKind kind, double reached) {
  for (const Rung& rung : kRungs) {
    if (reached >= (kind == BoosterKind::Rocket ? rung.forRockets : rung.forBombs))
      return rung.Deton_Compound;
  }
  return 0;
}

}  // namespace

void snowOnWholeBoard(World& world) {
  for (const Cell cell : kGridCells) {
    blockPar* piece = levelOf(world).pieceAt(cell);
    // An empty cell is passed over before hitHoney(), whereas a donut's cell still has its honey
    // hit.
    if (!piece) continue;
    hitHoney(world, cell);
    if (piece->idd == PieceKind::Donut) continue;
    // A snowBall copies this flag in its constructor to choose its spread of speed and delay, so
    // it has to be set first.
    piece->DoubleCakeExploding = true;
    piece->hit(HitChannel::Snowball);
  }
  turnOf(world).resumeIn(65);
  turnOf(world).discoParty = false;
}

void cakePresent::create() {
  Combination::create();
  depth = -900;
  turn().discoParty = true;
}

void cakePresent::dress(boosterConnection& partner) const { partner.sprite = cakePictureOf(Color); }

void cakePresent::reveal() {
  revealed = true;
  scale = 1.45;
  if (crush == BoosterKind::Cake) {
    sprite = spr_rainbowPresent;
    snowTimer.set(10);
  } else {
    sprite = cakePictureOf(Color);
    scanTimer.set(2);
  }
}

void cakePresent::snow() {
  snowOnWholeBoard(world());
  destroy();
}

// A candy counts until its snowball has landed, so the ladder starts only when all the boosters stand.
void cakePresent::scan() {
  for (const blockPar& piece : all<blockPar>()) {
    if (piece.CurrentColor != codeOf(Color)) continue;
    // This throws nothing if each matching candy on the grid has its snowball already; the scan
    // then merely looks again in two steps.
    convertNextCandy();
    return scanTimer.set(2);
  }
  ladderTimer.set(15);
}

void cakePresent::convertNextCandy() {
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      const Cell cell{column, row};
      blockPar* candy = level().pieceAt(cell);
      if (!candy || candy->CurrentColor != codeOf(Color) || SnowBallRefresh[cell]) continue;
      // The candy keeps its colour until the snowball lands, so without this mark the next scan
      // would pick it again.
      SnowBallRefresh[cell] = true;
      instance_create<snowBall>(candy->position() + Vec2{200, -500}, candy).crush = {crush, cell, id_Given++};
      ++BoostersIGave;
      return;
    }
  }
}

void cakePresent::climbLadder() {
  // With rockets the threshold goes 3, 6, 10, 14.5; with bombs 3, 7, 11.5, 16.5. The second bomb
  // call, for example, goes from 3 to 4, where the extra is 1, and so to 7.
  Detonation_Id += 1;
  Detonation_Id += 2 + extraStride(crush, Detonation_Id);
  // If there was no candy to convert, the first call already ends here.
  if (BoostersIGave <= 0) {
    turn().discoParty = false;
    return handBack(40);
  }

  for (BoardBooster& booster : all<BoardBooster>()) {
    if (booster.chainLog && booster.DetonationID <= Detonation_Id) booster.armByHit();
    // This takes in armed boosters of any origin, not just those numbered by this cake.
    if (booster.isArmed()) booster.fireIn(3);
  }
  turn().resumeIn(kLadderPace / 2);
  ladderTimer.set(kLadderPace);
}

void cakePresent::draw(Canvas& canvas) const {
  Actor::draw(canvas);
  if (!revealed) return;
  const Vec2 at{x + controller().TestVar1, y + controller().TestVar2};
  if (crush == BoosterKind::Rocket) canvas.sprite(spr_Rocket, at + Vec2{50, 35}, {.angle = -50});
  if (crush == BoosterKind::Bomb) canvas.sprite(spr_Bomb, at + Vec2{55, 30}, {.angle = -20});
}

}  // namespace pb
