/*
 * Flies the prizes of a win from the level button to their counters. Each starts at a random point
 * over the button and is tossed at its target; on arrival it lowers the matching count on the
 * button, if there still is one. Coins also report to `tazzoPitch`, which raises the sound of a
 * quick run coin by coin.
 */
#include "game/map/level_button/win_fliers.h"

#include "art/map.h"
#include "game/map/layout.h"
#include "game/map/level_button/level_button.h"
#include "game/tower/tower_buttons.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Rect kLaunchArea{210, 880, 510, 970};
/// Over the top bar, and under a level pop-up that is opened while they fly.
constexpr int kDepth = Depth::kTopBar - 5;

}  // namespace

void GlowingPrize::launch(SpriteId picture, ParticleId shineType, const Flight& flight) {
  depth = kDepth;
  sprite = picture;
  // Has to be set before the timer below runs, which scatters this particle wherever the prize
  // then is.
  shine = shineType;
  moveTo(fxRandom().pointIn(kLaunchArea));
  toss(flight);
  shineTimer.set(2);
}

void GlowingPrize::step() {
  glow.advance();
  Flier::step();
}

void GlowingPrize::draw(Canvas& canvas) const {
  // Sized from the scaled picture, so the light shrinks along with the prize. It is drawn first to
  // lie behind it.
  glow.draw(canvas, position(), 2.2 * sprite->bounds.width() * scale.x, kWhite, 0.7);
  Flier::draw(canvas);
}

void cherryRewardShow::create() {
  launch(spr_flyingCherry, fx().pinkShineP, {.target = MapLayout::kCherryButton});
  playEffect(snd_megaShine);
}

void cherryRewardShow::arrive() {
  playEffect(snd_megaShinepitched);
  if (tazzoPlay* button = find<tazzoPlay>()) --button->CherryHold;
}

void chipRewardShow::create() {
  // The chip heads for the tower button where it stands at launch, or for its place in the layout
  // if there is none.
  const towerButton* tower = find<towerButton>();
  scale = 1.45;
  launch(spr_flyingChip, fx().blueShineP,
         {.target = tower ? tower->position() : MapLayout::kTowerButton,
          .shrinkDistance = 65,
          .shrinkPerStep = 0.1});
}

void chipRewardShow::arrive() {
  playEffect(snd_chipCollect);
  if (tazzoPlay* button = find<tazzoPlay>()) --button->ChipHold;
}

void goldRewardShow::create() {
  depth = kDepth;
  sprite = spr_flyingCoin;
  scale = 0.8;
  moveTo(fxRandom().pointIn(kLaunchArea));
  toss({.target = MapLayout::kGoldCounter, .farGain = 0.8, .nearLoss = 1, .shrinkDistance = 50});
}

void goldRewardShow::arrive() {
  if (tazzoPitch* pitch = find<tazzoPitch>()) pitch->coinArrived();
  // This count also tells the button when to stop sending coins.
  if (tazzoPlay* button = find<tazzoPlay>()) --button->GoldHold;
}

// The first coin plays at 1.05, the second at 1.10, and so on. Each coin sets the reset timer
// anew, so the climb lasts while coins keep coming within 75 of each other. With the sound off
// nothing changes.
void tazzoPitch::coinArrived() {
  if (!controller().Aud) return;
  GoldCollectPitch += GoldCollectPitchInc;
  setPitch(world(), snd_goalCollect, 1 + GoldCollectPitch);
  playEffect(snd_goalCollect);
  resetTimer.set(75);
}

// Both the sum and the sound's own pitch go back, so the next run starts from 1.05 again.
void tazzoPitch::fallBack() {
  GoldCollectPitch = 0;
  setPitch(world(), snd_goalCollect, 1);
}

}  // namespace pb
