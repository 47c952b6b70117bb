/*
 * These tests press the buttons around the board: the menu and its sound switches, the quit
 * dialog, the help screen and the praise banner. The turn state is the lock they share: each
 * screen opens while the board waits, puts its own state there and gives Wait back when it closes.
 * Double taps are frequent, since a second press must not open or close anything twice. The quit
 * tests also follow what giving up does to the streak and to the counting of removed pieces.
 */
#include <gtest/gtest.h>

#include "game/level/turn/first_action.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/level_screens/menu/how_to_play.h"
#include "game/level_screens/menu/level_menu.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/level_screens/menu/sound_switches.h"
#include "game/level_screens/praise/praise_banner.h"
#include "game/map/screen/screen.h"
#include "game/play/power_ups/buttons.h"
#include "game/state/fade.h"
#include "sounds.h"
#include "support/level_screens.h"

namespace pb {
namespace {

// The move has to come first. Without an action in the level, EndGameButton leaves at once and no
// dialog appears.
void askToQuit(OpenLevel& game) {
  scr_firstToutch(game.world(), PlayerAction::Move);
  game.tap<Menu>();
  game.tap<EndGameButton>();
}

TEST(LevelMenu, OpensOnlyWhileTheBoardWaitsAndClosesOnAPressOutsideItsColumn) {
  OpenLevel game;
  game.turn().State = TurnState::Play;
  game.tap<Menu>();
  EXPECT_FALSE(game.has<SFXButton>());

  game.turn().State = TurnState::Wait;
  game.tap<Menu>();
  game.tap<Menu>();
  EXPECT_EQ(game.turn().State, TurnState::Menu) << "the second tap came too soon";
  game.step(5);
  // Both presses are at the same height: x 700 falls inside the menu's column and leaves it open,
  // x 590 falls outside and closes it.
  game.tap({700, 640});
  EXPECT_EQ(game.turn().State, TurnState::Menu);
  game.tap({590, 640});
  EXPECT_EQ(game.turn().State, TurnState::Wait);
  EXPECT_FALSE((game.world().exists<SoundSwitch, EndGameButton>()));
}

TEST(LevelMenu, AFreeQuitKeepsTheBoardUntilTheLevelHasGone) {
  OpenLevel game;
  game.tap<Menu>();
  game.tap<EndGameButton>();
  ASSERT_TRUE(game.has<Transicion>());
  game.step(5);
  // The level is already on its way out. If this tap closed the menu, the board would wait again
  // and could be played during the transition.
  game.tap<Menu>();
  EXPECT_EQ(game.turn().State, TurnState::Menu);
  EXPECT_FALSE(game.level().firstToutch);
}

TEST(LevelMenu, SwitchesAreSavedReportedAndHeardAtOnce) {
  OpenLevel game;
  game.tap<Menu>();
  game.tap<SFXButton>();
  game.tap<MusicButton>();
  EXPECT_FALSE(game.onDisk().Aud);
  EXPECT_FALSE(game.onDisk().SFX);
  EXPECT_TRUE(game.reported("SFX Off", "at lv4"));
  EXPECT_EQ(game.platform.looping, "");
  EXPECT_EQ(game.the<MusicButton>().frame, 0);

  game.tap<MusicButton>();
  EXPECT_TRUE(game.platform.looping.starts_with("snd_levelMusic"));
  EXPECT_TRUE(game.reported("Music On", "at lv4"));
  game.tap<Menu>();
  EXPECT_EQ(game.turn().State, TurnState::Wait);
  // Effects went off with the SFXButton tap and are not switched on again, so later clicks add
  // nothing to this count.
  EXPECT_EQ(game.timesPlayed(snd_ArtButton), 1) << "the closing click is muted";
}

TEST(LevelMenu, OnTheMapASwitchAnswersOnlyWhileTheMapWaits) {
  TestGame game({.saved = {{"SFX", "0"}}});
  game.enter(Room::Level_Choose);
  setScreenState(game.world(), ScreenState::Busy);
  game.tap<MusicButton>();
  // The SFX field is the one MusicButton switches: it was loaded as 0, the tap on the busy map
  // leaves it so, and the tap on the waiting map starts the lobby loop.
  EXPECT_FALSE(game.controller().SFX);
  setScreenState(game.world(), ScreenState::Wait);
  game.tap<MusicButton>();
  EXPECT_EQ(game.platform.looping, "snd_casinoLobbyLoop");
}

TEST(QuitDialog, PlayOnGivesTheBoardBackButNotFromUnderTheLosePanel) {
  OpenLevel game;
  askToQuit(game);
  EXPECT_EQ(game.turn().State, TurnState::GameAsk);
  game.tapWhenShown<yesButton>();
  game.step(20);
  EXPECT_EQ(game.turn().State, TurnState::Wait);

  game.lose();
  game.tap<X_ButtonLose>();
  // The dialog is already open, so a second press on the cross must not put another one on top.
  game.tap<X_ButtonLose>();
  EXPECT_EQ(game.count<EndGameAsk>(), 1);
  game.tapWhenShown<yesButton>();
  game.step(20);
  EXPECT_FALSE(game.has<EndGameAsk>());
  EXPECT_TRUE(game.has<Level_Result_BoxLose>());
  // The dialog has gone but the lose panel still stands. Going back to Wait here would let the
  // player move on a lost board.
  EXPECT_EQ(game.turn().State, TurnState::GameAsk);
}

TEST(QuitDialog, GivingUpEndsTheLevelAndFromLevelFifteenTheStreak) {
  // One value on each side of the limit: at 14 the streak of 2 survives giving up, at 15 it falls
  // to 0.
  for (const auto& [lv_passed, streak] : {std::pair{14, 2}, {15, 0}}) {
    OpenLevel game;
    game.controller().lv_passed = lv_passed;
    game.controller().CurrentStreak = 2;
    askToQuit(game);
    game.tapWhenShown<noButton>();
    game.shown<retryButton>();
    EXPECT_EQ(game.controller().CurrentStreak, streak);
    EXPECT_EQ(game.turn().State, TurnState::RetryPanel);
    EXPECT_EQ(game.turn().MegaState, LevelOutcome::GaveUp);
    EXPECT_TRUE(game.reported("Game Ask:Gave up", "at lv4"));
  }
}

TEST(QuitDialog, RemovalsStopCountingOnceTheLevelIsGivenUp) {
  OpenLevel game;
  game.piece({0, 0}).leaveBoard();
  ASSERT_EQ(game.turn().lickerCandies, 1);
  askToQuit(game);
  game.tapWhenShown<noButton>();
  // The same call counted one piece before the dialog. After giving up the piece still leaves, but
  // the count stays at 1.
  game.piece({1, 0}).leaveBoard();
  EXPECT_EQ(game.turn().lickerCandies, 1);
}

TEST(HowToPlay, HoldsTheBoardDisarmsThePowerUpsAndClosesByEitherButton) {
  OpenLevel game;
  // A power-up left armed under the help screen would still be aimed once the board is back, so
  // opening the help has to clear it.
  game.the<InGameIAP2>().aboutToRock = true;
  game.tap<infoButton>();
  game.tap<infoButton>();
  EXPECT_EQ(game.count<infoTem>(), 1);
  EXPECT_EQ(game.turn().State, TurnState::Info);
  EXPECT_FALSE(game.the<InGameIAP2>().aboutToRock);
  game.tapWhenShown<infoTemButton>();
  game.stepUntilTurn(TurnState::Wait);

  game.tap<infoButton>();
  game.tapWhenShown<X_ButtonPop>();
  game.stepUntilTurn(TurnState::Wait);
  EXPECT_FALSE(game.has<infoTem>());
}

TEST(PraiseBanner, ShutsTheMenuAndThePowerUpsUntilItHasFlownAway) {
  OpenLevel game;
  // Eighty pieces are just enough for praise when the turn ends on the next step.
  game.turn().lickerCandies = 80;
  game.turn().endTurnIn(1);
  game.shown<Licker>();
  game.tap<Menu>();
  EXPECT_EQ(game.turn().State, TurnState::Wait);
  // This stays false while the banner is in flight, which is how the menu tap above can be refused
  // although the turn state already reads Wait.
  EXPECT_FALSE(game.turn().lickerisOff);
  EXPECT_NEAR(game.stepUntil([&] { return !game.has<Licker>(); }), 75, 4);
  EXPECT_TRUE(game.turn().lickerisOff);
  EXPECT_EQ(game.timesPlayed(snd_casinoLicker), 1);
}

}  // namespace
}  // namespace pb
