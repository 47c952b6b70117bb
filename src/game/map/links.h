#pragma once

// What the map needs from the features that stand on it. Defined in rooms/.

namespace pb {
class World;
}

namespace pb::links {

/// Creates `PiggyBank`.
void createPiggyBankButton(World& world);
/// Creates `PiggyBankTem`.
void openPiggyBank(World& world);
/// Creates `QuestButton`.
void createQuestButton(World& world);

}  // namespace pb::links
