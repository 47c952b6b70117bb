/*
 * Answers the game from plain fields and containers. Sounds, files and web events are recorded as
 * they arrive, while platform events wait in a queue until the game polls for them.
 */
#include "support/fake_platform.h"

namespace pb {

void FakePlatform::watchVideo() {
  waitingEvents.push_back({{std::string(kEventTypeKey), std::string(kVideoWatchedEvent)}});
}

std::string FakePlatform::setting(std::string_view key) const {
  const auto entry = config.find(key);
  return entry == config.end() ? "" : entry->second;
}

void FakePlatform::play(const Sound& sound, int, bool loop) {
  sounds.emplace_back(sound.name);
  const auto pitch = pitches.find(sound.name);
  // A sound whose pitch was never set is recorded at 1.
  pitchedSounds.emplace_back(sound.name, pitch == pitches.end() ? 1 : pitch->second);
  if (loop) looping = sound.name;
}

void FakePlatform::stop(const Sound& sound) {
  if (looping == sound.name) looping.clear();
}

void FakePlatform::setPitch(const Sound& sound, double pitch) { pitches[std::string(sound.name)] = pitch; }

// A missing file gives an empty document and is not created by asking. The garbled flag applies to
// whatever name is loaded.
Storage::Loaded FakePlatform::load(std::string_view name) {
  const auto file = files.find(name);
  return {file == files.end() ? IniDocument{} : file->second, fileIsGarbled};
}

// Only successful stores are counted in `writes`; copies made by `keepAs` are not.
bool FakePlatform::store(std::string_view name, const IniDocument& document) {
  if (diskFull) return false;
  files[std::string(name)] = document;
  ++writes;
  return true;
}

bool FakePlatform::keepAs(std::string_view name, std::string_view otherName) {
  // A full disk stops both stores and copies, a blocked copy only this one, so a test can fail the
  // copy alone.
  if (diskFull || copyIsBlocked) return false;
  files[std::string(otherName)] = files[std::string(name)];
  return true;
}

std::optional<TextMap> FakePlatform::pollEvent() {
  if (waitingEvents.empty()) return std::nullopt;
  TextMap event = std::move(waitingEvents.front());
  waitingEvents.pop_front();
  return event;
}

void FakePlatform::webEvent(std::string_view category, std::string_view label) {
  events.push_back(std::string(category).append("|").append(label));
}

}  // namespace pb
