/*
 * After a two-step wait an ember homes in on its target, its speed growing by 5 each step, and
 * pops its piece, if any, on arrival.
 */
#include "game/play/streak/older/phoenix_bolt.h"

#include "art/fx.h"
#include "game/play/shots/cell_shot.h"

namespace pb {

void phoenixBolt::create() {
  depth = -100;
  sprite = spr_fxEmber;
  scale = 2;
  moveTo({random().real(kScreenWidth), kScreenHeight});
  launchTimer.set(2);
}

void phoenixBolt::step() {
  if (!flying) return;
  sped += 5;
  closeIn(*this, Target, sped);
  // Screen y grows downwards, so the ember, coming from below, has arrived once y drops under this
  // mark.
  if (y >= Target.y + kArrivalReach) return;
  if (idd) idd->hit(HitChannel::Pop);
  destroy();
}

}  // namespace pb
