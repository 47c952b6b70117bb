/*
 * Turns a colour into a candy of the matching class through a table of functions, and gives each
 * candy its stamp when it is created.
 */
#include "game/level/pieces/candy.h"

namespace pb {
namespace {

template <class Candy>
colorParent& make(World& world, Vec2 at) {
  return world.create<Candy>(at);
}

/// In the order of `CandyColour`.
constexpr std::array kMakers{make<newRed>,  make<newGreen>, make<newYellow>,
                             make<newBlue>, make<newPink>,  make<newOrange>};

}  // namespace

void colorParent::create() {
  blockPar::create();
  const std::optional<CandyColour> colour = colourOf(CurrentColor);
  // A wild has no candy colour, so it takes the wild stamp instead of indexing the table.
  MainColor = colour ? fx().candyStamps()[indexOf(*colour)] : fx().WildSymbolP1;
}

colorParent& createCandy(World& world, CandyColour colour, Vec2 at) {
  return kMakers[indexOf(colour)](world, at);
}

}  // namespace pb
