/*
 * Checks which voice a sound gets when voices are scarce. The pool only hands out voice numbers,
 * so no audio is needed.
 */
#include "platform/voice_pool.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

constexpr Sound kLanding{"landing"};
constexpr Sound kCoin{"coin"};
constexpr Sound kFanfare{"fanfare"};

TEST(VoicePool, OneSoundStartsOnlyAFewTimesAStepAndNeverTakesEveryVoice) {
  VoicePool pool(32);
  for (int step = 0; step < 20; ++step) {
    int started = 0;
    for (int i = 0; i < 64; ++i) started += pool.start(kLanding, 1).has_value();
    // The limit holds within one step, and endStep opens it again.
    EXPECT_EQ(started, VoicePool::kStartsPerStep);
    pool.endStep();
  }
  // The landings hold voices 0 to kCopies - 1, so the coin gets the next free one even at priority
  // 0.
  EXPECT_EQ(pool.start(kCoin, 0).value().voice, VoicePool::kCopies);
}

TEST(VoicePool, TheOldestOfTheLowestPriorityGivesUpItsVoice) {
  VoicePool pool(3);
  const auto fanfare = pool.start(kFanfare, 100).value().voice;
  const auto older = pool.start(kLanding, 3).value().voice;
  const auto newer = pool.start(kLanding, 3).value().voice;

  // All voices are taken and 2 is below the lowest priority playing. At 3 the coin draws level and
  // takes the older landing's voice, which makes the newer landing the oldest at that priority.
  EXPECT_FALSE(pool.start(kCoin, 2));
  EXPECT_EQ(pool.start(kCoin, 3).value().voice, older);
  EXPECT_EQ(pool.start(kCoin, 50).value().voice, newer);

  pool.release(fanfare);
  EXPECT_EQ(pool.start(kLanding, 0).value().voice, fanfare);
}

}  // namespace
}  // namespace pb
