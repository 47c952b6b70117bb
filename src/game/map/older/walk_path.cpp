/*
 * Lays the levels of the player's current chapter along a winding road that can be dragged, and
 * opens the level pop-up for the one chosen. WalkPathMove takes the chapter from lv_passed and
 * turns a place on the road into a level and a screen position. walkPathManager covers the map
 * with it, switches off the controls beneath and creates the level buttons two steps later. Each
 * button asks the road for its position every step, so it follows the drag, and takes presses only
 * once it has grown.
 */
#include "game/map/older/walk_path.h"

#include <algorithm>
#include <array>

#include "art/fonts.h"
#include "art/older.h"
#include "art/scenes.h"
#include "art/ui.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/level_records.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/shop_cards.h"
#include "game/state/older/lives_timer.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

/// Over the map's top bar, and with its controls still under the level pop-up.
constexpr int kDepth = Depth::kTopBar - 3;
constexpr double kTravel = 380;
/// A drag takes hold only on the band along the top of the screen.
constexpr double kDragBandBottom = 180;
/// The middle of all the ground that the drag can show.
constexpr Vec2 kRoadCentre{kScreenCentre.x, (kScreenHeight - kTravel) / 2};
// The last levels of chapters 1 to 8; chapter 9 has no end here.
constexpr std::array kChapterEnds{5, 10, 20, 30, 40, 50, 60, 70};
constexpr std::array kGrowth{0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.0, 1.1, 1.0};

/// From the bottom to the top, about its own middle.
const Path& road() {
  static const Path kRoad({{-230, 700},
                           {270, 680},
                           {270, 380},
                           {-270, 340},
                           {-270, 30},
                           {270, -10},
                           {270, -320},
                           {-270, -360},
                           {-270, -650},
                           {150, -690}},
                          {.smooth = true});
  return kRoad;
}

}  // namespace

void WalkPathMove::create() {
  moveTo({});
  scroller = {.flick_power_calibration = 10, .flick_power_reduction_each_step = 3, .ylimit = kTravel};
  const int reached = controller().lv_passed;
  // lv_passed counts as the current level: 5 still gives chapter 1, 6 gives chapter 2, and
  // anything above 70 gives chapter 9.
  chapter = 1 + static_cast<int>(std::ranges::count_if(kChapterEnds, [=](int end) { return reached > end; }));
  walkTurn = (chapter - 1) % 4 + 1;
}

bool WalkPathMove::mayBeDragged(const Gesture& start) const {
  return start.position.y <= kDragBandBottom && !exists<moreOffers>();
}

// Adds the levels of the chapters before: place 4 of chapter 3 is 4 + 10 = level 14.
int WalkPathMove::levelAt(int place) const { return place + (chapter == 1 ? 0 : kChapterEnds[chapter - 2]); }

Scale WalkPathMove::mirror() const {
  constexpr std::array<Scale, 4> kForms{{{1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};
  return kForms[walkTurn - 1];
}

// Mirrors the road about its own middle before shifting it by the scroll, so the drag moves all
// four forms the same way.
Vec2 WalkPathMove::pointOnRoad(double fraction) const {
  const Vec2 point = road().at(fraction);
  return kRoadCentre + Vec2{point.x * mirror().x, point.y * mirror().y + y};
}

Vec2 WalkPathMove::positionOf(int place) const {
  // Five places lie at 0, 0.25, 0.5, 0.75 and 1 of the road.
  const double along = (place - 1.0) / (places() - 1);
  // The levels climb the screen, whichever way up the road lies.
  return pointOnRoad(mirror().y > 0 ? along : 1 - along);
}

void WalkPathMove::growButtons() {
  for (int place = 1; place <= places(); ++place) addControl<trueLvButton>({}, place);
}

void WalkPathMove::drawRoad(Canvas& canvas) const {
  // Its rim, its icing and the sprinkles on it are each a row of beads.
  for (int layer = 0; const int beads : {300, 300, 60}) {
    for (int bead = 0; bead <= beads; ++bead) {
      canvas.sprite(spr_roadBead, pointOnRoad(1.0 * bead / beads), {.frame = layer});
    }
    ++layer;
  }
}

void walkPathManager::create() {
  WalkPathMove::create();
  depth = kDepth;
  // The level and close buttons accept a press only while the screen waits.
  setScreenState(world(), ScreenState::Wait);
  playEffect(snd_chocoBath);
  for (Button& control : all<Button>()) {
    // Only controls that lie deeper and still take touches are remembered, so that onDestroy does
    // not switch on one that was off before.
    if (!control.touchable || control.depth <= depth) continue;
    control.touchable = false;
    covered.emplace_back(control);
  }
  addClosingButton<X_ButtonWalk>({655, 66});
  buttonsTimer.set(2);
}

void walkPathManager::step() {
  WalkPathMove::step();
  suddenDark = std::min(0.7, suddenDark + 0.1);
}

void walkPathManager::onDestroy() {
  WalkPathMove::onDestroy();
  for (const Handle<Instance>& control : covered) {
    if (control) control->touchable = true;
  }
}

void walkPathManager::draw(Canvas& canvas) const {
  canvas.stretched(spr_playBack1, kScreen);
  darken(canvas, {.black = suddenDark / 2, .vignette = suddenDark});
  drawRoad(canvas);
}

void trueLvButton::create() {
  depth = kDepth - 1;
  setUp({.picture = spr_pathLevel, .actsOnPress = true});
  scale = 0;
  if (const auto* map = find<WalkPathMove>()) finalId = map->levelAt(idd);
  const int reached = controller().lv_passed;
  frame = finalId == reached ? 0 : finalId > reached ? 1 : 2;
  // growthTimer then waits 2.5 + 5 * idd steps, so the buttons appear one after the other from
  // place 1 up.
  waitTimer.set(2);
}

void trueLvButton::step() {
  if (const auto* map = find<WalkPathMove>()) moveTo(map->positionOf(idd));
}

void trueLvButton::tml_lvBoxGrowth() {
  timeline.start(kGrowth.size(), 1.7, [this](int moment) {
    scale = 1.2 * kGrowth[moment];
    // Only the last moment sets Grown; until then the button takes no press and shows no number or
    // stars.
    if (moment + 1 < std::ssize(kGrowth)) return;
    playEffect(snd_CB1);
    Grown = true;
  });
}

// A pop-up of the map's queue may open over the road, and takes the map as the others do.
bool trueLvButton::accepts() const {
  return Grown && finalId <= controller().lv_passed && screenWaits(world()) &&
         !exists<LifesTem, playTem, GoldShop>();
}

void trueLvButton::activate() {
  const auto* lives = find<LController>();
  // Without an LController the lives are not checked and the level pop-up opens.
  if (lives && lives->Lifes < 1) {
    instance_create<LifesTem>();
    return;
  }
  controller().idd = finalId;
  instance_create<playTem>();
}

void trueLvButton::drawFace(Canvas& canvas) const {
  if (!Grown) return;
  draw_outline(canvas, {x, y - 2}, std::to_string(finalId), {.font = font37, .maxWidth = 80});
  const int stars = recordOf(controller().LvStars, finalId);
  for (int star = 0; star < stars; ++star)
    drawIcon(canvas, spr_star, {x + 40 * (star - (stars - 1) / 2.0), y + 54}, 48);
}

bool X_ButtonWalk::accepts() const { return screenWaits(world()) && !exists<playTem, GoldShop>(); }

}  // namespace pb
