/*
 * Covers what the map offers besides its levels: the piggy bank, the candy charm and the costume
 * room. Tests put progress into the player first and then arrive on the map, so the controls
 * appear in the state under test. Windows hold the screen while they are open, and several tests
 * end by waiting until it is free again. The last test compares two draw lists to find where a
 * mark was painted.
 */
#include <set>
#include <tuple>

#include "art/tower.h"
#include "game/map/map_fixture.h"
#include "game/tower/charm/charm.h"
#include "game/tower/charm/charm_reward.h"
#include "game/tower/costumes/costume_room.h"
#include "game/tower/piggy_bank/piggy_bank.h"
#include "game/tower/piggy_bank/result_piggy_bank.h"
#include "sounds.h"

namespace pb {
namespace {

struct MapFeatures : OnTheMap {
  void openCharm(int colour, int collected) {
    player().CharmColor = colour;
    // The goal grows with the colour: 100 for colour 0 and 600 for colour 5.
    player().CandyCharmLimit = 100 * (colour + 1);
    player().CandyCharmCandiesCollected = collected;
    arriveAt(3);
    game.tap<candyCharmButton>();
    stepsUntil<X_ButtonPop>();
  }
};

TEST_F(MapFeatures, AFullPiggyBankOpensByItselfOnceAndPaysOnce) {
  player().PiggyBankDiamonds = 30;
  player().PiggyBankPopUp = FullBankNotice::Due;
  arriveAt(9);
  // Nothing is tapped before this wait, so the window has to open because its notice is Due.
  stepsUntil<piggyBankButton>();
  game.step(2);
  game.tap(Vec2{498, 820});
  EXPECT_EQ(game.the<piggyBankButton>().myPrice(), 0);
  game.tap<piggyBankButton>();
  EXPECT_EQ(game.onDisk().Diamonds, 41);
  game.tap<X_ButtonPop>();
  stepsUntilFree();
  EXPECT_FALSE((game.world().exists<PiggyBankTem, piggyBankButton>()));
}

TEST_F(MapFeatures, TheResultPiggyBankCatchesTwentyDiamonds) {
  // An empty room keeps the sounds of other objects out of the count of 20 below.
  game.enterEmpty(Room::Level_Choose);
  const Instance& bank = game.world().create<inGamePiggyBank>();
  EXPECT_NEAR(stepsUntil<diamondThrow>(), 73, 2);
  EXPECT_EQ(bank.x, 670);
  stepsUntilGone<diamondThrow>();
  EXPECT_EQ(game.timesPlayed(snd_goldCollect), 20);
}

TEST_F(MapFeatures, OnlyAFullCharmStageIsClaimedAndItsChestHoldsTheWindow) {
  openCharm(0, 80);
  EXPECT_FALSE(game.has<charmRewardButton>());
  openCharm(0, 100);
  game.tap<charmRewardButton>();
  // The chest is still unopened, so the close button must not act yet.
  game.tap<X_ButtonPop>();
  EXPECT_FALSE(game.the<CandyCharmTem>().isClosing());
  tapOnceShown<CharmChestButton>();

  const Progress saved = game.onDisk();
  // The stage moves on to colour 1 with its count at zero and a goal of 100 * (1 + 1) = 200.
  EXPECT_EQ(std::tuple(saved.CharmColor, saved.CandyCharmCandiesCollected, saved.CandyCharmLimit),
            std::tuple(1, 0, 200));
  EXPECT_TRUE(saved.Cherries >= 5 && saved.Chips >= 1 && saved.Diamonds >= 1);
  EXPECT_EQ(state(), ScreenState::Busy);
  game.tap<X_ButtonPop>();
  stepsUntilFree();
}

TEST_F(MapFeatures, OnlyAWonCandyShines) {
  openCharm(1, 0);
  const auto shines = fxOf(game.world()).shines();
  // Waiting for the shine of the won colour 0 first proves that shines run at all; without it, the
  // absence of the other one would show nothing.
  game.stepUntil([&] { return game.world().particles().count(shines[0]) > 0; });
  for (int step = 0; step < 1000; ++step) {
    game.step();
    ASSERT_EQ(game.world().particles().count(shines[1]), 0);
  }
}

TEST_F(MapFeatures, TheSixthClaimEndsTheCharmAndTheMapWaitsForItsChest) {
  openCharm(5, 600);
  game.tap<charmRewardButton>();
  game.step(100);
  EXPECT_FALSE((game.world().exists<CandyCharmTem, candyCharmButton>()));
  // Window and button are gone by now, yet the screen stays held until the chest is tapped.
  EXPECT_EQ(state(), ScreenState::Busy);
  game.tap<CharmChestButton>();
  stepsUntilFree();

  game.relaunch();
  enter();
  EXPECT_FALSE(game.has<candyCharmButton>());
}

TEST_F(MapFeatures, TheCostumeButtonDoesNotActThroughAWindow) {
  openCharm(0, 0);
  game.tap<costumeButton>();
  EXPECT_EQ(game.world().room(), Room::Level_Choose);
  game.tap<X_ButtonPop>();
  stepsUntilFree();
  game.tap<costumeButton>();
  EXPECT_EQ(game.world().room(), Room::CostumeRoom);
}

TEST_F(MapFeatures, ACostumeIsChosenAtThePressAndWrittenByTheNextSave) {
  reach(3);
  game.enter(Room::CostumeRoom);
  game.step(2);
  EXPECT_EQ(game.count<costumeCard>(), 9);
  game.press({360, 780});
  // Read between press and release, so a choice made only at the release would fail here.
  EXPECT_EQ(player().CurrentCostume, 5);
  game.release({360, 780});
  game.tap(Vec2{590, 980});
  EXPECT_EQ(player().CurrentCostume, 9);
  EXPECT_EQ(game.onDisk().CurrentCostume, 0) << "the room itself does not save";

  game.tap<costumeBack>();
  ASSERT_EQ(game.world().room(), Room::Level_Choose);
  // A save is requested and the step that follows lets it reach the disk.
  Saving(game.world());
  game.step();
  EXPECT_EQ(game.onDisk().CurrentCostume, 9);
}

/// Where the quads that `after` adds to `before` lie, leaving out those of one picture.
Rect addedQuadsBesides(const DrawList& before, const DrawList& after, ImageIndex besides) {
  // Two quads count as the same when picture and two opposite corners agree, so a quad that has
  // moved is treated as added.
  const auto key = [](const Quad& quad) {
    return std::tuple{quad.image, quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y};
  };
  std::multiset<decltype(key(Quad{}))> old;
  for (const Quad& quad : before) old.insert(key(quad));
  // Starts inside out, so the first added quad sets all four edges. If none is added the width
  // stays negative, which the caller's check for a width above 0 catches.
  Rect added{1e9, 1e9, -1e9, -1e9};
  for (const Quad& quad : after) {
    if (const auto found = old.find(key(quad)); found != old.end()) {
      // Removes one match at a time: a quad drawn once before and twice after leaves one that
      // counts as added.
      old.erase(found);
    } else if (quad.image != besides) {
      added = {std::min<double>(added.left, quad.corners[0].x),
               std::min<double>(added.top, quad.corners[0].y),
               std::max<double>(added.right, quad.corners[2].x),
               std::max<double>(added.bottom, quad.corners[2].y)};
    }
  }
  return added;
}

TEST_F(MapFeatures, TheChosenMarkSitsInTheGapBetweenTheRows) {
  constexpr double kChosenRim = 4;  // The green frame of a chosen card stands this far beyond its mask.
  reach(3);
  game.enter(Room::CostumeRoom);
  game.step(3);
  const DrawList none = game.draw();
  game.tap(Vec2{360, 780});
  // The chosen card's own picture also changes and is left out, so that the rectangle holds just
  // the mark.
  const Rect label = addedQuadsBesides(none, game.draw(), spr_costumeCard.firstImage + 1);
  std::vector<Rect> cards;
  for (const costumeCard& card : game.world().all<costumeCard>()) cards.push_back(card.bounds());
  ASSERT_GT(label.width(), 0) << "no mark was drawn";
  // Cards 4 and 7 stand one above the other in rows of three; card 4 is the one tapped.
  EXPECT_GT(label.top, cards[4].bottom + kChosenRim);
  EXPECT_LT(label.bottom, cards[7].top);
  EXPECT_LT(label.width(), cards[4].width());
}

}  // namespace
}  // namespace pb
