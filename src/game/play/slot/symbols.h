#pragma once

#include <string_view>

#include "runtime/assets.h"

namespace pb {

class Random;

/// What a reel can stop on. The first and the last come half as often as the others.
enum class ReelSymbol { Thunder, Fire, Butter, Train, FireWork };

/// So many shots of one kind.
struct ReelFace {
  ReelSymbol symbol = ReelSymbol::Thunder;
  int count = 0;
};

[[nodiscard]] ReelSymbol drawReelSymbol(Random& random);
[[nodiscard]] ReelFace drawReelFace(Random& random);

[[nodiscard]] std::string_view textOf(ReelSymbol symbol);
[[nodiscard]] SpriteId pictureOf(ReelSymbol symbol);
[[nodiscard]] SpriteId pictureOfCount(int count);

}  // namespace pb
