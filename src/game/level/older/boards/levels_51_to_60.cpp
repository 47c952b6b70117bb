#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A cat with chocolate whiskers.
    {.level = 51, .YStart = 293, .picture = R"(
        o . . . . . . o .
        o o . . . . o o .
        o o o o o o o o .
        o o o o o o o o .
        o . o o o o . o .
        o o o c c o o o .
        b b b o o b b b .
        o o o o o o o o .
        . b b b b b b . .)"},

    // A vault: blow the doors to get at the honey.
    {.level = 52, .YStart = 293, .boosterCages = 2, .picture = R"(
        . o o o o o o . .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        o B # # # # B o .   |   . . . . . . . . .
        o # o o o o # o .   |   . . 2 2 2 2 . . .
        o # o o o o # o .   |   . . 2 2 2 2 . . .
        o # o o o o # o .   |   . . 2 2 2 2 . . .
        o B # # # # B o .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        . o o o o o o . .   |   . . . . . . . . .)"},

    // A fir tree with caged baubles and a biscuit trunk.
    {.level = 53, .YStart = 293, .picture = R"(
        . . . o o . . . .
        . . o o o o . . .
        . o + o o + o . .
        . . o o o o . . .
        . o o o o o o . .
        o + o 2 2 o + o .
        o 2 2 2 2 2 2 o .
        . . 3 3 3 3 . . .
        . . 3 3 3 3 . . .)"},

    // The bakery: three donuts now, and three more in the oven.
    {.level = 54, .YStart = 293, .donutIncreased = 3, .picture = R"(
        o o @ o @ o @ o o
        o o o o o o o o o
        o o o o o o o o o
        + o o o o o o o +
        o + o o o o o + o
        o o o o o o o o o
        o o o + o + o o o
        o o o o o o o o o
        o o o o o o o o o)"},

    // A birthday cake: the donuts are its candles.
    {.level = 55, .YStart = 245, .picture = R"(
        . . . . . . . . .
        . D . D D . D . .
        . o . o o . o . .
        . o o o o o o . .
        . b b b b b b . .
        o o o o o o o o .
        o o o o o o o o .
        c c c c c c c c .
        o o o o o o o o .)"},

    // A bolt of lightning, cast in chocolate.
    {.level = 56, .YStart = 293, .picture = R"(
        . . o o o o o o .
        . o o o o o b o .
        . o o o o b b o .
        o o o o b b o o .
        o o c c c c c c .
        o o o b b o o o .
        o o b b o o o . .
        o b o o o o . . .
        b o o o o . . . .)"},

    // A biscuit floor, with a rocket at each end to sweep it.
    {.level = 57, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o 2 o o o o
        o o 2 2 2 2 2 o o
        3 3 3 3 3 3 3 3 3
        R 3 3 3 3 3 3 3 R)"},

    // A window of four panes, with honey on the glass.
    {.level = 58, .YStart = 293, .picture = R"(
        . o o o o o o . .   |   . . . . . . . . .
        o o o + + o o o .   |   1 1 1 . . 1 1 1 .
        o o o + + o o o .   |   1 1 1 . . 1 1 1 .
        o o o + + o o o .   |   1 1 1 . . 1 1 1 .
        + + + o o + + + .   |   . . . . . . . . .
        o o o + + o o o .   |   1 1 1 . . 1 1 1 .
        o o o + + o o o .   |   1 1 1 . . 1 1 1 .
        o o o + + o o o .   |   1 1 1 . . 1 1 1 .
        . o o o o o o . .   |   . . . . . . . . .)"},

    // A ladder with a rocket at the end of every rung.
    {.level = 59, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o . . . . o o .
        o o o o o o o o .
        R b b b b b b R .
        o o o o o o o o .
        o o o o o o o o .
        R c c c c c c R .
        o o o o o o o o .
        R c c c c c c R .
        o o . . . . o o .)"},

    // Plaid: chocolate runs down and biscuits run across.
    {.level = 60, .YStart = 293, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o b o o o b o o
        2 2 c 2 2 2 c 2 2
        o o b o o o b o o
        o o b o o o b o o
        3 3 c 3 3 3 c 3 3
        o o b o o o b o o
        o o o o o o o o o)"},
};
// clang-format on

}  // namespace

void scr_Levels51to60(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
