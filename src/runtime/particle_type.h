#pragma once

#include <array>

#include "runtime/assets.h"
#include "runtime/colour.h"

namespace pb {

/// The handle of a particle type. Types are numbered from 0 in the order in which they are built.
enum class ParticleId : int { None = -4 };

/// A particle takes a value from `min` to `max` at birth; `increment` is added every step, and `wiggle`
/// swings it back and forth by up to that much. `{2}` is a fixed value, `{2, 5}` a range.
struct Varying {
  double min = 0;
  double max = min;
  double increment = 0;
  double wiggle = 0;
};

/// One value, or two or three that a particle passes through from birth to death.
template <class Value>
struct Stops {
  constexpr Stops(Value only) : values{only, only, only}, count(1) {}
  constexpr Stops(Value birth, Value death) : values{birth, death, death}, count(2) {}
  constexpr Stops(Value birth, Value middle, Value death) : values{birth, middle, death}, count(3) {}

  std::array<Value, 3> values;
  int count;
};

/// What all particles of one kind share.
struct ParticleType {
  enum class Frames {
    First,
    Animated,   ///< One frame a step, round and round.
    Stretched,  ///< The frames are spread over the particle's life.
    Random,     ///< One frame, picked at birth.
  };
  struct Life {
    int min = 1;
    int max = min;
  };
  struct Gravity {
    double amount = 0;
    double direction = 270;
  };
  struct Child {
    ParticleId type = ParticleId::None;
    int count = 1;
  };

  SpriteId picture{};
  Frames frames = Frames::First;
  Varying size{1};
  Stops<double> alpha{1};
  Stops<Colour> colour{kWhite};
  bool additive = false;
  Scale scale{};
  Varying orientation{};
  bool relative = false;  ///< The orientation is added to the direction of motion.
  Varying speed{};
  Varying direction{};
  Gravity gravity{};
  Life life{};
  Child stepChild{};
  Child deathChild{};
};

}  // namespace pb
