/*
 * Shows the map's tutorials, one window at a time, over a darkened map. Each create first runs the
 * shared one, which marks the screen busy, then presents a card and, for some, lights one control
 * and points an arrow at it. The way out is set by onGone: by default it runs the close protocol,
 * but a tutorial with a sequel creates that instead, so the map stays held between the two. The
 * tower hint has no button of its own and leaves the tower button as the way on.
 */
#include "game/map/tutorials/map_tutorials.h"

#include "art/fonts.h"
#include "art/map.h"
#include "art/ui.h"
#include "game/map/layout.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/offer_grants.h"
#include "game/state/text.h"
#include "game/tower/tower_buttons.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

/// A card that leaves room above it for a spotlight and its arrow.
constexpr Vec2 kBelowSpotlight{360, 740};

}  // namespace

void MapTutorial::create() {
  setScreenState(world(), ScreenState::Busy);
  // Has to be set before a child calls spotlight, which keeps this black value but replaces the
  // rest of the darkness, vignette included.
  dark = {.black = 0.65, .vignette = 0.35};
}

void MapTutorial::onGone() { runCloseProtocol(world()); }

void PassLvsTut::create() {
  MapTutorial::create();
  present(kBelowSpotlight,
          {"Player Level", spr_passLevelsTutorial,
           "Pass levels to earn experience.\nFill the bar to level up\nand win a pile of gold!"});
  spotlight<PassLvsArrow>(Spotlight::round({0, 143, 239, 224}));
}

void PassLvsTut::onOpened() { addOk<PassLvsTutButton>(); }

void goodJobTem::create() {
  MapTutorial::create();
  present(kScreenCentre,
          {"Good Job!", spr_towerIntroduction,
           "Your tower is open! Spend the\nchips that you win on floors,\nand collect their gifts."});
}

void goodJobTem::onOpened() { addOk<goodJobTemButton>(); }

// The close protocol is left out on purpose of the hand-over: the screen stays busy, and the next
// tutorial marks it busy again.
void goodJobTem::onGone() { instance_create<timeToOpenTem>(); }

void timeToOpenTem::create() {
  MapTutorial::create();
  present({360, 700}, {});
  // Lifts the real tower button above the darkness, so that it can be seen and tapped. Without
  // such a button on the map this step is skipped.
  if (towerButton* button = find<towerButton>()) button->depth = Depth::kOverTutorial;
}

void timeToOpenTem::onOpened() {
  addArrow<TowerGoButtonArrow>(MapLayout::kTowerButton + Vec2{0, 165}, BobbingArrow::Pointing::Up).scale = 1;
}

void timeToOpenTem::drawPicture(Canvas& canvas) const {
  drawPanel(canvas, Rect::around(position(), 600, 210));
  canvas.text("Time to open your tower!\nTap it to go inside.", position(), {.font = font32, .colour = kInk});
}

void CherryTutorial::create() {
  MapTutorial::create();
  present(kBelowSpotlight, {"Cherries", spr_cherryTutorial,
                            "Win levels to collect cherries.\nTrade them for boxes\nwith boosters inside!"});
  spotlight<CherryTutArrow>(Spotlight::round({496, 146, 720, 240}));
}

void CherryTutorial::onOpened() { addOk<CherryTutorialButton>(); }

void firstTryTutorialTem::create() {
  MapTutorial::create();
  present(kScreenCentre, TutorialPhase == 1
                             ? Lesson{"First Try", spr_firstTryTutorial,
                                      "Beat a level at your first try\nto earn all three stars!"}
                             : Lesson{"Second Try", spr_secondTryTutorial,
                                      "Missed it? A win at your second\ntry still earns two stars."});
  closeButtonAt = corner();
}

void firstTryTutorialTem::onOpened() { addOk<firstTryTutorialButton>(); }

void firstTryTutorialTem::onGone() {
  // Page 2 ends the tutorial through the base. Page 1 falls through and creates a new window,
  // whose constructor receives 2 as its page; the screen is released only after that one.
  if (TutorialPhase == 2) return MapTutorial::onGone();
  instance_create<firstTryTutorialTem>({}, 2);
}

void PiggyBankTutorialTem::create() {
  MapTutorial::create();
  // The empty lesson leaves the card without text or picture; drawPicture and drawContent fill it,
  // since the diamond count has to be read live.
  present(kScreenCentre, {});
  closeButtonAt = corner();
}

void PiggyBankTutorialTem::onOpened() { addControl<PiggyBankTutorialButton>({x, card().bottom - 20}); }

void PiggyBankTutorialTem::drawPicture(Canvas& canvas) const { drawPanel(canvas, card()); }

void PiggyBankTutorialTem::drawContent(Canvas& canvas) const {
  drawTitle(canvas, {x, card().top + 16}, "Piggy Bank", 0.9);
  drawPlumPanel(canvas, {x - 268, y + 72, x + 268, y + 228});
  canvas.sprite(spr_goldPiggy, {x, y - 108});
  drawPlate(canvas, Rect::around({x, y + 26}, 170, 62));
  drawIcon(canvas, spr_iconDiamond, {x - 68, y + 24}, 74);
  draw_outline(canvas, {x + 16, y + 26}, std::to_string(controller().PiggyBankDiamonds), {.font = font32});
  draw_outline(canvas, {x, y + 128}, "Keep passing levels to fill up", {.font = font25});
  draw_outline(canvas, {x, y + 170}, "your new Piggy Bank", {.font = font25});
}

void PiggyBankTutorialButton::create() {
  setUp({.picture = spr_buttonGrey, .size = {280, 96}, .label = std::string(kPriceLabel), .hiddenFor = 2});
}

void PiggyBankTutorialButton::drawFace(Canvas& canvas) const {
  // The bank's own price under a lock: it cannot be taken here, and no word of it reads as a way out.
  constexpr double kLockSize = 46;
  const TextStyle text{.font = style.font};
  const double width = measureText(style.label, text).x;
  // Lock and label are centred as a pair about this point. With a label 100 wide, the lock spans
  // -79 to -33 and the label -21 to 79, which leaves a gap of 12.
  const Vec2 face = position() + Vec2{0, -5};
  drawIcon(canvas, spr_lock, face - Vec2{width / 2 + 6, 0}, kLockSize);
  draw_outline(canvas, face + Vec2{kLockSize / 2 + 6, 0}, style.label, text);
}

// Replaces the press entirely: it sounds a refusal and neither buys nor closes. The window is left
// by its corner button.
void PiggyBankTutorialButton::activate() { playEffect(snd_Deny); }

void QuestTut::create() {
  MapTutorial::create();
  // Lower than kBelowSpotlight, because the lit area reaches down to 419 here, against 240 for the
  // cherries, and the arrow stands below it.
  present({360, 900}, {"Quests", spr_questTutorial,
                       "Complete quests as you play,\nthen claim boosters\nand cherries here!"});
  spotlight<QuestTutArrow>(Spotlight::round({81, 271, 233, 419}));
}

void QuestTut::onOpened() { addOk<QuestTutButton>(); }

}  // namespace pb
