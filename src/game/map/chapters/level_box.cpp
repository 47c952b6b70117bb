/*
 * Builds the row of five level boxes and makes the one in the middle the level to play. A new box
 * is hidden; one timer lets it find its level and place, a second one stamps its picture as a
 * particle and keeps renewing it. Drawing adds just the number and the stars on top. As the row
 * moves, each step checks the box against the middle zone, and a box that enters writes its level
 * to the controller.
 */
#include "game/map/chapters/level_box.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/map/chapters/chapter_label.h"
#include "game/map/layout.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_records.h"
#include "game/state/fade.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

// The zone is 160 wide, the same as the distance between boxes, so no two boxes can be strictly
// inside it at once.
constexpr double kZoneLeft = 280;
constexpr double kZoneRight = 440;

struct BoxLook {
  ParticleId ParticleCatalogue::*stamp;
  Colour number;
  Colour outline;
};

// The table is in the order of `BoxState`, which is its index. A new state needs its entry at the
// same place.
const BoxLook& lookOf(BoxState state) {
  static constexpr BoxLook kLooks[] = {
      {&ParticleCatalogue::tazzoLvBoxBlueP, rgb(0x4fe3ff), rgb(0x0c3fb0)},
      {&ParticleCatalogue::tazzoLvBoxRedP, rgb(0xff5563), rgb(0x7d0a24)},
      {&ParticleCatalogue::tazzoLvBoxGreenP, rgb(0x6fe23c), rgb(0x0f5e1e)},
      {&ParticleCatalogue::tazzoLvBoxYellowP, rgb(0xffe42e), rgb(0xc25400)},
  };
  return kLooks[static_cast<std::size_t>(state)];
}

}  // namespace

// With `lv_passed` at 8, level 8 is Current and 9 is Locked. Level 7 is PassedFirstTry if no
// attempts are recorded for it, else Passed.
BoxState boxStateOf(const Progress& progress, int level) {
  if (level == progress.lv_passed) return BoxState::Current;
  if (level > progress.lv_passed) return BoxState::Locked;
  return recordOf(progress.lvPassingAttempts, level) > 0 ? BoxState::Passed : BoxState::PassedFirstTry;
}

void drawBoxNumber(Canvas& canvas, Vec2 box, int level, BoxState state) {
  const BoxLook& look = lookOf(state);
  const std::string number = std::to_string(level);
  const Vec2 at = box + Vec2{0, -8};
  TextStyle style{.font = font37, .colour = look.outline, .maxWidth = 84};
  // Eight copies, 3 away in every 45-degree direction, make the outline. The face has to be drawn
  // after them.
  for (int degrees = 0; degrees < 360; degrees += 45) canvas.text(number, at + polar(3, degrees), style);
  style.colour = look.number;
  canvas.text(number, at, style);
}

void tazzoLvBox::create() {
  depth = Depth::kScreenControls;
  visible = false;
  y = MapLayout::kLevelBoxY;
  placeTimer.set(2);
}

void tazzoLvBox::takePlace() {
  // Place 2 in chapter 2 is level 2 + 5 * 1 = 7. With `lv_passed` at 8 it stands 160 to the left
  // of the centre, where level 8 would be.
  becomeLevel(idd + kLevelsPerChapter * (chapterShown(world()) - 1));
  x = kScreenCentre.x + width * (realId - controller().lv_passed);
  stampTimer.set(2);
}

void tazzoLvBox::showAs(int level) {
  // Otherwise `takePlace` would run later and overwrite both the level and the position.
  placeTimer.cancel();
  becomeLevel(level);
  stamp();
}

void tazzoLvBox::becomeLevel(int level) {
  setTravel(idd, lastRange);
  realId = level;
  // The state is worked out once here and does not follow later progress.
  BoxColor = boxStateOf(controller(), level);
  CanReadId = true;
}

void tazzoLvBox::stamp() {
  visible = true;
  DrawX = x;
  emit(Layer::SnameM20, fx().*lookOf(BoxColor).stamp, position());
  // Sets its own timer again, so the picture is renewed at the box's current position for as long
  // as the box lives.
  stampTimer.set(2);
}

void tazzoLvBox::step() {
  // Until the level is known, the box must neither move nor be selected.
  if (!CanReadId) return;
  tazzoBoxMover::step();
  // Leaving the zone arms the box and selecting disarms it, so each entry selects once and not at
  // every step. It starts armed, so a box placed in the middle is selected without any drag.
  if (x < kZoneLeft || x > kZoneRight) canBeSelected = true;
  if (x > kZoneLeft && x < kZoneRight && canBeSelected && BoxColor != BoxState::Locked) select();
}

void tazzoLvBox::select() {
  canBeSelected = false;
  if (!exists<Transicion>()) playEffect(snd_lvBoxSelect);
  controller().idd = realId;
  if (tazzoPlay* button = find<tazzoPlay>()) button->refreshHardMark();
}

void tazzoLvBox::draw(Canvas& canvas) const {
  drawBoxNumber(canvas, {DrawX, y}, realId, BoxColor);
  const int stars = recordOf(controller().LvStars, realId);
  for (int star = 0; star < stars; ++star) {
    // Centres the stars on the box: three lie at -38, 0 and 38, two at -19 and 19. The division
    // has to be by 2.0 to keep the half.
    const Vec2 at{DrawX + 38 * (star - (stars - 1) / 2.0), y + 45};
    // A dark rim, or they would be lost on a yellow box.
    canvas.sprite(spr_star, at, {.scale = 0.4, .tint = rgb(0x4a1466)});
    canvas.sprite(spr_star, at, {.scale = 0.32});
  }
}

void createLevelBoxes(World& world) {
  for (int place = 1; place <= kLevelsPerChapter; ++place) world.create<tazzoLvBox>({}, place);
}

}  // namespace pb
