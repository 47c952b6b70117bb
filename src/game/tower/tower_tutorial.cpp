/*
 * Runs the tower's welcome window. Creation shuts the screen's input and grants the chips, opening
 * adds the button, and going away leaves the arrow and hands the screen back.
 */
#include "game/tower/tower_tutorial.h"

#include "art/tower.h"
#include "game/tower/floors/floor_arrows.h"
#include "game/tower/tower_screen.h"

namespace pb {
namespace {

// The window's text spells out this number, so the two must change together.
constexpr int kWelcomeChips = 10;

}  // namespace

void TowerFirstTutorial::create() {
  setScreenState(world(), ScreenState::Busy);
  dark = {.black = 0.65, .vignette = 0.35};
  present(kScreenCentre, {"Your Tower", spr_advTowerTutorial,
                          "Here are 10 chips! Build a floor,\nfill its bar with chips\nand open the gift."});
  closeButtonAt = corner();
  controller().Chips += kWelcomeChips;
  Saving(world());
}

void TowerFirstTutorial::onOpened() { addOk<TowerFirstTutorialButton>(); }

void TowerFirstTutorial::onGone() {
  instance_create<emptyFloorArrow>();
  handBackScreen(world());
  Saving(world());
}

}  // namespace pb
