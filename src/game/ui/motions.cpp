/*
 * Works out the sizes, heights and angles by which windows, panels, rewards and rays move. `Pop`,
 * `DropIn` and `RewardPopIn` are small state machines: a call adds to a value, and passing a
 * threshold sets the next stage. The return value tells the owner that a motion has ended, so it
 * should not be dropped.
 */
#include "game/ui/motions.h"

#include "art/ui.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

/// Sums of tenths and hundredths miss their round totals by a hair, to either side. A total that only reaches
/// a threshold has not passed it.
constexpr double kHair = 1e-9;

}  // namespace

// In all three motions the stages are tested in turn, so one that ends hands the same step on to the next.

Pop::Event Pop::temPop() {
  Alpha = std::min(1.0, Alpha + 0.5);
  if (Phase == Stage::Growing) {
    Size += growSpeed * trueSpeed;
    // By default the size gains 0.13 a step and passes 1.1875 on the tenth, at 1.3. It is set to
    // 1.25, then settles through 1.15 and 1.05, and opens on the twelfth step.
    if (Size > peakShare * Size1) {
      Size = Size1;
      Phase = Stage::Settling;
    }
  }
  if (Phase == Stage::Settling && Size2 > 0) {
    Size -= growSpeed;
    if (Size <= 1 + kHair) Phase = Stage::Rebounding;
  }
  if (Phase == Stage::Rebounding) {
    Size += growSpeed;
    if (Size > peakShare * Size2) {
      // Clearing the second peak marks the bounce as spent, so this second settling ends in `Open`
      // and not in another rebound.
      Size2 = 0;
      Phase = Stage::Settling;
    }
  }
  if (Phase == Stage::Settling && Size2 == 0) {
    Size -= growSpeed;
    if (Size <= 1 + kHair) {
      Size = 1;
      Phase = Stage::Open;
      return Event::Opened;
    }
  }
  if (Phase == Stage::Regrowing) {
    Size += growSpeed;
    if (Size >= Size1 - kHair) Phase = Stage::Shrinking;
  }
  if (Phase == Stage::Shrinking) {
    Size -= growSpeed * trueSpeed;
    // The stage stays `Shrinking`, so each further call would report `Gone` again.
    if (Size < -kHair) return Event::Gone;
  }
  return Event::None;
}

bool DropIn::Elavate(double& y, double target) {
  if (delay > 0) {
    --delay;
    return false;
  }
  if (ElavatePhase == Stage::Falling) {
    // `ElavateSpeed` must be set above 0, or `y` never moves and the panel never lands.
    y += ElavateSpeed;
    if (y > target + 5) ElavatePhase = Stage::FirstRise;
  }
  if (ElavatePhase == Stage::FirstRise) {
    y -= ElavateSpeed * 0.5;
    if (y < target - 25) ElavatePhase = Stage::FirstDrop;
  }
  if (ElavatePhase == Stage::FirstDrop) {
    y += ElavateSpeed * 0.5;
    if (y > target) ElavatePhase = Stage::SecondRise;
  }
  if (ElavatePhase == Stage::SecondRise) {
    y -= ElavateSpeed * 0.25;
    if (y < target - 12.5) ElavatePhase = Stage::SecondDrop;
  }
  if (ElavatePhase != Stage::SecondDrop) return false;
  y += ElavateSpeed * 0.25;
  if (y <= target) return false;
  y = target;
  ElavatePhase = Stage::Landed;
  return true;
}

bool RewardPopIn::advance() {
  if (stage == Stage::Growing) {
    // The tenth call reaches 1.25 and is set back to 1.2; the swelling passes 1.25 on the 15th,
    // and the 22nd falls to 1.22 and comes to rest.
    Size += 0.125;
    if (Size > 1.17) {
      Size = kRestingSize;
      stage = Stage::Swelling;
    }
  }
  if (stage == Stage::Swelling) {
    Size += 0.01;
    if (Size > 1.25 + kHair) {
      Size = 1.3;
      stage = Stage::Settling;
    }
  }
  if (stage != Stage::Settling) return false;
  Size -= 0.01;
  if (Size >= 1.225) return false;
  Size = kRestingSize;
  stage = Stage::AtRest;
  return true;
}

void TurningRays::draw(Canvas& canvas, Vec2 centre, double diameter, Colour tint, double alpha) const {
  canvas.sprite(spr_rays, centre,
                {.scale = diameter / spr_rays.bounds.width(), .angle = angle, .tint = tint, .alpha = alpha});
}

void TurningRays::drawPair(Canvas& canvas, Vec2 centre, double diameter, double alpha) const {
  // The second wheel is the first with its angle negated, so one `advance` turns both.
  for (const double turned : {angle, -angle})
    TurningRays{.angle = turned}.draw(canvas, centre, diameter, kGold, alpha);
}

}  // namespace pb
