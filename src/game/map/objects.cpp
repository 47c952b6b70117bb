/*
 * Enters the map's classes in the object catalogue that the caller passes in. Classes go in as
 * template arguments, grouped roughly by feature: the map screen, its chapters, the level pop-up,
 * the tutorials and the rewards. The headers above are here to supply those names, and nothing
 * else in the code uses them. The function keeps no state of its own, so whatever is recorded
 * lives in the catalogue.
 */
#include "game/map/objects.h"

#include "game/map/chapters/chapter_label.h"
#include "game/map/chapters/level_box.h"
#include "game/map/chapters/older/endless_row.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_button/win_fliers.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/rewards/chapter_completed.h"
#include "game/map/rewards/disco_ball.h"
#include "game/map/rewards/firework.h"
#include "game/map/rewards/first_reward.h"
#include "game/map/rewards/free_power_up.h"
#include "game/map/rewards/level_up.h"
#include "game/map/rewards/older/level_up_older.h"
#include "game/map/rewards/reward_notice.h"
#include "game/map/screen/map_screen.h"
#include "game/map/screen/shop_button.h"
#include "game/map/screen/top_bar_fliers.h"
#include "game/map/tutorials/free_diamonds.h"
#include "game/map/tutorials/map_tutorials.h"
#include "game/map/tutorials/pre_level_tutorials.h"
#include "runtime/object_catalogue.h"

namespace pb {

// The caller owns the catalogue and must keep it alive for the call. A new class for this list
// needs two edits: its header among the includes, without which its name does not compile, and its
// name in one of the calls below. No class is named twice.
void listMapObjects(ObjectCatalogue& catalogue) {
  catalogue.add<Tazzo, tazzoPop, shopButton, XpParticles, diamondsFollow, lvGoldFollow>();
  catalogue.add<chapterShow, chapterShowArrow, tazzoLvBox, tazzoLvBoxN>();
  catalogue.add<tazzoPlay, tazzoPitch, cherryRewardShow, chipRewardShow, goldRewardShow>();
  catalogue.add<playTem, X_ButtonPlay, actualPlay, IAP1, IAP2, IAP3>();
  catalogue.add<boosterTutorial, StreakTutorial, StreakTutArrow, StreakTutorialButton>();
  catalogue.add<PassLvsTut, PassLvsArrow, PassLvsTutButton, QuestTut, QuestTutArrow, QuestTutButton>();
  catalogue.add<goodJobTem, goodJobTemButton, timeToOpenTem, TowerGoButtonArrow>();
  catalogue.add<CherryTutorial, CherryTutArrow, CherryTutorialButton>();
  catalogue.add<firstTryTutorialTem, firstTryTutorialButton, PiggyBankTutorialTem, PiggyBankTutorialButton>();
  catalogue.add<diamondsTutorialTem, diamondsTutorialButton>();
  catalogue.add<rewardMention, lvUpFireWork, chapterCompleted, chapterCompletedButton>();
  catalogue.add<lvReward, DiscoBall, levelUpButton, DoubleLevelAd, lvRewardOLD, DoubleLevelAd2>();
  catalogue.add<freeBoosters, freeBoosterButton, firstReward, firstRewardButton>();
}

}  // namespace pb
