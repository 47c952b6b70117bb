#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A beehive, with bombs to smoke it out.
    {.level = 61, .YStart = 293, .boosterCages = 2, .picture = R"(
        . . . o o . . . .   |   . . . 1 1 . . . .
        . . o o o o . . .   |   . . 2 2 2 2 . . .
        . o o o o o o . .   |   . 1 1 1 1 1 1 . .
        . B o o o o B . .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        B o o o o o o B .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o o o . . o o o .   |   1 1 1 . . 1 1 1 .)"},

    // A pair of scales, with donuts in both pans.
    {.level = 62, .YStart = 293, .picture = R"(
        . . . o o . . . .
        @ @ . o o . @ @ .
        o o o o o o o o .
        o o + o o + o o .
        o o o o o o o o .
        . o . o o . o . .
        . . o o o o . . .
        . o + o o + o . .
        o o o o o o o o .)"},

    // A snowman with biscuit buttons.
    {.level = 63, .YStart = 293, .picture = R"(
        o . o o o o . o .
        . . o o o o . . .
        . o o o o o o . .
        . . o o o o . . .
        . o o 3 3 o o . .
        o o o 2 2 o o o .
        o o o 3 3 o o o .
        o 2 2 2 2 2 2 o .
        . 3 3 3 3 3 3 . .)"},

    // A padlock, and the honey is in the keyhole.
    {.level = 64, .YStart = 293, .picture = R"(
        . . o o o o . . .   |   . . . . . . . . .
        . o o . . o o . .   |   . . . . . . . . .
        . # . . . . # . .   |   . . . . . . . . .
        . # . . . . # . .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        o + o o o o + o .   |   . . 2 2 2 2 . . .
        o + o o o o + o .   |   . . 2 2 2 2 . . .
        # o o o o o o # .   |   . . . 2 2 . . . .
        o o o o o o o o .   |   . . 2 2 2 2 . . .)"},

    // A lift with two shafts, and a rocket at the foot of each.
    {.level = 65, .YStart = 293, .boosterCages = 2, .picture = R"(
        o @ o . . o @ o .
        o o o . . o o o .
        o o o o o o o o .
        + + + o o + + + .
        o o o o o o o o .
        + + + o o + + + .
        o o o o o o o o .
        o o o . . o o o .
        o I o . . o I o .)"},

    // A cross of chocolate, with a bomb in each of its elbows.
    {.level = 66, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o c o o o o
        o o B b c b B o o
        b b c c c c c b b
        o o B b c b B o o
        o o o o c o o o o
        o o o o c o o o o
        o o o o c o o o o)"},

    // A snail: follow the honey into the shell.
    {.level = 67, .YStart = 293, .picture = R"(
        . o o o o o o . .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   2 . . . . . . 2 .
        o o o o o o o o .   |   2 . . . . . . 2 .
        o o + + + o o o .   |   2 . . . . . . . .
        o o + o o o o o .   |   2 . . 2 2 . . . .
        o o + o o + o o .   |   2 . . 2 2 . . 2 .
        o o + + + + o o .   |   2 . . . . . . 2 .
        o o o o o o o o .   |   2 . . . . . . 2 .
        . o o o o o o . .   |   . 2 2 2 2 2 2 . .)"},

    // An umbrella: the donuts have to come through the cloth.
    {.level = 68, .YStart = 293, .picture = R"(
        . . . @ @ . . . .
        . @ o o o o @ . .
        o o o o o o o o .
        o o o o o o o o .
        b b b b b b b b .
        . o o o o o o . .
        . . o o o o . . .
        . . o o o o . . .
        . . c c c c . . .)"},

    // A four-leaf clover with a cake on every leaf.
    {.level = 69, .YStart = 293, .boosterCages = 2, .picture = R"(
        . o o . . o o . .   |   . 2 2 . . 2 2 . .
        o o o o o o o o .   |   2 2 2 . . 2 2 2 .
        o K o o o o K o .   |   2 2 2 . . 2 2 2 .
        o o o + + o o o .   |   . . . . . . . . .
        . o o o o o o . .   |   . . . . . . . . .
        o o o + + o o o .   |   . . . . . . . . .
        o K o o o o K o .   |   2 2 2 . . 2 2 2 .
        o o o o o o o o .   |   2 2 2 . . 2 2 2 .
        . o o . . o o . .   |   . 2 2 . . 2 2 . .)"},

    // A wedding cake in three tiers.
    {.level = 70, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o K 2 K o o o
        o o o 2 2 2 o o o
        o o 3 3 3 3 3 o o
        o K 3 3 3 3 3 K o
        o 3 3 3 3 3 3 3 o
        3 3 3 3 3 3 3 3 3)"},
};
// clang-format on

}  // namespace

void scr_Levels61to70(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
