/*
 * Follows presses through a fixed sequence of corners; the last one turns on the analytics-test
 * mode and removes the listener. A wrong press is ignored and does not set the count back.
 */
#include "game/state/analytics_test_mode.h"

#include "game/state/links.h"

namespace pb {
namespace {

enum class Corner { None, TopLeft, TopRight, BottomRight, BottomLeft };
using enum Corner;

/// Round the screen clockwise, back the other way, then across it twice.
constexpr std::array kSequence{TopLeft,     TopRight, BottomRight, BottomLeft,  TopLeft,  BottomLeft,
                               BottomRight, TopRight, TopLeft,     BottomRight, TopRight, BottomLeft};

Corner cornerAt(Vec2 point) {
  // Corners are 110 pixels wide on a 720-pixel span: (650, 50) is the top right, while (300, 50)
  // is none.
  const bool left = point.x < 110;
  const bool right = point.x > 610;
  if (point.y < 110) return left ? TopLeft : right ? TopRight : None;
  if (point.y > 1170) return left ? BottomLeft : right ? BottomRight : None;
  return None;
}

}  // namespace

void AnalTest::pressAnywhere() {
  // The size test must come first, or a finished sequence would be read past its end.
  if (pos < kSequence.size() && cornerAt(world().pointer().position()) == kSequence[pos]) ++pos;
  if (pos < kSequence.size() || controller().AnalTesting) return;

  controller().AnalTesting = true;
  if (inRoom(Room::Level_Choose)) links::createTestModeMapButtons(world());
  links::sparkleForTestMode(world());
  destroy();
}

}  // namespace pb
