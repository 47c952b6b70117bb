/*
 * Turns random draws into text commands for the driver, and leaves running them to the caller. The
 * invented save comes first, then one deed after another, each aimed at the game as it stands at
 * that moment. All draws come from one generator, so adding, removing or reordering one changes
 * everything after it for the same seed.
 */
#include "soak/monkey.h"

#include "soak/bot.h"

namespace pb::soak {

std::vector<std::string> Monkey::inventSave() {
  // With no commands the game stays as at a first launch, which happens about 15 times in 100.
  if (random.real() < 0.15) return {};
  const int level = random.choose({2, 3, 5, 7, 8, 10, 11, 14, 15, 16, 27, 60, 300});
  const auto set = [](const std::string& key, int value) {
    return "set " + key + " " + std::to_string(value);
  };
  // ChapterLvShow comes out between level and level + 4, never behind the level: 27 gives 30 / 5 *
  // 5 + 1 = 31, and 11 gives 14 / 5 * 5 + 1 = 11.
  std::vector<std::string> commands{
      set("GotoFirstRoom", 0),
      set("lv_passed", level),
      set("ChapterLvShow", (level + 3) / 5 * 5 + 1),
      set("levelWinningStreak", random.choose({0, 3, 12, 40})),
      set("Money", random.choose({0, 6000, 40'000, 750'000})),
      set("Xp", random.whole(0, 19)),
  };
  for (const char* currency : {"Diamonds", "Cherries", "Chips"})
    commands.push_back(set(currency, random.choose({0, 9, 60, 900})));
  for (const char* item : {"IAP1", "IAP2", "IAP3", "InGameIAP1", "InGameIAP2", "InGameIAP3"}) {
    commands.push_back(set(std::string(item) + "_Amount", random.choose({0, 1, 5})));
  }
  return commands;
}

std::vector<std::string> Monkey::nextDeed(drive::HeadlessGame& game) {
  if (game.ad().showing()) return {random.choose<std::string>({"ad watch", "ad skip"})};
  World& world = game.world();
  const std::string here = pointText(somewhere(world));
  const std::string wait = "step " + std::to_string(random.choose({1, 2, 5, 12, 30, 70}));

  const int roll = random.whole(0, 99);
  if (roll < 55) return {"tap " + here, wait};
  if (roll < 70) return {"tap " + here, "tap " + here};
  if (roll < 78) return {"press " + here, wait, "release " + here};
  if (roll < 90) {
    const std::string there = pointText(somewhere(world));
    return {"press " + here, "move " + pointText(somewhere(world)), "move " + there, "release " + there};
  }
  if (roll < 92) return {"clock " + std::to_string(random.choose({-90'000, -30, 45, 1300, 90'000}))};
  // On other profiles rolls 92 to 94 drop through to the plain wait, which makes it 8 in 100 there
  // against 5 on desktop.
  if (roll < 95 && world.services().device.profile() == Profile::Desktop)
    return {testKey(), "right-press " + here};
  return {wait};
}

Vec2 Monkey::somewhere(World& world) {
  const std::vector<const Instance*> controls = controlsOnScreen(world);
  if (controls.empty() || random.real() < 0.25) return random.pointIn(kScreen);
  // The nearer the front, the likelier: the better of two draws.
  const auto draw = [&] { return controls[random.whole(0, static_cast<int>(controls.size()) - 1)]; };
  // With four controls at different depths, the front one is picked 7 times in 16 and the rearmost
  // once.
  return random.pointIn(std::ranges::min({draw(), draw()}, {}, &Instance::depth)->bounds());
}

std::string Monkey::testKey() {
  // Not T, which is there to take gold that the player doesn't have.
  const char key = random.choose({'Z', 'G', 'R', 'X', 'C', 'L', 'O', 'P', 'I', 'Q', 'W', 'E', 'D'});
  return std::string("key ") + key + " " + std::to_string(random.whole(1, 40));
}

}  // namespace pb::soak
