#pragma once

#include <memory>
#include <optional>

#include "game/state/progress.h"
#include "runtime/particles.h"
#include "runtime/sprite_font.h"
#include "runtime/world.h"

namespace pb {

class SettingsFile;

/// How pieces get on screen: as particle stamps, or as sprites of their own.
enum class DrawMode { ANDROID, IPHONE };

/// The game's whole state: the player's lasting `Progress`, and what lasts only for the run. There is exactly
/// one, from the first step to the last.
class Controller final : public Instance, public Progress {
 public:
  Controller();
  ~Controller() override;

  [[nodiscard]] SettingsFile& settingsFile() { return *settings; }

  // The `lv_passed` from which each feature is there.
  static constexpr int firstTryLv = 6;
  static constexpr int freeDiamondsLvGet = 7;
  static constexpr int PiggyBankLvGet = 8;
  static constexpr int IAP1_LvGet = 8;
  static constexpr int IAP2_LvGet = 10;
  static constexpr int QuestsLvGet = 11;
  static constexpr int RatingIsAvailable = 13;  ///< This one is compared with the level played.
  static constexpr int IAP3_LvGet = 14;
  static constexpr int StreakLvGet = 15;

  /// Levels whose keys the settings file always holds.
  static constexpr int TotalLevels = kLevelsAlwaysSaved;
  static constexpr int totalChapters = 100'000;
  static constexpr MoneyAmount GoldCounterMoney = millions(1);  ///< One refill.
  static constexpr int PiggyBankDiamondsLimit = 30;
  static constexpr double PiggyBankPercent2 = 1.1;
  static constexpr double PiggyBankPercent3 = 1.35;
  static constexpr int Quest2LvMax = 20;
  static constexpr int FloorLimit = kFloorSlots - 1;
  static constexpr int totalFloors = 10;
  static constexpr int baseLimitDead = -250;
  static constexpr int maxM = 23;  ///< Digit groups in the older screens' gold.
  static constexpr int minM = maxM - 1;

  int idd = 1;  ///< The level being played, or last chosen.
  int BetLevel = 1;
  double CurrentSavedBet = 5000;
  int CurrentStreak = 0;   ///< First wins in a row.
  int IntAdsCooldown = 0;  ///< Presses of Next since the last interstitial.
  int baseLimit = 0;       ///< Where the tower's scroll ends.
  bool FreeClick = true;

  // Carried from the level pop-up into a level.
  bool Booster1_Activated = false;
  bool Booster2_Activated = false;
  bool Booster3_Activated = false;
  std::optional<Reward> prePlayBoosterCarry;  ///< The booster won by the retry video.

  // Carried from a level to the map, which flies them in.
  int XpParticlesHolding = 0;
  double GoldTransfer = 0;
  int holdingStars = 0;
  bool TowerArrow = true;
  bool winHold = false;
  int CherryHold = 0;
  int GoldHold = 0;
  int ChipHold = 0;

  // Platform and test switches.
  DrawMode OS = DrawMode::ANDROID;
  bool TestMode = false;
  bool videoTesting = false;  ///< Video offers pay at once, without a video.
  bool AnalTesting = false;   ///< The hidden analytics-test mode.
  bool LifeTest = false;
  /// Layout offsets in pixels, set by the test keys. The last also raises the frame rate.
  int TestVar1 = 0, TestVar2 = 0, TestVar3 = 0, TestVar4 = 0, TestVar5 = 0;
  int TestVar6 = 0, TestVar7 = 0, TestVar8 = 0, TestVar9 = 0, TestVar10 = 0;

  LayerId PlaySystemQ{};  ///< The particle layer that nearly every burst goes into.

  const SpriteFont goldNumbers;
  const SpriteFont redFontClickers;
  const SpriteFont xpFont;
  const SpriteFont smallGoldFont;

 private:
  void create() override;
  void gameStart() override;
  void roomStart() override;
  void keyPress(char key) override;

  void countLaunch();

  std::unique_ptr<SettingsFile> settings;
};

[[nodiscard]] inline Controller& controllerOf(World& world) { return *world.find<Controller>(); }

/// Takes every lasting value as it is now; the file is written at the end of the step.
void Saving(World& world);

/// Marks a change to a level's record. Such records are further keys of the settings file, so this saves.
void scr_infiniteLevelsSave(World& world);

}  // namespace pb
