#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A lantern with a chocolate wick.
    {.level = 71, .YStart = 317, .picture = R"(
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o o o a a o o o .
        o o o a a o o o .
        o o o a a o o o .
        o o o o o o o o .
        . o o o o o o . .
        . . o o o o . . .)"},

    // A biscuit base under a thin glaze.
    {.level = 72, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o a a a a a o o
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 o 1 1 1 1
        o o o o o o o o o)"},

    // Two bombs guard a caged truffle.
    {.level = 73, .YStart = 317, .boosterCages = 2, .picture = R"(
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .
        o o + + + + o o .
        o B a a a a B o .
        o o a a a a o o .
        o o + + + + o o .
        o o o o o o o o .
        . o o o o o o . .)"},

    // A honey river between chocolate banks.
    {.level = 74, .YStart = 317, .picture = R"(
        o o . . . . o o .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        + o o o o o o + .   |   . . . . . . . . .
        a a a a a a a a .   |   . . . . . . . . .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        a a a a a a a a .   |   . . . . . . . . .
        + o o o o o o + .   |   . . . . . . . . .
        o o . . . . o o .   |   . . . . . . . . .)"},

    // One donut, shut in the middle of a wheel.
    {.level = 75, .YStart = 317, .picture = R"(
        . . o o o o o . .
        . o o o o o o o .
        o o o o o o o o o
        o o o + + + o o o
        o o o + @ + o o o
        o o o + + + o o o
        o o o o o o o o o
        . o o o o o o o .
        . . o o o o o . .)"},

    // Five chocolates, as on a die.
    {.level = 76, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o a o o o a o o
        o o o o o o o o o
        o o o o a o o o o
        o o o o o o o o o
        o o a o o o a o o
        o o o o o o o o o
        o o o o o o o o o)"},

    // A bow tie, with honey in both loops.
    {.level = 77, .YStart = 317, .picture = R"(
        o o . . . . o o .   |   . . . . . . . . .
        o o o . . o o o .   |   1 1 . . . . 1 1 .
        o o o o o o o o .   |   1 1 . . . . 1 1 .
        o o + a a + o o .   |   1 1 . . . . 1 1 .
        o o o a a o o o .   |   1 1 . . . . 1 1 .
        o o + a a + o o .   |   1 1 . . . . 1 1 .
        o o o o o o o o .   |   1 1 . . . . 1 1 .
        o o o . . o o o .   |   1 1 . . . . 1 1 .
        o o . . . . o o .   |   . . . . . . . . .)"},

    // A spinning top with a chocolate rim.
    {.level = 78, .YStart = 317, .picture = R"(
        . . o o o o o . .
        . o o o o o o o .
        o o o o o o o o o
        a a a a a a a a a
        o + o + o + o + o
        . o o o o o o o .
        . . o o o o o . .
        . . . o o o . . .
        . . . . a . . . .)"},

    // A gate with chocolate posts.
    {.level = 79, .YStart = 317, .picture = R"(
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        a + + + + + + a .
        a o o o o o o a .
        a o o o o o o a .
        a o o . . o o a .
        a o o . . o o a .
        a o o . . o o a .)"},

    // A mask with two eye holes and a chocolate smile.
    {.level = 80, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o . o o o . o o
        o o o o o o o o o
        o o o o o o o o o
        a o o o o o o o a
        a o o o o o o o a
        o a a a a a a a o
        o o a a a a a o o)"},
};
// clang-format on

}  // namespace

void scr_Levels71to80OLD(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
