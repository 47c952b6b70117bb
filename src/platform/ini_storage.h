#pragma once

#include <filesystem>

#include "platform/files.h"
#include "runtime/services.h"

namespace pb {

/// Settings files as ini text in one folder.
class IniStorage final : public Storage {
 public:
  IniStorage(Files& disk, std::filesystem::path dataFolder) : files(disk), folder(std::move(dataFolder)) {}

  Loaded load(std::string_view name) override;
  bool store(std::string_view name, const IniDocument& document) override;
  bool keepAs(std::string_view name, std::string_view otherName) override;

  /// How many times a file was stored.
  [[nodiscard]] int writes() const { return stored; }

 private:
  Files& files;
  std::filesystem::path folder;
  int stored = 0;
};

/// The installation's identifiers and addresses: the keys of the optional config.ini, in any section.
[[nodiscard]] TextMap loadConfig(Storage& storage);

}  // namespace pb
