#include "game/map/queue/popup_rules.h"

namespace pb {

std::span<const PopUpRule> popUpRules() { return {}; }

}  // namespace pb
