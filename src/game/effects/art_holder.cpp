/*
 * Builds the shared particle types and layers at game start, then at each room start swaps the
 * types that belong to one room and lays its backdrops. A backdrop is itself a particle with a
 * limited life, so layBackgrounds sets the renewal alarm, which calls it again before the old one
 * expires. Other objects reach the result through idOf and the inherited catalogue ids.
 */
#include "game/effects/art_holder.h"

#include "art/fx.h"
#include "art/scenes.h"
#include "art/tower.h"
#include "game/effects/links.h"

namespace pb {
namespace {

/// In the order of `Layer`.
constexpr std::array kLayerDepths{1, -1, -3, -4, -5, -10, -20, -32, -52, -6};

constexpr int kRenewalPeriod = 299;

constexpr std::array<SpriteId, 5> kPlayScenes{spr_playBack1, spr_playBack2, spr_playBack3, spr_playBack4,
                                              spr_playBack5};
constexpr int kLevelsPerScene = 10;
/// Later levels keep whichever scene was shown last.
constexpr int kLastLevelWithOwnScene = 100;

}  // namespace

void ArtNIV::create() {
  persistent = true;
  visible = false;
}

void ArtNIV::gameStart() {
  // Only the catalogue base is assigned, so the room ids and the layer list of this object stay as
  // they are.
  static_cast<ParticleCatalogue&>(*this) = buildCatalogue(world().particles());
  for (const int layerDepth : kLayerDepths) layers.push_back(world().particles().addLayer(layerDepth));
  // Goes last, at index 10, because idOf uses the Layer value as an index into this list.
  layers.push_back(controller().PlaySystemQ);
}

void ArtNIV::roomStart() {
  // Whatever way the last room was left, nothing of it may hang over this one.
  releaseLevelFrame();
  releaseLedStrip();
  releaseTowerBack();
  releaseCostumeBacks();

  if (inRoom(Room::Play)) {
    scr_levelStart(world());
    choosePlayBackground();
  }
  if (inRoom(Room::Level_Choose) || inRoom(Room::CostumeRoom)) scr_towerStart(world());
  // Types come before backgrounds, since layBackgrounds emits the ids that buildRoomTypes has just
  // filled.
  buildRoomTypes();
  layBackgrounds();
}

void ArtNIV::choosePlayBackground() {
  const int level = controller().idd;
  if (level > kLastLevelWithOwnScene) return;
  // Levels 1 to 10 give scene 0 and 11 to 20 give scene 1; level 51 gives 5, which wraps to 0. The
  // max keeps any level below 1 in scene 0.
  const auto scene = static_cast<std::size_t>(std::max(level - 1, 0) / kLevelsPerScene);
  ParticleType background = world().particles().type(playRoomBackP);
  background.picture = kPlayScenes[scene % kPlayScenes.size()];
  world().particles().redefine(playRoomBackP, background);
}

void ArtNIV::buildRoomTypes() {
  Particles& particles = world().particles();
  const auto backdrop = [&particles](SpriteId picture) {
    // Living one step longer than the renewal period, 300 against 299, lets each new copy overlap
    // the old one, so no empty step shows between them.
    return particles.build({.picture = picture, .life = {kRenewalPeriod + 1}});
  };
  if (inRoom(Room::TowerRoom)) {
    towerRoomBackP = backdrop(spr_towerBack);
  } else if (inRoom(Room::CostumeRoom)) {
    costumeNormalBackP = backdrop(spr_costumeNear);
    costumeFarBackP = backdrop(spr_costumeFar);
  } else if (inRoom(Room::Play)) {
    superBacksomeP = backdrop(spr_playOverlay);
    bottomGoldShowP = backdrop(spr_playBottomGold);
    movesGoldGlowP = particles.build({.picture = spr_fxGlow,
                                      .frames = ParticleType::Frames::Random,
                                      .size = {1, 1, 0, 0.01},
                                      .alpha = {0.1, 0.5, 0.1},
                                      .colour = kYellow,
                                      .additive = true,
                                      .life = {100}});
    redLedTemplateP = backdrop(spr_playLedStrip);
  }
}

void ArtNIV::layBackgrounds() {
  if (inRoom(Room::TowerRoom)) {
    emit(Layer::Sname1, towerRoomBackP, {0, 0});
  } else if (inRoom(Room::Level_Choose)) {
    emit(Layer::Sname1, levelRoomBackP, {0, 94});
  } else if (inRoom(Room::CostumeRoom)) {
    emit(Layer::SnameM1, costumeFarBackP, {0, kScreenHeight});
    emit(Layer::SnameM5, costumeNormalBackP, {0, 0});
  } else if (inRoom(Room::Play)) {
    emit(Layer::Sname1, playRoomBackP, {0, 0});
    // Once the win is showing, these three are no longer renewed and run out by themselves, while
    // the play background goes on.
    if (!links::winIsShowing(world())) {
      emit(Layer::SnameM32, superBacksomeP, {0, 0});
      emit(Layer::SnameM3, redLedTemplateP, {0, 162});
      emit(Layer::SnameM3, bottomGoldShowP, {0, kScreenHeight});
    }
  }
  renewal.set(kRenewalPeriod);
}

void ArtNIV::releaseLevelFrame() {
  for (const ParticleId id : {superBacksomeP, bottomGoldShowP, movesGoldGlowP})
    world().particles().release(id);
}

void ArtNIV::releaseLedStrip() { world().particles().release(redLedTemplateP); }

void ArtNIV::releaseTowerBack() { world().particles().release(towerRoomBackP); }

void ArtNIV::releaseCostumeBacks() {
  for (const ParticleId id : {costumeNormalBackP, costumeFarBackP}) world().particles().release(id);
}

void ArtNIV::putOutMapFlames() {
  // The ids are cleared, not released, because buildRoomTypes does not make these types again.
  for (const ParticleId id : {buttonFlameP, buttonBlueFlameP}) world().particles().clear(id);
}

}  // namespace pb
