#pragma once

#include "game/effects/actor.h"
#include "game/play/slot/symbols.h"

namespace pb {

inline constexpr int kReelCount = 5;

/// One of the slot machine's reels. Its position is its top left corner.
class SlotReel final : public Actor {
 public:
  explicit SlotReel(int number = 1) : idd(number) {}

  void spin();

  const int idd;  ///< From 1, on the left.
  ReelFace face;  ///< What it last stopped on.
  bool running = false;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void takePlace();
  void spark();
  void stop();
  void show(ReelFace shown);
  void drawScrolled(Canvas& canvas, SpriteId picture) const;

  Alarm stopTimer{*this, 0, &SlotReel::stop};
  Alarm placeTimer{*this, 1, &SlotReel::takePlace};
  Alarm sparkTimer{*this, 2, &SlotReel::spark};
  SpriteId numberSprite;
  double y1 = 0;  ///< How far the strip has scrolled.
};

/// A light that runs round a reel's frame for as long as it exists.
class ReelLight : public Actor {
 protected:
  explicit ReelLight(ParticleId ParticleCatalogue::*particle) : trail(particle) {}

 private:
  void create() override;
  void shine();

  Alarm trailTimer{*this, 0, &ReelLight::shine};
  ParticleId ParticleCatalogue::*trail;
};

/// The pink stars round every reel.
class pinkSquareReelFX final : public ReelLight {
 public:
  pinkSquareReelFX() : ReelLight(&ParticleCatalogue::slotReelPinkSquareFXP) {}
};

/// The same in flames, which no reel wears.
class fireSquareReelFX final : public ReelLight {
 public:
  fireSquareReelFX() : ReelLight(&ParticleCatalogue::slotFireFXP) {}
};

}  // namespace pb
