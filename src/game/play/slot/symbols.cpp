/*
 * Draws what a reel stops on and finds the text and pictures for it. The symbol is drawn first,
 * because the range of counts depends on it.
 */
#include "game/play/slot/symbols.h"

#include <array>

#include "art/play.h"
#include "runtime/random.h"

namespace pb {
namespace {

struct SymbolRow {
  std::string_view text;
  SpriteId picture;
};

// Rows are found by the value of the symbol, so they must stay in the order of ReelSymbol.
constexpr std::array<SymbolRow, 5> kSymbols{{
    {"Thunder", spr_ThunderSymbol},
    {"Fire", spr_FireSymbol},
    {"Butter", spr_ButterflySymbol},
    {"Train", spr_TrainSymbol},
    {"FireWork", spr_fireWorkSymbol},
}};

const SymbolRow& rowOf(ReelSymbol symbol) { return kSymbols[static_cast<std::size_t>(symbol)]; }

}  // namespace

ReelSymbol drawReelSymbol(Random& random) {
  // With five symbols the weights are 1, 2, 2, 2, 1: Thunder and FireWork come once in eight
  // draws, the others once in four.
  return static_cast<ReelSymbol>(random.halfWeight(kSymbols.size() - 1));
}

ReelFace drawReelFace(Random& random) {
  const ReelSymbol symbol = drawReelSymbol(random);
  const double luck = random.real(1, 100);
  // A train clears a whole row, so trains come in smaller numbers.
  if (symbol == ReelSymbol::Train) return {symbol, luck < 20 ? 4 : random.choose({2, 3})};
  // Luck runs from 1 to 100, so ten shots come up a little less than one time in four.
  return {symbol, luck < 25 ? 10 : random.choose({2, 3, 5})};
}

std::string_view textOf(ReelSymbol symbol) { return rowOf(symbol).text; }

SpriteId pictureOf(ReelSymbol symbol) { return rowOf(symbol).picture; }

// A count without a case of its own gets the picture of the top prize, so a new count needs a new
// case.
SpriteId pictureOfCount(int count) {
  switch (count) {
    case 2:
      return spr_reelCount2;
    case 3:
      return spr_reelCount3;
    case 5:
      return spr_reelCount5;
    default:
      return spr_reelCount10;  // The top prize, which for trains is four.
  }
}

}  // namespace pb
