#include <gtest/gtest.h>

#include "game/ui/scroller.h"
#include "game/ui/window.h"
#include "support/test_game.h"

namespace pb {
namespace {

template <class Done>
int callsUntil(Done done) {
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
  for (int step = 0; step < 4; ++step) ASSERT_EQ(pop.temPop(), Pop::Event::None);
  pop.close();
  const double atClose = pop.Size;
  double peak = atClose;
  Pop::Event event = Pop::Event::None;
  for (int step = 0; step < 30 && event == Pop::Event::None; ++step) {
    event = pop.temPop();
    peak = std::max(peak, pop.Size);
  }
  EXPECT_EQ(event, Pop::Event::Gone);
  EXPECT_NEAR(atClose, 0.52, 1e-9);
  EXPECT_NEAR(peak, 1.22, 1e-9);
}

TEST(Motions, EachPanelLandsOnItsStep) {
  struct Panel {
    double y, speed, target;
    int delay, lands;
  };
  for (Panel panel : {Panel{-100, 85, 500, 0, 14},
                      {-110, 27, 65, 10, 22},
                      {-50, 27, 175, 5, 23},
                      {-200, 60, 543, 3, 21},
                      // Meets each mark of its bounces exactly, and so goes on past every one.
                      {-100, 10, 0, 0, 37}}) {
    DropIn drop{panel.speed, panel.delay};
    EXPECT_EQ(callsUntil([&] { return drop.Elavate(panel.y, panel.target); }), panel.lands);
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
  EXPECT_DOUBLE_EQ(scroller.glide(), -5.2);
  EXPECT_DOUBLE_EQ(scroller.glide(), -5.174);
  EXPECT_LT(callsUntil([&] { return scroller.glide() == 0; }), 201);
  EXPECT_FALSE(scroller.gliding());
}

class Dialog final : public PopWindow {
 public:
  int closes = 0;

 private:
  void create() override { closeButtonAt = position() + Vec2{0, -200}; }
  void onOpened() override { addClosingButton<OkButton>(position()); }
  void onClosing() override { ++closes; }
  void drawPicture(Canvas&) const override {}
};

struct Widgets : testing::Test {
  Widgets() { game.enterEmpty(Room::TowerRoom); }
  TestGame game;
};

TEST_F(Widgets, AButtonActsOnlyOnAPressAndReleaseOverItOnceItIsShown) {
  int actions = 0;
  game.world().create<OkButton>(kScreenCentre).action = [&] { ++actions; };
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
  game.step(14);
  game.tap(dialogs[0]->position());
  EXPECT_EQ(game.count<OkButton>(), 2);

  game.tap<X_ButtonPop>();
  for (const Dialog* dialog : dialogs) EXPECT_EQ(dialog->closes, 1);
  EXPECT_EQ(game.count<Button>(), 0);
  game.step(13);
  EXPECT_FALSE(game.has<Dialog>());
}

}  // namespace
}  // namespace pb
