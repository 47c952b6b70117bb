/*
 * Creates the map's buttons and windows, then settles what the last win left in the controller.
 * create() has to run before roomStart(), which relies on the tazzoPop made there and on the spark
 * flag. Arriving sparks restart a short alarm, and the check behind it raises the level-up and
 * wakes the pop-up queue. The gold text is stored, so a change of money shows only after a
 * refresh.
 */
#include "game/map/screen/map_screen.h"

#include "art/fonts.h"
#include "art/map.h"
#include "art/ui.h"
#include "game/map/chapters/chapter_label.h"
#include "game/map/chapters/level_box.h"
#include "game/map/layout.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_button/win_fliers.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/rewards/reward_notice.h"
#include "game/map/screen/shop_button.h"
#include "game/map/screen/top_bar_fliers.h"
#include "game/map/shop/cherry_boxes.h"
#include "game/map/shop/starter_pack.h"
#include "game/state/text.h"
#include "game/tower/charm/charm.h"
#include "game/tower/costumes/costume_room.h"
#include "game/tower/piggy_bank/piggy_bank.h"
#include "game/tower/quests/quests_window.h"
#include "game/tower/tower_buttons.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

constexpr int kSparksPerPoint = 2;

}  // namespace

void Tazzo::create() {
  depth = Depth::kTopBar;
  Controller& game = controller();
  game.idd = game.lv_passed;
  // Noted here because roomStart() sets the count back to zero once it has made the sparks.
  sparksUnchecked = game.XpParticlesHolding > 0;

  instance_create<chapterShow>();
  createLevelBoxes(world());
  if (game.lv_passed >= Controller::PiggyBankLvGet || game.AnalTesting) instance_create<PiggyBank>();
  instance_create<towerButton>(MapLayout::kTowerButton);
  instance_create<QuestButton>();
  instance_create<costumeButton>();
  if (game.CandyCharmOn) instance_create<candyCharmButton>();
  instance_create<cherryButton>();
  instance_create<tazzoPop>();
  instance_create<tazzoPlay>();
  instance_create<tazzoPitch>();
  instance_create<shopButton>(MapLayout::kShopButton);
  if (game.StarterPackOn == StarterPackStage::Running || game.AnalTesting)
    instance_create<starterPackAccess>();
  // Needs the chapterShow created above, which it dereferences without a check.
  showEntryChapter();
  refreshGold();
}

void Tazzo::roomStart() {
  Controller& game = controller();
  // Pending sparks keep the screen busy, so its controls wait for the experience to be counted.
  State = find<tazzoPop>()->windowIsOn || sparksUnchecked ? ScreenState::Busy : ScreenState::Wait;
  game.holdingStars = 0;
  // With 130 points against a maximum of 100 this is 30; with 80 it is 0, as no level-up is
  // coming.
  XpLeftOvers = std::max(0, game.Xp - game.maxXp);

  // Ten points held make 20 sparks.
  for (int spark = 0; spark < kSparksPerPoint * game.XpParticlesHolding; ++spark)
    instance_create<XpParticles>();
  game.XpParticlesHolding = 0;

  if (game.GoldTransfer > 0) instance_create<rewardMention>().Gold = game.GoldTransfer;
  // Cleared once announced, so the next visit to the map does not show the same gold again.
  game.GoldTransfer = 0;
}

void Tazzo::refreshGold() { rewardText = controller().Money.text(); }

void Tazzo::showEntryChapter() { find<chapterShow>()->CurrentChapter = chapterOf(controller().lv_passed); }

void Tazzo::checkLevelUp() {
  // Sparks still in flight put the check off; the last one to arrive sets the alarm again.
  if (exists<XpParticles>()) return;
  sparksUnchecked = false;
  tazzoPop& queue = *find<tazzoPop>();
  if (controller().Xp >= controller().maxXp) queue.raise(PopUp::LvUp);
  // Runs with or without a level-up, so other pop-ups get their turn too.
  queue.evaluateSoon();
}

void Tazzo::draw(Canvas& canvas) const {
  using namespace MapLayout;
  canvas.sprite(spr_mapTopBar, {});

  drawPlate(canvas, {40, 36, 214, 102});
  drawIcon(canvas, spr_iconDiamond, {52, 68}, 84);
  // Diamonds are granted before they land: with 20 owned and 6 in flight the counter reads 14.
  draw_outline(canvas, kDiamondCounter + Vec2{22, 0}, withCommas(controller().Diamonds - ExtraDiamondsDraw),
               {.font = font28, .maxWidth = 104});

  drawPlate(canvas, {256, 36, 578, 102});
  drawIcon(canvas, spr_iconCoin, {268, 68}, 84);
  draw_outline(canvas, kGoldCounter + Vec2{48, 0}, rewardText, {.font = font28, .maxWidth = 244});

  drawExperience(canvas);
}

void Tazzo::drawExperience(Canvas& canvas) const {
  const Rect& bar = MapLayout::kExperienceBar;
  // Xp already includes the win, so each living spark takes off half a point: 50 points with 20
  // sparks in flight show as 40. The double divisor keeps the halves.
  const double shown = controller().Xp - all<XpParticles>().count() / double{kSparksPerPoint};
  // The clamp keeps the fill inside the bar when Xp exceeds the maximum before the level-up.
  const double filled = bar.width() * std::clamp(shown / controller().maxXp, 0.0, 1.0);

  drawPlate(canvas, {bar.left - 20, bar.top - 8, bar.right + 7, bar.bottom + 8});
  canvas.part(spr_xpFill, {0, 0, filled, bar.height()}, {bar.left, bar.top});
  drawIcon(canvas, spr_iconXp, {34, bar.centre().y}, 70);
  draw_outline(canvas, bar.centre() + Vec2{10, 1}, "Lv " + std::to_string(controller().Level),
               {.font = font21, .maxWidth = 150});
}

void refreshMapGold(World& world) {
  if (Tazzo* map = world.find<Tazzo>()) map->refreshGold();
}

}  // namespace pb
