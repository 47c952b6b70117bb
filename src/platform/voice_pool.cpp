/*
 * Picks the voice for a new sound, or refuses the sound, by the copies already playing and the
 * priorities of the voices.
 */
#include "platform/voice_pool.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pb {

std::optional<VoicePool::Grant> VoicePool::start(const Sound& sound, int priority) {
  int copies = 0;
  int startsThisStep = 0;
  for (const Voice& voice : voices) {
    if (voice.sound != sound) continue;
    ++copies;
    if (voice.serial >= firstOfStep) ++startsThisStep;
  }
  if (startsThisStep >= kStartsPerStep) return std::nullopt;

  const bool replacesCopy = copies >= kCopies;
  const auto chosen = std::ranges::min_element(voices, {}, [&](const Voice& voice) {
    const bool preferred = replacesCopy ? voice.sound == sound : !voice.sound;
    // False sorts before true, so a preferred voice wins, then the lowest priority, then the
    // oldest start.
    return std::tuple(!preferred, voice.priority, voice.serial);
  });
  if (chosen == voices.end() || (chosen->sound && chosen->priority > priority)) return std::nullopt;

  *chosen = {sound, priority, nextSerial++};
  // Two copies from earlier steps make a crowd of 2 and a gain of 0.71; had one of them started in
  // this step, it would be 6 and 0.5.
  const auto crowd = static_cast<float>(copies + 4 * startsThisStep);
  return Grant{static_cast<std::size_t>(chosen - voices.begin()), 1 / std::sqrt(1 + crowd / 2)};
}

}  // namespace pb
