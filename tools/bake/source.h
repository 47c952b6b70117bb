#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pb::bake {

/// A fault in an asset's source, worded like a compiler's so that editors can jump to it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& problem)
      : runtime_error(file.string() + ":" + std::to_string(line) + ": error: " + problem) {}
};

[[nodiscard]] std::string readFile(const std::filesystem::path& file);

/// Other bakes may be reading the file, so it appears whole or not at all.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// Leaves a file that is already right alone, so that the build does not recompile what includes it.
void updateFile(const std::filesystem::path& file, std::string_view content);

/// A number as SVG and C++ both read it, to four decimals.
[[nodiscard]] std::string numberText(double value);

}  // namespace pb::bake
