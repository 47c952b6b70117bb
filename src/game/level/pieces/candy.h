#pragma once

#include "game/level/pieces/piece.h"

namespace pb {

/// A candy: the kind of piece that pops in groups.
class colorParent : public blockPar {
 protected:
  explicit colorParent(CandyColour colour) : colorParent(pictureOf(colour), codeOf(colour)) {}
  colorParent(SpriteId picture, PieceCode code) : blockPar(picture, code, PieceKind::Candy) {}

  void create() override;
};

/// The red candy.
class newRed final : public colorParent {
 public:
  newRed() : colorParent(CandyColour::Red) {}
};

/// The green candy.
class newGreen final : public colorParent {
 public:
  newGreen() : colorParent(CandyColour::Green) {}
};

/// The yellow candy.
class newYellow final : public colorParent {
 public:
  newYellow() : colorParent(CandyColour::Yellow) {}
};

/// The blue candy.
class newBlue final : public colorParent {
 public:
  newBlue() : colorParent(CandyColour::Blue) {}
};

/// The pink candy.
class newPink final : public colorParent {
 public:
  newPink() : colorParent(CandyColour::Pink) {}
};

/// The orange candy.
class newOrange final : public colorParent {
 public:
  newOrange() : colorParent(CandyColour::Orange) {}
};

/// The caller gives it its cell.
colorParent& createCandy(World& world, CandyColour colour, Vec2 at);

}  // namespace pb
