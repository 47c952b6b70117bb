/*
 * Turns the player's progress into a chapter number and lets the arrows page through the chapters
 * reached so far. The label owns the number shown; an arrow changes it, then replaces the whole
 * row of level boxes. The new boxes ask for the chapter through `chapterShown` when they take
 * their places, so the number has to be right by then.
 */
#include "game/map/chapters/chapter_label.h"

#include "art/fonts.h"
#include "art/map.h"
#include "game/map/chapters/level_box.h"
#include "game/map/layout.h"
#include "game/map/screen/screen.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

constexpr Vec2 kBarSize{293, 26};
constexpr double kArrowOffset = 240;

}  // namespace

// With five levels to a chapter, levels 1 to 5 give 1 and level 6 gives 2. The clamp also covers
// level 0.
int chapterOf(int level) {
  return std::clamp((level - 1) / kLevelsPerChapter + 1, 1, Controller::totalChapters);
}

void chapterShow::create() {
  depth = Depth::kScreenControls;
  moveTo(MapLayout::kChapterLabel);
  // Only once a second chapter has a level to play is there anywhere to turn to.
  if (chapterOf(controller().lv_passed) == 1) return;
  instance_create<chapterShowArrow>({x - kArrowOffset, y}, chapterShowArrow::Way::Previous);
  instance_create<chapterShowArrow>({x + kArrowOffset, y}, chapterShowArrow::Way::Next);
}

// `lv_passed` is the level to play next, hence the extra 1: at 8, chapter 2 has 8 - 5 - 1 = 2
// levels passed. Earlier chapters clamp to 5 and later ones to 0.
int chapterShow::levelsPassed() const {
  return std::clamp(controller().lv_passed - kLevelsPerChapter * (CurrentChapter - 1) - 1, 0,
                    kLevelsPerChapter);
}

void chapterShow::draw(Canvas& canvas) const {
  const Rect bar = Rect::around({x, y + 20}, kBarSize.x, kBarSize.y);
  canvas.sprite(spr_chapterPlate, position());
  canvas.part(spr_chapterFill, {0, 0, bar.width() * levelsPassed() / kLevelsPerChapter, bar.height()},
              {bar.left, bar.top});
  draw_outline(canvas, {x, y - 18}, "Chapter " + std::to_string(CurrentChapter),
               {.font = font25, .maxWidth = bar.width()});
  // The 20 is 100 / `kLevelsPerChapter` written out, and has to change with it.
  draw_outline(canvas, bar.centre() + Vec2{0, 1}, std::to_string(levelsPassed() * 20) + "%",
               {.font = font18});
}

void chapterShowArrow::create() {
  depth = Depth::kScreenControls;
  setUp({.picture = spr_chapterArrow, .hiddenFor = 2, .actsOnPress = true});
  if (idd == Way::Next) scale = {-1, 1};
}

bool chapterShowArrow::enabled() const {
  const int chapter = chapterShown(world());
  if (idd == Way::Previous) return chapter > 1;
  return chapter < chapterOf(controller().lv_passed);
}

bool chapterShowArrow::accepts() const { return enabled() && screenWaits(world()); }

void chapterShowArrow::activate() {
  // Needs a living label. `enabled` keeps the number within the chapters reached, since `accepts`
  // asks it before a press counts.
  find<chapterShow>()->CurrentChapter += idd == Way::Next ? 1 : -1;
  // The old row goes first, as this would destroy the new boxes too.
  destroyAll<tazzoLvBox>();
  createLevelBoxes(world());
}

int chapterShown(World& world) {
  const chapterShow* label = world.find<chapterShow>();
  return label ? label->CurrentChapter : 1;
}

}  // namespace pb
