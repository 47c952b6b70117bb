#include "game/level_screens/links.h"
#include "game/level_screens/win/result_box.h"

namespace pb::links {

void openStarLightTutorial(World&) {}

// With no piggy bank to wait for, Next is free at once.
void createResultPiggyBank(World& world) { world.find<Level_Result_Box>()->canPressGreenButton = true; }

std::optional<bool> endingVideoIsGolden(World&) { return {}; }

}  // namespace pb::links
