/*
 * Animates two kinds of actor. A guest enters the lobby, walks to the lift, is moved to a random
 * floor and then strolls or rests there as its timer decides; a star waits, shines and flies to
 * its target.
 */
#include "game/tower/floors/older/guests.h"

#include "art/tower.h"
#include "game/tower/tower.h"

namespace pb {
namespace {

constexpr int kGuestDepth = -4;  ///< Inside the room, behind its frame.
constexpr double kLiftX = 340;
constexpr double kLeftWall = 130;
constexpr double kRightWall = 590;
constexpr double kWidestSwing = 22;

}  // namespace

void Guest::create() {
  depth = kGuestDepth;
  facing = fxRandom().choose({1, -1});
  // A guest walks in from the side it turns its back to. Both starting points lie outside the
  // walls, which count only once the climb is over.
  x = facing > 0 ? 120 : 600;
  // Off the screen until the first step works out the height from the floor.
  y = -kScreenHeight;
  pace = fxRandom().real(1.75, 2.2);
  frame = fxRandom().whole(0, 5);
  sparkleTimer.set(fxRandom().real(5, 70));
}

void Guest::settleOn(int chosenFloor) {
  floor = chosenFloor;
  x = kLiftX;
  State = Doing::Idle;
  decisionTimer.set(15);
}

void Guest::step() {
  // The drop of 60 shrinks by 5 a step, so the guest lands after twelve steps and walks only then.
  drop = std::max(0.0, drop - 5);
  y = topOfFloor(world(), floor) + (floor == 0 ? 420 : 238) - drop;
  if (drop == 0 && pace > 0) walk();
}

void Guest::walk() {
  x += facing * pace;
  handAngle += handSwing;
  if (std::abs(handAngle) >= kWidestSwing) handSwing = -handSwing;

  if (State == Doing::Climb) {
    // Multiplying by facing makes one test serve both directions: at x 338 and facing -1 it gives
    // 2, so the lift is reached.
    if ((x - kLiftX) * facing >= 0) settleOn(fxRandom().whole(0, controller().maxFloors));
  } else if (x < kLeftWall || x > kRightWall) {
    facing = x < kLeftWall ? 1 : -1;
    x = std::clamp(x, kLeftWall, kRightWall);
  }
}

void Guest::decide() {
  facing = fxRandom().choose({1, -1});
  // Half of the decisions give a pace of 0, and step() then leaves out walk(), which also stills
  // the hands.
  pace = fxRandom().choose({true, false}) ? fxRandom().real(2.5, 4.5) : 0;
  decisionTimer.set(fxRandom().real(60, 300));
}

void Guest::sparkle() {
  scatter(Layer::SnameM5, fx().customerShineP, position(), 45, fxRandom().whole(1, 2));
  sparkleTimer.set(fxRandom().real(5, 70));
}

void Guest::draw(Canvas& canvas) const {
  const Look body{.frame = static_cast<int>(frame), .scale = {static_cast<double>(facing), 1}};
  const auto drawHand = [&](double side) {
    Look hand = body;
    hand.angle = side * handAngle;
    canvas.sprite(spr_guestHand, position() + Vec2{side * facing * 18, -38}, hand);
  };
  // One hand goes behind the body and the other before it, turned by opposite angles.
  drawHand(1);
  canvas.sprite(spr_guest, position(), body);
  drawHand(-1);
}

void decorEnterStar::create() {
  moveTo(fxRandom().pointIn({-40, -40, 760, 1320}));
  showTimer.set(2);
  startTimer.set(fxRandom().real(5, 35));
}

void decorEnterStar::step() {
  if (shining) emit(Layer::SnameM32, fx().DecorEnterStarP, position());
  if (!flying) return;
  const Vec2 target{TargetX, TargetY};
  if (distanceTo(target) <= 5) return destroy();
  moveTowards(target, sped);
  // The star starts at 20 and slows down on its way, but the floor of 1 keeps it moving until it
  // arrives.
  sped = std::max(1.0, sped - 0.15);
}

}  // namespace pb
