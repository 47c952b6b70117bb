#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_break.h"
#include "runtime/draw_list.h"

// What the platform itself shows over the game.

namespace pb {

inline constexpr Rect kAdCloseButton = Rect::around({640, 80}, 100, 100);

/// The full-screen card that stands for an ad.
void drawAdCard(DrawList& frame, const AdBreak& ad);

/// A box into which a whole number is typed.
class NumberPrompt {
 public:
  explicit NumberPrompt(std::string_view title) : caption(title) {}

  /// Anything but a digit or a leading minus is ignored.
  void type(char character);
  void erase();
  [[nodiscard]] std::optional<int> number() const;
  void draw(DrawList& frame) const;

 private:
  std::string caption;
  std::string typed;
};

}  // namespace pb
