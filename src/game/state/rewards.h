#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/state/progress.h"
#include "runtime/assets.h"

namespace pb {

inline constexpr std::array kPreLevelBoosters{Reward::ChocoRocket, Reward::HoneyBomb, Reward::RainbowCake};
inline constexpr std::array kPowerUps{Reward::ElectricStrike, Reward::FrostfireBolt,
                                      Reward::GoldenButterflies};

/// Mini sales, quests and the in-level video count their reward ids from 0.
[[nodiscard]] constexpr Reward rewardFromZero(int id) { return static_cast<Reward>(id); }
/// Cherry boxes, the card chest and the reward notice count theirs from 1.
[[nodiscard]] constexpr Reward rewardFromOne(int id) { return static_cast<Reward>(id - 1); }

/// The stock or currency that a reward fills. The gold box has none.
[[nodiscard]] int& stockOf(Progress& progress, Reward reward);
/// The caller saves.
void grantReward(Progress& progress, Reward reward, int amount = 1);

/// The first power-up in stock whose tutorial is still to show.
[[nodiscard]] std::optional<Reward> powerUpToTeach(const Progress& progress);

/// "Choco Rocket".
[[nodiscard]] std::string_view nameOf(Reward reward);
/// 128 pixels across, centred.
[[nodiscard]] SpriteId iconOf(Reward reward);

}  // namespace pb
