/*
 * Offers the starter pack on the map, through an icon and the window that it opens. The icon takes
 * a press only while the screen waits; the press creates the window, which marks the screen busy
 * at once and runs the close protocol as it closes. The window's green button passes the purchase
 * to MoneyMaker. Window and icon both ask the controller for the levels left whenever they draw,
 * so neither keeps a count of its own.
 */
#include "game/map/shop/starter_pack.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/map/layout.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/offer_grants.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kIconSize = 0.7;

/// The map icon's pop-in: each leg changes the size until it is past a mark.
struct Leg {
  double change;
  double mark;
};
// From a size of 0, ten steps of 0.085 reach 0.85, the first value past 0.805. The later legs let
// it sink to about 0.7, swell once more and settle. The sign of the change decides on which side
// of the mark a leg ends.
constexpr std::array<Leg, 4> kIconLegs{
    {{0.085, 0.805}, {-0.005, kIconSize}, {0.05, 0.749}, {-0.05, kIconSize}}};

}  // namespace

void starterPack::create() {
  depth = -155;
  moveTo({360, 580});
  pop.peakShare = 0.98;
  pop.Size2 = 1.125;
  closeButtonAt = {675, 183};
  closeButtonScale = 0.785;
  setScreenState(world(), ScreenState::Busy);
  playEffect(snd_ComeIn2);
}

void starterPack::onOpened() { addControl<superSaleButton>({360, 935}); }

void starterPack::onClosing() { runCloseProtocol(world()); }

void starterPack::drawPicture(Canvas& canvas) const {
  drawPlumPanel(canvas, {24, 160, 696, 1090});
  TurningRays{}.draw(canvas, {x, 410}, 470, kGold, 0.55);
  canvas.sprite(spr_starterHamper, {x, 410}, {.scale = 1.1});
  drawTitle(canvas, {x, 180}, kStarterPack.name);

  drawInset(canvas, {70, 590, 650, 860});
  for (int i = 0; i < 6; ++i) {
    // Three to a row, 126 apart: item 4 falls in column 1 of the second row, at {266, 786}.
    const Vec2 at{140 + 126.0 * (i % 3), i < 3 ? 660.0 : 786.0};
    drawIcon(canvas, iconOf(rewardFromZero(i)), at, 104);
    draw_outline(canvas, at + Vec2{38, 36}, "x" + std::to_string(kStarterPack.ofEachItem), {.font = font25});
  }
  canvas.sprite(spr_diamondHeap, {555, 700}, {.frame = 1});
  draw_outline(canvas, {555, 790}, "x" + std::to_string(kStarterPack.diamonds), {.font = font37});
}

void starterPack::drawContent(Canvas& canvas) const {
  draw_outlineC2(canvas, {357, 1030},
                 "Expires in " + std::to_string(controller().StarterPackRemainingLevels) + " level",
                 rgb(0x8c1273), kBlack, {.font = font28});
}

void superSaleButton::create() {
  depth = -180;
  setUp({.picture = spr_buttonGreen,
         .size = {300, 112},
         .label = std::string(kPriceLabel),
         .font = font37,
         .hiddenFor = 2});
}

void superSaleButton::activate() { find<MoneyMaker>()->grant(BuyId::StarterPack); }

void starterPackAccess::create() {
  depth = -5;
  moveTo(MapLayout::kStarterPackButton);
  setUp({.size = {130, 120}});
  flutterTimer.set(5);
  shineTimer.set(50);
}

void starterPackAccess::step() {
  // Ahead of the return below, so that the halo keeps turning once the pop-in is over.
  halo.advance();
  if (Phase == kIconLegs.size()) return;
  const Leg& leg = kIconLegs[Phase];
  Size += leg.change;
  if (leg.change > 0 ? Size > leg.mark : Size < leg.mark) ++Phase;
  // The last leg ends below its mark. This snap makes the resting size exact, which gives the
  // medallion in draw a scale of 1.
  if (Phase == kIconLegs.size()) Size = kIconSize;
}

bool starterPackAccess::accepts() const { return screenWaits(world()); }

void starterPackAccess::activate() { instance_create<starterPack>(); }

void starterPackAccess::flutter() {
  if (!screenWaits(world())) return;
  emit(Layer::PlaySystemQ, fx().ButterFly1, fxRandom().pointIn(Rect::around(position(), 240, 100)), 2);
}

void starterPackAccess::shine() {
  if (screenWaits(world())) emit(Layer::PlaySystemQ, fx().saleButtonYellowShineP, position());
  // Set again outside the test: a busy screen skips one shine but does not end the series.
  shineTimer.set(fxRandom().real(100, 150));
}

void starterPackAccess::draw(Canvas& canvas) const {
  halo.draw(canvas, position(), 300 * Size, kGold, 0.7);
  canvas.sprite(spr_hamperMedallion, position() + Vec2{0, -8}, {.scale = Size / kIconSize});
  drawIcon(canvas, spr_starterHamper, position() + Vec2{0, -10},
           200 * Size * (darkness ? style.pressed.scale : 1));
  draw_outline_C(canvas, position() + Vec2{0, 65}, "Expires in", kYellow, {.font = font21});
  draw_outline_C(canvas, position() + Vec2{0, 103},
                 std::to_string(controller().StarterPackRemainingLevels) + " levels", kYellow,
                 {.font = font21});
}

}  // namespace pb
