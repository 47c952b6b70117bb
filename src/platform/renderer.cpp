/*
 * Draws a frame by fitting it into the target, skipping quads that cannot be seen and gathering
 * the rest into batches. Quads keep their order, because later ones cover earlier ones, so a batch
 * ends as soon as the next quad needs another texture or blend mode. The pending batch lives in
 * the members between calls to add(), and flush() sends it to SDL and empties it.
 */
#include "platform/renderer.h"

#include <algorithm>

#include "platform/letterbox.h"

namespace pb {
namespace {

// Tests the box around the corners, so a rotated quad just outside the screen may still be drawn,
// but a visible one is not lost.
bool isVisible(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  return quad.alpha > 0 && kScreen.overlaps({left, top, right, bottom});
}

/// With premultiplied alpha, adding light is covering nothing, so both kinds of quad share a batch.
SDL_Color premultipliedTint(const Quad& quad) {
  // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
  const auto faded = [&](Uint8 channel) { return static_cast<Uint8>((channel * quad.alpha + 127) / 255); };
  return {faded(quad.tint.red), faded(quad.tint.green), faded(quad.tint.blue),
          quad.additive ? Uint8{0} : quad.alpha};
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, const std::filesystem::path& packFile, int atlasSide)
    : renderer(target), textures(target, packFile, atlasSide) {}

Renderer::Cost Renderer::draw(const DrawList& frame) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  const Rect area = Letterbox({static_cast<double>(width), static_cast<double>(height)}).area();
  const SDL_Rect viewport{roundToInt(area.left), roundToInt(area.top), roundToInt(area.width()),
                          roundToInt(area.height())};
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  SDL_RenderSetViewport(&renderer, &viewport);

  cost = {};
  // Taken from the rounded area, so that the frame fills the viewport exactly. Vertices need no
  // offset, since SDL counts them from the viewport's corner.
  const SDL_FPoint zoom{static_cast<float>(area.width() / kScreenWidth),
                        static_cast<float>(area.height() / kScreenHeight)};
  for (const Quad& quad : frame) {
    if (isVisible(quad)) add(quad, zoom);
  }
  // The last batch has no following quad to push it out.
  flush();
  cost.textureBytes = textures.bytes();
  return cost;
}

void Renderer::add(const Quad& quad, SDL_FPoint zoom) {
  const Textures::Placement* placement = textures.place(quad.image);
  if (!placement) {
    // The waiting quads refer to textures as they are now, so they must be drawn before room is
    // made.
    flush();
    textures.makeRoomFor(quad.image);
    placement = textures.place(quad.image);
  }
  // This has to come before the two assignments below, as flush() draws with the old texture and
  // blend mode.
  if (placement->texture != texture || (!textures.premultiplied() && quad.additive != additive)) flush();
  texture = placement->texture;
  additive = quad.additive;

  const SDL_Color tint = textures.premultiplied()
                             ? premultipliedTint(quad)
                             : SDL_Color{quad.tint.red, quad.tint.green, quad.tint.blue, quad.alpha};
  const SDL_FRect& area = placement->area;
  const auto corner = [&](int index, float across, float down) {
    // Clamped so that a part reaching beyond the picture does not sample its neighbours in the
    // atlas.
    vertices.push_back(
        {{quad.corners[index].x * zoom.x, quad.corners[index].y * zoom.y},
         tint,
         {area.x + area.w * std::clamp(across, 0.F, 1.F), area.y + area.h * std::clamp(down, 0.F, 1.F)}});
  };
  const int first = static_cast<int>(vertices.size());
  corner(0, quad.part.left, quad.part.top);
  corner(1, quad.part.right, quad.part.top);
  corner(2, quad.part.right, quad.part.bottom);
  corner(3, quad.part.left, quad.part.bottom);
  // Two triangles that share the diagonal from corner 0 to corner 2; the second quad of a batch
  // adds 4, 5, 6, 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  ++cost.quads;
}

void Renderer::flush() {
  if (vertices.empty()) return;
  if (!textures.premultiplied()) {
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  // The spans are valid only during this call, because the batch is cleared next.
  if (onBatch) onBatch(texture, vertices, indices);
  vertices.clear();
  indices.clear();
  ++cost.drawCalls;
}

}  // namespace pb
