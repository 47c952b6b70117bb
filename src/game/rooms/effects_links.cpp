#include "game/effects/links.h"

namespace pb::links {

bool winIsShowing(World&) { return false; }

void markStarShot(World&, int) {}

}  // namespace pb::links
