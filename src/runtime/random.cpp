/*
 * Scales the generator's uniform reals to whole numbers and points.
 */
#include "runtime/random.h"

namespace pb {

int Random::whole(int first, int last) { return first + static_cast<int>(real(last - first + 1)); }

// Braces fix the order of the draws: x, then y.
Vec2 Random::pointIn(const Rect& area) { return {real(area.left, area.right), real(area.top, area.bottom)}; }

}  // namespace pb
