#include "game/map/objects.h"

#include "game/map/chapters/chapter_label.h"
#include "game/map/chapters/level_box.h"
#include "game/map/level_button/level_button.h"
#include "game/map/level_button/win_fliers.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/rewards/firework.h"
#include "game/map/rewards/reward_notice.h"
#include "game/map/screen/map_screen.h"
#include "game/map/screen/shop_button.h"
#include "game/map/screen/top_bar_fliers.h"
#include "game/map/tutorials/map_tutorials.h"
#include "game/map/tutorials/pre_level_tutorials.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listMapObjects(ObjectCatalogue& catalogue) {
  catalogue.add<Tazzo, tazzoPop, shopButton, XpParticles, diamondsFollow, lvGoldFollow>();
  catalogue.add<chapterShow, chapterShowArrow, tazzoLvBox>();
  catalogue.add<tazzoPlay, tazzoPitch, cherryRewardShow, chipRewardShow, goldRewardShow>();
  catalogue.add<playTem, X_ButtonPlay, actualPlay, IAP1, IAP2, IAP3>();
  catalogue.add<boosterTutorial, StreakTutorial, StreakTutArrow, StreakTutorialButton>();
  catalogue.add<rewardMention, lvUpFireWork>();
}

}  // namespace pb
