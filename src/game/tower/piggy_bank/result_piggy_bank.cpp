/*
 * Plays a show in which a piggy bank slides in, settles and is showered with diamonds. Once
 * settled, inGamePiggyBank throws them one by one from an alarm; each diamondThrow steers itself
 * to a fixed point at the bank and destroys itself when it has shrunk away. Their meeting reaches
 * the bank as a collision, which makes it glow.
 */
#include "game/tower/piggy_bank/result_piggy_bank.h"

#include <utility>

#include "art/fx.h"
#include "art/tower.h"
#include "game/level_screens/win/result_box.h"
#include "game/tower/piggy_bank/piggy_bank.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDepth = -24;
constexpr double kSlideSpeed = 3;
constexpr double finalX = 670;
constexpr double finalY = 450;

}  // namespace

void inGamePiggyBank::create() {
  depth = kDepth;
  moveTo({800, 460});
  sprite = spr_pinkPiggyBank;
  scale = 0.62;
  myPrice = controller().PiggyBankDiamonds;
  watchCollisionsWith<diamondThrow>();
}

void inGamePiggyBank::step() {
  glowedThisStep = false;
  if (Phase == Stage::SlidingIn) {
    x -= kSlideSpeed;
    // From 800 at 3 a step, x first falls below 655 at 653; the way back then passes 665 at 668
    // and snaps to 670.
    if (x < 655) Phase = Stage::SlidingBack;
  } else if (Phase == Stage::SlidingBack) {
    x += kSlideSpeed;
    if (x <= 665) return;
    x = finalX;
    Phase = Stage::Settled;
    throwTimer.set(20);
  }
}

void inGamePiggyBank::throwDiamond() {
  if (auto* box = find<Level_Result_Box>()) box->canPressGreenButton = true;
  instance_create<diamondThrow>();
  // Counts down from 20, so 20 diamonds leave, 5 steps apart.
  if (--GatherFXs > 0) throwTimer.set(5);
}

void inGamePiggyBank::collision(Instance&) {
  // Several diamonds can touch the bank in one step, but only the first lights the glow; step
  // clears the flag.
  if (!std::exchange(glowedThisStep, true)) emit(Layer::SnameM32, fx().goldPiggyBankP, position());
}

void inGamePiggyBank::draw(Canvas& canvas) const {
  // Drawn a little to the left, since it rests so near the screen's edge.
  const Vec2 middle{x - 14, y};
  canvas.sprite(sprite, middle, {.scale = scale});
  Canvas label = canvas.zoomed(middle, 0.8);
  drawBankLabel(label, middle - Vec2{0, 88}, myPrice, myPrice >= Controller::PiggyBankDiamondsLimit);
}

void diamondThrow::create() {
  depth = kDepth + 1;
  sprite = spr_fxDiamond;
  moveTo(fxRandom().pointIn({-100, 300, 400, 980}));
  angle = fxRandom().whole(0, 360);
  spinAngle = fxRandom().choose({0.7, -0.7});
  dashTimer.set(fxRandom().real(5, 15));
}

void diamondThrow::step() {
  constexpr Vec2 kTarget{finalX, finalY};
  angle += spinAngle;
  sped -= 0.025;
  // Capping the move at the distance left keeps a dashing diamond from overshooting.
  moveTowards(kTarget, std::min(sped, distance(position(), kTarget)));
  emit(Layer::SnameM20, fx().diamondsCollectP, position());

  scale = scale.x - 0.001 - (x > finalX - 30 ? 0.005 : 0);
  if (scale.x >= 0) return;
  playEffect(snd_goldCollect);
  destroy();
}

}  // namespace pb
