/*
 * Wears layered obstacles down. A hit takes nothing off at once: it marks the obstacle unmatchable
 * and starts a short timer, and when that runs out loseLayer() plays the kind's crumble() and then
 * either lowers hp or takes the piece off the board. Chocolate and biscuit supply just their looks
 * and effects, both chosen by hp.
 */
#include "game/level/pieces/obstacles.h"

#include "art/pieces.h"
#include "game/level/goals/goal_flier.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kStepsToCrumble = 2;
constexpr double kSplashReach = 65;

constexpr std::array<SpriteId, 6> kChocolates{spr_Chocolate,  spr_Chocolate2, spr_Chocolate3,
                                              spr_Chocolate4, spr_Chocolate5, spr_Chocolate6};
constexpr std::array<SpriteId, 6> kBiscuits{spr_Biscuit,  spr_Biscuit2, spr_Biscuit3,
                                            spr_Biscuit4, spr_Biscuit5, spr_Biscuit6};

void splashChocolate(const Obstacle& obstacle, int drops) {
  for (int i = 0; i < drops; ++i) {
    const Vec2 at = obstacle.fxRandom().pointNear(obstacle.position(), kSplashReach);
    obstacle.emit(Layer::PlaySystemQ, obstacle.fx().chocoBubbleP, at);
    obstacle.emit(Layer::PlaySystemQ, obstacle.fx().chocoDropP2, at);
  }
}

}  // namespace

void Obstacle::create() {
  blockPar::create();
  showLayers();
  // Looks again two steps later, which picks up an hp that was changed after creation.
  lookTimer.set(2);
}

void Obstacle::hit(HitChannel channel) {
  if (channel == HitChannel::Snowball) {
    // The first snowball hit only launches the snowball. The second is its landing, and goes on to
    // cost a layer like any other hit.
    if (!CreatedASnowBall) return throwSnowball();
    showSnowballImpact();
  }
  UnMatchable = true;
  lastHitStep = world().stepCount();
  // Each hit starts the wait afresh. Hits in steps 10 and 11 therefore share one layer, which is
  // due from step 13.
  layerTimer.set(kStepsToCrumble);
}

void Obstacle::loseLayerIfDue() {
  if (!layerTimer.pending() || world().stepCount() < lastHitStep + kStepsToCrumble) return;
  // Without this the alarm would fire as well and take a second layer for the same hit.
  layerTimer.cancel();
  loseLayer();
}

void Obstacle::addLayer() {
  ++hp;
  lookTimer.set(5);
}

void Obstacle::refreshLook() {
  showLayers();
  stampTimer.set(1);
}

void Obstacle::loseLayer() {
  // The effects need the piece in its place, so they come before it can leave the board. They play
  // for the last layer too.
  crumble();
  if (hp <= 1) return leaveBoard();
  --hp;
  showLayers();
  UnMatchable = false;
}

Chocolate::Chocolate() : Obstacle(spr_Chocolate, PieceCode::Chocolate, PieceKind::Choco) {}

void Chocolate::showLayers() {
  sprite = forLayers(kChocolates, hp);
  MainColor = forLayers(fx().chocolateStages(), hp);
}

void Chocolate::crumble() {
  // The flier shows the one-layer picture however many layers are left, so every layer flies off
  // looking the same.
  instance_create<goalCollect>(position(), spr_Chocolate);
  playEffect(snd_chochoButton);
  emit(Layer::PlaySystemQ, fx().chocoGhost, position());
  splashChocolate(*this, 15);
  scatter(Layer::PlaySystemQ, fx().brokenChocoP, position(), kSplashReach, 4);
}

Biscuit::Biscuit() : Obstacle(spr_Biscuit, PieceCode::Biscuit, PieceKind::Cookie) {}

void Biscuit::showLayers() {
  sprite = forLayers(kBiscuits, hp);
  MainColor = forLayers(fx().biscuitStages(), hp);
}

void Biscuit::crumble() {
  instance_create<goalCollect>(position(), spr_Biscuit);
  emit(Layer::PlaySystemQ, fx().TrashCookieP, position());
  playEffect(snd_cookieCrush);
  emit(Layer::PlaySystemQ, fx().cookieGhost, position());
  splashChocolate(*this, 6);
}

}  // namespace pb
