#pragma once

#include <filesystem>
#include <vector>

#include "bake/image.h"
#include "bake/sheet.h"

namespace pb::bake {

/// The user's cache of rendered frames, which all build folders share.
[[nodiscard]] std::filesystem::path defaultCacheFolder();

/// Every frame of every drawing, in order. Only those that the cache lacks are rendered, on all cores.
[[nodiscard]] std::vector<PackedImage> rasterise(const std::vector<Drawing>& drawings,
                                                 const std::filesystem::path& cache);

}  // namespace pb::bake
