/*
 * Plays two blasts as chains of short stages, driven partly by timers and partly by the Grow
 * member that step() reads. Neither moves until Combination calls start(), once the partner has
 * flown in or none was found. One grows and then sweeps outward, a distance per timer call, with
 * honey hit behind the pieces. The other shrinks, pauses, swells and hits its whole square in one
 * call. Both end in handBack(), which resumes the turn and destroys the actor.
 */
#include "game/play/boosters/older/bomb_combinations.h"

#include "art/pieces.h"
#include "game/effects/screen_shake.h"
#include "game/level/hits/wobble.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "sounds.h"

namespace pb {
namespace {

/// Cells by which the band's second shot, at the honey, trails its first, at the pieces.
constexpr int kHoneyLag = 3;
/// From the second column beside the band's middle outward.
constexpr std::array<double, 4> kExtraTilts{15, 13, 11, 9};

constexpr int kMegaBombReach = 3;
constexpr Ring kMegaBombRing{.radius = 4, .firstRow = -4, .lastRow = 0, .firstColumn = -3, .lastColumn = 3};

void sendRings(const Actor& blast) {
  blast.emit(Layer::PlaySystemQ, blast.fx().bombRocketBigRing, blast.position());
  blast.emit(Layer::PlaySystemQ, blast.fx().bombRocketSmallRing, blast.position());
}

// Empty cells and pieces already in a timeline are skipped, so tiltAmount is not raised under a
// motion that is still running.
void tiltHard(blockPar* piece, Motion tilt, double extra) {
  if (!piece || piece->inTimeLine()) return;
  piece->tiltAmount += extra;
  piece->wobble(tilt, 1.3);
}

}  // namespace

void bombRocket::create() {
  Combination::create();
  depth = Depth::kShots;
}

void bombRocket::beginToGrow() {
  sprite = spr_bombRocket;
  angle = rot == Axis::Row ? -90 : 0;
  scale = 0;
  Grow = true;
}

void bombRocket::step() {
  if (!Grow) return;
  // From 0 in tenths, the eleventh step gives 1.1 and passes the limit; the scale then jumps to
  // 1.2 and holds for 10 steps before the sweep.
  scale = scale.x + 0.1;
  if (scale.x <= 1.05) return;
  Grow = false;
  scale = 1.2;
  sweepTimer.set(10);
}

void bombRocket::sweep() {
  if (CandiesBlowed == 0) {
    sendRings(*this);
    shakeScreen(world(), 10);
  }
  for (const Cell reached : cellsAt(CandiesBlowed)) {
    if (hitPiece(world(), reached, HitChannel::Rocket)) shakeScreen(world(), kShakePerSweptPiece);
    if (level().tileAt(reached)) scr_colorClouds(world(), CandyColour::Red, reached);
  }

  // The increment comes after the read, so this is the distance just swept less three: the fourth
  // call sweeps distance 3 and starts the honey at 0.
  const int RocketPhase = CandiesBlowed++ - kHoneyLag;
  if (RocketPhase == 0) {
    sendRings(*this);
    playEffect(snd_miniCrack);
    tiltBystanders();
  }
  if (RocketPhase >= 0) {
    for (const Cell reached : cellsAt(RocketPhase)) hitHoney(world(), reached);
  }
  // The trailing shot decides the end, so honey at the far side is reached even when the blast
  // began at an edge.
  if (RocketPhase == kLastGridIndex) return endTimer.set(5);
  sweepTimer.set(1);
}

// Along a row from column 4, row 2, distance 3 gives column 7 and column 1, each at rows 1 to 3.
// At distance 0 both halves name the same three cells.
std::array<Cell, 6> bombRocket::cellsAt(int distance) const {
  const auto at = [this](int along, int across) {
    return cell + (rot == Axis::Row ? Cell{along, across} : Cell{across, along});
  };
  return {at(distance, -1),  at(distance, 0),  at(distance, 1),
          at(-distance, -1), at(-distance, 0), at(-distance, 1)};
}

void bombRocket::tiltBystanders() {
  for (int row = 0; row < kGridSize; ++row) {
    const Cell middle{cell.column, row};
    for (int away = 2; const double extra : kExtraTilts) {
      tiltHard(level().pieceAt(middle.left(away)), Motion::tml_CandyTiltLeft, extra);
      tiltHard(level().pieceAt(middle.right(away)), Motion::tml_CandyTiltRight, extra);
      ++away;
    }
  }
}

void megaBomb::create() {
  Combination::create();
  depth = Depth::kShots;
  emit(Layer::SnameM20, fx().firePhoenixP, position());
}

void megaBomb::step() {
  if (Grow == Stage::Shrinking) {
    scale = scale.x - 0.1;
    // The scale ends just below zero, from where 13 swelling steps of 0.165 take it past 2.
    if (scale.x >= 0) return;
    Grow = Stage::Still;
    pauseTimer.set(10);
  } else if (Grow == Stage::Swelling) {
    scale = scale.x + 0.165;
    if (scale.x > 2) blow();
  }
}

void megaBomb::blow() {
  // Leaving Swelling keeps step() from calling blow() again while endTimer runs.
  Grow = Stage::Still;
  if (auto* shake = find<harlemShake>()) shake->Shake = 13.5;
  sendRings(*this);
  emit(Layer::PlaySystemQ, fx().mainRingExplosionP, position());
  playEffect(snd_Bomb);
  playEffect(snd_Bomb);  // One for each bomb.

  for (int row = -kMegaBombReach; row <= kMegaBombReach; ++row) {
    for (int column = -kMegaBombReach; column <= kMegaBombReach; ++column) {
      const Cell reached = cell + Cell{column, row};
      hitHoney(world(), reached);
      hitPiece(world(), reached, HitChannel::Pop);
    }
  }
  wobbleRing(world(), cell, kMegaBombRing);
  endTimer.set(20);
}

}  // namespace pb
