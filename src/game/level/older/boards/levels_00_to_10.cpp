#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // The whole grid and nothing else, for trying things out.
    {.level = 0, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o)"},

    // A first bite: a small round sweet.
    {.level = 1, .YStart = 303, .picture = R"(
        . . . . . . . . .
        . . o o o o o . .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . . . o o o . . .
        . . . . . . . . .)"},

    // A barrel with two caged candies for feet.
    {.level = 2, .YStart = 293, .picture = R"(
        . . . . . . . . .
        . . o o o o o . .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . . + o o o + . .
        . . . . . . . . .)"},

    // A die, with a bomb for each pip.
    {.level = 3, .YStart = 293, .boosterCages = 0, .picture = R"(
        . . . . . . . . .
        . B o o o o o B .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . B o o o o o B .
        . . . . . . . . .)"},

    // A party table with a cake at each end.
    {.level = 4, .YStart = 293, .boosterCages = 0, .picture = R"(
        . . . o o o . . .
        . . o o o o o . .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . o o o o o o o .
        . K o o o o o K .
        . . o o o o o . .)"},

    // Room to play at last, pegged down at the corners.
    {.level = 5, .YStart = 293, .picture = R"(
        + + o o o o o + +
        + o o o o o o o +
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        + o o o o o o o +
        + + o o o o o + +)"},

    // The honey pot, with a caged rivet in each corner.
    {.level = 6, .YStart = 293, .picture = R"(
        . . o o o o o . .   |   . . . . . . . . .
        . o + o o o + o .   |   . . 2 2 2 2 2 . .
        . o o o o o o o .   |   . . 2 2 2 2 2 . .
        . o o o o o o o .   |   . . 2 2 2 2 2 . .
        . o o o o o o o .   |   . . 2 2 2 2 2 . .
        . o o o o o o o .   |   . . 2 2 2 2 2 . .
        . o + o o o + o .   |   . . 2 2 2 2 2 . .
        . o o o o o o o .   |   . . . . . . . . .
        . . o o o o o . .   |   . . . . . . . . .)"},

    // An owl with hollow eyes, a rocket for a beak and a honeyed breast.
    {.level = 7, .YStart = 293, .boosterCages = 0, .picture = R"(
        . o . . . . . o .   |   . . . . . . . . .
        . o o o o o o o .   |   . . . . . . . . .
        . o o o o o o o .   |   . . . . . . . . .
        . o . o o o . o .   |   . . . . . . . . .
        . o o o I o o o .   |   . . . . . . . . .
        . o o o o o o o .   |   . . 1 1 1 1 1 . .
        . B o o o o o B .   |   . . 1 1 1 1 1 . .
        . + + o o o + + .   |   . . . 1 1 1 . . .
        . . o o o o o . .   |   . . 1 1 1 1 1 . .)"},

    // A honey jar under a lid screwed down twice.
    {.level = 8, .YStart = 293, .picture = R"(
        . . o o o o . . .   |   . . . . . . . . .
        . . o o o o . . .   |   . . . . . . . . .
        . # # # # # # . .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        . o o o o o o . .   |   . . . . . . . . .)"},

    // A funnel: two donuts and a clear way down.
    {.level = 9, .YStart = 275, .againstOffset = true, .picture = R"(
        o o o @ @ o o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        . o o o o o o . .
        . o o o o o o . .
        . . o o o o . . .
        . . o o o o . . .
        . . o o o o . . .)"},

    // A crown with a donut on every point.
    {.level = 10, .YStart = 233, .againstOffset = true, .picture = R"(
        . . . . . . . . .
        D . . D D . . D .
        o . . o o . . o .
        o o . o o . o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .)"},
};
// clang-format on

}  // namespace

void scr_Levels0to10(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
