#include "game/level/pieces/motion.h"

#include <span>

#include "game/level/pieces/piece.h"

namespace pb {
namespace {

/// A wobble as the offsets of its moments. The piece's `extra` pushes each but the zeros further out.
struct Track {
  std::span<const double> moments;
  double blockPar::*offset;
  double blockPar::*extra;
  double sign = 1;
};

constexpr double kRecoil[]{2, -5, -10, -12.5, -10, -5, 0, -2.5, -3.55, -2.5, 0};
constexpr double kLanding[]{6, -5, -10, -12.5, -10, -5, 0, -2.5, -3.55, -2.5, 0};
constexpr double kRisingLanding[]{-2, 5, 10, 12.5, 10, 5, 0, 2.5, 2.5, 2.5, 0};
constexpr double kLongLanding[]{5,  -5,  -10,   -15, -17.5, -20, -21.25, -20, -17.5, -15, -10,  -5, 0,
                                -5, -10, -12.5, -10, -5,    0,   -2.5,   -5,  -6.25, -5,  -2.5, 3,  0};
constexpr double kTilt[]{5, 10, 12.5, 15, 12.5, 10, 5, 0};
constexpr double kHop[]{-5, -10, -12.5, -10, -6.5, -2, 0};

/// In the order of `Motion`.
constexpr Track kTracks[]{
    {kRecoil, &blockPar::drawY, &blockPar::drawYBonus},
    {kLanding, &blockPar::drawY, &blockPar::drawYBonus},
    {kTilt, &blockPar::drawY, &blockPar::tiltAmount},
    {kHop, &blockPar::drawY, &blockPar::drawYUpload},
    {kTilt, &blockPar::drawX, &blockPar::tiltAmount, -1},
    {kTilt, &blockPar::drawX, &blockPar::tiltAmount},
    {kRisingLanding, &blockPar::drawY, &blockPar::drawYBonus},
    {kLongLanding, &blockPar::drawY, &blockPar::drawYBonus},
};

void perform(blockPar& piece, const Track& track, int moment) {
  const double base = track.sign * track.moments[moment];
  piece.*track.offset = base == 0 ? 0 : base + std::copysign(piece.*track.extra, base);

  // Hops keep their extra height until the piece next lands.
  const bool last = moment + 1 == std::ssize(track.moments);
  if (last && track.extra != &blockPar::drawYUpload) piece.*track.extra = 0;
}

}  // namespace

void blockPar::wobble(Motion motion, double momentsPerStep, IfBusy ifBusy) {
  if (inTimeLine() && ifBusy == IfBusy::Skip) return;
  // A wobble that is cut short must not leave the picture off its cell.
  drawX = drawY = 0;
  const Track& track = kTracks[static_cast<int>(motion) - 1];
  timeline.start(static_cast<int>(track.moments.size()), momentsPerStep,
                 [this, &track](int moment) { perform(*this, track, moment); });
}

void blockPar::hop(int rowsAbove, IfBusy ifBusy) {
  if (inTimeLine() && ifBusy == IfBusy::Skip) return;
  drawYUpload += 0.25 * rowsAbove;
  wobble(Motion::tml_uploadTimeline, 1.2 + 0.15 * rowsAbove, ifBusy);
}

}  // namespace pb
