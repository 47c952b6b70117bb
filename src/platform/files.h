#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pb {

/// The single operations on the disk that a save is made of. A test overrides them to cut the power.
class Files {
 public:
  using Path = std::filesystem::path;

  virtual ~Files() = default;

  /// Nothing when the file is missing or unreadable.
  [[nodiscard]] virtual std::optional<std::string> read(const Path& file);
  [[nodiscard]] virtual bool write(const Path& file, std::string_view content);
  /// Waits until a file, or a folder's list of names, is on the disk.
  virtual bool sync(const Path& fileOrFolder);
  [[nodiscard]] virtual bool rename(const Path& from, const Path& to);
  virtual void remove(const Path& file);

  /// Wherever this is interrupted, the file keeps all of its old content or has all of the new.
  [[nodiscard]] bool replace(const Path& file, std::string_view content);
};

/// Why the game cannot keep its files in a folder, in words for the player.
class UnusableFolder : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Makes the folder where the game keeps its files, if it is missing. Throws UnusableFolder unless the game
/// can both read and write in it.
void prepareDataFolder(const std::filesystem::path& folder);

}  // namespace pb
