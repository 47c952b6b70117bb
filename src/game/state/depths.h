#pragma once

// The bands of the drawing order, back to front. An object that must lie between two particular neighbours
// keeps its own number beside its code; everything else takes its band from here.
//
// Particle layers lie at 1, -1, -3, -4, -5, -6, -10, -20, -32, -52 and -300.

namespace pb::Depth {

inline constexpr int kScenery = -2;
inline constexpr int kLevelControls = -15;  ///< The slot machine and its buttons.
inline constexpr int kResultBox = -16;      ///< Under its mini sale, and under the shines of layer -32.
inline constexpr int kPieces = -20;
inline constexpr int kScreenControls = -25;  ///< The buttons of the map and the tower.
inline constexpr int kTopBar = -35;
inline constexpr int kShots = -50;
inline constexpr int kFliers = -60;
inline constexpr int kMenu = -110;
inline constexpr int kPanel = -130;   ///< The level pop-up, the lose and retry panels.
inline constexpr int kWindow = -200;  ///< Pop-ups over a screen.
inline constexpr int kOffer = -230;   ///< Pop-ups over a panel or another pop-up.
inline constexpr int kDialog = -245;
inline constexpr int kTutorial = -260;
inline constexpr int kOverTutorial = -265;  ///< What a tutorial lifts out of its dark.
inline constexpr int kShop = -289;          ///< Down to -355.
inline constexpr int kPlayEffects = -300;
inline constexpr int kNotice = -355;
inline constexpr int kFade = -450;
inline constexpr int kLoading = -1000;

/// How far in front of their window its controls lie.
inline constexpr int kControlsAhead = 5;

}  // namespace pb::Depth
