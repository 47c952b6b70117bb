/*
 * Lays the hand-made levels one after another, counts what stands on each board and compares the
 * counts with figures for the whole set: how many levels use a thing, how much of it, and where it
 * first appears. Each board must also be well placed, consistent, and still so after settling. The
 * later tests cover a second table of levels, rising rows, malformed pictures and the scripts that
 * put single pieces on a board. A level changed on purpose will usually need new figures here.
 */
#include "game/level/older/catalogue.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/level/older/casino_pieces.h"
#include "game/level/older/layout.h"
#include "game/level/older/layout_scripts.h"
#include "game/level/pieces/donut.h"
#include "game/play/boosters/boosters.h"
#include "support/test_level.h"

namespace pb {
namespace {

using Census = std::map<std::string, int>;

/// What stands on the board, by name; whatever has layers also by name and layers.
Census takeCensus(TestLevel& game) {
  // Donuts still owed and the total honey come from the turn, not from counting pieces, and are
  // entered even when zero.
  Census census{{"extra", game.turn().donutIncreased}, {"honey", game.turn().TotalHoney}};
  // The layers are appended to the name, so a biscuit of two layers counts as Biscuit2 as well as
  // Biscuit.
  const auto note = [&](const std::string& name, int layers) { ++census[name + std::to_string(layers)]; };
  for (const cardSlotArt& tile : game.world().all<cardSlotArt>()) {
    ++census["tiles"];
    note("honey", tile.HoneyStore);
  }
  for (const blockPar& piece : game.world().all<blockPar>()) {
    // Candies share one name whatever their colour; other pieces go by the name of their type.
    const std::string name(piece.isCandy() ? "candy" : piece.type().name);
    ++census[name];
    if (const auto* obstacle = dynamic_cast<const Obstacle*>(&piece)) note(name, obstacle->hp);
    // Boosters are entered by their cage layers, with booster0 for a free one, and are kept out of
    // the cage counts. Those counts therefore speak of other pieces only.
    if (piece.idd == PieceKind::Booster) {
      ++census["booster"];
      note("booster", piece.Caged);
    } else if (piece.Caged > 0) {
      ++census["cage"];
      note("cage", piece.Caged);
    }
  }
  return census;
}

// The set sorts the heights, so its ends are the top and bottom rows and their mean is the middle
// of the board. At least one tile must exist, or there is no first height to read. Above level 70
// the board must also start at 317.
void expectWellPlaced(TestLevel& game) {
  std::set<double> heights;
  for (const cardSlotArt& tile : game.world().all<cardSlotArt>()) heights.insert(tile.y);
  const double middle = (*heights.begin() + *heights.rbegin()) / 2;
  EXPECT_GE(middle, 584);
  EXPECT_LE(middle, 635);
  EXPECT_TRUE(game.controller().idd <= 70 || game.level().YStart == 317);
}

void expectDonutsOnTop(TestLevel& game) {
  for (const Donut& donut : game.world().all<Donut>()) {
    // A donut must stand in the topmost cell of its column, with no tile anywhere above it.
    for (int rows = 1; rows < kGridSize; ++rows) EXPECT_FALSE(game.level().tileAt(donut.cell.above(rows)));
  }
}

TEST(HandMadeBoards, EveryOneSettlesAndTogetherTheyKeepToTheirProgression) {
  TestLevel game;
  std::map<std::string, std::map<int, int>> found;  // By name, then by level.
  std::map<int, int> levelsByGoals;
  for (int level = 0; level <= 100; ++level) {
    SCOPED_TRACE(level);
    game.enterHandMade(level);
    game.expectSoundBoard();
    if (level > 0) expectWellPlaced(game);
    expectDonutsOnTop(game);
    Census census = takeCensus(game);
    if (level == 5)
      std::erase_if(census, [](auto& item) { return item.first.starts_with("booster"); });  // Its lesson's.
    for (const auto& [name, count] : census) {
      // Zero entries are dropped, because the size of found[name] is later taken as the number of
      // levels that have the thing.
      if (count > 0) found[name][level] = count;
    }
    // Each !! turns a count into 0 or 1, so the sum is the number of different goal kinds on the
    // level.
    ++levelsByGoals[!!census["honey"] + !!census["Biscuit"] + !!census["Chocolate"] + !!census["Donut"]];
    // The donuts left to collect are those on the board and those still owed by the refill.
    EXPECT_EQ(game.turn().donutsLeft, census["Donut"] + census["extra"]);
    game.settle();
    game.expectSoundBoard();
  }

  // In how many levels a thing occurs, and the least and most of it on any one of them.
  struct Spread {
    std::string name;
    int levels, least, most;
  };
  for (const Spread& spread : std::initializer_list<Spread>{{"tiles", 101, 41, 81},
                                                            {"candy", 101, 13, 81},
                                                            {"honey", 30, 16, 142},
                                                            {"Biscuit", 28, 10, 63},
                                                            {"Chocolate", 26, 8, 54},
                                                            {"Donut", 27, 1, 9},
                                                            {"extra", 6, 3, 7},
                                                            {"cage", 42, 2, 48},
                                                            {"cage2", 5, 1, 48},
                                                            {"booster", 28, 1, 9},
                                                            {"booster0", 4, 1, 9},
                                                            {"booster1", 1, 1, 9}}) {
    EXPECT_EQ(found[spread.name].size(), spread.levels) << spread.name;
    for (const auto& [level, count] : found[spread.name]) {
      // Clamping makes a failure name the limit that was passed: 90 tiles would be compared with
      // 81.
      EXPECT_EQ(count, std::clamp(count, spread.least, spread.most)) << spread.name << " on level " << level;
    }
  }
  // The map is borrowed here for pairs of a name and the first level that has it. Levels are
  // sorted, so the first entry found is the lowest; the assertion keeps begin() from being read on
  // an empty map.
  for (const auto& [name, level] :
       Census{{"cage1", 2},       {"boosterBomb", 3},   {"boosterDisco", 4}, {"honey2", 6},
              {"honey1", 7},      {"boosterRocket", 7}, {"cage2", 8},        {"Donut", 9},
              {"Biscuit1", 15},   {"Biscuit2", 17},     {"booster1", 19},    {"booster2", 25},
              {"Chocolate1", 26}, {"Chocolate2", 28},   {"Biscuit3", 38},    {"Chocolate3", 43},
              {"extra", 54},      {"Chocolate4", 71},   {"Chocolate5", 72},  {"Biscuit4", 80},
              {"Biscuit5", 80},   {"Biscuit6", 80},     {"Chocolate6", 85}}) {
    ASSERT_FALSE(found[name].empty()) << name;
    EXPECT_EQ(found[name].begin()->first, level) << name;
  }
  // Here the number is the total over all levels, without the boosters of level 5, which were
  // erased above.
  for (const auto& [name, wanted] :
       Census{{"boosterRocket", 58}, {"boosterBomb", 30}, {"boosterDisco", 28}}) {
    int total = 0;
    for (const auto& [level, count] : found[name]) total += count;
    EXPECT_EQ(total, wanted) << name;
  }
  EXPECT_EQ(levelsByGoals, (std::map<int, int>{{0, 6}, {1, 79}, {2, 16}}));
  // 81 tiles make a full board of nine by nine.
  EXPECT_EQ(std::ranges::count_if(found["tiles"], [](auto& item) { return item.second == 81; }), 26);
  EXPECT_EQ(found["Biscuit1"].rbegin()->first, 24);
}

TEST(HandMadeBoards, TheSecondTableLaysItsOwnTenAndNothingLiesBeyondAHundred) {
  TestLevel game;
  for (int level = 71; level <= 80; ++level) {
    SCOPED_TRACE(level);
    game.enterHandMade(level, FestivalOLD::Turns::Older, scr_Levels71to80OLD);
    expectWellPlaced(game);
    Census census = takeCensus(game);
    EXPECT_GE(census["tiles"], 55);
    // Except on level 75, all chocolate must have a single layer and number 5 to 17. A thicker
    // piece would make the two counts differ, and a number out of range would differ from its
    // clamped value.
    EXPECT_EQ(census["Chocolate1"], level == 75 ? 0 : std::clamp(census["Chocolate"], 5, 17));
    game.settle();
    game.expectSoundBoard();
  }
  // The room goes back to the catalogue's own boards, which have none for level 101, so nothing is
  // laid.
  defineHandMadeLevelRoom(game.world(), FestivalOLD::Turns::Live, layCatalogueBoard);
  game.enterLevel(101);
  game.step(5);
  EXPECT_EQ(game.rows(), Rows{});
}

TEST(HandMadeBoards, TheLowerRowsOfLevelSeventeenRise) {
  TestLevel game;
  game.enterHandMade(17);
  // The reference keeps hold of the piece itself, so the last check proves that this very piece
  // moved from row 6 up to row 5 after a gap opened above it.
  const blockPar& lowest = game.piece({4, 6});
  game.piece({4, 4}).leaveBoard();
  game.turn().applyGravity();
  game.step(5);
  EXPECT_EQ(game.level().pieceAt({4, 5}), &lowest);
}

TEST(HandMadeBoards, ASlipInAPictureIsRefused) {
  TestLevel game(Rows{});
  std::string eightRows;
  for (int row = 0; row < 8; ++row) eightRows += "\n.........";
  // The endings are a missing ninth row, a row one cell short, an unknown mark, and an x in the
  // part after the bar.
  for (const std::string last : {"", "\n........", "\n........?", "\n.........|........x"}) {
    const std::string picture = eightRows + last;
    const Layout layouts[]{{.level = TestLevel::kPlainLevel, .picture = picture}};
    EXPECT_THROW(layCurrentLevel(game.world(), layouts), std::invalid_argument) << last;
  }
}

TEST(LayoutScripts, TheLastPlacementWinsAndMissingTargetsArePassedOver) {
  TestLevel game({"012#", "12.0", "2012"});
  World& world = game.world();
  // Places count from one, and areas may reach past the board: this one is twelve wide on a board
  // of four. The biscuits then start in row 0, above the board, replace two of the chocolates and
  // one candy below, and pass over the empty cell.
  scr_ChocoDeploy3(world, {{1, 1}, 12, 1});
  scr_BiscuitDeploy2(world, {{2, 0}, 2, 3});
  scr_CasinoDeployold(world, Place{4, 3}, 3);
  scr_CagingDeploy2(world, {{1, 1}, 2, 2});
  scr_CagingSolo(world, {3, 1});
  scr_RocketDeployDir(world, {4, 2}, 0, Axis::Column);
  // This place was a hole, and the donut brings its own cell.
  scr_DonutColumnRow(world, {4, 1});
  game.step(5);

  EXPECT_EQ(game.rows(), (Rows{"cbbd", "1b.R", "201x"}));
  EXPECT_EQ(dynamic_cast<Obstacle&>(game.piece({1, 0})).hp, 2);
  EXPECT_EQ(game.piece({0, 1}).Caged, 2);
  // The cages laid over an area skip the biscuit here, while the single cage does go on the
  // biscuit at {2, 0}.
  EXPECT_EQ(game.piece({1, 0}).Caged, 0);
  EXPECT_EQ(game.piece({2, 0}).Caged, 1);
  EXPECT_EQ(game.the<boosterRocket>().rot, Axis::Column);
  EXPECT_EQ(game.turn().TriggeredBoosters, 0);
  EXPECT_EQ(game.turn().CagedBoosters, 1);
  game.expectSoundBoard();
}

TEST(LayoutScripts, HoneyIsToppedUpAndCagesMaySkipEveryOtherCell) {
  TestLevel game({"0123", "1230", "2301"});
  game.tile({0, 0}).addHoney(3);
  scr_HoneyDeploySolo(game.world(), {2, 1});
  scr_HoneyDeploy2(game.world(), {{1, 1}, 2, 10});
  // The area covers six cells once cut to three rows. The cell with 3 layers keeps them and the
  // other five end at 2, including the one filled just before, so the script raises honey to a
  // level and does not add to it.
  EXPECT_EQ(game.turn().TotalHoney, 3 + 5 * 2);

  scr_CagingParrarel2(game.world(), {{2, 1}, 3, 3});
  for (const blockPar& piece : game.world().all<blockPar>()) {
    // From {1, 0} the script takes every second column and row, which leaves cages at columns 1
    // and 3 of rows 0 and 2.
    EXPECT_EQ(piece.Caged, piece.cell.column % 2 == 1 && piece.cell.row != 1 ? 2 : 0);
  }
}

}  // namespace
}  // namespace pb
