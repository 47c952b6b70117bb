/*
 * Turns a candy's colour into its plain or glowing picture, and a plain picture back into its
 * colour.
 */
#include "game/level/pieces/piece_kinds.h"

#include "art/pieces.h"

namespace pb {
namespace {

using ByColour = std::array<SpriteId, kCandyColours.size()>;

// Both tables must keep the order of CandyColour, whose value is the index: Blue is 3 and finds
// spr_blueBlock.
constexpr ByColour kPlain{spr_redBlock,  spr_greenBlock, spr_yellowBlock,
                          spr_blueBlock, spr_pinkBlock,  spr_orangeBlock};
constexpr ByColour kGlowing{spr_redGlow,  spr_greenGlow, spr_yellowGlow,
                            spr_blueGlow, spr_pinkGlow,  spr_orangeGlow};

}  // namespace

SpriteId pictureOf(CandyColour colour) { return kPlain[indexOf(colour)]; }

SpriteId glowingPictureOf(CandyColour colour) { return kGlowing[indexOf(colour)]; }

std::optional<CandyColour> colourOfPicture(SpriteId picture) {
  for (const CandyColour colour : kCandyColours) {
    if (pictureOf(colour) == picture) return colour;
  }
  return std::nullopt;
}

}  // namespace pb
