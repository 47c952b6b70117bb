#include "game/level/pieces/booster.h"

#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/boosters.h"
#include "sounds.h"

namespace pb {
namespace {

/// The sideways offsets of an armed booster's shake, which lasts as long as the booster.
constexpr std::array<double, 12> tml_TriggeredBooster{-5, -10, -5, -12.5, -10, 0, 5, 10, 12.5, 10, 5, 0};
constexpr double timeLineSpeed = 3.85;

}  // namespace

void boosterParent::create() {
  blockPar::create();
  visible = false;
  selfArmTimer.set(2);
}

void boosterParent::onDestroy() {
  if (Triggered) --turn().TriggeredBoosters;
  blockPar::onDestroy();
}

void boosterParent::hit(HitChannel channel) {
  if (channel == HitChannel::Pop) return leaveBoard();
  if (channel == HitChannel::Snowball) return blockPar::hit(channel);
  armByHit();
}

void boosterParent::armByHit() {
  if (Triggered) return;
  if (Caged > 0) return uncage();
  arm();
  showArming();
}

void boosterParent::arm() {
  if (!std::exchange(Triggered, true)) ++turn().TriggeredBoosters;
}

void boosterParent::armUnlessWaiting() {
  if (!trueBooster) arm();
}

void boosterParent::uncage() {
  if (Caged == 0) return;
  loseCage();
  if (Caged == 0) --turn().CagedBoosters;
}

void boosterParent::showArming() {
  playEffect(snd_Discharge);
  emit(Layer::PlaySystemQ, fx().instantFlashP, position());
  // The shake cuts short a bounce or a hop, which would otherwise leave the picture in mid-air.
  drawY = 0;
  const auto shake = [this](int moment) { drawX = tml_TriggeredBooster[moment]; };
  timeline.start(tml_TriggeredBooster.size(), timeLineSpeed, shake, Timeline::End::Loop);
}

boosterParent& placeBooster(blockPar& replaced, BoosterKind kind, Arming arming) {
  boosterParent& booster = createBoardBooster(replaced.world(), kind, replaced.position());
  booster.trueBooster = arming == Arming::ByHit;
  replaced.giveWayTo(booster);
  return booster;
}

}  // namespace pb
