/*
 * Holds the terms of the boxes, draws and grants their contents, and plays the show from closed
 * box to prize. BoxOpening pops in, bursts after a timer and fades; its subclass then creates the
 * object that shows the prize. Items granted at purchase travel through CherryBoxOpening into
 * cherryReward.
 */
#include "game/map/shop/cherry_reward.h"

#include "art/shop.h"
#include "art/ui.h"
#include "game/state/rewards.h"
#include "game/tower/quests/quest_rewards.h"
#include "sounds.h"

namespace pb {
namespace {

// In the order of BoxKind, whose value termsOf uses as the index.
constexpr std::array<BoxTerms, 2> kTerms{{
    {.title = "Small Box", .picture = spr_cherryBoxSmall, .price = 25, .items = 1, .highestId = 3},
    {.title = "Big Box", .picture = spr_cherryBoxBig, .price = 50, .items = 2, .highestId = 6},
}};

constexpr Darkness kDark{.black = 0.7, .vignette = 0.8};
constexpr Vec2 kPrizePlace{360, 500};

}  // namespace

const BoxTerms& termsOf(BoxKind kind) { return kTerms[static_cast<std::size_t>(kind)]; }

std::vector<Reward> openCherryBox(Progress& player, Random& random, BoxKind kind) {
  std::vector<Reward> items;
  for (int i = 0; i < termsOf(kind).items; ++i) {
    // Each draw stands alone, so a Big Box can hold the same reward twice.
    items.push_back(rewardFromOne(random.whole(1, termsOf(kind).highestId)));
    grantReward(player, items.back());
  }
  return items;
}

void BoxOpening::create() {
  depth = -205;
  showTimer.set(2);
}

void BoxOpening::step() {
  rays.advance();
  if (popIn.advance()) burstTimer.set(10);
  if (!bursting) return;
  popIn.Size += 1;
  // From an alpha of 1, 33 steps leave 0.01 and the 34th goes below zero, which ends the fade.
  alpha -= 0.03;
  if (alpha >= 0) return;
  // Comes before destroy, so that boxIsInHand finds the reward before the opening is gone and the
  // list stays blocked.
  reveal();
  destroy();
}

void BoxOpening::burst() {
  emit(Layer::PlaySystemQ, fx().miniYellowScreenP, kScreenCentre);
  playEffect(snd_chestOpen);
  bursting = true;
}

void BoxOpening::draw(Canvas& canvas) const {
  darken(canvas, kDark);
  rays.drawPair(canvas, kScreenCentre, 800 * popIn.Size, 0.4 * alpha);
  if (boxShown) canvas.sprite(sprite, kPrizePlace, {.scale = popIn.Size, .alpha = alpha});
}

void CherryBoxOpening::reveal() { instance_create<cherryReward>({}, idd, items); }

QuestBoxOpening::QuestBoxOpening() : BoxOpening(spr_iconGoldBox) {}

void QuestBoxOpening::reveal() { instance_create<goldBoxReward>(position()); }

void cherryReward::create() {
  depth = -360;
  // Items passed in have been granted already, so drawing again would pay out twice; an empty list
  // means that nobody has drawn yet.
  if (items.empty()) {
    items = openCherryBox(controller(), random(), idd);
    Saving(world());
  }
  showTimer.set(2);
  okTimer.set(15);
}

void cherryReward::offerOk() { addClosingButton<cherryRewardButton>({360, 730}); }

void cherryReward::step() {
  rays.advance();
  popIn.advance();
}

void cherryReward::draw(Canvas& canvas) const {
  darken(canvas, kDark);
  if (!shown) return;
  // Two prizes stand at x 230 and 490, either side of 360; a single one stands on 360 itself.
  Vec2 at = kPrizePlace - Vec2{items.size() > 1 ? 130.0 : 0, 0};
  for (const Reward item : items) {
    rays.drawPair(canvas, at, 340 * popIn.Size, 0.35);
    drawIcon(canvas, iconOf(item), at, 160 * popIn.Size);
    at.x += 260;
  }
}

void cherryRewardButton::create() {
  setUp({.picture = spr_buttonGreen, .size = {220, 96}, .label = "Ok", .hiddenFor = 5, .actsOnPress = true});
}

}  // namespace pb
