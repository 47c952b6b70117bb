#include "game/state/saved_keys.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "game/state/controller.h"

namespace pb {
namespace {

constexpr std::array<std::string_view, 4> kQuestNames{"Candies", "DetonateRocket", "DetonateBomb",
                                                      "DetonateCake"};
constexpr std::array<std::string_view, 3> kLevelKeys{"LvStars", "lvPassingAttempts", "lvPassDetermined"};

/// Leaves counts room to grow without overflowing.
constexpr int kLargestCount = 1'000'000'000;
constexpr double kLargestMantissa = 1e15;
/// A level-up takes at most 30, and comes at the next visit to the map.
constexpr int kMostExperience = 1000;
constexpr int kHighestGoldStep = 1000;
/// The tower's price in chips starts at 5 and grows fivefold with each of its three floors.
constexpr double kDearestFloor = 625;
/// The level-ten chest asks for ten levels a tier, and no more than a level there can be.
constexpr int kHighestChestTier = kHighestLevel / 10;
/// Quest 1 pays 12 to 20 cherries, quest 2 pays 10.
constexpr int kMostQuestCherries = 20;

/// Carries fields to their keys or back, so that one list serves both saving and loading.
class Keys {
 public:
  static Keys writingTo(TextMap& section) { return {section, &section}; }
  static Keys readingFrom(const TextMap& section) { return {section, nullptr}; }
  static Keys describingTo(SavedRanges& ranges) {
    Keys keys{kNothing, nullptr};
    keys.ranges = &ranges;
    return keys;
  }

  /// False if the key is there but its value is rejected.
  bool real(const std::string& key, double& field, double min, double max) {
    return number(key, field, min, max, false);
  }

  template <class Whole>
  bool whole(const std::string& key, Whole& field, int min, int max) {
    auto value = static_cast<double>(static_cast<int>(field));
    const bool taken = number(key, value, min, max, true);
    field = static_cast<Whole>(static_cast<int>(value));
    return taken;
  }

  void flag(const std::string& key, bool& field) { whole(key, field, 0, 1); }
  void count(const std::string& key, int& field, int min = 0) { whole(key, field, min, kLargestCount); }
  void level(const std::string& key, int& field) { whole(key, field, 1, kHighestLevel); }
  void reward(const std::string& key, Reward& field) {
    whole(key, field, 0, static_cast<int>(Reward::GoldBox));
  }

  void gold(const std::string& key, MoneyAmount& field, const std::string& index = "") {
    amount(key, field, index, kLargestMantissa);
    if (!reading()) return;
    // Play compares and takes amounts step by step, which only holds for one in its normal form.
    field.normaliseDown();
    field.normaliseUp();
  }

  /// A mantissa and its step, which load as one value: a damaged half leaves both as they were, or the sound
  /// half would make a fortune of a few coins, or a few coins of a fortune. A step whose mantissa is missing
  /// is such a half too, since the default mantissa means nothing at another step; a mantissa without its
  /// step keeps the default step. Called alone for an amount that is read as it stands, not in its normal
  /// form.
  void amount(const std::string& key, MoneyAmount& field, const std::string& index, double largestMantissa) {
    const MoneyAmount before = field;
    const std::string mantissaKey = key + index;
    const std::string stepKey = key + "Monada" + index;
    const bool mantissaTaken = real(mantissaKey, field.mantissa, 0, largestMantissa);
    const bool stepTaken = whole(stepKey, field.Monada, 0, kHighestGoldStep);
    const bool stepAlone = reading() && !source.contains(mantissaKey) && source.contains(stepKey);
    if (stepAlone) reject();
    if (!mantissaTaken || !stepTaken || stepAlone) field = before;
  }

  void quest(const std::string& key, QuestKind& field) {
    if (ranges) {
      // A text, not a number.
    } else if (target) {
      (*target)[key] = kQuestNames[static_cast<std::size_t>(field)];
    } else if (const auto entry = source.find(key); entry != source.end()) {
      const auto* name = std::ranges::find(kQuestNames, entry->second);
      if (name == kQuestNames.end()) return reject();
      field = static_cast<QuestKind>(name - kQuestNames.begin());
    }
  }

  [[nodiscard]] bool allSound() const { return sound; }

 private:
  Keys(const TextMap& source, TextMap* target) : source(source), target(target) {}

  [[nodiscard]] bool reading() const { return !ranges && !target; }

  bool number(const std::string& key, double& field, double min, double max, bool mustBeWhole) {
    if (ranges) {
      (*ranges)[key] = {min, max};
    } else if (target) {
      // A count that has grown past what loading takes is written at its limit, or the next launch would
      // throw it away for its default.
      (*target)[key] = savedNumberText(std::clamp(field, min, max));
    } else if (const auto entry = source.find(key); entry != source.end()) {
      const std::optional<double> value = parseSavedNumber(entry->second, min, max);
      if (!value || (mustBeWhole && *value != std::floor(*value))) {
        reject();
        return false;
      }
      field = *value;
    }
    return true;
  }
  void reject() { sound = false; }

  static inline const TextMap kNothing;

  const TextMap& source;
  TextMap* target;
  SavedRanges* ranges = nullptr;
  bool sound = true;
};

void scr_rewardsSave(Keys& keys, Progress& p) {
  // The gold of one piece, as it stands: spin winnings read its mantissa as a plain amount.
  keys.amount("GoldBarRewardMoney", p.GoldBarRewardMoney, "", kLargestMantissa);
  keys.flag("firstTazzoBonus", p.firstTazzoBonus);
  keys.flag("InGameBoosterFree1", p.InGameBoosterFree1);
  keys.flag("InGameBoosterFree2", p.InGameBoosterFree2);
  keys.flag("InGameBoosterFree3", p.InGameBoosterFree3);
  keys.whole("MainChestLevel", p.MainChestLevel, 1, kHighestChestTier);
  keys.count("TenChestPoints", p.TenChestPoints);
  keys.count("starChest_Amount", p.starChest_Amount);
}

void scr_towerSave(Keys& keys, Progress& p) {
  for (int floor = 0; floor < kFloorSlots; ++floor) {
    const std::string index = std::to_string(floor);
    keys.whole("FloorID" + index, p.FloorID[floor], 0, 2);
    keys.whole("FloorTemID" + index, p.FloorTemID[floor], 0, 4);
    keys.gold("TowerMoney", p.TowerMoney[floor], index);
    keys.whole("CurrentStars" + index, p.CurrentStars[floor], 0, 5);
    keys.count("towerLV" + index, p.towerLV[floor]);
    keys.count("towerLVMax" + index, p.towerLVMax[floor], 1);
    keys.count("Decors" + index, p.Decors[floor]);
    keys.flag("GiftOn" + index, p.GiftOn[floor]);
  }
  keys.whole("maxFloors", p.maxFloors, 0, kFloorSlots - 1);
  keys.amount("FloorMoney", p.FloorMoney, "", kDearestFloor);
}

void scr_questSave(Keys& keys, Progress& p) {
  keys.quest("QuestId", p.QuestId);
  keys.count("Quest1Lv", p.Quest1Lv);
  keys.count("Quest1LvMax", p.Quest1LvMax, 1);
  keys.whole("Quest2Lv", p.Quest2Lv, 0, 20);
  keys.whole("Quest2Phase", p.Quest2Phase, 1, 4);
  keys.reward("Quest1Reward", p.Quest1Reward);
  keys.reward("Quest2Reward", p.Quest2Reward);
  keys.whole("Quest2End", p.Quest2End, 0, 25);
  keys.whole("Quest1RewardAmount", p.Quest1RewardAmount, 0, kMostQuestCherries);
  keys.whole("Quest2RewardAmount", p.Quest2RewardAmount, 0, kMostQuestCherries);
  keys.whole("LvsPassedInARow", p.LvsPassedInARow, 0, 20);
  keys.flag("AchievementThrown1", p.AchievementThrown1);
  keys.flag("AchievementThrown2", p.AchievementThrown2);
  keys.whole("CharmColor", p.CharmColor, 0, 5);
  keys.count("CandyCharmCandiesCollected", p.CandyCharmCandiesCollected);
  keys.count("CandyCharmLimit", p.CandyCharmLimit, 1);
  keys.flag("CandyCharmOn", p.CandyCharmOn);
}

void scr_AnalyticsSave(Keys& keys, Progress& p) {
  keys.flag("firstVideoAdWatched", p.firstVideoAdWatched);
  keys.count("Logins", p.Logins);
  keys.whole("GoldenAdTimer", p.GoldenAdTimer, 0, 4);
  keys.flag("Passed_Lv5", p.Passed_Lv5);
  keys.flag("Passed_Lv10", p.Passed_Lv10);
  keys.flag("Ads_On", p.Ads_On);
  keys.flag("RatedTheApp", p.RatedTheApp);
}

void scr_tutorialSave(Keys& keys, Progress& p) {
  keys.flag("BonusMovesAdWatchBonus", p.BonusMovesAdWatchBonus);
  keys.flag("firstTryTutorial", p.firstTryTutorial);
  keys.flag("CherryTutorial1", p.CherryTutorial1);
  keys.flag("casinoTowerTutorial", p.casinoTowerTutorial);
  keys.flag("TowerFreeGoldTutorial", p.TowerFreeGoldTutorial);
  keys.flag("PassLvsTutorial", p.PassLvsTutorial);
  keys.flag("boosterTutorialShown", p.boosterTutorialShown);
  keys.flag("FreeDiamondsTutorial", p.FreeDiamondsTutorial);
  keys.whole("PiggyBankPopUp", p.PiggyBankPopUp, 0, 2);
  keys.flag("PiggyBankTutorial", p.PiggyBankTutorial);
  keys.flag("QuestsTutorial", p.QuestsTutorial);
  keys.flag("StreakTutLvGet", p.StreakTutLvGet);
  keys.flag("DonutsTutorials", p.DonutsTutorials);
  keys.level("ChapterLvShow", p.ChapterLvShow);
  keys.flag("IAP_Tutorial1", p.IAP_Tutorial1);
  keys.flag("IAP_Tutorial2", p.IAP_Tutorial2);
  keys.flag("IAP_Tutorial3", p.IAP_Tutorial3);
}

void scr_IAPSave(Keys& keys, Progress& p) {
  keys.count("IAP1_Amount", p.IAP1_Amount);
  keys.count("IAP2_Amount", p.IAP2_Amount);
  keys.count("IAP3_Amount", p.IAP3_Amount);
  keys.count("InGameIAP1_Amount", p.InGameIAP1_Amount);
  keys.count("InGameIAP2_Amount", p.InGameIAP2_Amount);
  keys.count("InGameIAP3_Amount", p.InGameIAP3_Amount);
  keys.level("StarterPackLvGet", p.StarterPackLvGet);
  keys.count("StarterPackRemainingLevels", p.StarterPackRemainingLevels);
  keys.whole("StarterPackOn", p.StarterPackOn, 0, 2);
  keys.flag("FirstPurchaseMade", p.FirstPurchaseMade);
}

void scr_costumeSave(Keys& keys, Progress& p) { keys.whole("CurrentCostume", p.CurrentCostume, 0, 9); }

void scr_basicSave(Keys& keys, Progress& p) {
  keys.whole("levelWinningStreak", p.levelWinningStreak, 0, kHighestLevel);
  keys.whole("levelLosingStreak", p.levelLosingStreak, 0, kHighestLevel);
  keys.whole("LevelTypeQuickSave", p.LevelTypeQuickSave, -1, 3);
  keys.flag("LevelTypeUse", p.LevelTypeUse);
  keys.flag("GotoFirstRoom", p.GotoFirstRoom);
  keys.flag("Aud", p.Aud);
  keys.flag("SFX", p.SFX);
  keys.level("lv_passed", p.lv_passed);
  keys.count("Level", p.Level, 1);
  keys.whole("Xp", p.Xp, 0, kMostExperience);
  keys.whole("maxXp", p.maxXp, 1, kMostExperience);
}

void currencyKeys(Keys& keys, Progress& p) {
  keys.gold("Money", p.Money);
  keys.count("Diamonds", p.Diamonds);
  keys.count("Cherries", p.Cherries);
  keys.count("Chips", p.Chips);
  keys.whole("PiggyBankDiamonds", p.PiggyBankDiamonds, 0, Controller::PiggyBankDiamondsLimit);
  keys.real("BasicLevelCost", p.BasicLevelCost, 0, 999'999);
  keys.real("GoldenRatio", p.GoldenRatio, 0, kLargestCount);
}

void levelKeys(Keys& keys, Progress& p, int level) {
  const auto key = [level](std::string_view name) { return std::string(name) + std::to_string(level); };
  keys.whole(key(kLevelKeys[0]), p.LvStars[level], 0, 3);
  keys.count(key(kLevelKeys[1]), p.lvPassingAttempts[level]);
  keys.flag(key(kLevelKeys[2]), p.lvPassDetermined[level]);
}

void everyKey(Keys& keys, Progress& progress, const std::set<int>& laterLevels) {
  for (const auto group : {scr_rewardsSave, scr_towerSave, scr_questSave, scr_AnalyticsSave, scr_tutorialSave,
                           scr_IAPSave, scr_costumeSave, scr_basicSave, currencyKeys}) {
    group(keys, progress);
  }
  for (int level = 0; level <= kLevelsAlwaysSaved; ++level) levelKeys(keys, progress, level);
  for (const int level : laterLevels) levelKeys(keys, progress, level);
}

/// The level, beyond those that are always saved, whose record a key belongs to.
std::optional<int> laterLevelOf(std::string_view key) {
  for (const std::string_view name : kLevelKeys) {
    if (!key.starts_with(name)) continue;
    const auto level = parseSavedNumber(key.substr(name.size()), kLevelsAlwaysSaved + 1, kHighestLevel);
    if (level && key.substr(name.size()) == std::to_string(roundToInt(*level))) return roundToInt(*level);
  }
  return std::nullopt;
}

}  // namespace

void writeProgress(Progress progress, TextMap& section) {
  std::set<int> laterLevels;
  const auto noteRecords = [&](const auto& values) {
    for (const auto& [level, value] : values) {
      if (value && level > kLevelsAlwaysSaved) laterLevels.insert(level);
    }
  };
  noteRecords(progress.LvStars);
  noteRecords(progress.lvPassingAttempts);
  noteRecords(progress.lvPassDetermined);
  std::erase_if(section, [&](const auto& entry) {
    const std::optional<int> level = laterLevelOf(entry.first);
    return level && !laterLevels.contains(*level);
  });

  Keys keys = Keys::writingTo(section);
  everyKey(keys, progress, laterLevels);
}

bool readProgress(const TextMap& section, Progress& progress) {
  std::set<int> laterLevels;
  for (const auto& entry : section) {
    if (const std::optional<int> level = laterLevelOf(entry.first)) laterLevels.insert(*level);
  }
  Keys keys = Keys::readingFrom(section);
  everyKey(keys, progress, laterLevels);
  return keys.allSound();
}

SavedRanges savedRanges() {
  SavedRanges ranges;
  Keys keys = Keys::describingTo(ranges);
  Progress progress;
  everyKey(keys, progress, {});
  return ranges;
}

std::string savedNumberText(double value) {
  std::array<char, 400> digits{};  // Enough for any double without an exponent.
  return {digits.begin(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::optional<double> parseSavedNumber(std::string_view text, double min, double max) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool isNumber = error == std::errc{} && end == text.data() + text.size();
  return isNumber && value >= min && value <= max ? std::optional(value) : std::nullopt;
}

}  // namespace pb
