#pragma once

#include <string>
#include <string_view>

namespace pb {

/// An amount of gold of any size. At gold step 0 the mantissa is plain gold; at step k it counts units of
/// 1000^(k+1), so step 1 is millions.
struct MoneyAmount {
  double mantissa = 0;
  int Monada = 0;  ///< The gold step.

  /// An amount two or more steps below the other is lost beside it. Adding nothing changes nothing.
  void add(MoneyAmount amount);
  /// Never refuses; ask `covers` first. A price two or more steps below this amount costs nothing.
  void take(MoneyAmount price);
  [[nodiscard]] bool covers(MoneyAmount price) const;

  /// Carries a mantissa that has outgrown its step into the steps above.
  void normaliseUp();
  void normaliseDown();

  /// "750,000" or "1.50".
  [[nodiscard]] std::string mantissaText() const;
  /// "750,000" or "1.50 Million".
  [[nodiscard]] std::string text() const;

  friend bool operator==(const MoneyAmount&, const MoneyAmount&) = default;
};

[[nodiscard]] constexpr MoneyAmount millions(double count) { return {count, 1}; }

/// The name of a gold step: none for 0, "Million" for 1, and the last name for any step beyond the names.
[[nodiscard]] std::string_view scr_getEndingText(int step);

}  // namespace pb
