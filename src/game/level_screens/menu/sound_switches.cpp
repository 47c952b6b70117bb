/*
 * Flips a saved sound setting and shows it as the switch's frame. One class serves both settings
 * through a pointer to the Progress field, in a level or on the map.
 */
#include "game/level_screens/menu/sound_switches.h"

#include "art/level_screens.h"
#include "game/map/screen/screen.h"
#include "game/state/analytics.h"

namespace pb {

void SoundSwitch::create() {
  setUp({.picture = picture});
  depth = inRoom(Room::Play) ? Depth::kMenu - Depth::kControlsAhead : Depth::kScreenControls;
  showSetting();
}

bool SoundSwitch::accepts() const { return inRoom(Room::Play) || screenWaits(world()); }

void SoundSwitch::activate() {
  bool& on = controller().*setting;
  on = !on;
  scr_tazzoAnal(world(), std::string(reportName) + (on ? " On" : " Off"), "at lv", controller().idd);
  Saving(world());
  showSetting();
}

SFXButton::SFXButton() : SoundSwitch(spr_sfxSwitch, &Progress::Aud, "SFX") {}

// The music setting is the field called SFX; the sound effects use Aud.
MusicButton::MusicButton() : SoundSwitch(spr_musicSwitch, &Progress::SFX, "Music") {}

void MusicButton::activate() {
  SoundSwitch::activate();
  // The base call has already flipped the setting, so this reads the new value. Switching on
  // starts the level's or the map's music, depending on the room.
  if (!controller().SFX) return stopMusic(world());
  inRoom(Room::Play) ? scr_levelStart(world()) : scr_towerStart(world());
}

}  // namespace pb
