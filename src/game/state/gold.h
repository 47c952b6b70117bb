#pragma once

#include <optional>

#include "game/state/money.h"

// The only ways in which the player's gold changes.

namespace pb {

class World;

void scr_addMoney(World& world, MoneyAmount amount);
/// Never refuses: callers test with `Money.covers` first.
void scr_buttonPrice(World& world, MoneyAmount price);

/// The bet of the next bet level; nothing at the highest.
[[nodiscard]] std::optional<double> scr_CheckBetPrice(int betLevel);

/// Raises what a destroyed piece pays by 4 %.
void scr_increasePowerClick(World& world);

}  // namespace pb
