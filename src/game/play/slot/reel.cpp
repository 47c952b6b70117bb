/*
 * Spins, stops and draws the reels, and runs the lights round their frames. spin() starts the
 * scroll and sets a stop that depends on the reel's number; stop() ends it, lets the strip bounce,
 * and draws the result. show() has to come before the result is stored in ReelResults, since it is
 * what sets face.
 */
#include "game/play/slot/reel.h"

#include "art/play.h"
#include "game/play/slot/slot_machine.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kFirstReel{99, 1016};
constexpr double kReelWidth = 104;
constexpr double kReelHeight = 134;
constexpr double reelsSpeed = 30;
constexpr Rect kSparkArea{-10, -10, 126, 160};

/// How far the strip dips past its rest as it stops.
constexpr std::array<double, 7> tml_slotReel{0, 10, 20, 25, 20, 10, 0};

const Path pth_slotReelPinkSquare({{0, 0}, {kReelWidth, 0}, {kReelWidth, kReelHeight}, {0, kReelHeight}},
                                  {.closed = true});

}  // namespace

void SlotReel::create() {
  depth = Depth::kLevelControls;
  visible = false;
  // This opening face is only for show: it is not entered in ReelResults.
  show({drawReelSymbol(fxRandom()), fxRandom().choose({2, 3, 5, 10})});
  placeTimer.set(2);
}

void SlotReel::takePlace() {
  // Numbers start at 1, so reel 1 stands at x 99 and reel 5 at 515.
  moveTo(kFirstReel + Vec2{kReelWidth * (idd - 1), 0});
  instance_create<pinkSquareReelFX>(position());
  visible = true;
}

void SlotReel::spin() {
  running = true;
  sprite = spr_reelSpin;
  stopTimer.set(slotPlay::stopDelay(idd));
  emit(Layer::SnameM20, fx().yellowReelFXP, position());
  sparkTimer.set(1);
}

void SlotReel::step() {
  if (!running) return;
  // Keeps the offset within one picture height: 120 goes on to 150 and wraps to 16.
  y1 = std::fmod(y1 + reelsSpeed, kReelHeight);
  ++frame;
}

void SlotReel::spark() {
  // The chain of sparks ends here, because the alarm is not set again once the reel has stopped.
  if (!running) return;
  scatter(Layer::SnameM20, fx().slotFireFXP2, kSparkArea.movedBy(position()));
  sparkTimer.set(3);
}

void SlotReel::stop() {
  running = false;
  y1 = 0;
  // step() leaves y1 alone once running is false, so the timeline can move it without a clash.
  timeline.start(tml_slotReel.size(), 1, [this](int moment) { y1 = tml_slotReel[moment]; });
  show(drawReelFace(random()));
  if (auto* machine = find<slotPlay>()) machine->ReelResults[idd - 1] = face;
  playEffect(snd_reelFinish);
}

void SlotReel::show(ReelFace shown) {
  face = shown;
  sprite = pictureOf(face.symbol);
  numberSprite = pictureOfCount(face.count);
}

void SlotReel::draw(Canvas& canvas) const {
  canvas.sprite(spr_solorReel, position());
  drawScrolled(canvas, sprite);
  drawScrolled(canvas, numberSprite);
  if (running) canvas.sprite(spr_fireReel, position(), {.frame = static_cast<int>(frame / 3)});
  canvas.sprite(spr_reelGlass, position());
}

// What scrolls out at the bottom comes in again at the top.
void SlotReel::drawScrolled(Canvas& canvas, SpriteId picture) const {
  // With y1 at 30 the cut is at 104: the upper 104 of the picture move down by 30, and the
  // remaining 30 wrap round.
  const double cut = kReelHeight - y1;
  canvas.part(picture, {0, 0, kReelWidth, cut}, {x, y + y1});
  canvas.part(picture, {0, cut, kReelWidth, kReelHeight}, {x, y - cut});
}

void ReelLight::create() {
  followPath(pth_slotReelPinkSquare, {.speed = 15, .loop = true});
  trailTimer.set(2);
}

void ReelLight::shine() {
  emit(Layer::SnameM20, fx().*trail, position());
  trailTimer.set(1);
}

}  // namespace pb
