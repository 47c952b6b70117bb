/*
 * Reads and writes whole files and formats numbers for the bake. updateFile builds on the other
 * two file functions.
 */
#include "bake/source.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace pb::bake {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": error: cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The random ending keeps writers off each other's drafts, and staying in the target's folder
  // lets the rename replace the target in one step.
  const std::filesystem::path draft = file.string() + "." + std::to_string(std::random_device{}());
  std::ofstream out(draft, std::ios::binary);
  out << content;
  // Closing flushes the buffer, so the check below also sees a disk that filled up late.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": error: cannot be written");
  std::filesystem::rename(draft, file);
}

void updateFile(const std::filesystem::path& file, std::string_view content) {
  if (!std::filesystem::exists(file) || readFile(file) != content) writeFile(file, content);
}

std::string numberText(double value) {
  // The largest double has 309 digits before the point. 2.50004 becomes "2.5", without trailing
  // zeros.
  std::array<char, 400> text{};
  const double rounded = std::round(value * 1e4) / 1e4 + 0.0;  // Adding zero turns -0 into 0.
  return {text.data(), std::to_chars(text.begin(), text.end(), rounded, std::chars_format::fixed).ptr};
}

}  // namespace pb::bake
