/*
 * Puts a picture into a texture the first time it is asked for, and afterwards answers from the
 * table of placements. Smaller pictures are packed into the shared atlas, while large ones get a
 * texture each under a byte budget. When `place` returns null, `makeRoomFor` empties the atlas or
 * drops the large textures unused for longest, and `place` can be tried again. The table holds raw
 * texture pointers, so its entries are cleared whenever their texture is emptied or destroyed.
 */
#include "platform/textures.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace pb {
namespace {

constexpr std::size_t kPixelBytes = sizeof(std::uint32_t);
/// Somewhat less than a screenful.
constexpr int kMostAtlasPixels = 800'000;
// 96 MiB, or 100,663,296 bytes: enough for twelve pictures of 1080 by 1920 at 8,294,400 bytes
// each, but not for thirteen.
constexpr std::size_t kSingleBudget = std::size_t{96} << 20;

std::size_t bytesOf(const pack::Entry& entry) { return kPixelBytes * entry.width * entry.height; }

}  // namespace

Textures::Textures(SDL_Renderer& target, const std::filesystem::path& packFile, int atlasSide)
    : renderer(target), pack(packFile), side(atlasSide), packerNodes(atlasSide) {
  reset();
}

const Textures::Placement* Textures::place(ImageIndex image) {
  const pack::Entry& entry = pack.entry(image);
  Placement& placement = placements[image];
  if (isSingle(entry)) {
    if (!placement.texture) {
      if (!singlesHaveRoomFor(entry)) return nullptr;
      singles[image].texture = createTexture(entry.width, entry.height);
      singleBytes += bytesOf(entry);
      upload(image, *singles[image].texture, {0, 0}, {entry.width, entry.height});
    }
    // Stamped on each successful request, cached or new, so the lowest number marks the texture
    // unused for longest.
    singles[image].lastUse = ++uses;
  } else if (!placement.texture) {
    stbrp_rect spot{.w = entry.width, .h = entry.height};
    if (!stbrp_pack_rects(&packer, &spot, 1)) return nullptr;
    upload(image, *atlas, {spot.x, spot.y}, {side, side});
  }
  return &placement;
}

void Textures::makeRoomFor(ImageIndex image) {
  const pack::Entry& entry = pack.entry(image);
  if (!isSingle(entry)) return emptyAtlas();
  while (!singlesHaveRoomFor(entry)) {
    const auto stalest =
        std::ranges::min_element(singles, {}, [](const auto& each) { return each.second.lastUse; });
    singleBytes -= bytesOf(pack.entry(stalest->first));
    placements[stalest->first] = {};
    singles.erase(stalest);
  }
}

void Textures::reset() {
  singles.clear();
  singleBytes = 0;
  placements.assign(pack.size(), {});
  atlas = createTexture(side, side);
  emptyAtlas();
}

std::size_t Textures::bytes() const { return kPixelBytes * side * side + singleBytes; }

bool Textures::isSingle(const pack::Entry& entry) const {
  // A picture of 1000 by 800 has exactly 800,000 pixels and still goes into an atlas with a side
  // of 1000 or more; one more row makes it a single.
  return entry.width * entry.height > kMostAtlasPixels || std::max(entry.width, entry.height) > side;
}

bool Textures::singlesHaveRoomFor(const pack::Entry& entry) const {
  return singleBytes + bytesOf(entry) <= kSingleBudget;
}

SdlPointer<SDL_Texture> Textures::createTexture(int width, int height) {
  auto texture =
      own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
          "cannot create a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // The source is added as it stands and only the destination is scaled by 1 - alpha, which suits
  // colours already multiplied by their alpha. If the renderer refuses this mode the flag turns
  // false and `upload` converts the pixels, so a texture must be created before the first upload.
  const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  blendsPremultiplied = SDL_SetTextureBlendMode(texture.get(), over) == 0;
  return texture;
}

void Textures::upload(ImageIndex image, SDL_Texture& texture, SDL_Point corner, SDL_Point textureSize) {
  const pack::Entry& entry = pack.entry(image);
  const std::span<std::uint32_t> pixels = pack.decode(image);
  if (!blendsPremultiplied) std::ranges::transform(pixels, pixels.begin(), withStraightAlpha);
  const SDL_Rect area{corner.x, corner.y, entry.width, entry.height};
  SDL_UpdateTexture(&texture, &area, pixels.data(), static_cast<int>(entry.width * kPixelBytes));

  const auto across = [&](int length) {
    return static_cast<float>(length) / static_cast<float>(textureSize.x);
  };
  const auto down = [&](int length) {
    return static_cast<float>(length) / static_cast<float>(textureSize.y);
  };
  placements[image] = {&texture,
                       {across(area.x + pack::kBorder), down(area.y + pack::kBorder),
                        across(area.w - 2 * pack::kBorder), down(area.h - 2 * pack::kBorder)}};
}

void Textures::emptyAtlas() {
  // One node for each column lets the packer place to the exact pixel. The old pixels stay in the
  // texture until later uploads cover them; only the record of them goes.
  stbrp_init_target(&packer, side, side, packerNodes.data(), side);
  for (Placement& placement : placements) {
    if (placement.texture == atlas.get()) placement = {};
  }
}

}  // namespace pb
