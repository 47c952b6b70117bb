/*
 * Runs the end of a lost level, from the banner to the panel with the ways to play on.
 * losingMessage marks the turn as lost, rises for a moment and creates Level_Result_BoxLose in its
 * place. The panel records the loss, drops in, and adds its buttons once it has landed. Both the
 * continue and the close button ask losePanelIsUncovered before they act, so a quit dialog or shop
 * on top blocks them. The panel goes when a continue is bought or the level is given up.
 */
#include "game/level_screens/lose/lose_panel.h"

#include "art/fonts.h"
#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/lose/continue_offer.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/map/offers/level_videos.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/ads.h"
#include "game/state/analytics.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

// The panel's y at rest. The drawing code gives positions for this height and shifts them by the
// distance still to fall.
constexpr double kRestingY = 175;
constexpr double kOfferRow = 895;

// The name of a goal for the analytics report. The colour names must stand in the order of
// indexOf; a picture that matches no goal, such as an unused second one, gives an empty name.
std::string kindNameOf(SpriteId goal) {
  constexpr std::array kColourNames{"RED", "GREEN", "YELLOW", "BLUE", "PINK", "ORANGE"};
  if (const std::optional<CandyColour> colour = colourOfPicture(goal)) return kColourNames[indexOf(*colour)];
  if (goal == iconOf(LevelKind::Biscuit)) return "COOKIE";
  if (goal == iconOf(LevelKind::Chocolate)) return "CHOCO";
  if (goal == iconOf(LevelKind::Donut)) return "DONUT";
  return "";
}

}  // namespace

void losingMessage::create() {
  moveTo({360, 1333});
  depth = Depth::kPanel;
  scale = 0;
  turnOf(world()).State = TurnState::Lost;
  scr_gameLoss(world());
  emit(Layer::PlaySystemQ, fx().redScreenP, kScreenCentre);
  starTimer.set(1);
  // The banner's life: when this runs out, giveWay replaces it with the panel.
  panelTimer.set(10);
}

void losingMessage::step() {
  if (scale.x < 1.4) scale = scale.x + 0.035;
  // The rise slows from 20 to a steady 2: the first steps move the banner by 19, 18 and 17.
  if (sped > 2) sped -= 1;
  y -= sped;
}

void losingMessage::throwStars() {
  constexpr Rect kBelowTheScreen{0, 1935, 1080, 1935};
  scatter(Layer::PlaySystemQ, fx().loseStar, kBelowTheScreen);
  scatter(Layer::PlaySystemQ, fx().loseStar2, kBelowTheScreen);
  // Sets its own timer again, so the stars keep coming at uneven intervals until the banner is
  // destroyed.
  starTimer.set(fxRandom().real(1, 3));
}

void losingMessage::giveWay() {
  instance_create<Level_Result_BoxLose>();
  destroy();
}

void losingMessage::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.5, .vignette = 0.7});
  canvas.sprite(spr_outOfMoves, position(), {.scale = scale});
  canvas.sprite(spr_outOfMoves, position(), {.scale = scale, .tint = kYellow, .alpha = 0.3});
}

void Level_Result_BoxLose::create() {
  moveTo({0, -50});
  depth = Depth::kPanel;
  weakenStreak();
  chooseElements();
  reportGoals();
  addControl<loseMessageDark>({});
  playEffect(snd_Wind);
  // Asked once and kept, so that the place of the continue button and the presence of the video
  // button agree.
  PrePlayAdShow = canOfferVideo(world());
}

void Level_Result_BoxLose::weakenStreak() const {
  // The exchange sets the flag and returns its old value, so a second loss after a continue leaves
  // the streak alone. The streak stops at zero: 1 less a draw of 3 gives 0.
  if (std::exchange(levelOf(world()).LostAtLeastOnce, true)) return;
  int& streak = controller().levelWinningStreak;
  streak = std::max(0, streak - random().whole(2, 4));
}

void Level_Result_BoxLose::chooseElements() {
  Controller& game = controller();
  const LevelBase& level = levelOf(world());
  // The medal is shown on the first attempt at a level whose pass is not yet determined. On that
  // attempt a second goal with the same picture as the first is left out; on later ones both are
  // shown.
  const bool firstTry = game.lvPassingAttempts[game.idd] == 1 && !game.lvPassDetermined[game.idd];
  if (firstTry) drawElements.push_back({spr_tryMedal});
  drawElements.push_back({level.spr1, level.Goal1});
  if (level.spr2 && (!firstTry || level.spr2 != level.spr1))
    drawElements.push_back({level.spr2, level.Goal2});
}

void Level_Result_BoxLose::reportGoals() const {
  const LevelBase& level = levelOf(world());
  scr_tazzoAnal(world(), "Lost: Goals Left",
                "at LV:" + std::to_string(controller().idd) + " spr1:" + kindNameOf(level.spr1) +
                    " Goal1:" + std::to_string(level.Goal1) + " spr2:" + kindNameOf(level.spr2) +
                    " Goal2:" + std::to_string(level.Goal2));
}

void Level_Result_BoxLose::step() {
  // Each call of offerWaysOn adds a fresh set of buttons, so Elavate must report the landing a
  // single time.
  if (drop.Elavate(y, kRestingY)) offerWaysOn();
}

void Level_Result_BoxLose::offerWaysOn() {
  addControl<X_ButtonLose>({665, 215});
  // With a video on offer the button moves left to make room; otherwise it stands at 360.
  addControl<BuyExtraMoves>({PrePlayAdShow ? 195.0 : 360.0, kOfferRow});
  if (PrePlayAdShow) addControl<continuePlayAd>({});
}

void Level_Result_BoxLose::onClose() {
  // The shop is opened by the continue button but lies outside the panel's own controls, so it is
  // removed here.
  destroyAll<GoldShop>();
  destroy();
}

void Level_Result_BoxLose::draw(Canvas& canvas) const {
  // Zero at rest. At the start y is -50, so everything is drawn 225 higher.
  const Vec2 fall{x, y - kRestingY};
  drawPanel(canvas, Rect{8, 190, 712, 1010}.movedBy(fall));
  canvas.sprite(spr_outOfMoves, Vec2{360, 215} + fall, {.scale = 0.86});

  // At rest the diamonds take the place of the top bar's gold.
  drawPlate(canvas, Rect{2, 16, 242, 120}.movedBy(fall));
  drawIcon(canvas, spr_iconDiamond, Vec2{52, 68} + fall, 66);
  draw_outline(canvas, Vec2{155, 68} + fall, withCommas(controller().Diamonds),
               {.font = font28, .maxWidth = 136});

  canvas.text("Still to collect:", Vec2{360, 325} + fall, {.font = font25, .colour = kInk});
  drawInset(canvas, Rect{100, 362, 620, 512}.movedBy(fall));
  drawElementRow(canvas, 435 + fall.y);
  canvas.text("Play on with five more moves?", Vec2{360, 552} + fall, {.font = font25, .colour = kInk});
}

void Level_Result_BoxLose::drawElementRow(Canvas& canvas, double row) const {
  const double spacing = drawElements.size() == 3 ? 165 : 164;
  // Centres the row: three pictures stand 165 left of the centre, on it and 165 right of it. The
  // row must not be empty, as the unsigned size less one would wrap; chooseElements puts in at
  // least the first goal.
  Vec2 at{kScreenCentre.x - spacing * static_cast<double>(drawElements.size() - 1) / 2, row};
  for (const Element& element : drawElements) {
    canvas.sprite(element.picture, at, {.scale = 1.1});
    // The medal has no amount, and a goal that was met has 0 left, so neither gets a number.
    if (element.amount > 0) {
      draw_outline(canvas, at + Vec2{42, 36}, std::to_string(element.amount), {.font = font32});
    }
    at.x += spacing;
  }
}

void X_ButtonLose::create() {
  CloseButton::create();
  style.pressed.tint = kRed;
}

bool X_ButtonLose::accepts() const { return losePanelIsUncovered(world()); }

// The lose panel stays underneath, so "Play On" leads back to it, while giving up closes it.
void X_ButtonLose::activate() { instance_create<EndGameAsk>(); }

bool losePanelIsUncovered(World& world) { return !world.exists<EndGameAsk, GoldShop>(); }

}  // namespace pb
