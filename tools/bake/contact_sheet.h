#pragma once

#include <filesystem>
#include <vector>

#include "bake/sheet.h"

namespace pb::bake {

/// A PNG of every frame of the drawings, labelled, with the pixels that the game would show.
void writeContactSheet(const std::filesystem::path& png, const std::vector<Drawing>& drawings, double zoom);

}  // namespace pb::bake
