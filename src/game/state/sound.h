#pragma once

#include "runtime/assets.h"

namespace pb {

class World;

inline constexpr int kEffectPriority = 10;

/// Plays a sound once, whatever the switch says.
void sound_play(World& world, const Sound& sound, int priority = kEffectPriority);
/// Plays a sound once while sound effects are on.
void playEffect(World& world, const Sound& sound, int priority = kEffectPriority);
/// Holds for every later play of the sound, in any room.
void setPitch(World& world, const Sound& sound, double pitch);

/// Starts one of the level tracks, drawn anew, while music is on.
void scr_levelStart(World& world);
/// Starts the lobby loop from its beginning while music is on.
void scr_towerStart(World& world);
void stopMusic(World& world);
void scr_gameLoss(World& world);

}  // namespace pb
