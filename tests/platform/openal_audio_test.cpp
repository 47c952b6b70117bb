/*
 * Plays the baked sounds through OpenAL and judges what comes out. Most tests use the loopback
 * output, where each step ends the audio step and renders a sixtieth of a second into memory, so
 * loudness and length can be read from the samples. The death tests open the default output in a
 * fresh process with a device that does not exist, and check what is printed.
 */
#include "platform/openal_audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <unistd.h>

#include "sounds.h"

namespace pb {
namespace {

// A sample below this, 80 dB under full scale, counts as silent.
constexpr float kSilence = 1e-4F;

std::filesystem::path bakedSounds() {
  // Follows the running program's own link on Linux, so the sounds are found whatever the working
  // folder is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" / "sounds";
}

class OpenAlAudioTest : public testing::Test {
 protected:
  /// Runs one step, and gives the peak of what it sounded like.
  float step() {
    audio.endStep();
    std::array<float, 2 * OpenAlAudio::kLoopbackRate / 60> samples;
    audio.render(samples);
    // The projection picks the sample of greatest size but returns it with its sign, so the outer
    // abs is needed.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
  }

  float peakOver(int steps) {
    float peak = 0;
    while (steps-- > 0) peak = std::max(peak, step());
    return peak;
  }

  // Gives a sound's length in steps, up to two seconds; a longer one would be cut off at 120.
  int stepsHeard(const Sound& sound) {
    audio.play(sound, 1, false);
    int heard = 0;
    for (int i = 0; i < 120; ++i) heard += step() > kSilence;
    return heard;
  }

  OpenAlAudio audio{bakedSounds(), allSounds(), OpenAlAudio::Output::Loopback};
};

TEST_F(OpenAlAudioTest, ABusyMixNeitherDeafensNorClips) {
  audio.play(snd_softLand, 1, false);
  const float one = peakOver(30);
  // Sixty-four copies at once must stay under twice the peak of one.
  for (int i = 0; i < 64; ++i) audio.play(snd_softLand, 1, false);
  EXPECT_GT(one, kSilence);
  EXPECT_LT(peakOver(30), 2 * one);

  float peak = 0;
  for (int i = 0; i < 60; ++i) {
    // The priority rises each round, so new plays are not outranked by those still sounding.
    for (const Sound* sound : allSounds()) audio.play(*sound, i, false);
    peak = std::max(peak, peakOver(2));
  }
  EXPECT_GT(peak, 0.5F);
  EXPECT_LT(peak, 1.001F);
}

TEST_F(OpenAlAudioTest, APitchHoldsForEveryLaterPlay) {
  const int plain = stepsHeard(snd_trainMoving);
  audio.setPitch(snd_trainMoving, 2);
  // Twice the pitch plays twice as fast and so lasts half as long. The second measurement shows
  // that the setting outlives the play that followed it.
  EXPECT_NEAR(stepsHeard(snd_trainMoving), plain / 2.0, 3);
  EXPECT_NEAR(stepsHeard(snd_trainMoving), plain / 2.0, 3);
}

TEST_F(OpenAlAudioTest, MusicLoopsWithoutAGapUntilItIsStopped) {
  audio.setPitch(snd_levelMusic3, 3);  // The minute-long track comes round in twenty seconds.
  audio.play(snd_levelMusic3, 1, true);
  // Twenty-two seconds go past the end of the track, so the seam of the loop is among the steps
  // checked.
  for (int i = 0; i < 22 * 60; ++i) ASSERT_GT(step(), kSilence) << "in step " << i;

  audio.stop(snd_levelMusic3);
  // Gives the stopped music two steps to die away before silence is demanded.
  peakOver(2);
  EXPECT_LT(peakOver(30), kSilence);
}

TEST(OpenAlAudio, AMissingFileIsReportedAtStartUp) {
  static constexpr Sound kUnbaked{"snd_unbaked"};
  const std::array sounds{&kUnbaked};
  EXPECT_THROW(OpenAlAudio(bakedSounds(), sounds, OpenAlAudio::Output::Loopback), std::runtime_error);
}

/// OpenAL through ALSA to a device that no machine has, the user's log level as given.
[[noreturn]] void openWithNoDevice(const char* logLevel) {
  // The process id keeps runs at the same time from sharing a file.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("plumbreeze-test-" + std::to_string(getpid()) + ".conf");
  std::ofstream(config) << "[alsa]\ndevice = plumbreeze-no-such-device\n";
  // OpenAL Soft reads these variables when it starts up, so they must be set before the audio is
  // opened.
  setenv("ALSOFT_CONF", config.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  if (logLevel) {
    setenv("ALSOFT_LOGLEVEL", logLevel, 1);
  } else {
    // A level set in the shell that runs the tests would otherwise add lines to the output.
    unsetenv("ALSOFT_LOGLEVEL");
  }
  const OpenAlAudio audio(bakedSounds(), allSounds());
  std::filesystem::remove(config);
  // Reached only if opening without a device throws nothing, so the exit code of 0 is part of the
  // check.
  std::exit(0);
}

constexpr std::string_view kSilent =
    "plumbreeze: there is no sound device to play on, so the game plays silent\n";

// Each in a process of its own, which has not set up the sound libraries yet.
TEST(OpenAlAudioDeathTest, WithNoDeviceSaysInOneLineThatTheGamePlaysSilent) {
  // Runs the test program anew for the child, where a plain fork would inherit the state of
  // libraries already in use.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The anchors make the one line the whole of the error output.
  EXPECT_EXIT(openWithNoDevice(nullptr), testing::ExitedWithCode(0), "^" + std::string(kSilent) + "$");
  // Whoever asks for the libraries' own log gets that too.
  EXPECT_EXIT(openWithNoDevice("1"), testing::ExitedWithCode(0),
              "ALSA lib .*plumbreeze-no-such-device\nAL lib: .*\n" + std::string(kSilent) + "$");
}

}  // namespace
}  // namespace pb
