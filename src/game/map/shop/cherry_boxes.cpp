/*
 * Sells cherry boxes from the map through two layers of pop-up: the counter opens a window with
 * both boxes, and a press on a box opens its details, where it is paid for. The chosen BoxKind is
 * handed from object to object, and termsOf turns it into title, picture, price and contents.
 * Buying takes the cherries, grants the items and saves before the opening has played. While the
 * details, the opening or the reward exist, the list beneath refuses its boxes and its close
 * button.
 */
#include "game/map/shop/cherry_boxes.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/map/layout.h"
#include "game/map/level_button/level_button.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/screen/screen.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kWindowCentre{360, 557};
constexpr Darkness kDark{.black = 0.65, .vignette = 0.35};

// The insets of CherryTem and the boxes share these rows: 499 gives an inset from 339 to 599, and
// 784 one from 624 to 884.
double rowOf(BoxKind kind) { return kind == BoxKind::Small ? 499 : 784; }

/// A box is being looked at, opened or unpacked; what lies under it must wait.
bool boxIsInHand(World& world) { return world.exists<CherryTemDetails, CherryBoxOpening, cherryReward>(); }

}  // namespace

void cherryButton::create() {
  depth = Depth::kTopBar;
  moveTo(MapLayout::kCherryButton);
  setUp({.size = {180, 80}, .actsOnPress = true});
}

bool cherryButton::accepts() const { return screenWaits(world()); }

void cherryButton::activate() { instance_create<CherryTem>(); }

void cherryButton::drawFace(Canvas& canvas) const {
  // Cherries held by the level button are taken off the number shown: 30 owned with a CherryHold
  // of 5 reads 25. With no level button in the room, nothing is taken off.
  const auto* levelButton = find<tazzoPlay>();
  const int inFlight = levelButton ? levelButton->CherryHold : 0;
  drawPlate(canvas, {x - 66, y - 29, x + 88, y + 29});
  drawIcon(canvas, spr_iconCherry, {x - 60, y - 3}, 76);
  draw_outline(canvas, {x + 24, y}, std::to_string(controller().Cherries - inFlight),
               {.font = font25, .maxWidth = 94});
}

void CherryTem::create() {
  depth = Depth::kWindow;
  moveTo(kWindowCentre);
  dark = kDark;
  closeButtonAt = {605, 254};
  setScreenState(world(), ScreenState::Busy);
  playEffect(snd_ComeIn);
}

bool CherryTem::answersCloseButton() const { return !boxIsInHand(world()); }

void CherryTem::onOpened() {
  for (const BoxKind kind : {BoxKind::Small, BoxKind::Big}) addControl<CherryBox>({x, rowOf(kind)}, kind);
}

void CherryTem::onGone() { runCloseProtocol(world()); }

void CherryTem::drawPicture(Canvas& canvas) const {
  drawPanel(canvas, {84, 224, 636, 934});
  drawTitle(canvas, {x, 232}, "Cherry Boxes", 0.78);
  for (const BoxKind kind : {BoxKind::Small, BoxKind::Big}) {
    drawInset(canvas, {132, rowOf(kind) - 160, 588, rowOf(kind) + 100});
  }
}

void CherryBox::create() {
  depth = Depth::kWindow - 1;
  setUp({.hiddenFor = 2, .actsOnPress = true});
  // The same area as the inset that CherryTem draws around this box, 456 wide, from 160 above its
  // row to 100 below. Change both together.
  mask = Rect{-228, -160, 228, 100};
}

bool CherryBox::accepts() const { return !boxIsInHand(world()); }

void CherryBox::activate() { instance_create<CherryTemDetails>({}, idd); }

void CherryBox::drawFace(Canvas& canvas) const {
  const BoxTerms& terms = termsOf(idd);
  canvas.text(terms.title, {x, y - 110}, {.font = font32, .colour = kInk});
  canvas.sprite(terms.picture, {x - 108, y + 12}, {.scale = 0.72});
  canvas.nineSlice(spr_buttonGreen, 56, Rect::around({x + 108, y + 10}, 196, 90), {.scale = 0.75});
  drawPrice(canvas, {x + 108, y + 10}, terms.price, spr_iconCherry);
}

void CherryTemDetails::create() {
  depth = -275;
  moveTo(kWindowCentre);
  dark = kDark;
  setScreenState(world(), ScreenState::Busy);
  playEffect(snd_ComeIn);
}

void CherryTemDetails::onOpened() {
  addClosingButton<X_ButtonCherry>({x + 250, 247});
  addControl<CherryBoxDetails>({x, 867}, idd).action = [this] { close(); };
}

void CherryTemDetails::drawPicture(Canvas& canvas) const {
  const BoxTerms& terms = termsOf(idd);
  drawPanel(canvas, {80, 218, 640, 970});
  drawTitle(canvas, {x, 228}, terms.title, 0.78);
  canvas.sprite(terms.picture, {x, 405}, {.scale = 0.85});
  canvas.text(terms.items == 1 ? "Holds one of these:" : "Holds two of these:", {x, 540},
              {.font = font28, .colour = kInk});

  const Rect well{140, 576, 580, 800};
  drawInset(canvas, well);
  // Three icons go to a row, so highestId has to be a multiple of 3 for the rows to be centred: 3
  // gives one row, 6 gives two.
  const int rows = terms.highestId / 3;
  for (int i = 0; i < terms.highestId; ++i) {
    // Measured from the middle of the well. With two rows, i = 4 is the middle of the second: {0,
    // 104 * (1 - 0.5)} = {0, 52}.
    const Vec2 offset{135.0 * (i % 3 - 1), 104 * (i / 3 - (rows - 1) / 2.0)};
    drawIcon(canvas, iconOf(rewardFromZero(i)), well.centre() + offset, rows == 1 ? 124 : 98);
  }
}

void X_ButtonCherry::create() {
  depth = -355;
  setUp({.picture = spr_close, .pressed = {0.9, kRed}});
}

void CherryBoxDetails::create() {
  depth = -278;
  setUp({.picture = spr_buttonGreen, .size = {250, 100}, .hiddenFor = 2, .actsOnPress = true});
}

void CherryBoxDetails::activate() {
  // Too few cherries end the press with nothing changed: a Small Box at 25 refuses 24 and takes
  // 25, leaving 0.
  if (controller().Cherries < termsOf(idd).price) return;
  controller().Cherries -= termsOf(idd).price;
  // The items are granted with the price, though they show only once the box has burst.
  instance_create<CherryBoxOpening>({}, idd, openCherryBox(controller(), random(), idd));
  // Saved after both the deduction and the grant, so that the two are recorded together.
  Saving(world());
  Button::activate();
}

void CherryBoxDetails::drawFace(Canvas& canvas) const {
  drawPrice(canvas, position(), termsOf(idd).price, spr_iconCherry);
}

}  // namespace pb
