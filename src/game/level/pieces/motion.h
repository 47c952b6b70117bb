#pragma once

namespace pb {

/// The ways in which a piece wobbles on the spot.
enum class Motion {
  tml_blockLandRecoil = 1,
  tml_Land,
  tml_CandyTiltBot,
  tml_uploadTimeline,  ///< The hop.
  tml_CandyTiltLeft,
  tml_CandyTiltRight,
  tml_blockLandRecoilReverse,
  tml_Land2,
};

/// In moments per step.
inline constexpr double kTiltSpeed = 1.5;

/// What becomes of a wobble that is due while the piece is in another.
enum class IfBusy { Skip, Interrupt };

}  // namespace pb
