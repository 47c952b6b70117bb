/*
 * Leads a new player through the gold tower: an arrow to the map's button, then the first store,
 * then short lessons that fade away. The store tutorials lift one floor's button above the
 * darkness and put it back when they end. The first of them makes the tower busy, and its end
 * starts casinoTutorial2 without releasing the tower; that is left to the end of the revenue
 * lesson.
 */
#include "game/tower/older/store_tutorials.h"

#include "art/fonts.h"
#include "game/state/text.h"
#include "game/tower/older/store_button.h"
#include "game/tower/older/store_tower.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

void drawWords(Canvas& canvas, double y, std::string_view words) {
  drawPanel(canvas, Rect::around({kScreenCentre.x, y}, 640, 230));
  canvas.text(words, {kScreenCentre.x, y}, {.font = font28, .colour = kInk, .maxWidth = 530});
}

void setTowerState(World& world, ScreenState state) {
  if (auto* tower = world.find<towerButtonMover>()) tower->State = state;
}

}  // namespace

void towerTutorial::create() {
  depth = Depth::kTutorial;
  setScreenState(world(), ScreenState::Busy);
  if (auto* button = find<towerGoButton>()) {
    // Lifted above the darkness, so that the one button to press stays bright.
    button->depth = Depth::kOverTutorial;
    instance_create<towerButtonArrow>().pointAt(*button);
  }
}

void towerTutorial::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.5, .vignette = 0.7});
  drawWords(canvas, 740, "Visit your tower and\nfill its floors with stores!");
}

void towerButtonArrow::create() {
  BobbingArrow::create();
  depth = Depth::kOverTutorial;
  scale = 0.5;
}

void towerButtonArrow::pointAt(const Instance& button) {
  bobAround({button.x, button.bounds().top - 56}, Pointing::Down);
}

void StoreTutorial::create() {
  depth = Depth::kTutorial;
  // The short wait lets the create() of the derived tutorial finish before onLifted() is called.
  liftTimer.set(2);
}

void StoreTutorial::liftButton() {
  for (towerButtonOL& button : all<towerButtonOL>()) {
    if (button.idd != floor) continue;
    button.depth = Depth::kOverTutorial;
    lifted = button;
    onLifted(button);
  }
}

// The handle is empty if no button was lifted or it is gone. A derived onDestroy() has to call
// this one, or the button would stay above later windows.
void StoreTutorial::onDestroy() {
  if (lifted) lifted->depth = Depth::kScreenControls;
}

void StoreTutorial::draw(Canvas& canvas) const {
  // Drawn through one canvas with the tutorial's alpha, so that darkness, panel and words fade
  // together.
  Canvas fading = canvas.zoomed({}, 1, alpha);
  darken(fading, {.black = 0.7, .vignette = 0.7});
  // The words keep clear of the button.
  drawWords(fading, lifted && lifted->y < kScreenCentre.y ? 900 : 300, words);
}

TowerExtTutorialSet::TowerExtTutorialSet() : StoreTutorial(1, "Buy a store to open\nyour first floor!") {}

void TowerExtTutorialSet::create() {
  StoreTutorial::create();
  // While the tower is busy the other floors refuse presses, and only floor 1 can sell a store.
  setTowerState(world(), ScreenState::Busy);
}

void TowerExtTutorialSet::onLifted(towerButtonOL& button) {
  arrow = instance_create<towerButtonArrow>();
  arrow->pointAt(button);
}

void TowerExtTutorialSet::onDestroy() {
  StoreTutorial::onDestroy();
  arrow.destroy();
  instance_create<casinoTutorial2>();
}

// Here idd holds the topic, and the floor number goes to the base.
StoreLesson::StoreLesson(int floor, Topic topic)
    : StoreTutorial(floor, topic == Topic::Revenue
                               ? "Each store raises the revenue.\nKeep buying to a milestone!"
                               : "A milestone! Each one makes\nthis floor three times as fast."),
      idd(topic) {}

void StoreLesson::create() {
  StoreTutorial::create();
  readingTimer.set(100);
}

void StoreLesson::step() {
  // From full strength the fade takes about twenty steps.
  if (fading) alpha -= 0.05;
  if (alpha <= 0) destroy();
}

void StoreLesson::onDestroy() {
  StoreTutorial::onDestroy();
  // The milestone lesson never made the tower busy, so it has nothing to release.
  if (idd == Topic::Revenue) setTowerState(world(), ScreenState::Wait);
}

}  // namespace pb
