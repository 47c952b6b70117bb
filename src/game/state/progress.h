#pragma once

#include <array>
#include <map>

#include "game/state/money.h"

namespace pb {

/// What a reward hands out. The values are the reward ids counted from 0, as the settings file holds them.
enum class Reward {
  ChocoRocket,
  HoneyBomb,
  RainbowCake,
  ElectricStrike,
  FrostfireBolt,
  GoldenButterflies,
  Cherries,
  Diamonds,
  GoldBox,  ///< One of each pre-level booster.
};

/// The obstacle of a generated level.
enum class LevelKind { None = -1, Honey, Chocolate, Biscuit, Donut };
enum class QuestKind { Candies, DetonateRocket, DetonateBomb, DetonateCake };
enum class StarterPackStage { NotOffered, Running, Over };
enum class FullBankNotice { None, Due, Shown };

/// Levels up to this one always have their keys; later ones only once they have a record.
inline constexpr int kLevelsAlwaysSaved = 25;
inline constexpr int kHighestLevel = 1'000'000;

/// A value for each level, of which there is no last one. A level not yet written reads as zero.
template <class Value>
using PerLevel = std::map<int, Value>;

inline constexpr int kFloorSlots = 11;

template <class Value>
using PerFloor = std::array<Value, kFloorSlots>;

template <class Value>
constexpr PerFloor<Value> everyFloor(Value value) {
  PerFloor<Value> floors{};
  floors.fill(value);
  return floors;
}

/// Everything that outlives a run, as a new player has it. Each field's name is its key in the settings file.
struct Progress {
  // Levels.
  int lv_passed = 1;  ///< The highest unlocked level: the next one to beat.
  PerLevel<int> LvStars;
  PerLevel<int> lvPassingAttempts;  ///< Failed attempts before the first win.
  PerLevel<bool> lvPassDetermined;  ///< Has been won.
  bool GotoFirstRoom = true;        ///< The first launch skips the map.
  int levelWinningStreak = 0;       ///< Makes generated levels harder.
  int levelLosingStreak = 0;
  LevelKind LevelTypeQuickSave = LevelKind::None;  ///< Kept so that a lost level is replayed alike.
  bool LevelTypeUse = true;                        ///< Cleared by a win: the next level draws a new kind.

  // The player's own level.
  int Level = 1;
  int Xp = 0;
  int maxXp = 20;

  bool Aud = true;  ///< Sound effects.
  bool SFX = true;  ///< Music, whatever the name suggests.

  // Currencies.
  MoneyAmount Money{750'000};  ///< Changes only through gold.h.
  int Diamonds = 0;
  int Cherries = 0;
  int Chips = 0;
  double BasicLevelCost = 5000;        ///< With less gold the player is short, and the refill timer runs.
  MoneyAmount GoldBarRewardMoney{47};  ///< What a destroyed piece pays at the lowest bet.
  double GoldenRatio = 1;
  bool FirstPurchaseMade = false;

  // Stocks.
  int IAP1_Amount = 0;        ///< Choco Rockets.
  int IAP2_Amount = 0;        ///< Honey Bombs.
  int IAP3_Amount = 0;        ///< Rainbow Cakes.
  int InGameIAP1_Amount = 0;  ///< Electric Strikes.
  int InGameIAP2_Amount = 0;  ///< Frostfire Bolts.
  int InGameIAP3_Amount = 0;  ///< Golden Butterflies.

  // Ads, rating and what has been reported.
  bool Ads_On = true;
  bool RatedTheApp = false;
  bool firstVideoAdWatched = false;
  int GoldenAdTimer = 4;  ///< Result screens until a golden video.
  int Logins = 0;
  bool Passed_Lv5 = false;
  bool Passed_Lv10 = false;

  // Piggy bank and starter pack.
  int PiggyBankDiamonds = 5;
  FullBankNotice PiggyBankPopUp = FullBankNotice::None;
  int StarterPackLvGet = 10;
  int StarterPackRemainingLevels = 10;
  StarterPackStage StarterPackOn = StarterPackStage::NotOffered;

  // Tutorials still to show.
  bool PassLvsTutorial = true;
  bool casinoTowerTutorial = true;
  bool TowerFreeGoldTutorial = true;
  bool CherryTutorial1 = true;
  bool firstTryTutorial = true;
  bool PiggyBankTutorial = true;
  bool QuestsTutorial = true;
  bool StreakTutLvGet = true;
  bool DonutsTutorials = true;
  bool FreeDiamondsTutorial = true;
  bool IAP_Tutorial1 = false;  ///< These three are set when their power-up is given.
  bool IAP_Tutorial2 = false;
  bool IAP_Tutorial3 = false;
  bool boosterTutorialShown = false;

  // Rewards still to give.
  int ChapterLvShow = 6;  ///< The `lv_passed` of the next chapter-completed pop-up.
  bool firstTazzoBonus = true;
  bool InGameBoosterFree1 = true;
  bool InGameBoosterFree2 = true;
  bool InGameBoosterFree3 = true;
  bool BonusMovesAdWatchBonus = true;
  int MainChestLevel = 1;
  int TenChestPoints = 1;
  int starChest_Amount = 0;

  // The tower. Floors count from 1.
  int maxFloors = 0;                  ///< Floors bought.
  MoneyAmount FloorMoney{5, 1};       ///< The mantissa is the next floor's price in chips.
  PerFloor<int> FloorID{0, 0, 1, 2};  ///< Which picture.
  PerFloor<int> FloorTemID{};         ///< The tier of the frame.
  PerFloor<MoneyAmount> TowerMoney = everyFloor(MoneyAmount{50'000});
  PerFloor<int> CurrentStars{};
  PerFloor<int> towerLV{};                   ///< Chips in the floor's bar.
  PerFloor<int> towerLVMax = everyFloor(5);  ///< Chips that fill it.
  PerFloor<int> Decors{};
  PerFloor<bool> GiftOn{};

  // Quest 1 is a counted goal; quest 2 asks for three-star wins.
  QuestKind QuestId = QuestKind::Candies;
  int Quest1Lv = 0;
  int Quest1LvMax = 50;
  Reward Quest1Reward = Reward::ChocoRocket;
  int Quest1RewardAmount = 1;
  int Quest2Lv = 0;
  int Quest2Phase = 1;
  Reward Quest2Reward = Reward::Cherries;
  int Quest2RewardAmount = 10;
  int Quest2End = 25;  ///< Wins left before quest 2 starts over.
  int LvsPassedInARow = 0;
  bool AchievementThrown1 = true;  ///< The completion banner may still be shown.
  bool AchievementThrown2 = true;

  // The candy charm.
  bool CandyCharmOn = true;
  int CharmColor = 0;
  int CandyCharmCandiesCollected = 0;
  int CandyCharmLimit = 100;

  int CurrentCostume = 0;  ///< 1 to 9, or none.
};

}  // namespace pb
