/*
 * Checks gold held as a mantissa and a step, where step 0 counts single coins, step 1 millions,
 * and each further step is a thousand times the last. Tables of sums are run through add and take
 * and compared as the text shown to the player.
 */
#include "game/state/money.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

struct Sum {
  MoneyAmount held;
  MoneyAmount other;
  std::string_view result;
};

TEST(Money, AddsAcrossSteps) {
  // Copied out of the list, whose elements are const, because add changes the held amount.
  for (auto [held, other, result] : std::initializer_list<Sum>{
           {{999'999}, {1}, "1 Million"},
           {{750'000}, {1, 1}, "1.75 Million"},
           {{1, 1}, {500'000}, "1.50 Million"},
           {{500, 1}, {600, 1}, "1.10 Billion"},
           {{500, 1}, {2, 2}, "2.50 Billion"},
           {{0, 1}, {1'000'000, 1}, "1 Trillion"},
           {{2, 2}, {500'000}, "2 Billion"},
           {{500'000}, {3, 2}, "3 Billion"},
           {{999, 21}, {1, 21}, "1 Centillion"},
           // Nothing, at any step, leaves the gold as it was.
           {{5, 1}, {0, 3}, "5 Million"},
           {{750'000}, {0, 2}, "750,000"},
           {{750'000}, {0, 1}, "750,000"},
           {{0}, {0, 4}, "0"},
       }) {
    held.add(other);
    EXPECT_EQ(held.text(), result);
  }
}

TEST(Money, TakesPricesAndStepsDown) {
  // A price of a higher step takes nothing, so 999 stays 999, but within a step the result may go
  // below zero.
  for (auto [held, other, result] : std::initializer_list<Sum>{
           {{1.25, 1}, {500'000}, "750,000"},
           {{3, 2}, {500'000}, "3 Billion"},
           {{1, 2}, {250, 1}, "750 Million"},
           {{1, 2}, {1, 2}, "0"},
           {{1, 3}, {0.999, 3}, "1 Billion"},
           {{999}, {1, 1}, "999"},
           {{50'000}, {150'000}, "-100,000"},
       }) {
    held.take(other);
    EXPECT_EQ(held.text(), result);
  }
}

TEST(Money, CoversAPriceFromExactlyThatMuch) {
  EXPECT_FALSE(MoneyAmount{4999}.covers({5000}));
  EXPECT_TRUE(MoneyAmount{5000}.covers({5000}));
  EXPECT_TRUE(millions(1).covers({500'000}));
  // The step decides before the mantissa: 999 million is less than 1 billion.
  EXPECT_FALSE(millions(999).covers({1, 2}));
}

}  // namespace
}  // namespace pb
