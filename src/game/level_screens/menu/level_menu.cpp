/*
 * Opens and closes the level's menu and leads out of the level. Whether the menu is open is not
 * stored in Menu but read from the turn state, so opening it also takes the turn away from the
 * board. toggle switches the state and the column of buttons together, and EndGameButton ends in
 * the quit dialog or a direct fade.
 */
#include "game/level_screens/menu/level_menu.h"

#include "art/level_screens.h"
#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/level_screens/menu/sound_switches.h"
#include "game/level_screens/praise/praise_banner.h"
#include "game/state/fade.h"
#include "sounds.h"

namespace pb {
namespace {

/// Holds the cog and its three buttons. A press anywhere else closes the menu.
constexpr Rect kColumn{600, 630, kScreenWidth, kScreenHeight};
constexpr double kColumnX = 660;

void removeColumn(World& world) { world.destroyAll<SoundSwitch, EndGameButton>(); }

}  // namespace

void Menu::create() {
  moveTo({676, 1112});
  sprite = spr_menuButton;
  depth = Depth::kMenu;
  touchable = true;
}

void Menu::step() { depth = isOpen() ? Depth::kMenu : Depth::kLevelControls - 1; }

bool Menu::isOpen() const { return turn().State == TurnState::Menu; }

void Menu::release() {
  // A free quit keeps the menu open while the level fades out, so that nothing can be played meanwhile.
  if (!canTap || links::boardTutorialIsOpen(world()) || exists<Licker, Level_Result_BoxLose, Transicion>())
    return;
  // Opens from a waiting turn only, so the menu cannot cut into a move that is still running.
  if (isOpen() || turn().isWaiting()) toggle();
}

void Menu::pressAnywhere() {
  // The cog lies inside kColumn, so a press on it is left to release and does not toggle twice.
  // After a free quit the column is gone while the state is still Menu; the check for SFXButton
  // keeps the menu from closing then.
  if (canTap && isOpen() && exists<SFXButton>() && !kColumn.contains(world().pointer().position())) toggle();
}

void Menu::toggle() {
  canTap = false;
  // Taps are ignored for five steps, so one press cannot open and close the menu at once.
  cooldown.set(5);
  if (isOpen()) {
    turn().State = TurnState::Wait;
    removeColumn(world());
  } else {
    turn().State = TurnState::Menu;
    instance_create<SFXButton>({kColumnX, 770});
    instance_create<MusicButton>({kColumnX, 885});
    instance_create<EndGameButton>({kColumnX, 1000});
  }
  playEffect(snd_ArtButton);
}

void Menu::draw(Canvas& canvas) const {
  if (isOpen()) darken(canvas, {.black = 0.5, .vignette = 0.7});
  Instance::draw(canvas);
}

void EndGameButton::create() {
  setUp({.picture = spr_quitButton, .pressed = {.scale = 0.8}});
  depth = Depth::kMenu - Depth::kControlsAhead;
}

void EndGameButton::activate() {
  // Once a move was made, the dialog takes over the state, which also ends the menu's darkening.
  // Before that the level is left at once, and the boosters chosen for it are switched off.
  if (levelOf(world()).firstToutch) {
    instance_create<EndGameAsk>();
    removeColumn(world());
    Saving(world());
  } else if (!exists<Transicion>()) {
    Controller& game = controller();
    game.Booster1_Activated = game.Booster2_Activated = game.Booster3_Activated = false;
    instance_create<Transicion>();
    removeColumn(world());
  }
}

}  // namespace pb
