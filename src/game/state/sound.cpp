/*
 * Plays music and effects through the audio service, subject to the controller's switches. Music
 * depends on SFX and effects on Aud, while sound_play asks neither. Both kinds of music start
 * through startMusic, so one track replaces another.
 */
#include "game/state/sound.h"

#include "game/state/controller.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kMusicPriority = 100;
constexpr std::array kLevelTracks{&snd_levelMusic1, &snd_levelMusic2, &snd_levelMusic3};

void startMusic(World& world, const Sound& track) {
  // Stops before the switch is tested, so the old track ends even when music is off.
  stopMusic(world);
  if (controllerOf(world).SFX) world.services().audio.play(track, kMusicPriority, true);
}

}  // namespace

void sound_play(World& world, const Sound& sound, int priority) {
  world.services().audio.play(sound, priority, false);
}

void playEffect(World& world, const Sound& sound, int priority) {
  if (controllerOf(world).Aud) sound_play(world, sound, priority);
}

void setPitch(World& world, const Sound& sound, double pitch) {
  world.services().audio.setPitch(sound, pitch);
}

// The number drawn is an index into the three tracks, so it must lie from 0 to 2.
void scr_levelStart(World& world) { startMusic(world, *kLevelTracks[world.random().halfWeight(2)]); }

void scr_towerStart(World& world) { startMusic(world, snd_casinoLobbyLoop); }

// Stops all four tracks without asking which one plays; a new level track is covered once it is in
// kLevelTracks.
void stopMusic(World& world) {
  world.services().audio.stop(snd_casinoLobbyLoop);
  for (const Sound* track : kLevelTracks) world.services().audio.stop(*track);
}

void scr_gameLoss(World& world) { playEffect(world, snd_gameLoseSound); }

}  // namespace pb
