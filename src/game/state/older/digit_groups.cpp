/*
 * Does arithmetic on gold split into groups. Adding and multiplying work group by group and then
 * normalise, which makes the groups whole before it carries; paying only subtracts and carries, so
 * a short group borrows from the next.
 */
#include "game/state/older/digit_groups.h"

#include <algorithm>
#include <cmath>

namespace pb {
namespace {

constexpr int kLimitGroup = Controller::minM;

/// How many units of a group make one unit of the next.
constexpr double boundOf(int group) { return group == 0 ? 1'000'000 : 1000; }

// For a price whose highest group is 2 this is 1, and group 0 is ignored.
int lowestGroupThatCounts(const DigitGroups& price) { return std::max(0, price.step() - 1); }

}  // namespace

int DigitGroups::step() const {
  int group = kLimitGroup;
  while (group > 0 && groups[group] == 0) --group;
  return group;
}

// Rounding down makes a group that has gone short borrow in the same way.
void DigitGroups::carry() {
  for (int group = 0; group < kLimitGroup; ++group) {
    // A group 0 of -200 gives -1: it becomes 999,800 and group 1 loses one.
    const double over = std::floor(groups[group] / boundOf(group));
    groups[group] -= over * boundOf(group);
    groups[group + 1] += over;
  }
}

void DigitGroups::normalise() {
  // From the top down, so that a fraction can fall through several groups in one pass: 1.5 million
  // becomes 1 and 500,000.
  for (int group = kLimitGroup; group > 0; --group) {
    const double whole = std::floor(groups[group]);
    groups[group - 1] += (groups[group] - whole) * boundOf(group - 1);
    groups[group] = whole;
  }
  groups[0] = roundHalfAway(groups[0]);
  carry();
}

void DigitGroups::add(const DigitGroups& amount) {
  for (int group = 0; group <= kLimitGroup; ++group) groups[group] += amount[group];
  normalise();
}

void DigitGroups::multiply(double factor) {
  for (double& group : groups) group *= factor;
  normalise();
}

bool DigitGroups::covers(const DigitGroups& price) const {
  for (int group = kLimitGroup; group >= lowestGroupThatCounts(price); --group) {
    // The highest group that differs decides.
    if (groups[group] != price[group]) return groups[group] > price[group];
  }
  return true;
}

void DigitGroups::take(const DigitGroups& price) {
  for (int group = lowestGroupThatCounts(price); group <= kLimitGroup; ++group) groups[group] -= price[group];
  carry();
}

MoneyAmount DigitGroups::rounded() const {
  const int top = step();
  // Groups of 500,000 and 1 give 1.5 at step 1.
  return {groups[top] + (top > 0 ? groups[top - 1] / boundOf(top - 1) : 0), top};
}

std::string DigitGroups::leadingText() const { return MoneyAmount{groups[step()], step()}.text(); }

}  // namespace pb
