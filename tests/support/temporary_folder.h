/*
 * Gives a test a uniquely named folder on the real disk and removes it, with all its contents,
 * when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pb {

/// A real folder for one test.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "plumbreeze-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so the name must be a mutable string and is
    // valid as a path only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path = name;
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  // A copy would delete the same folder a second time, or while the other still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  void write(std::string_view name, std::string_view content) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << content;
  }

  [[nodiscard]] std::string read(std::string_view name) const {
    std::ifstream in(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path path;
};

}  // namespace pb
