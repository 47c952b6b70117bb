#pragma once

#include <filesystem>
#include <functional>

#include "soak/recorded_game.h"

// Each trial prints what it did and what it found, and is true if it found nothing.

namespace pb::soak {

struct Trial {
  drive::Options game;
  std::filesystem::path journeys = std::filesystem::temp_directory_path();
};

/// Runs the script on a fresh game. A finding, like a crash, leaves its journey behind.
bool attempt(const Trial& trial, const std::string& name, const std::function<void(RecordedGame&)>& script);

bool playWithBot(const Trial& trial, int toLevel);
bool playWithMonkey(Trial trial, std::int64_t steps);

/// Each of that many mutated settings files must start a game in which the bot gets to spin.
bool playFromDamagedFiles(Trial trial, int files);
bool playInReadOnlyFolder(Trial trial);
/// Kills the real game as it saves, and each time finds the save from before or the one from after.
bool killWhileSaving(const Trial& trial, const std::filesystem::path& program, int times);

}  // namespace pb::soak
