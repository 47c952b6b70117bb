#include "game/effects/art_holder.h"

namespace pb {
namespace {

/// In the order of `Layer`.
constexpr std::array kLayerDepths{1, -1, -3, -4, -5, -10, -20, -32, -52, -6};

}  // namespace

void ArtNIV::create() {
  persistent = true;
  visible = false;
}

void ArtNIV::gameStart() {
  for (const int layerDepth : kLayerDepths) layers.push_back(world().particles().addLayer(layerDepth));
  layers.push_back(controller().PlaySystemQ);
}

void ArtNIV::roomStart() {
  if (inRoom(Room::Play)) scr_levelStart(world());
  if (inRoom(Room::Level_Choose) || inRoom(Room::CostumeRoom)) scr_towerStart(world());
}

}  // namespace pb
