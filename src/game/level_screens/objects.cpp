/*
 * Enters the types of the level screens in the object catalogue. It creates none of them. A new
 * type needs the include that declares it and a place in one of the lists.
 */
#include "game/level_screens/objects.h"

#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/gold/map_coin.h"
#include "game/level_screens/gold/older/coin_fliers.h"
#include "game/level_screens/lose/continue_offer.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/level_screens/menu/how_to_play.h"
#include "game/level_screens/menu/level_menu.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/level_screens/menu/sound_switches.h"
#include "game/level_screens/older/banners.h"
#include "game/level_screens/older/board_tutorial.h"
#include "game/level_screens/older/bottom_bar_tutorial.h"
#include "game/level_screens/praise/older/praise_extras.h"
#include "game/level_screens/praise/praise_banner.h"
#include "game/level_screens/tutorials/level_tutorials.h"
#include "game/level_screens/tutorials/power_up_tutorial.h"
#include "game/level_screens/win/fireworks.h"
#include "game/level_screens/win/older/result_extras.h"
#include "game/level_screens/win/rate_popup.h"
#include "game/level_screens/win/result_box.h"
#include "game/level_screens/win/result_buttons.h"
#include "game/level_screens/win/result_star.h"
#include "game/level_screens/win/rewards_panel.h"
#include "game/level_screens/win/success_banner.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listLevelScreenObjects(ObjectCatalogue& catalogue) {
  catalogue.add<StarLightTutorial, StarLightTutArrow, StarLightTutorialButton>();
  // The cog creates the two switches and the quit button, which opens EndGameAsk with its two
  // answers. The shared base SoundSwitch is left out, as its protected constructor keeps it from
  // being made by itself.
  catalogue.add<Menu, SFXButton, MusicButton, EndGameButton, EndGameAsk, yesButton, noButton>();
  catalogue.add<infoButton, infoTem, infoTemButton, Licker>();
  catalogue.add<goldCollectDraw, starEffectLoad, GoldFollow>();

  catalogue.add<successTem, winningMessage, fwShooter, firework, Level_Result_Box, StarBig, tazzoRewards>();
  catalogue.add<FacebookShare, RateApp, nextButton, rateTem, X_ButtonRate, goldRateButton>();
  // In the order they appear: the banner gives way to the panel, which adds its dark at once and
  // its close button after landing.
  catalogue.add<losingMessage, Level_Result_BoxLose, loseMessageDark, X_ButtonLose>();
  // BuyExtraMoves creates BonusBoosterArt from tier 2 on, and LevelRetry comes from giving up in
  // the quit dialog.
  catalogue.add<BuyExtraMoves, BonusBoosterArt, LevelRetry, retryButton, X_ButtonRetry>();

  catalogue.add<ButterflySwarmTutorial, ButterflySwarmArrow, ButterflySwarmButton>();
  catalogue.add<CrushGoldTut, CrushGoldArrow, CrushGoldTutButton>();
  catalogue.add<BetTutorial, BetTutorialArrow, BetTutorialButton>();
  catalogue.add<DonutsTutorial, DonutsTutorialButton, IAPTutorials, IAPTutorialArrow>();

  // The first four come from the coin fliers' header. DivingCoin, the base of GoldCollect, is not
  // entered.
  catalogue.add<GoldCollect, GoldCollectOLD, GoldCollect2, casinoGold, StarBigOld, tazzoRewardsOLD>();
  catalogue.add<LickerOLD, lickerDark, lickerGold, lickerGoldThrow>();
  catalogue.add<newTutorials, scarfyDark, newHand, tutorialGoalsShow, reshufflingMessage>();
  catalogue.add<attemptReminderO, attemptReminder>();
}

}  // namespace pb
