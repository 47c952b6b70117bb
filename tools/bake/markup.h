#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pb::bake {

struct Tag {
  enum class Kind { Opening, Closing, Empty };

  Kind kind = Kind::Opening;
  std::string_view name;
  std::map<std::string_view, std::string_view> attributes;
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// XML text that remembers which line of its file each character came from, however it was expanded.
struct Markup {
  /// Comments and the XML declaration are left out.
  [[nodiscard]] static Markup parse(const std::filesystem::path& file, std::string_view source);

  void append(std::string_view more, int line);

  [[nodiscard]] std::string_view between(std::size_t begin, std::size_t end) const;
  [[nodiscard]] bool opens(std::size_t at, std::string_view name) const;
  /// The tag whose '<' stands at the position.
  [[nodiscard]] Tag tagAt(std::size_t at) const;
  /// The tag that ends an element; of an empty element, a tag of no length just after it.
  [[nodiscard]] Tag closing(const Tag& opening) const;
  /// The first element of that name that starts within the range.
  [[nodiscard]] std::optional<Tag> find(std::string_view name, std::size_t begin, std::size_t end) const;
  [[nodiscard]] std::string_view required(const Tag& tag, std::string_view attribute) const;
  void checkNesting() const;

  [[noreturn]] void fail(std::size_t at, const std::string& problem) const;

  std::filesystem::path file;
  std::string text;
  std::vector<int> lines;
};

}  // namespace pb::bake
