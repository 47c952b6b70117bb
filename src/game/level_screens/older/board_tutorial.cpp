/*
 * Shows a lesson or follow-up card over the board, with a dark layer and, where there is something
 * to tap, a hand. A lesson sets its scene shortly after creation: it works out its subject from
 * the level, lifts the matching pieces above the dark and creates the helpers. A follow-up brings
 * its dark and card in later. Destroying the card undoes all of it, so the helpers and raised
 * pieces never need their own clean-up.
 */
#include "game/level_screens/older/board_tutorial.h"

#include "art/ui.h"
#include "game/level/level.h"
#include "game/level/pieces/piece.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/older/banners.h"
#include "game/level_screens/older/lesson_cards.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

// What a tutorial singles out lies at -32, between its dark and its hand.
constexpr int kUnderPieces = -3;  // And under their honey.
constexpr int kOverPieces = -21;
constexpr int kWellOverPieces = -31;
// A lower depth is drawn nearer the front, so the order of these values matters: dark, singled-out
// piece, hand, card.
constexpr int kSingledOut = -32;
constexpr int kHandDepth = -33;
constexpr int kCardDepth = -34;

/// A nudge towards the fingertip, and back.
const Path pth_Glove({{0, 0}, {-6, -10}, {-18, -20}, {-10, -6}}, {.closed = true, .smooth = true});

// None covers the levels that teach a move, and it also keeps a tap from closing their lesson.
newTutorials::Subject subjectOf(int level) {
  using enum newTutorials::Subject;
  // clang-format off
  switch (level) {
    case 6:  return Honey;
    case 7:  return Wild;
    case 9:  return Donut;
    case 15: return Cookie;
    case 26: return Choco;
    default: return None;
  }
  // clang-format on
}

Vec2 handPlaceOn(int level) {
  // clang-format off
  switch (level) {
    case 2:  return {430, 640};
    case 3:  return {430, 738};
    case 5:  return {410, 585};
    default: return {430, 660};
  }
  // clang-format on
}

}  // namespace

void newTutorials::create() {
  depth = kCardDepth;
  playEffect(snd_tutorialAppear);
  // scr_finalTutorials creates the lesson before it lays its pieces, so the scene waits 2 for the
  // board to be ready.
  if (idd == Page::Lesson) return sceneTimer.set(2);
  level().underTutorial = true;
  secondDarkTimer.set(40);
  closableTimer.set(60);
}

void newTutorials::setScene() {
  LevelCode = subjectOf(controller().idd);
  for (blockPar& piece : all<blockPar>()) {
    if (!singlesOut(piece)) continue;
    piece.bypassTutorial = true;
    piece.depth = kSingledOut;
  }
  // These three lessons are only read, so no hand appears. Choco pieces are singled out too, yet
  // that lesson keeps its hand.
  const bool nothingToTap =
      LevelCode == Subject::Wild || LevelCode == Subject::Donut || LevelCode == Subject::Cookie;
  if (!nothingToTap) instance_create<newHand>();
  instance_create<scarfyDark>();
  closableTimer.set(40);
}

bool newTutorials::singlesOut(const blockPar& piece) const {
  return (LevelCode == Subject::Donut && piece.idd == PieceKind::Donut) ||
         (LevelCode == Subject::Cookie && piece.idd == PieceKind::Cookie) ||
         (LevelCode == Subject::Choco && piece.idd == PieceKind::Choco);
}

void newTutorials::darkenAgain() {
  canShow = true;
  instance_create<scarfyDark>();
}

// Eleven steps give 0.935 and the twelfth passes 0.95, so Alpha snaps to 1 and the words appear.
void newTutorials::step() {
  Alpha += 0.085;
  if (Alpha <= 0.95) return;
  Alpha = 1;
  SHOW = true;
}

// Ignored until closableTimer has run, so an early tap cannot skip the card. A lesson whose
// subject is None stays up even then and has to be ended from elsewhere, as scr_byPassTutorialArt
// does.
void newTutorials::releaseAnywhere() {
  if (!canDie) return;
  if (idd == Page::FollowUp) {
    if (controller().idd == 1) instance_create<tutorialGoalsShow>();
    destroy();
  } else if (LevelCode != Subject::None) {
    turn().startStreakBonusIfDue();
    destroy();
  }
}

// Runs however the card ends. LevelCode must still hold the lesson's subject here, because
// singlesOut uses it to find the pieces whose bypass is cleared; the depth is reset on every
// piece.
void newTutorials::onDestroy() {
  level().underTutorial = false;
  destroyAll<scarfyDark, newHand>();
  for (blockPar& piece : all<blockPar>()) {
    if (singlesOut(piece)) piece.bypassTutorial = false;
    piece.depth = blockPar::baseDepth;
  }
}

void newTutorials::draw(Canvas& canvas) const {
  if (idd == Page::Lesson) {
    drawLessonCard(canvas, controller().idd, Alpha, SHOW);
  } else if (canShow) {
    drawFollowUpCard(canvas, controller().idd);
  }
}

void scarfyDark::create() {
  const int level = controller().idd;
  // Level 6 keeps the dark beneath the pieces, so they all stay bright. Levels 1 and 7 put it just
  // behind the singled-out depth, and the rest at -21.
  depth = level == 6 ? kUnderPieces : level == 1 || level == 7 ? kWellOverPieces : kOverPieces;
  if (level == 7) AlphaLimit = 0.72;
}

// Reaches the usual limit of 0.55 in 44 steps.
void scarfyDark::step() { Alpha = std::min(Alpha + 0.0125, AlphaLimit); }

void scarfyDark::draw(Canvas& canvas) const {
  darken(canvas, {.vignette = Alpha * 0.45});
  canvas.rect({0, 116, kScreenWidth, kScreenHeight}, kBlack, Alpha);
}

void newHand::create() {
  sprite = spr_glove;
  scale = 0.65;
  depth = kHandDepth;
  // Hidden until appear has moved it, so it does not show at the spot where it was created.
  visible = false;
  appearTimer.set(2);
}

void newHand::appear() {
  visible = true;
  moveTo(handPlaceOn(controller().idd));
  followPath(pth_Glove, {.speed = 1, .loop = true});
}

}  // namespace pb
