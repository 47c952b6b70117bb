/*
 * Plays the cake's blast: a frozen screen, snow and two half hearts, while the candies of one
 * colour are hit in waves. The candies are numbered once, then each wave walks the grid and hits
 * at most one in a row. The first wave that hits nothing starts the fade, and the end of the fade
 * gives the turn back.
 */
#include "game/play/boosters/cake_blast.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/pieces/piece.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/blasts.h"

namespace pb {
namespace {

/// From the heart's point, round one lobe, to its cleft.
Path halfHeart(double side) {
  // Side mirrors the x values only, so both halves share their first and last points and close
  // into one heart.
  return Path(
      {{0, 0}, {110 * side, -85}, {180 * side, -190}, {140 * side, -290}, {45 * side, -295}, {0, -215}},
      {.smooth = true});
}

const Path pth_CakeHeartLeft = halfHeart(-1);
const Path pth_CakeHeartRight = halfHeart(1);

}  // namespace

SpriteId cakePictureOf(CandyColour colour) {
  // The order has to match indexOf, which picks the picture by position.
  constexpr std::array<SpriteId, kCandyColours.size()> kCakes{spr_redCake,  spr_greenCake, spr_yellowCake,
                                                              spr_blueCake, spr_pinkCake,  spr_orangeCake};
  return kCakes[indexOf(colour)];
}

void CakeBlast::create() {
  depth = -90;
  emit(Layer::PlaySystemQ, fx().freezeScreenP, kScreenCentre);
  scatter(Layer::PlaySystemQ, fx().snowFlakeFallP, Rect{30, -30, 690, -30}, 25);
  for (const auto half : {rainbowCakeHeart::Half::Left, rainbowCakeHeart::Half::Right}) {
    instance_create<rainbowCakeHeart>({x, y + 145}, half);
  }
}

void normalCakePresent::create() {
  CakeBlast::create();
  sprite = cakePictureOf(Color);
  scale = 1.35;
  countBlastForQuest(world(), QuestKind::DetonateCake);
  markTimer.set(15);
}

void normalCakePresent::markCandies() {
  int ID_Givin = 1;
  for (int row = kLastGridIndex; row >= 0; --row) {
    for (int column = 0; column < kGridSize; ++column) {
      blockPar* piece = level().pieceAt({column, row});
      if (!piece || piece->CurrentColor != codeOf(Color)) continue;
      piece->cakeExplosion = true;
      piece->cakeId = ID_Givin++;
    }
  }
  waveTimer.set(1);
}

void normalCakePresent::launchWave() {
  bool launched = false;
  // The |= still calls launchInRow after an earlier success, so each row gets its turn in the
  // wave.
  for (int row = kLastGridIndex; row >= 0; --row) launched |= launchInRow(row);
  if (launched) waveTimer.set(random().whole(5, 15));
  Fading = !launched;
}

bool normalCakePresent::launchInRow(int row) {
  for (int column = 0; column < kGridSize; ++column) {
    const Cell cell{column, row};
    blockPar* piece = level().pieceAt(cell);
    // The counter grows with each cell looked at, empty ones too, and carries on through rows and
    // waves. A candy numbered 5 is passed over until the count reaches 6, which staggers the hits.
    const int examined = ID_Exploding++;
    if (!piece || !piece->cakeExplosion || piece->CreatedASnowBall || piece->cakeId >= examined) continue;
    hitHoney(world(), cell);
    piece->hit(HitChannel::Snowball);
    return true;
  }
  return false;
}

void normalCakePresent::step() {
  // From a full alpha of 1 this gives 0.15 and then -0.7, so the fade takes two steps. Until a
  // wave comes up empty, alpha stays put and the step returns below.
  if (Fading) alpha -= 0.85;
  if (alpha >= 0) return;
  turn().resumeIn(30);
  destroy();
}

void rainbowCakeHeart::create() { startTimer.set(2); }

void rainbowCakeHeart::setOut() {
  followPath(idd == Half::Left ? pth_CakeHeartLeft : pth_CakeHeartRight, {.speed = 30});
}

void rainbowCakeHeart::step() { emit(Layer::PlaySystemQ, fx().cakeHeartShinesP, position()); }

}  // namespace pb
