/*
 * Lets the player choose boosters for the coming level. A tick lives only in its toggle until
 * `activateTickedBoosters` copies it to the controller's flags, so the toggles must still exist at
 * that moment. The other functions look a toggle up by its booster, and do without one if it is
 * not on screen.
 */
#include "game/map/level_popup/booster_toggles.h"

#include "art/fonts.h"
#include "art/map.h"
#include "art/ui.h"
#include "game/effects/emitters/booster_birth.h"
#include "game/map/offers/pack_offers.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/tutorials/pre_level_tutorials.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kRowInPopUp = 490;
constexpr double kRowInRetryPanel = 630;

/// In the order of `kPreLevelBoosters`.
constexpr std::array kActivatedFlags{&Controller::Booster1_Activated, &Controller::Booster2_Activated,
                                     &Controller::Booster3_Activated};

// Null when no panel with that toggle is open.
BoosterToggle* toggleOf(World& world, Reward booster) {
  for (BoosterToggle& toggle : world.all<BoosterToggle>()) {
    if (toggle.booster == booster) return &toggle;
  }
  return nullptr;
}

}  // namespace

void BoosterToggle::create() {
  // The same toggles serve two panels, and the room tells which one they are in. Only the row
  // differs; the column comes from the subclass.
  moveTo({column, inRoom(Room::Play) ? kRowInRetryPanel : kRowInPopUp});
  setUp({.picture = spr_boosterToggle, .hiddenFor = 2});
  // Each toggle draws its own random delay, here and after every flash, so that they do not blink
  // together.
  flashTimer.set(fxRandom().real(50, 400));
}

void BoosterToggle::onShown() { instance_create<boosterCirclePath>(position()); }

void BoosterToggle::flash() {
  emit(Layer::SnameM52, fx().BoosterQuickFlashP, position());
  flashTimer.set(fxRandom().real(50, 400));
}

bool BoosterToggle::accepts() const { return !togglesAreCovered(world()); }

void BoosterToggle::activate() {
  // Tested before the stock, so a locked toggle does not open the offer either.
  if (locked()) return;
  if (stockOf(controller(), booster) <= 0) {
    instance_create<tazzoTem>({}, booster);
    return;
  }
  // Only the tick changes here; the stock stays as it is.
  selected = !selected;
  playEffect(snd_ArtButton);
}

void BoosterToggle::drawFace(Canvas& canvas) const {
  if (selected) canvas.sprite(spr_boosterToggle, position(), {.frame = 1});
  drawIcon(canvas, iconOf(booster), position(), 100);
  // The grey veil goes over the icon, but under the plus or the stock badge, which stay bright.
  if (locked()) canvas.sprite(spr_boosterToggle, position(), {.tint = kGrey, .alpha = 0.7});
  if (selected) drawIcon(canvas, spr_tick, {x + 48, y - 48}, 72);

  const Vec2 corner{x + 50, y + 48};
  const int stock = stockOf(controller(), booster);
  // An empty stock shows a plus in place of the number, and drawing ends here.
  if (stock <= 0) return drawIcon(canvas, spr_plus, corner, 54);
  drawIcon(canvas, spr_badge, corner, 60);
  draw_outline(canvas, corner, std::to_string(stock), {.font = font21, .maxWidth = 38});
}

void tickBoosterToggle(World& world, Reward booster) {
  // Sets the tick directly, without the lock and stock tests of a press. Without a toggle it does
  // nothing.
  if (BoosterToggle* toggle = toggleOf(world, booster)) toggle->selected = true;
}

bool boosterIsTicked(World& world, Reward booster) {
  const BoosterToggle* toggle = toggleOf(world, booster);
  return toggle && toggle->selected;
}

// A place indexes both `kPreLevelBoosters` and `kActivatedFlags`, so the two must keep the same
// order. With the first and third ticked, it sets those two flags and returns 0 and 2. Flags of
// unticked boosters are left as they are, not cleared.
std::vector<std::size_t> activateTickedBoosters(World& world) {
  std::vector<std::size_t> ticked;
  for (std::size_t place = 0; place < kPreLevelBoosters.size(); ++place) {
    if (!boosterIsTicked(world, kPreLevelBoosters[place])) continue;
    controllerOf(world).*kActivatedFlags[place] = true;
    ticked.push_back(place);
  }
  return ticked;
}

// Asked by the toggles and by the pop-up's own buttons, so that a press meant for what lies on top
// does not reach them.
bool togglesAreCovered(World& world) {
  return world.exists<GoldShop, tazzoTem, boosterTutorial, StreakTutorial>();
}

}  // namespace pb
