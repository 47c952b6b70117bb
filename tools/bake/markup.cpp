/*
 * Reads XML by position, without building a tree. parse stores the text with a line number per
 * character; tagAt reads one tag, and closing, find and checkNesting look for each '<' and build
 * on it. Errors go through fail, which turns a position into a line. The names and attributes of a
 * Tag are views into `text`, so a Tag must not be used once its Markup has changed or gone.
 */
#include "bake/markup.h"

#include <algorithm>

#include "bake/source.h"

namespace pb::bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// What may follow a name. It keeps opens from taking <format> for <for>.
constexpr std::string_view kAfterName = " \t\r\n/>=<\"'";
constexpr auto kNowhere = std::string::npos;

std::string bracketed(std::string_view name) { return "<" + std::string(name) + ">"; }

}  // namespace

Markup Markup::parse(const std::filesystem::path& file, std::string_view source) {
  Markup markup{file};
  for (int line = 1; !source.empty();) {
    std::size_t length = 1;
    if (source.starts_with("<!--") || source.starts_with("<?")) {
      const std::string_view end = source[1] == '!' ? "-->" : "?>";
      if (source.find(end) == kNowhere) throw SourceError(file, line, "missing " + std::string(end));
      length = source.find(end) + end.size();
    } else {
      markup.append(source.substr(0, 1), line);
    }
    // Counted after the append, so a newline belongs to the line it ends. Skipped comments are
    // counted too, which keeps later lines right.
    line += static_cast<int>(std::ranges::count(source.substr(0, length), '\n'));
    source.remove_prefix(length);
  }
  return markup;
}

void Markup::append(std::string_view more, int line) {
  text += more;
  // Only the new characters get this line: appending two to a text of three grows `lines` from 3
  // to 5 entries. The two sizes must stay equal.
  lines.resize(text.size(), line);
}

std::string_view Markup::between(std::size_t begin, std::size_t end) const {
  return std::string_view(text).substr(begin, end - begin);
}

bool Markup::opens(std::size_t at, std::string_view name) const {
  return text[at] == '<' && text.compare(at + 1, name.size(), name) == 0 &&
         kAfterName.find(text[at + 1 + name.size()]) != kNowhere;
}

Tag Markup::tagAt(std::size_t at) const {
  Tag tag{.begin = at++};
  const auto skipBlanks = [&] { at = std::min(text.find_first_not_of(kBlanks, at), text.size()); };
  const auto take = [&](char wanted) {
    skipBlanks();
    const bool there = text[at] == wanted;
    if (there) ++at;
    return there;
  };
  const auto name = [&] {
    const std::size_t begin = at;
    at = std::min(text.find_first_of(kAfterName, at), text.size());
    // Also stops a tag that the end of the text cuts off, since `at` then stays put and the name
    // is empty.
    if (at == begin) fail(begin, "malformed tag " + bracketed(tag.name));
    return between(begin, at);
  };

  if (take('/')) tag.kind = Tag::Kind::Closing;
  tag.name = name();
  while (!take('>')) {
    if (take('/')) {
      tag.kind = Tag::Kind::Empty;
      continue;
    }
    const std::string_view attribute = name();
    const bool quoted = take('=') && (take('"') || take('\''));
    // Looks for the same quote that was just taken, or for '<'. Meeting '<' first means that the
    // quote is missing, which is reported here before the next tag is swallowed.
    const std::size_t end = quoted ? text.find_first_of(std::string{text[at - 1], '<'}, at) : kNowhere;
    if (end == kNowhere || text[end] == '<') fail(at, std::string(attribute) + " needs a value in quotes");
    if (!tag.attributes.emplace(attribute, between(at, end)).second) {
      fail(at, std::string(attribute) + " is given twice");
    }
    at = end + 1;
  }
  tag.end = at;
  return tag;
}

Tag Markup::closing(const Tag& opening) const {
  // With begin and end both just after the tag, the content between the two tags is an empty
  // range.
  if (opening.kind == Tag::Kind::Empty) return {.begin = opening.end, .end = opening.end};
  const std::string closer = "/" + std::string(opening.name);
  int depth = 1;
  for (std::size_t at = text.find('<', opening.end); at != kNowhere; at = text.find('<', at + 1)) {
    // Elements of the same name may nest: in <g><g></g></g> the depth goes 1, 2, 1, 0, and the
    // last tag is the match. Empty ones don't count.
    if (opens(at, opening.name) && tagAt(at).kind == Tag::Kind::Opening) ++depth;
    if (opens(at, closer) && --depth == 0) return tagAt(at);
  }
  fail(opening.begin, bracketed(opening.name) + " is never closed");
}

std::optional<Tag> Markup::find(std::string_view name, std::size_t begin, std::size_t end) const {
  // npos is the largest possible position, so this test also ends the search when no '<' is left.
  for (std::size_t at = text.find('<', begin); at < end; at = text.find('<', at + 1)) {
    if (opens(at, name)) return tagAt(at);
  }
  return std::nullopt;
}

std::string_view Markup::required(const Tag& tag, std::string_view attribute) const {
  if (!tag.attributes.contains(attribute)) {
    fail(tag.begin, bracketed(tag.name) + " needs the attribute " + std::string(attribute));
  }
  return tag.attributes.at(attribute);
}

void Markup::checkNesting() const {
  std::vector<Tag> open;
  for (std::size_t at = text.find('<'); at != kNowhere; at = text.find('<', at + 1)) {
    // Markup such as a DOCTYPE has no closing tag to match.
    if (text[at + 1] == '!') continue;
    Tag tag = tagAt(at);
    if (tag.kind == Tag::Kind::Opening) {
      open.push_back(std::move(tag));
    } else if (tag.kind == Tag::Kind::Closing) {
      if (open.empty()) fail(at, bracketed(tag.name) + " was never opened");
      // The innermost open element must close first: in <a><b></a> the b is still on top when </a>
      // comes.
      if (open.back().name != tag.name) {
        fail(at, "</" + std::string(tag.name) + "> meets the " + bracketed(open.back().name) + " of line " +
                     std::to_string(lines[open.back().begin]));
      }
      open.pop_back();
    }
  }
  if (!open.empty()) fail(open.back().begin, bracketed(open.back().name) + " is never closed");
}

void Markup::fail(std::size_t at, const std::string& problem) const {
  throw SourceError(file, lines.empty() ? 1 : lines[std::min(at, lines.size() - 1)], problem);
}

}  // namespace pb::bake
