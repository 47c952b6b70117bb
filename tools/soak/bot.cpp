/*
 * Picks the next move of an automatic player from the controls in the world. nextMove first deals
 * with an ad, then pauses once after each tap, and otherwise taps a random control among those
 * that lead on. pausesInARow measures how long nothing has come of this; when it reaches
 * kPatience, any control may be tapped. nextCommand writes the move as a line for the driver.
 */
#include "soak/bot.h"

#include <set>
#include <utility>

#include "game/level/turn/turn_machine.h"
#include "game/map/screen/screen.h"
#include "game/play/power_ups/buttons.h"

namespace pb::soak {
namespace {

/// After this many pauses with nothing that it knows to tap, the bot tries whatever lies in front.
constexpr int kPatience = 12;

/// Controls that lead on or out, beside every "Ok" and every close button.
const std::set<std::string_view> kWaysOn{
    "actualPlay",        "nextButton", "continuePlayAd",  "noButton",          "retryButton", "LifeAd",
    "BuyLifesButton",    "casualSale", "X_ButtonGoldBuy", "X_ButtonCherry",    "towerBack",   "costumeBack",
    "freeBoosterButton", "giftCard",   "cardButton",      "questRewardButton",
};

// The two play buttons count only while the room waits for input. Power-ups are decided here in
// full, so adding one to kWaysOn has no effect.
bool leadsOn(const Instance& control) {
  World& world = control.world();
  const std::string_view name = control.type().name;
  if (name == "slotPlay" || name == "tazzoPlay") return playerHasControl(world);
  if (const auto* powerUp = dynamic_cast<const PowerUpButton*>(&control)) {
    return powerUp->TutorialOn || powerUp->aboutToRock;
  }
  return kWaysOn.contains(name) || dynamic_cast<const OkButton*>(&control) ||
         dynamic_cast<const CloseButton*>(&control);
}

bool boardIsMoving(World& world) {
  const auto* turn = world.find<TurnMachine>();
  return turn &&
         (turn->isSettling() || turn->State == TurnState::Play || turn->State == TurnState::CheckPlayManager);
}

}  // namespace

// Where there is a turn machine it alone decides; the screen is asked only in rooms without one.
bool playerHasControl(World& world) {
  const auto* turn = world.find<TurnMachine>();
  return turn ? turn->isWaiting() : screenWaits(world);
}

std::vector<const Instance*> controlsOnScreen(World& world) {
  std::vector<const Instance*> controls;
  for (const Instance& instance : world.everyone()) {
    if (instance.touchable && instance.visible && kScreen.contains(instance.bounds().centre())) {
      controls.push_back(&instance);
    }
  }
  return controls;
}

std::string pointText(Vec2 point) {
  return std::to_string(roundToInt(point.x)) + " " + std::to_string(roundToInt(point.y));
}

std::string Bot::nextCommand(drive::HeadlessGame& game) {
  const Move move = nextMove(game);
  if (move.kind == Move::Kind::WatchAd) return "ad watch";
  // Two numbers follow "tap", so the driver reads them as a point and not as a type name.
  return move.kind == Move::Kind::Tap ? "tap " + pointText(move.at)
                                      : "step " + std::to_string(Move::kPauseSteps);
}

Bot::Move Bot::nextMove(drive::HeadlessGame& game) {
  // Returns before justTapped is read, so a pause that was due after a tap is still taken once the
  // ad is over.
  if (game.ad().showing()) return {Move::Kind::WatchAd};
  World& world = game.world();
  if (std::exchange(justTapped, false)) return {};

  std::vector<const Instance*> controls = controlsOnScreen(world);
  // A moving board is progress and starts the count again. On a still one the twelfth look in a
  // row opens the choice to every control.
  pausesInARow = boardIsMoving(world) ? 0 : pausesInARow + 1;
  if (pausesInARow < kPatience)
    std::erase_if(controls, [](const Instance* control) { return !leadsOn(*control); });
  if (controls.empty()) return {};

  justTapped = true;
  // A tap alone does not reset the count. Otherwise a window that ignores its own button would be
  // tapped for ever, and the bot would never try anything else.
  if (pausesInARow >= kPatience || playerHasControl(world)) pausesInARow = 0;
  // The driver takes screen points, so the view's position is subtracted from the room point.
  return {Move::Kind::Tap, pickFrom(controls) - world.view};
}

/// Mostly one of those that lie in front; now and then any, in case those refuse.
Vec2 Bot::pickFrom(const std::vector<const Instance*>& controls) {
  // Needs at least one control, since neither the minimum nor the random index exists for an empty
  // list; nextMove returns before that.
  std::vector<const Instance*> choices = controls;
  if (random.real() < 0.8) {
    // A smaller depth lies further in front. The frontmost control always passes the filter, so
    // choices cannot become empty.
    const int front = std::ranges::min(controls, {}, &Instance::depth)->depth;
    std::erase_if(
        choices, [front](const Instance* control) { return control->depth > front + Depth::kControlsAhead; });
  }
  return choices[random.whole(0, static_cast<int>(choices.size()) - 1)]->bounds().centre();
}

}  // namespace pb::soak
