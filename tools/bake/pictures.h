#pragma once

#include <filesystem>

namespace pb::bake {

struct PictureJob {
  std::filesystem::path assets;     ///< Holds art/ and fonts.txt.
  std::filesystem::path generated;  ///< Gets art/<folder>.h, art/fonts.h and art/pictures.cpp.
  std::filesystem::path pack;
  std::filesystem::path cache;
};

void bakePictures(const PictureJob& job);

}  // namespace pb::bake
