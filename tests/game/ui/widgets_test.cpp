/*
 * Checks motions stepped by hand, the darkening that is drawn round a lit hole, and controls in a
 * running game. The motion tests call a step function until it reports its event, and compare the
 * number of calls with a fixed one. The darkening test draws into a plain list of quads, samples
 * points across the screen, and compares what covers each with the distance to the hole worked out
 * separately. The last two tests send taps and steps to a game that starts in an empty room.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "game/ui/chrome.h"
#include "game/ui/scroller.h"
#include "game/ui/window.h"
#include "support/test_game.h"

namespace pb {
namespace {

template <class Done>
int callsUntil(Done done) {
  // Starts at 1 because the call that returns true is counted too: a motion done on its first call
  // gives 1. The limit of 1000 turns a motion that never ends into a failed comparison, not a
  // hang.
  int calls = 1;
  while (!done() && calls < 1000) ++calls;
  return calls;
}

TEST(Motions, ThePopOpensInTwelveStepsAndIsGoneInThirteen) {
  Pop pop;
  EXPECT_EQ(callsUntil([&] { return pop.temPop() == Pop::Event::Opened; }), 12);
  pop.close();
  EXPECT_EQ(callsUntil([&] { return pop.temPop() == Pop::Event::Gone; }), 13);
}

TEST(Motions, APopClosedWhileItOpensSwellsToItsPeakAndGoesWithoutEverOpening) {
  Pop pop;
  // Four steps are well short of the twelve that opening takes, so the close below comes midway.
  for (int step = 0; step < 4; ++step) ASSERT_EQ(pop.temPop(), Pop::Event::None);
  pop.close();
  const double atClose = pop.Size;
  double peak = atClose;
  Pop::Event event = Pop::Event::None;
  // Stops at the first event of either kind, so reporting Opened on the way would fail the check
  // for Gone.
  for (int step = 0; step < 30 && event == Pop::Event::None; ++step) {
    event = pop.temPop();
    peak = std::max(peak, pop.Size);
  }
  EXPECT_EQ(event, Pop::Event::Gone);
  EXPECT_NEAR(atClose, 0.52, 1e-9);
  // The size still grows from 0.52 to 1.22 after the close, so closing early does not shrink the
  // window at once.
  EXPECT_NEAR(peak, 1.22, 1e-9);
}

TEST(Motions, EachPanelLandsOnItsStep) {
  struct Panel {
    double y, speed, target;
    int delay, lands;
  };
  // Each row gives the start, speed, target, delay and the call on which the panel lands. The row
  // is copied, since Elavate moves its y.
  for (Panel panel : {Panel{-100, 85, 500, 0, 14},
                      {-110, 27, 65, 10, 22},
                      {-50, 27, 175, 5, 23},
                      {-200, 60, 543, 3, 21},
                      // Meets each mark of its bounces exactly, and so goes on past every one.
                      {-100, 10, 0, 0, 37}}) {
    DropIn drop{panel.speed, panel.delay};
    EXPECT_EQ(callsUntil([&] { return drop.Elavate(panel.y, panel.target); }), panel.lands);
    // Landing is reported once: a further call returns false and leaves y on the target.
    EXPECT_FALSE(drop.Elavate(panel.y, panel.target));
    EXPECT_EQ(panel.y, panel.target);
  }
}

TEST(Motions, ARewardComesToRestInTwentyTwoSteps) {
  RewardPopIn popIn;
  EXPECT_EQ(callsUntil([&] { return popIn.advance(); }), 22);
}

TEST(Motions, AGlideSlowsToAStop) {
  Scroller scroller;
  scroller.flick(-26);
  // The first glide is a fifth of the flick, 26 / 5 = 5.2, and the next is 0.026 shorter.
  EXPECT_DOUBLE_EQ(scroller.glide(), -5.2);
  EXPECT_DOUBLE_EQ(scroller.glide(), -5.174);
  EXPECT_LT(callsUntil([&] { return scroller.glide() == 0; }), 201);
  EXPECT_FALSE(scroller.gliding());
}

// A window that counts its closings. Its own OK button sits at its centre position and is added
// only on opening, while the close button is asked for 200 higher, so a tap can pick either one.
class Dialog final : public PopWindow {
 public:
  int closes = 0;

 private:
  void create() override { closeButtonAt = position() + Vec2{0, -200}; }
  void onOpened() override { addClosingButton<OkButton>(position()); }
  void onClosing() override { ++closes; }
  void drawPicture(Canvas&) const override {}
};

/// What a darkening leaves of one point: how many quads lie over it, and how far into the dark it is, from 0
/// at the clear end of the soft edge to 1.
struct Cover {
  int quads = 0;
  double dark = 0;
};

// Finds which quads lie over a point by splitting each into two triangles and weighing the point
// against their corners. The same weights then interpolate the texture position, which tells how
// dark the soft edge is there.
Cover coverAt(const DrawList& list, Vec2 point) {
  // The soft edge's clear and dark ends.
  float clear = 1, dark = 0;
  // The range starts inside out, at 1 and 0, so the first soft quad sets both ends. Solid quads
  // are passed over because their texture position says nothing about the edge.
  for (const Quad& quad : list) {
    if (quad.image == kSolidImage) continue;
    clear = std::min(clear, quad.part.left);
    dark = std::max(dark, quad.part.right);
  }
  Cover cover;
  for (const Quad& quad : list) {
    // Corners 0 and 3 carry the left side of the picture, 1 and 2 the right.
    const std::array<double, 4> across{quad.part.left, quad.part.right, quad.part.right, quad.part.left};
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
      const auto at = [&](int corner) { return Vec2{quad.corners[corner].x, quad.corners[corner].y}; };
      const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
      const double area = cross(at(b) - at(a), at(c) - at(a));
      // A quad pinched to a triangle has one half without area, which would divide by zero below.
      if (std::abs(area) < 1e-9) continue;
      // Each weight is a ratio of signed areas, so it comes out the same whichever way the corners
      // turn.
      const double wa = cross(at(b) - point, at(c) - point) / area;
      const double wb = cross(at(c) - point, at(a) - point) / area;
      const double wc = 1 - wa - wb;
      // A point on an edge counts for neither triangle, so callers must sample away from the
      // edges, the diagonal included.
      if (wa <= 1e-9 || wb <= 1e-9 || wc <= 1e-9) continue;
      ++cover.quads;
      const double u = wa * across[a] + wb * across[b] + wc * across[c];
      cover.dark = quad.image == kSolidImage ? 1 : std::clamp((u - clear) / (dark - clear), 0.0, 1.0);
    }
  }
  return cover;
}

/// Below zero inside the rounded hole.
double distanceOutside(const Spotlight& spot, Vec2 point) {
  const Rect& hole = spot.hole;
  const Vec2 centre = hole.centre();
  // Measures from the inner rectangle left when each side is drawn in by the corner radius. For a
  // hole 264 by 109 with corner 30, a point 142 right of the centre has dx = 142 - 102 = 40 and dy
  // = -24.5, which gives 40 - 30 = 10 outside.
  const double dx = std::abs(point.x - centre.x) - (hole.width() / 2 - spot.corner);
  const double dy = std::abs(point.y - centre.y) - (hole.height() / 2 - spot.corner);
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - spot.corner;
}

TEST(Chrome, ASpotlightLightsItsRoundedHoleAndFadesIntoTheSameDarkOverItsSoftEdge) {
  for (const Spotlight& spot : {Spotlight::round({81, 271, 233, 419}), Spotlight{{0, 0, 264, 109}, 30},
                                Spotlight{{68, 401, 652, 582}}, kTopBarArea}) {
    DrawList list;
    Canvas canvas(list);
    darken(canvas, {.black = 0.8, .spotlight = spot});
    // 0.8 of 255 is 204. The alpha is the same in every quad; the fade comes from the picture
    // alone.
    for (const Quad& quad : list) ASSERT_EQ(quad.alpha, 204);
    int checked = 0;
    // Off the lines on which the quads meet.
    for (double y = 0.29; y < kScreenHeight; y += 7.31) {
      for (double x = 0.53; x < kScreenWidth; x += 7.31) {
        const double outside = distanceOutside(spot, {x, y});
        // Straight-sided quads only approximate the round corners, so points within half a pixel
        // of the outline could fall on either side.
        if (std::abs(outside) < 0.5) continue;
        const Cover cover = coverAt(list, {x, y});
        // Two quads over one point would darken it twice, and none would leave a bright gap.
        ASSERT_EQ(cover.quads, outside < 0 ? 0 : 1) << spot.hole.left << " at " << x << ", " << y;
        if (outside > 0) {
          EXPECT_NEAR(cover.dark, std::min(outside / Spotlight::kSoftEdge, 1.0), 0.03) << x << ", " << y;
        }
        ++checked;
      }
    }
    // Makes sure that the skipping above has not left the test with next to nothing to check.
    EXPECT_GT(checked, 17000);
  }
}

struct Widgets : testing::Test {
  Widgets() { game.enterEmpty(Room::TowerRoom); }
  TestGame game;
};

TEST_F(Widgets, AButtonActsOnlyOnAPressAndReleaseOverItOnceItIsShown) {
  int actions = 0;
  game.world().create<OkButton>(kScreenCentre).action = [&] { ++actions; };
  // None of these three may act: a tap on a button just created and not yet shown, a press
  // released elsewhere, and a press begun elsewhere.
  game.tap(kScreenCentre);
  game.press(kScreenCentre);
  game.release({});
  game.press({});
  game.release(kScreenCentre);
  EXPECT_EQ(actions, 0);
  game.tap(kScreenCentre);
  EXPECT_EQ(actions, 1);
}

TEST_F(Widgets, AWindowRemovesOnlyItsOwnControlsAndTheSharedButtonClosesEachWindowOnce) {
  std::vector<Dialog*> dialogs;
  for (const double x : {100, 360, 620}) dialogs.push_back(&game.world().create<Dialog>({x, 600}));
  // Long enough for all three windows to open and add their OK buttons.
  game.step(14);
  // The first window's OK button lies at its position. Closing it must leave the other two buttons
  // alone.
  game.tap(dialogs[0]->position());
  EXPECT_EQ(game.count<OkButton>(), 2);

  // The first window is already closing, so this tap must close the other two without counting a
  // second closing for the first.
  game.tap<X_ButtonPop>();
  for (const Dialog* dialog : dialogs) EXPECT_EQ(dialog->closes, 1);
  EXPECT_EQ(game.count<Button>(), 0);
  // Thirteen steps is what a closing pop needs until it is gone.
  game.step(13);
  EXPECT_FALSE(game.has<Dialog>());
}

}  // namespace
}  // namespace pb
