#include "bake/fonts.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include <fontconfig/fontconfig.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "bake/source.h"

namespace pb::bake {
namespace {

/// Denser would stay sharper when enlarged, but would shimmer in a small window.
constexpr double kGlyphDensity = 1.5;
/// Clear pixels around a glyph, for its edge to fade into.
constexpr int kMargin = 1;

/// Empty when no font of that family is installed.
std::filesystem::path fileOfFamily(const std::string& family) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FILE, nullptr),
                                                                           FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
      FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
  FcChar8* file = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    return {};
  }
  return reinterpret_cast<const char*>(file);
}

/// In pixels: how far the full stop hangs below the digits. Some faces centre it on the line, where beside a
/// number it reads as a comma, "1.13" as "1,13".
double pointDrop(const stbtt_fontinfo& face, double scale) {
  int point = 0, digit = 0;
  stbtt_GetCodepointBox(&face, '.', nullptr, &point, nullptr, nullptr);
  stbtt_GetCodepointBox(&face, '0', nullptr, &digit, nullptr, nullptr);
  return std::max(0, digit - point) * scale;
}

/// `lift` raises the glyph by that many pixels.
Glyph bakeGlyph(const stbtt_fontinfo& face, char character, double scale, double baseline, double lift,
                std::vector<PackedImage>& images) {
  int advance = 0;
  stbtt_GetCodepointHMetrics(&face, character, &advance, nullptr);
  Glyph glyph{.character = character, .advance = advance * scale};

  const auto dense = static_cast<float>(scale * kGlyphDensity);
  int left = 0, top = 0, right = 0, bottom = 0;
  stbtt_GetCodepointBitmapBox(&face, character, dense, dense, &left, &top, &right, &bottom);
  if (character == ' ' || left == right || top == bottom) return glyph;

  Bitmap bitmap(right - left + 2 * kMargin, bottom - top + 2 * kMargin);
  std::vector<unsigned char> coverage(bitmap.pixels.size());
  stbtt_MakeCodepointBitmap(&face, &coverage[kMargin * bitmap.width + kMargin], right - left, bottom - top,
                            bitmap.width, dense, dense, character);
  std::ranges::transform(coverage, bitmap.pixels.begin(),
                         [](std::uint32_t alpha) { return alpha * 0x01010101; });

  glyph.image = static_cast<ImageIndex>(images.size());
  glyph.bounds = {(left - kMargin) / kGlyphDensity, baseline - lift + (top - kMargin) / kGlyphDensity,
                  (right + kMargin) / kGlyphDensity, baseline - lift + (bottom + kMargin) / kGlyphDensity};
  images.push_back(packImage(bitmap));
  return glyph;
}

BakedFont bakeFont(const stbtt_fontinfo& face, const std::string& name, float em,
                   std::vector<PackedImage>& images) {
  const double scale = stbtt_ScaleForMappingEmToPixels(&face, em);
  int ascent = 0, descent = 0, gap = 0, capitalHeight = 0;
  stbtt_GetFontVMetrics(&face, &ascent, &descent, &gap);
  stbtt_GetCodepointBox(&face, 'H', nullptr, nullptr, nullptr, &capitalHeight);

  BakedFont font{name, std::round((ascent - descent + gap) * scale)};
  // Capitals and digits stand in the middle of the line, so that centred text looks centred on its plate.
  const double baseline = std::round((font.lineHeight + capitalHeight * scale) / 2);
  const double drop = pointDrop(face, scale);
  for (char character = ' '; character <= '~'; ++character) {
    font.glyphs.push_back(bakeGlyph(face, character, scale, baseline, character == '.' ? drop : 0, images));
  }
  return font;
}

}  // namespace

std::vector<BakedFont> bakeFonts(const std::filesystem::path& list, std::vector<PackedImage>& images) {
  std::vector<BakedFont> fonts;
  std::istringstream lines(readFile(list));
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    std::string name, family;
    float em = 0;
    if (!std::getline(fields >> name >> em >> std::ws, family) || em <= 0) {
      throw SourceError(list, number, "expected a name, a size and a family");
    }
    const std::filesystem::path file = fileOfFamily(family);
    if (file.empty()) throw SourceError(list, number, "the font '" + family + "' is not installed");
    const std::string bytes = readFile(file);
    stbtt_fontinfo face;
    if (!stbtt_InitFont(&face, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
      throw SourceError(list, number, file.string() + " is not a TrueType font");
    }
    fonts.push_back(bakeFont(face, name, em, images));
  }
  return fonts;
}

}  // namespace pb::bake
