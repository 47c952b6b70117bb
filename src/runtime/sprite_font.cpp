/*
 * Makes one glyph of each frame of a sprite, sorted by character.
 */
#include "runtime/sprite_font.h"

#include <cassert>

namespace pb {

SpriteFont::SpriteFont(const Sprite& strip, std::string_view characters, double spacing) {
  assert(static_cast<int>(characters.size()) == strip.frames);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const double width = strip.advances.empty() ? strip.bounds.width() : strip.advances[i];
    // Centres the frame on its letter's width and puts its top at 0. Bounds from 2 to 12 with a
    // width of 8 move by 4 - 7, to -1 to 9.
    glyphs.push_back(
        {.character = characters[i],
         .image = static_cast<ImageIndex>(strip.firstImage + i),
         .bounds = strip.bounds.movedBy({width / 2 - strip.bounds.centre().x, -strip.bounds.top}),
         .advance = width + spacing});
  }
  std::ranges::sort(glyphs, {}, &Glyph::character);
  font = {strip.name, strip.bounds.height(), glyphs};
}

}  // namespace pb
