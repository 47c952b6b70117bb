/*
 * Picks a random word of praise and moves it through four stages. It rises until it passes its
 * resting height, where it snaps into place and bursts; an alarm ends the rest, then it sinks a
 * little and flies off. Only when it is outside the room does it tell the turn that the praise is
 * over.
 */
#include "game/level_screens/praise/praise_banner.h"

#include "art/fx.h"
#include "game/effects/screen_shake.h"
#include "game/level/turn/turn_machine.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double TargetY = 670;
constexpr double kDipY = 720;

struct Praise {
  const Sprite& word;
  // A member pointer lets the table be constant; the particle is looked up in fx() once a word is
  // chosen.
  ParticleId ParticleCatalogue::*echo;
};

constexpr std::array<Praise, 4> kPraises{{{spr_msgAmazing, &ParticleCatalogue::msgAmazingP},
                                          {spr_msgAwesome, &ParticleCatalogue::msgAwesomeP},
                                          {spr_msgGreat, &ParticleCatalogue::msgGreatP},
                                          {spr_msgNice, &ParticleCatalogue::msgNiceP}}};

}  // namespace

void Licker::create() {
  // The index must stay within the four entries, so the 3 has to change with the table.
  const Praise& praise = kPraises[static_cast<std::size_t>(fxRandom().halfWeight(3))];
  sprite = praise.word;
  echo = fx().*praise.echo;
  moveTo({360, 1300});
  depth = Depth::kMenu - 1;
  playEffect(snd_Wind);
}

void Licker::step() {
  switch (Phase) {
    case Stage::Rising:
      y -= sped;
      // From 1300 at 50 a step, the 13th step gives 650, and burst puts it back on 670.
      if (y < TargetY) burst();
      break;
    case Stage::Resting:
      break;
    case Stage::Sinking:
      y += sped;
      // The first step lands on exactly 720 and does not count; the second reaches 770 and is
      // pulled back to 720.
      if (y <= kDipY) break;
      y = kDipY;
      Phase = Stage::Leaving;
      break;
    case Stage::Leaving:
      sped += 0.1;
      y -= sped;
      if (!isOutsideRoom()) break;
      turn().lickerisOff = true;
      destroy();
  }
}

void Licker::burst() {
  y = TargetY;
  Phase = Stage::Resting;
  restTimer.set(45);
  shakeScreen(world(), 10);
  playEffect(snd_casinoLicker);
  emit(Layer::PlaySystemQ, echo, position());
  scatter(Layer::PlaySystemQ, fx().fwExplosionP, position(), 150, 30);
  emit(Layer::PlaySystemQ, fx().lickerYellowScreenP, {});
}

}  // namespace pb
