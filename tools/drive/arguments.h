/*
 * Takes a command line apart from the left, and throws a Refusal when a word is lacking or does
 * not fit. Arguments holds a view and no copy, so the caller's text must outlive it. The view is
 * kept trimmed at both ends, which lets empty and peek work without looking for blanks first.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/geometry.h"

namespace pb::drive {

/// Why a command could not be carried out; it becomes the answer's "error".
using Refusal = std::runtime_error;

template <class Number>
[[nodiscard]] std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12x" is refused. "inf" and "nan" do parse as doubles,
  // hence the last test.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// The words of a command, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : left(trimmed(line)) {}

  [[nodiscard]] bool empty() const { return left.empty(); }
  [[nodiscard]] std::string_view peek() const { return left.substr(0, left.find_first_of(kBlanks)); }

  std::string word() {
    if (empty()) throw Refusal("too few arguments");
    const std::string_view first = peek();
    left = trimmed(left.substr(first.size()));
    return std::string(first);
  }

  std::string rest() {
    if (empty()) throw Refusal("too few arguments");
    // Leaves nothing behind, so empty() holds afterwards.
    return std::string(std::exchange(left, {}));
  }

  template <class Number>
  Number number() {
    const std::string text = word();
    if (const std::optional<Number> value = parseNumber<Number>(text)) return *value;
    throw Refusal("'" + text + "' is not a number that fits here");
  }

  int atLeast(int least) {
    const int value = number<int>();
    if (value < least) throw Refusal(std::to_string(value) + " is less than " + std::to_string(least));
    return value;
  }

  // Braces fix the order of evaluation, so x is read before y; function arguments in parentheses
  // would not promise that.
  Vec2 point() { return {number<double>(), number<double>()}; }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  static std::string_view trimmed(std::string_view text) {
    // For text of nothing but blanks the search gives npos, which min turns into the full length.
    // Below, npos + 1 wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
  }

  std::string_view left;
};

}  // namespace pb::drive
