#pragma once

#include "runtime/geometry.h"

// Where things stand on the map. No two controls overlap while each keeps to the size given beside it.
// All lie at `Depth::kScreenControls` or `Depth::kTopBar`: the level pop-up is only just in front of those.

namespace pb::MapLayout {

// The top bar.
inline constexpr Vec2 kDiamondCounter{125, 70};
inline constexpr Vec2 kGoldCounter{388, 70};
inline constexpr Vec2 kShopButton{652, 66};  ///< 116 x 116.
inline constexpr Rect kExperienceBar{44, 167, 231, 201};
inline constexpr Vec2 kCherryButton{615, 189};  ///< 200 x 84.

// The features around the sweet shop.
inline constexpr Vec2 kQuestButton{160, 342};        ///< 140 x 140.
inline constexpr Vec2 kCostumeButton{360, 300};      ///< 120 x 120.
inline constexpr Vec2 kTowerButton{565, 345};        ///< 140 x 170.
inline constexpr Vec2 kStarterPackButton{160, 610};  ///< 170 x 170.
inline constexpr Vec2 kPiggyBankButton{580, 590};    ///< 170 x 190.
inline constexpr Vec2 kCharmButton{85, 800};         ///< 130 x 130.
inline constexpr Vec2 kSoundSwitch{655, 765};        ///< 96 x 96.
inline constexpr Vec2 kMusicSwitch{655, 868};        ///< 96 x 96.

// The way into a level.
inline constexpr Vec2 kLevelButton{360, 895};  ///< 340 x 170.
inline constexpr Vec2 kChapterLabel{360, 1058};
inline constexpr double kLevelBoxY = 1194;

}  // namespace pb::MapLayout
