#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <stb/stb_rect_pack.h>

#include "platform/picture_pack.h"
#include "platform/sdl.h"

namespace pb {

/// Brings each picture to the graphics card when it is first drawn.
///
/// All but the full-screen ones go into one atlas, which is emptied when it is full. So whichever pictures
/// a screen mixes, they share a texture and hence a draw call, and memory does not grow with the art.
class Textures {
 public:
  /// Where a picture lies, without its border, in fractions of the texture.
  struct Placement {
    SDL_Texture* texture = nullptr;
    SDL_FRect area{};
  };

  Textures(SDL_Renderer& target, const std::filesystem::path& packFile, int atlasSide);
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  /// Null when there is no room for the picture.
  [[nodiscard]] const Placement* place(ImageIndex image);
  /// Frees what `place` needs for the picture. Every earlier placement may be void afterwards.
  void makeRoomFor(ImageIndex image);
  /// Starts afresh, as after the loss of the graphics device.
  void reset();

  /// False on SDL's software renderer, which cannot blend such pixels.
  [[nodiscard]] bool premultiplied() const { return blendsPremultiplied; }
  [[nodiscard]] std::size_t bytes() const;

 private:
  struct Single {
    SdlPointer<SDL_Texture> texture;
    std::uint64_t lastUse = 0;
  };

  [[nodiscard]] bool isSingle(const pack::Entry& entry) const;
  [[nodiscard]] bool singlesHaveRoomFor(const pack::Entry& entry) const;
  SdlPointer<SDL_Texture> createTexture(int width, int height);
  void upload(ImageIndex image, SDL_Texture& texture, SDL_Point corner, SDL_Point textureSize);
  void emptyAtlas();

  SDL_Renderer& renderer;
  PicturePack pack;
  int side;
  bool blendsPremultiplied = false;
  std::vector<Placement> placements;  ///< By ImageIndex.

  SdlPointer<SDL_Texture> atlas;
  stbrp_context packer{};
  std::vector<stbrp_node> packerNodes;

  std::map<ImageIndex, Single> singles;
  std::size_t singleBytes = 0;
  std::uint64_t uses = 0;
};

}  // namespace pb
