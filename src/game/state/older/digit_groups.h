#pragma once

#include <array>
#include <string>

#include "game/state/controller.h"

namespace pb {

/// Gold as the older screens count it. Group 0 holds the units below a million, and group k the 0 to 999
/// units of 1000^(k+1): millions, billions and so on. Groups are reals, since prices grow by factors.
struct DigitGroups {
  [[nodiscard]] double& operator[](int group) { return groups.at(group); }
  [[nodiscard]] double operator[](int group) const { return groups.at(group); }

  /// The highest group that is not 0.
  [[nodiscard]] int step() const;
  /// It has reached the limit group.
  [[nodiscard]] bool maxed() const { return groups[Controller::minM] > 0; }

  /// Moves what a group holds beyond its bound into the groups above.
  void carry();
  /// Carries, and hands each group's fraction down: afterwards all are whole and within their bounds.
  void normalise();

  void add(const DigitGroups& amount);
  void multiply(double factor);

  // Of a price only the two highest groups count.
  [[nodiscard]] bool covers(const DigitGroups& price) const;
  /// Never refuses; ask `covers` first.
  void take(const DigitGroups& price);

  /// The two highest groups as ordinary gold, whose texts then serve: "1.50 Million".
  [[nodiscard]] MoneyAmount rounded() const;
  /// The highest group alone: "1 Million".
  [[nodiscard]] std::string leadingText() const;

  friend bool operator==(const DigitGroups&, const DigitGroups&) = default;

  std::array<double, Controller::maxM> groups{};
};

}  // namespace pb
