#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "runtime/services.h"

namespace pb {

/// Plays the baked sounds. Effects (.wav) share a pool of voices and are loaded when first heard; music
/// (.ogg) is decoded as it plays, on a voice that no effect can take. With no audio device all of it is
/// silent.
class OpenAlAudio final : public Audio {
 public:
  enum class Output {
    Speakers,
    Loopback,  ///< Time passes only in render().
  };

  static constexpr int kLoopbackRate = 44100;

  /// Throws std::runtime_error, naming the sound, unless `folder` has a file for each of `sounds`.
  OpenAlAudio(const std::filesystem::path& folder, std::span<const Sound* const> sounds,
              Output output = Output::Speakers);
  ~OpenAlAudio() override;

  void play(const Sound& sound, int priority, bool loop) override;
  void stop(const Sound& sound) override;
  void setPitch(const Sound& sound, double pitch) override;

  /// Call once a step: it feeds the music and lets every effect start again.
  void endStep();

  /// Holds every sound where it is, until resume().
  void pause();
  void resume();

  /// The next part of the loopback output, as interleaved stereo.
  void render(std::span<float> samples);

 private:
  class Mixer;
  std::unique_ptr<Mixer> mixer;  ///< Empty without a device.
};

}  // namespace pb
