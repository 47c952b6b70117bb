/*
 * Reads an SVG sheet into drawings, one for each sprite element, and gathers what lies outside the
 * sprites as definitions they can refer to. readSheet runs parseSheet over the shared files first
 * and passes each result on as what the next one inherits. parseSheet expands the markup, walks
 * through its sprites, and checks references when the walk is over, because a sprite may use an id
 * that is defined after it.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "bake/source.h"
#include "platform/pack_format.h"

namespace pb::bake {
namespace {

constexpr auto kNowhere = std::string::npos;

// A millionth comes off before rounding up, so that floating-point noise does not cost a pixel:
// 100 * 1.1 comes out a hair above 110 and still gives 110. The upper limit keeps the value within
// what an int holds.
int pixels(double length, double density) {
  return static_cast<int>(std::clamp(std::ceil(length * density - 1e-6), 1.0, 1e6));
}

Rect rectangle(const Markup& markup, const Tag& tag, std::string_view attribute) {
  std::istringstream in{std::string(markup.required(tag, attribute))};
  double left = 0, top = 0, width = 0, height = 0;
  // Reading into `more` succeeds if there is a fifth value, so "0 0 10 10 5" is refused just as "0
  // 0 10" is. A width of 0 passes here; drawingOf rejects that for the box but not for the mask.
  if (std::string more; !(in >> left >> top >> width >> height) || in >> more || width < 0 || height < 0) {
    markup.fail(tag.begin, std::string(attribute) + " must be left, top, width and height");
  }
  // The last two values become far edges: "10 20 30 40" gives 10, 20, 40, 60.
  return {left, top, left + width, top + height};
}

// What stands before the first frame is put under all of them, and what follows the last is put on
// top. A body of A, frame B, frame C, D gives the two frames ABD and ACD. A body without frame
// elements is itself the one frame, so the list is never empty.
std::vector<std::string> framesOf(const Markup& markup, std::size_t begin, std::size_t end) {
  std::optional<Tag> frame = markup.find("frame", begin, end);
  if (!frame) return {std::string(markup.between(begin, end))};
  const std::string under(markup.between(begin, frame->begin));
  std::vector<std::string> frames;
  for (; frame; frame = markup.find("frame", begin, end)) {
    const Tag closing = markup.closing(*frame);
    frames.push_back(under + std::string(markup.between(frame->end, closing.begin)));
    begin = closing.end;
  }
  for (std::string& each : frames) each += markup.between(begin, end);
  return frames;
}

// Leaves `definitions` null. parseSheet fills it in at its end, and a drawing cannot be rendered
// before that, because the renderer dereferences it.
Drawing drawingOf(const Markup& markup, const Tag& tag, const Tag& closing) {
  Drawing drawing{.name = std::string(markup.required(tag, "name")),
                  .file = markup.file,
                  .line = markup.lines[tag.begin],
                  .box = rectangle(markup, tag, "box"),
                  .mask = rectangle(markup, tag, tag.attributes.contains("mask") ? "mask" : "box"),
                  .frames = framesOf(markup, tag.end, closing.begin)};
  // The parameter is unsigned because isalnum is undefined for negative values, which a plain char
  // can have in non-ASCII text.
  const auto fitsAName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  if (!drawing.name.starts_with("spr_") || !std::ranges::all_of(drawing.name, fitsAName)) {
    markup.fail(tag.begin, "'" + drawing.name + "' is not a C++ name that starts with spr_");
  }
  if (tag.attributes.contains("density")) {
    std::istringstream in{std::string(tag.attributes.at("density"))};
    if (!(in >> drawing.density) || drawing.density <= 0) markup.fail(tag.begin, "density must be above 0");
  }
  if (tag.attributes.contains("advances")) {
    std::istringstream in{std::string(tag.attributes.at("advances"))};
    for (double advance = 0; in >> advance;) drawing.advances.push_back(advance);
  }
  // Pixel sizes are never below 1, so without this check an empty box would pass as a picture one
  // pixel wide or high.
  if (drawing.box.width() == 0 || drawing.box.height() == 0) markup.fail(tag.begin, "the box is empty");
  if (std::max(drawing.pixelWidth(), drawing.pixelHeight()) + 2 * pack::kBorder > pack::kLongestSide) {
    markup.fail(tag.begin, drawing.name + " is too large for a texture; lower its density");
  }
  return drawing;
}

/// SVG passes over a misspelt reference in silence, and draws nothing.
void checkReferences(const Markup& markup, std::size_t begin, std::size_t end, std::string_view definitions) {
  const std::string_view body = markup.between(begin, end);
  std::vector<std::string_view> checked;
  for (const std::string_view opener : {"url(#", "href=\"#"}) {
    for (std::size_t at = body.find(opener); at != kNowhere; at = body.find(opener, at)) {
      at += opener.size();
      // The id runs up to the closing bracket or quote, so "url(#glow)" yields "glow". If neither
      // follows, it is the rest of the body.
      const std::string_view id = body.substr(at, body.find_first_of(")\"", at) - at);
      if (std::ranges::find(checked, id) != checked.end()) continue;
      checked.push_back(id);
      // The id may be defined in the sprite's own body or in the definitions, in either kind of
      // quotes.
      const auto definedWith = [&](char quote) {
        const std::string attribute = std::string("id=") + quote + std::string(id) + quote;
        return body.find(attribute) != kNowhere || definitions.find(attribute) != kNowhere;
      };
      if (!definedWith('"') && !definedWith('\'')) {
        // `at` counts from the start of the body, so `begin` is added to get a position in the
        // whole markup.
        markup.fail(begin + at, "nothing has the id '" + std::string(id) + "'");
      }
    }
  }
}

}  // namespace

int Drawing::pixelWidth() const { return pixels(box.width(), density); }
int Drawing::pixelHeight() const { return pixels(box.height(), density); }

Sheet parseSheet(const Markup& source, const Definitions& inherited) {
  Sheet sheet{.definitions = {.tables = inherited.tables}};
  // Positions from here on refer to the expanded text and mean nothing in `source`.
  const Markup markup = expand(source, sheet.definitions.tables);
  markup.checkNesting();
  const std::optional<Tag> root = markup.find("svg", 0, markup.text.size());
  if (!root) markup.fail(0, "a sheet is one <svg> element");

  const std::size_t end = markup.closing(*root).begin;
  std::size_t at = root->end;
  std::vector<std::pair<std::size_t, std::size_t>> bodies;
  while (const std::optional<Tag> tag = markup.find("sprite", at, end)) {
    const Tag closing = markup.closing(*tag);
    sheet.definitions.svg += markup.between(at, tag->begin);
    sheet.drawings.push_back(drawingOf(markup, *tag, closing));
    bodies.emplace_back(tag->end, closing.begin);
    at = closing.end;
  }
  // Of two elements with one id the first counts, so the sheet's own go first.
  sheet.definitions.svg += std::string(markup.between(at, end)) + inherited.svg;

  for (const auto& [first, last] : bodies) checkReferences(markup, first, last, sheet.definitions.svg);
  // All drawings of the sheet point to one copy of the text, which lives as long as the last of
  // them.
  const auto shared = std::make_shared<const std::string>(sheet.definitions.svg);
  for (Drawing& drawing : sheet.drawings) drawing.definitions = shared;
  return sheet;
}

std::vector<Drawing> readSheet(const std::filesystem::path& file) {
  // Made absolute first, so that a bare file name has parent folders too: "a.svg" run from
  // /art/birds looks for /art/shared.svg and /art/birds/_defs.svg.
  const std::filesystem::path folder = std::filesystem::absolute(file).lexically_normal().parent_path();
  Definitions inherited;
  // The order matters. The later file puts its own definitions ahead of those it inherits, so for
  // an id that both define, _defs.svg wins over shared.svg, and the sheet itself wins over both.
  for (const auto& above : {folder.parent_path() / "shared.svg", folder / "_defs.svg"}) {
    if (!std::filesystem::exists(above)) continue;
    inherited = parseSheet(Markup::parse(above, readFile(above)), inherited).definitions;
  }
  return parseSheet(Markup::parse(file, readFile(file)), inherited).drawings;
}

}  // namespace pb::bake
