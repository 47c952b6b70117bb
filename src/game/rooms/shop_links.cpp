#include "game/map/shop/links.h"

namespace pb::links {

int levelOfPowerClick(World&) { return 0; }

void showGoldBoxReward(World&, Vec2) {}

}  // namespace pb::links
