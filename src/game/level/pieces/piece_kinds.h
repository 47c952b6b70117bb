#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "runtime/assets.h"

namespace pb {

enum class CandyColour { Red, Green, Yellow, Blue, Pink, Orange };

inline constexpr std::array kCandyColours{CandyColour::Red,  CandyColour::Green, CandyColour::Yellow,
                                          CandyColour::Blue, CandyColour::Pink,  CandyColour::Orange};

/// The colour's place in a family of six pictures or particle types.
[[nodiscard]] constexpr std::size_t indexOf(CandyColour colour) { return static_cast<std::size_t>(colour); }

/// The look of that many layers, in a family that starts with one layer and whose last look serves for any
/// more.
template <class Look, std::size_t Stages>
[[nodiscard]] constexpr Look forLayers(const std::array<Look, Stages>& family, int layers) {
  return family[std::clamp(layers, 1, static_cast<int>(Stages)) - 1];
}

[[nodiscard]] SpriteId pictureOf(CandyColour colour);
[[nodiscard]] SpriteId glowingPictureOf(CandyColour colour);
/// Nothing for any picture but the six plain candies'.
[[nodiscard]] std::optional<CandyColour> colourOfPicture(SpriteId picture);

/// Exactly what a piece is. Candies of one code form groups.
enum class PieceCode {
  Red,
  Green,
  Yellow,
  Blue,
  Pink,
  Orange,
  Chocolate,
  Biscuit,
  Booster,
  CasinoBox = 10,
  Donut,
  Wild = 15
};

[[nodiscard]] constexpr PieceCode codeOf(CandyColour colour) { return static_cast<PieceCode>(colour); }
[[nodiscard]] constexpr std::optional<CandyColour> colourOf(PieceCode code) {
  if (code > PieceCode::Orange) return std::nullopt;
  return static_cast<CandyColour>(code);
}

/// A piece's family. The wild candy is a `Candy`, the casino box a `Cookie`.
enum class PieceKind { Candy, Booster, Donut, Choco, Cookie };

/// From the weakest to the strongest.
enum class BoosterKind { Rocket, Bomb, Cake };

/// What hits a piece.
enum class HitChannel {
  Pop = 0,       ///< A cascade, a bomb or the train.
  PlainPop = 2,  ///< A pop that leaves no booster, and happens even once the level is decided.
  Rocket = 3,
  Snowball = 5,  ///< Comes twice: to throw the snowball, and when it lands.
  Strike = 6,    ///< Lightning, a fireball or a firework.
  Frostfire = 7,
  Butterfly = 8,
};

}  // namespace pb
