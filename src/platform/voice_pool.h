#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/assets.h"

namespace pb {

/// Decides which effects are heard when more are asked for than an ear or a mixer can take.
class VoicePool {
 public:
  /// Copies that start together add up in phase, so more of them would only be louder.
  static constexpr int kStartsPerStep = 2;
  /// Beyond this many, a new copy of a sound takes over from the oldest.
  static constexpr int kCopies = 6;

  struct Grant {
    std::size_t voice = 0;  ///< Whatever it is playing has to stop.
    float gain = 1;         ///< Lower the more copies of the sound are already playing.
  };

  explicit VoicePool(std::size_t count) : voices(count) {}

  /// A voice for the sound, or nothing when it is to go unheard.
  std::optional<Grant> start(const Sound& sound, int priority);
  void release(std::size_t voice) { voices[voice] = {}; }
  void endStep() { firstOfStep = nextSerial; }

  [[nodiscard]] SoundId playing(std::size_t voice) const { return voices[voice].sound; }

 private:
  struct Voice {
    SoundId sound;
    int priority = 0;
    std::uint64_t serial = 0;  ///< Counts the starts.
  };

  std::vector<Voice> voices;
  std::uint64_t nextSerial = 0;
  std::uint64_t firstOfStep = 0;
};

}  // namespace pb
