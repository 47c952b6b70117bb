#pragma once

#include <array>
#include <optional>

#include "game/state/money.h"

// The only ways in which the player's gold changes.

namespace pb {

class World;

void scr_addMoney(World& world, MoneyAmount amount);
/// Never refuses: callers test with `Money.covers` first.
void scr_buttonPrice(World& world, MoneyAmount price);

struct Bet {
  double gold;
  double multiplier;  ///< What a destroyed piece pays, in 47s.
};

/// The bets, from bet level 1 up.
inline constexpr std::array<Bet, 6> kBets{
    {{5'000, 1}, {10'000, 2}, {50'000, 10}, {100'000, 20}, {250'000, 50}, {500'000, 100}}};

/// The bet of the next bet level; nothing at the highest.
[[nodiscard]] std::optional<double> scr_CheckBetPrice(int betLevel);

/// Raises what a destroyed piece pays by 4 %.
void scr_increasePowerClick(World& world);

}  // namespace pb
