#pragma once

#include "game/ui/button.h"

namespace pb {

class blockPar;

/// A button below the board. A tap arms its power-up for the next press on a piece, and another disarms it;
/// with none in stock a tap opens the offer.
class PowerUpButton : public Button {
 public:
  const Reward powerUp;
  bool aboutToRock = false;    ///< Armed.
  bool TutorialOn = false;     ///< Its tutorial points at it, so it answers in any state of the turn.
  bool TutorialTears = false;  ///< Armed by its tutorial, and neither used nor put away since.

 protected:
  explicit PowerUpButton(Reward powerUp) : powerUp(powerUp) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;

  void arm();
  void disarm();
  void toggle();
  void endTutorial();
  void sparkle();
  void dimScene();

  Alarm tapGuard{*this, 1, [] {}};  ///< While it runs, taps do nothing.
  Alarm sparkleTimer{*this, 2, &PowerUpButton::sparkle};
  Alarm dimTimer{*this, 3, &PowerUpButton::dimScene};
  double rot = 0;  ///< Of the glow.
};

/// The Electric Strike's button.
class InGameIAP1 final : public PowerUpButton {
 public:
  InGameIAP1() : PowerUpButton(Reward::ElectricStrike) {}
};

/// The Frostfire Bolt's button.
class InGameIAP2 final : public PowerUpButton {
 public:
  InGameIAP2() : PowerUpButton(Reward::FrostfireBolt) {}
};

/// The Golden Butterflies' button.
class InGameIAP3 final : public PowerUpButton {
 public:
  InGameIAP3() : PowerUpButton(Reward::GoldenButterflies) {}
};

void createPowerUpButtons(World& world);
[[nodiscard]] bool powerUpTutorialIsOn(World& world);

/// Null if it is not there.
[[nodiscard]] inline PowerUpButton* buttonOf(World& world, Reward powerUp) {
  for (PowerUpButton& button : world.all<PowerUpButton>()) {
    if (button.powerUp == powerUp) return &button;
  }
  return nullptr;
}

/// Leaves the state of the turn to the caller.
inline void disarmPowerUps(World& world) {
  for (PowerUpButton& button : world.all<PowerUpButton>()) button.aboutToRock = false;
}

/// Sets the armed power-up off at a piece.
void launchArmedPowerUp(blockPar& target);

// What a power-up tells its button.

/// Reports the use, which counts as the player's first action in the level.
void beginPowerUp(World& world, Reward powerUp);
/// Takes one from the stock.
void spendPowerUp(World& world, Reward powerUp);
void finishPowerUp(World& world, Reward powerUp);

}  // namespace pb
