/*
 * Holds the settings as sections of keys in memory and puts changes on storage in batches. save
 * and setNumber just record a change; flush turns the latest saved Progress into keys and stores
 * the whole document if it differs from what storage holds. Until that flush, number doesn't see
 * the values of a save, though it sees those of setNumber at once. Damage leads to one warning and
 * an attempt to copy the old file.
 */
#include "game/state/settings_file.h"

#include <utility>

#include "game/state/saved_keys.h"

namespace pb {

SettingsFile::SettingsFile(const Services& services) : storage(services.storage), device(services.device) {
  Storage::Loaded loaded = storage.load(kSettingsFileName);
  // Both start equal, so a flush without a real change writes nothing.
  onStorage = document = std::move(loaded.document);
  if (loaded.damaged) noteDamage();
}

void SettingsFile::load(Progress& progress) {
  const auto section = document.find(kProgressSection);
  if (section != document.end() && !readProgress(section->second, progress)) noteDamage();
}

void SettingsFile::save(const Progress& progress) {
  unwritten = progress;
  touched = true;
}

double SettingsFile::number(std::string_view section, std::string_view key, double fallback, double min,
                            double max) {
  const auto keys = document.find(section);
  if (keys == document.end() || !keys->second.contains(key)) return fallback;
  const std::optional<double> value = parseSavedNumber(keys->second.find(key)->second, min, max);
  if (!value) noteDamage();
  return value.value_or(fallback);
}

void SettingsFile::setNumber(std::string_view section, std::string_view key, double value) {
  document[std::string(section)][std::string(key)] = savedNumberText(value);
  touched = true;
}

void SettingsFile::flush() {
  // Cleared even if the write below fails, so a retry waits for the next save or setNumber.
  if (!std::exchange(touched, false)) return;
  if (unwritten)
    writeProgress(*std::exchange(unwritten, std::nullopt), document[std::string(kProgressSection)]);
  // A value changed and set back within a step ends here. After a failed write the two still
  // differ, so the next touched flush stores again.
  if (document == onStorage) return;

  // The copy is a courtesy: the player's progress is worth more than the damaged file.
  keepDamagedFile();
  const bool written = storage.store(kSettingsFileName, document);
  if (written) {
    onStorage = document;
    copyPending = false;  // What there was to copy is gone.
  }
  // Warns at the first failure of a run; a success resets it.
  if (!written && !failing) device.warn("could not write PB.ini; the next save will try again");
  failing = !written;
}

void SettingsFile::noteDamage() {
  if (std::exchange(damageSeen, true)) return;
  copyPending = true;
  device.warn(keepDamagedFile() ? "PB.ini is damaged; it is kept as PB.ini.damaged"
                                : "PB.ini is damaged and could not be kept as PB.ini.damaged");
}

bool SettingsFile::keepDamagedFile() {
  // Once the copy is made or nothing is pending, this does no more work and returns true.
  if (copyPending && storage.keepAs(kSettingsFileName, kDamagedFileName)) copyPending = false;
  return !copyPending;
}

}  // namespace pb
