/*
 * Reads and saves whole files, and checks at the start that the data folder can be used. A save
 * goes through `replace`, which writes a draft, syncs it and only then renames it over the old
 * file. Failures come back as empty results or `false`, while `prepareDataFolder` throws with a
 * reason.
 */
#include "platform/files.h"

#include <array>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace pb {

std::optional<std::string> Files::read(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string content;
  for (std::array<char, 4096> block; in;) {
    // The last read is usually short and `gcount` tells how much came: 5000 bytes arrive as 4096
    // and 904.
    in.read(block.data(), block.size());
    content.append(block.data(), in.gcount());
  }
  // A file that did not open never reaches its end, which tells it from an empty one.
  if (in.bad() || !in.eof()) return std::nullopt;
  return content;
}

bool Files::write(const Path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  out << content;
  // Closing writes out what is still buffered, so a full disk may show only now.
  out.close();
  return !out.fail();
}

bool Files::sync(const Path& fileOrFolder) {
  const int descriptor = ::open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

bool Files::rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

void Files::remove(const Path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

void prepareDataFolder(const std::filesystem::path& folder) {
  const auto unusable = [&](const std::string& reason) {
    return UnusableFolder("the data folder " + folder.string() + " cannot be used: " + reason);
  };
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::error_code ignored;
  if (const auto found = std::filesystem::status(folder, ignored);
      std::filesystem::exists(found) && !std::filesystem::is_directory(found)) {
    throw unusable("it is a file, not a folder");
  }
  if (error == std::errc::not_a_directory) throw unusable("part of its path is a file");
  if (error) throw unusable("it cannot be created (" + error.message() + ")");
  // For the user that the game runs as, who is the one that will save.
  if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) {
    throw unusable("it cannot be written to");
  }
}

bool Files::replace(const Path& file, std::string_view content) {
  // Named for the process, so that two running games cannot mix their drafts.
  const Path draft = file.string() + "." + std::to_string(::getpid()) + ".new";
  // The order matters: renamed before its sync, the draft could take the file's name while its
  // content is not yet on the disk.
  if (!write(draft, content) || !sync(draft) || !rename(draft, file)) {
    remove(draft);
    return false;
  }
  sync(file.parent_path());  // Some file systems cannot, and the file is whole either way.
  return true;
}

}  // namespace pb
