/*
 * Measures the loudness of a whole won level without a sound device. A world is set up at level 4,
 * the slot is tapped until the level is won, and every step's sound is rendered to memory for its
 * peak and mean. The test compares runs with music, effects or both switched on.
 */
#include <cmath>
#include <iostream>

#include <gtest/gtest.h>

#include "game/level_screens/win/result_buttons.h"
#include "game/play/slot/slot_machine.h"
#include "game/rooms/game.h"
#include "game/state/loading_screen.h"
#include "platform/openal_audio.h"
#include "platform/sdl.h"
#include "sounds.h"
#include "support/fake_platform.h"

namespace pb {
namespace {

struct Levels {
  double peakDb;
  double meanDb;
};

/// What the speakers get while level 4 is spun to its win and the result screen is shown.
Levels mixOfAWin(bool music, bool effects) {
  FakePlatform platform;
  OpenAlAudio audio(assetFolder() / "sounds", allSounds(), OpenAlAudio::Output::Loopback);
  World world({platform, audio, platform, platform, platform});
  startGame(world);
  world.destroyAll<tazzoLoading>();
  Controller& player = controllerOf(world);
  // SFX takes the music switch and Aud the effects switch. Swapping them would turn the comparison
  // of the two means round.
  player.SFX = music;
  player.Aud = effects;
  player.idd = player.lv_passed = 4;
  world.goTo(Room::Play);

  double peak = 0;
  double energy = 0;
  // One sixtieth of a second of sound in two channels, which is one game step.
  std::array<float, 2 * OpenAlAudio::kLoopbackRate / 60> samples{};
  // Counts only the steps on which a nextButton exists, so the run lasts for 180 steps of the
  // result screen however long the win takes.
  for (int stepsOfResult = 0; stepsOfResult < 180; stepsOfResult += world.exists<nextButton>()) {
    if (world.stepCount() > 20'000) throw std::runtime_error("the level is not won");
    // The slot is looked up afresh each step, as it may not exist yet or any longer.
    if (const auto* slot = world.find<slotPlay>(); slot && world.stepCount() % 20 == 0) {
      world.input({InputEvent::Kind::Press, slot->bounds().centre()});
      world.input({InputEvent::Kind::Release, slot->bounds().centre()});
    }
    // The loopback output advances only as far as it is rendered, so one buffer for each step
    // keeps sound and game in time.
    world.step();
    audio.endStep();
    audio.render(samples);
    for (const double sample : samples) {
      peak = std::max(peak, std::abs(sample));
      energy += sample * sample;
    }
  }
  // The peak is an amplitude and takes 20 log10, the mean is a power and takes 10 log10: a peak of
  // 0.5 is about -6 dB.
  const Levels levels{20 * std::log10(peak), 10 * std::log10(energy / samples.size() / world.stepCount())};
  std::cout << "music " << music << ", effects " << effects << ": peak " << levels.peakDb << " dB, mean "
            << levels.meanDb << " dB over " << world.stepCount() << " steps\n";
  return levels;
}

TEST(Mix, AWonLevelStaysClearOfClippingWithTheMusicUnderTheEffects) {
  // About 0.94 of full scale.
  EXPECT_LT(mixOfAWin(true, true).peakDb, -0.5);
  const double music = mixOfAWin(true, false).meanDb;
  const double effects = mixOfAWin(false, true).meanDb;
  EXPECT_LT(music, effects - 3);
  EXPECT_GT(music, effects - 18) << "the music is drowned";
}

}  // namespace
}  // namespace pb
