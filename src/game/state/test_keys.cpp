/*
 * Maps single key presses to changes in the running game, such as offsets, a jump to a level or
 * extra currency. Keys that need a number go through ask, which turns a cancelled or out-of-range
 * answer into nothing, so the game stays as it was.
 */
#include "game/state/test_keys.h"

#include "game/state/gold.h"
#include "game/state/links.h"
#include "game/state/refill_timer.h"

namespace pb {
namespace {

// In number order, because askOffset takes the entry at number - 1.
constexpr std::array kOffsets{&Controller::TestVar1, &Controller::TestVar2, &Controller::TestVar3,
                              &Controller::TestVar4, &Controller::TestVar5, &Controller::TestVar6,
                              &Controller::TestVar7, &Controller::TestVar8, &Controller::TestVar9,
                              &Controller::TestVar10};
constexpr int kLargestOffset = 100'000;
/// The tenth offset is added to the frame rate, which must stay at 1 or more.
constexpr int kLowestRateOffset = -59;

std::optional<int> ask(World& world, std::string_view caption, int min, int max) {
  const std::optional<int> answer = world.services().device.askNumber(caption);
  return answer && *answer >= min && *answer <= max ? answer : std::nullopt;
}

void askOffset(World& world, int number) {
  // Test10 takes -59 to 100000, the other nine -100000 to 100000.
  const int min = number == 10 ? kLowestRateOffset : -kLargestOffset;
  if (const auto offset = ask(world, "Test" + std::to_string(number), min, kLargestOffset)) {
    controllerOf(world).*kOffsets[number - 1] = *offset;
  }
}

void askLevel(World& world) {
  // Tests whether there is an answer, not its value, so level 0 counts too. The level is stored
  // before the room change is requested.
  if (const auto level = ask(world, "", 0, kHighestLevel)) {
    controllerOf(world).idd = *level;
    world.goTo(Room::Play);
  }
}

}  // namespace

void pressTestKey(World& world, char key) {
  Controller& controller = controllerOf(world);
  // These three keys stand before the TestMode check and so answer in either mode.
  if (key == 'Z') ++controller.lv_passed;
  if (key == 'G') askLevel(world);
  if (key == 'T') scr_buttonPrice(world, {100'000});
  if (!controller.TestMode) return;

  // Key 7 asks for Test7 and sets TestVar7; key 0 stands for the tenth, as there is no key for 10.
  if (key >= '0' && key <= '9') askOffset(world, key == '0' ? 10 : key - '0');
  // The first room holds the objects of which there must be only one.
  if (key == 'R' && world.room() != Room::Boot) world.restartRoom();
  if (key == 'X' && world.room() == Room::Play) links::leaveOneMove(world);
  if (key == 'C') scr_addMoney(world, {2, 3});
  if (key == 'L') --world.find<GoldCounter>()->RM;
  if (key == 'O') world.find<GoldCounter>()->RS -= 10;
  if (key == 'I') controller.Chips += 10;
}

}  // namespace pb
