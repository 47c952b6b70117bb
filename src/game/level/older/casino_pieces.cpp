/*
 * Decides what each kind of hit does to a wild candy and to a casino box. The candy handles two
 * channels itself and leaves the rest to `colorParent`. The box holds back its first snowball and
 * passes the other hits to `Obstacle`, whose hooks it overrides for its looks and its coin.
 */
#include "game/level/older/casino_pieces.h"

#include "art/pieces.h"
#include "game/level/older/links.h"

namespace pb {
namespace {

constexpr std::array<SpriteId, 3> kBoxes{spr_bronzeBlock, spr_goldBlock, spr_platinumBlock};

}  // namespace

WildSymbol::WildSymbol() : colorParent(spr_wildSymbol, PieceCode::Wild) {}

void WildSymbol::hit(HitChannel channel) {
  if (channel == HitChannel::Pop) return vanish();
  if (channel != HitChannel::PlainPop) return colorParent::hit(channel);
  links::throwShowCoin(world(), position());
  scr_cascadeUncaging();
  vanish();
}

void WildSymbol::vanish() {
  emit(Layer::SnameM32, fx().WildSymbolDestroyP, position());
  leaveBoard();
}

CasinoBlock::CasinoBlock() : Obstacle(spr_goldBlock, PieceCode::CasinoBox, PieceKind::Cookie) { hp = 2; }

void CasinoBlock::hit(HitChannel channel) {
  // The first snowball only starts the timer and raises the flag. When the timer sends the same
  // channel again, the flag lets it through; without the flag each impact would just restart the
  // wait.
  if (channel != HitChannel::Snowball || CreatedASnowBall) return Obstacle::hit(channel);
  // Its snowball is only a picture, so the box times the impact itself.
  emit(Layer::PlaySystemQ, fx().snowBallP, position() + Vec2{350, -800});
  snowballTimer.set(random().real(3, 7));
  CreatedASnowBall = true;
}

void CasinoBlock::stamp() {
  const std::array stamps = fx().casinoBlockStages();
  // The stages count from hp 1, so hp 2 takes `stamps[1]`; an hp outside the list draws no stamp.
  if (hp >= 1 && hp <= std::ssize(stamps)) emit(Layer::SnameM5, stamps[hp - 1], {x, y + drawY});
  stampTimer.set(2);
}

void CasinoBlock::showLayers() { sprite = forLayers(kBoxes, hp); }

void CasinoBlock::crumble() {
  emit(Layer::PlaySystemQ, fx().dollarSignP, {x + fxRandom().real(-40, 40), y});
  links::throwShowCoin(world(), position());
  emit(Layer::PlaySystemQ, fx().pinkCasinoBoxFXP, position());
}

}  // namespace pb
