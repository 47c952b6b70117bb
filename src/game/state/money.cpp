#include "game/state/money.h"

#include <algorithm>
#include <array>

#include "game/state/text.h"

namespace pb {
namespace {

constexpr auto kStepNames = std::to_array<std::string_view>({
    "",
    "Million",
    "Billion",
    "Trillion",
    "Quadrillion",
    "Quintillion",
    "Sextillion",
    "Septillion",
    "Octillion",
    "Nonillion",
    "Decillion",
    "Undecillion",
    "Duodecillion",
    "Tredecillion",
    "Quattuordecillion",
    "Quindecillion",
    "Sexdecillion",
    "Septendecillion",
    "Octodecillion",
    "Novemdecillion",
    "Vigintillion",
    "Centillion",
});

/// How many units of a step make one unit of the next.
constexpr double unitsPerNext(int step) { return step == 0 ? 1'000'000 : 1000; }

/// The mantissa of an amount at its own step or a higher one.
double mantissaAt(int step, MoneyAmount amount) {
  if (amount.Monada == step) return amount.mantissa;
  return amount.Monada == step - 1 ? amount.mantissa / unitsPerNext(amount.Monada) : 0;
}

}  // namespace

void MoneyAmount::add(MoneyAmount amount) {
  // Nothing is nothing at any step: were its step to win, the gold would be lost beside it.
  if (amount.mantissa == 0) return;
  const int step = std::max(Monada, amount.Monada);
  *this = {mantissaAt(step, *this) + mantissaAt(step, amount), step};
  normaliseUp();
}

void MoneyAmount::take(MoneyAmount price) {
  mantissa -= mantissaAt(Monada, price);
  normaliseDown();
}

bool MoneyAmount::covers(MoneyAmount price) const {
  return Monada > price.Monada || (Monada == price.Monada && mantissa >= price.mantissa);
}

void MoneyAmount::normaliseUp() {
  while (mantissa >= unitsPerNext(Monada)) mantissa /= unitsPerNext(Monada++);
}

void MoneyAmount::normaliseDown() {
  while (Monada >= 1 && mantissa < 1) mantissa *= unitsPerNext(--Monada);
}

std::string MoneyAmount::mantissaText() const {
  return Monada == 0 ? withCommas(mantissa) : numberText(mantissa);
}

std::string MoneyAmount::text() const {
  return Monada == 0 ? mantissaText() : mantissaText() + " " + std::string(scr_getEndingText(Monada));
}

std::string_view scr_getEndingText(int step) {
  return kStepNames[std::clamp<int>(step, 0, kStepNames.size() - 1)];
}

}  // namespace pb
