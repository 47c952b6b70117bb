#pragma once

#include "game/ui/button.h"

namespace pb {

inline constexpr int kLevelsPerChapter = 5;

/// The chapter that holds a level, from 1; a level past the last chapter's end is shown with the last.
[[nodiscard]] int chapterOf(int level);

/// The label over the level boxes: which chapter they show, and how much of it is passed.
class chapterShow final : public Actor {
 public:
  /// 0 to 5.
  [[nodiscard]] int levelsPassed() const;

  int CurrentChapter = 1;

 private:
  void create() override;
  void draw(Canvas& canvas) const override;
};

/// An arrow beside the chapter label, to the previous or the next chapter.
class chapterShowArrow final : public Button {
 public:
  enum class Way { Previous = 1, Next = 2 };

  explicit chapterShowArrow(Way way = Way::Previous) : idd(way) {}

  [[nodiscard]] bool enabled() const;

 private:
  void create() override;
  void step() override { frame = enabled() ? 0 : 1; }
  [[nodiscard]] bool accepts() const override;
  void activate() override;

  Way idd;
};

[[nodiscard]] int chapterShown(World& world);

}  // namespace pb
