#include "platform/ini_storage.h"

#include <algorithm>
#include <sstream>
#include <utility>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace pb {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isIniLine(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return true;
  line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
  if (std::ranges::any_of(line, [](unsigned char c) { return c < ' ' && c != '\t'; })) return false;
  if (line.starts_with(';') || line.starts_with('#')) return true;
  if (line.starts_with('[')) return line.ends_with(']');
  return !line.starts_with('=') && line.find('=') != std::string_view::npos;
}

/// SimpleIni skips a bad line without a word and stops at a zero byte, so it gets only the sound lines.
Storage::Loaded parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Storage::Loaded loaded;
  std::string sound;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (isIniLine(line)) {
      sound += line + '\n';
    } else {
      loaded.damaged = true;
    }
  }

  CSimpleIniCaseA ini;
  if (ini.LoadData(sound) < 0) loaded.damaged = true;
  CSimpleIniCaseA::TNamesDepend sections;
  ini.GetAllSections(sections);
  for (const auto& section : sections) {
    TextMap& keys = loaded.document[section.pItem];
    for (const auto& [key, value] : *ini.GetSection(section.pItem)) keys[key.pItem] = value;
  }
  return loaded;
}

/// Written by hand, since the file is saved often and going through SimpleIni cost far more than the writing.
/// The text is what SimpleIni would make of the same document: sections in order, the nameless one without a
/// heading, two blank lines between them, `key=value` lines, and each text cut at a zero byte.
std::string iniText(const IniDocument& document) {
  const auto upToZero = [](const std::string& text) { return std::string_view(text.c_str()); };
  std::string text;
  bool first = true;
  for (const auto& [section, keys] : document) {
    if (keys.empty()) continue;  // A section lives in SimpleIni only through its keys.
    if (!std::exchange(first, false)) text += "\n\n";
    if (!upToZero(section).empty()) text.append("[").append(upToZero(section)).append("]\n");
    for (const auto& [key, value] : keys)
      text.append(upToZero(key)).append("=").append(upToZero(value)).append("\n");
  }
  return text;
}

}  // namespace

Storage::Loaded IniStorage::load(std::string_view name) {
  if (const std::optional<std::string> text = files.read(folder / name)) return parse(*text);
  std::error_code error;
  return {.damaged = std::filesystem::exists(folder / name, error) || error};
}

bool IniStorage::store(std::string_view name, const IniDocument& document) {
  if (!files.replace(folder / name, iniText(document))) return false;
  ++stored;
  return true;
}

bool IniStorage::keepAs(std::string_view name, std::string_view otherName) {
  const std::optional<std::string> bytes = files.read(folder / name);
  // A file that cannot be read can still be moved out of the way of the next save.
  return bytes ? files.replace(folder / otherName, *bytes) : files.rename(folder / name, folder / otherName);
}

TextMap loadConfig(Storage& storage) {
  TextMap config;
  IniDocument document = storage.load("config.ini").document;
  for (auto& [section, keys] : document) config.merge(keys);
  return config;
}

}  // namespace pb
