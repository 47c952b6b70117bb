/*
 * Checks gold kept as whole groups, lowest first: the first group runs to 999,999 and those above
 * it to 999.
 */
#include "game/state/older/digit_groups.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

TEST(DigitGroups, CarriesUpAndHandsFractionsDown) {
  DigitGroups gold{{999'999, 999}};
  gold.add({{1}});
  EXPECT_EQ(gold, (DigitGroups{{0, 0, 1}}));

  gold.multiply(1.0755);
  // 1.0755 billion splits into 1 billion, 75 million and the remaining half million as 500,000.
  EXPECT_EQ(gold, (DigitGroups{{500'000, 75, 1}}));
  EXPECT_EQ(gold.leadingText(), "1 Billion");
  EXPECT_EQ((DigitGroups{{500'000, 2}}).rounded().text(), "2.50 Million");
}

TEST(DigitGroups, APriceCountsByItsTwoHighestGroupsAndPayingBorrows) {
  const DigitGroups price{{777, 250, 3}};
  EXPECT_TRUE((DigitGroups{{0, 250, 3}}).covers(price));
  EXPECT_FALSE((DigitGroups{{999'999, 249, 3}}).covers(price));

  DigitGroups gold{{5, 0, 0, 1}};
  ASSERT_TRUE(gold.covers(price));
  gold.take(price);
  // The 777 is not charged: the 5 stays, while 3 billion and 250 million are borrowed from the
  // trillion.
  EXPECT_EQ(gold, (DigitGroups{{5, 750, 996}}));
  gold.take({{6}});
  EXPECT_EQ(gold, (DigitGroups{{999'999, 749, 996}}));
}

}  // namespace
}  // namespace pb
