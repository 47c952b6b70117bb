/*
 * Checks two things that decay with the steps of the game: the jitter of the view after a raise,
 * and the pitch of sounds that climbs with repetition. The shake test counts the steps until the
 * view is back at zero. The ladder tests call a pitchPerfect directly, read the pitch the platform
 * was last given for a sound, and step up to and over the moment at which it returns to 1.
 */
#include <gtest/gtest.h>

#include "game/effects/pitch_ladders.h"
#include "game/effects/screen_shake.h"
#include "support/test_game.h"

namespace pb {
namespace {

TEST(ScreenShake, ARaiseJittersTheViewForItsNumberOfStepsAndNeverBeyond37Pixels) {
  TestGame game;
  game.enterEmpty(Room::Play);
  game.world().create<harlemShake>();
  // Pairs of a raise and the steps it should last. 37 and 500 both last 44, as larger raises are
  // held at 37.
  const std::pair<double, int> table[] = {{0.85, 5},  {2, 8},   {4, 13},  {9, 20},  {10, 21},
                                          {13.5, 25}, {15, 27}, {37, 44}, {500, 44}};
  for (const auto& [raise, expected] : table) {
    shakeScreen(game.world(), raise);
    int steps = 0;
    // Steps once before the first look, because the view moves in a step and not in the call. The
    // limit of 100 ends a shake that would never settle.
    for (game.step(); game.world().view != Vec2{}; game.step()) {
      ASSERT_LE(std::max(std::abs(game.world().view.x), std::abs(game.world().view.y)), 37);
      ASSERT_LT(++steps, 100);
    }
    EXPECT_EQ(steps, expected) << raise;
  }
}

struct PitchLadders : testing::Test {
  pitchPerfect& startLevel() {
    game.enterEmpty(Room::Play);
    return game.world().create<pitchPerfect>();
  }
  // A sound not yet given a pitch counts as 1. Asking also adds it to the map, so a check for an
  // empty map has to come first.
  double pitch(const std::string& sound) { return game.platform.pitches.try_emplace(sound, 1).first->second; }

  // Must stand above ladders, whose initializer enters a room of this game.
  TestGame game;
  pitchPerfect& ladders = startLevel();
};

TEST_F(PitchLadders, ALadderClimbsUntilNinetyStepsPassWithoutItsSound) {
  ladders.honeyLayerLost();
  game.step(89);
  // One step before the ninety are over, the sound comes again: the pitch goes to 1.02 and the
  // wait starts anew. After a full ninety the ladder begins again at 1.01.
  ladders.honeyLayerLost();
  EXPECT_DOUBLE_EQ(pitch("snd_Honey"), 1.02);
  game.step(90);
  EXPECT_DOUBLE_EQ(pitch("snd_Honey"), 1);
  ladders.honeyLayerLost();
  EXPECT_DOUBLE_EQ(pitch("snd_Honey"), 1.01);
}

TEST_F(PitchLadders, TheSlotFireworkHoldsOneRaisedPitchWhileTheSnowClimbs) {
  for (int burst = 0; burst < 3; ++burst) {
    ladders.rocketFireWorkBurst();
    ladders.snowballHit();
  }
  ladders.rocketFireWorkEnded();
  game.step(89);
  EXPECT_DOUBLE_EQ(pitch("snd_FWMuscle"), 1.1);
  EXPECT_DOUBLE_EQ(pitch("snd_snowHit"), 1.03);
  game.step();
  EXPECT_DOUBLE_EQ(pitch("snd_FWMuscle"), 1);
  EXPECT_DOUBLE_EQ(pitch("snd_snowHit"), 1);
}

TEST_F(PitchLadders, OnlyHoneyClimbsWithEffectSoundsOff) {
  game.controller().Aud = false;
  // Entering the level sets a pitch of its own, so the map is emptied to show just what the calls
  // below do.
  game.platform.pitches.clear();
  ladders.snowballHit();
  ladders.rocketFireWorkBurst();
  ladders.celebrationLaunched();
  ladders.celebrationBurst();
  ladders.butterflyEntered();
  ladders.butterflyAte();
  EXPECT_TRUE(game.platform.pitches.empty());
  ladders.honeyLayerLost();
  EXPECT_DOUBLE_EQ(pitch("snd_Honey"), 1.01);
}

TEST_F(PitchLadders, ABoosterBirthResetsTheBurstSoundButNotTheCelebrationsCount) {
  ladders.celebrationBurst();
  ladders.boosterBorn();
  // The pitch holds through step 74 and drops at 75, but the count of bursts survives, so the next
  // burst gives 1.02 and not 1.01.
  game.step(74);
  EXPECT_DOUBLE_EQ(pitch("snd_FWMuscle"), 1.01);
  game.step();
  EXPECT_DOUBLE_EQ(pitch("snd_FWMuscle"), 1);
  ladders.celebrationBurst();
  EXPECT_DOUBLE_EQ(pitch("snd_FWMuscle"), 1.02);
}

TEST_F(PitchLadders, ANewLevelResetsOnlyTheCoinSound) {
  // Twenty entries at 0.01 each bring this sound to 1.2. It outlasts the change of level, and the
  // new level's ladders can still bring it down.
  for (int i = 0; i < 20; ++i) ladders.butterflyEntered();
  game.platform.pitches["snd_goalCollect"] = 1.5;
  pitchPerfect& next = startLevel();
  EXPECT_DOUBLE_EQ(pitch("snd_goalCollect"), 1);
  EXPECT_DOUBLE_EQ(pitch("snd_electicShoot"), 1.2);
  next.goldenButterfliesEnded();
  EXPECT_DOUBLE_EQ(pitch("snd_electicShoot"), 1);
}

}  // namespace
}  // namespace pb
