#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A fish with a biscuit backbone.
    {.level = 41, .YStart = 293, .picture = R"(
        . . . o o . . . .
        . . o o o o . o .
        . o o o o o o 2 .
        o o o o 2 o o 2 .
        o . 2 3 3 3 3 2 .
        o o o o 2 o o 2 .
        . o o o o o o 2 .
        . . o o o o . o .
        . . . o o . . . .)"},

    // An anchor, whose flukes take the long way down.
    {.level = 42, .YStart = 293, .picture = R"(
        . . . @ @ . . . .
        . . o o o o . . .
        . o + o o + o . .
        . . o o o o . . .
        @ . o o o o . @ .
        o . o o o o . o .
        o o o o o o o o .
        o + o o o o + o .
        . o o o o o o . .)"},

    // A solid block of chocolate, with the candies pressing in from all sides.
    {.level = 43, .YStart = 293, .GravityRow = 4, .picture = R"(
        o o o o o o o o o
        o c c c c c c c o
        o c c c c c c c o
        o c c c c c c c o
        o c c c c c c c o
        o c c c c c c c o
        o c c c c c c c o
        o c c c c c c c o
        o o o o o o o o o)"},

    // A small diamond, and every facet counts.
    {.level = 44, .YStart = 293, .picture = R"(
        . . . . o . . . .   |   . . . . . . . . .
        . . . o o o . . .   |   . . . . 2 . . . .
        . . o o o o o . .   |   . . . 2 2 2 . . .
        . o o o o o o o .   |   . . 2 2 2 2 2 . .
        + o o o o o o o +   |   . 2 2 2 2 2 2 2 .
        . o o o o o o o .   |   . . 2 2 2 2 2 . .
        . . o o o o o . .   |   . . . 2 2 2 . . .
        . . . o o o . . .   |   . . . . 2 . . . .
        . . . . o . . . .   |   . . . . . . . . .)"},

    // An ice cream: chocolate scoops on a wafer cone.
    {.level = 45, .YStart = 293, .picture = R"(
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o b o b b o b o .
        b b b b b b b b .
        . 2 3 2 2 3 2 . .
        . o 3 2 2 3 o . .
        . . 2 3 3 2 . . .
        . . . 3 3 . . . .)"},

    // Four cakes at a table laid with biscuits.
    {.level = 46, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o o o o o o o o
        o K o o o o o K o
        o o o 2 2 2 o o o
        o o 2 3 3 3 2 o o
        o o 2 3 o 3 2 o o
        o o 2 3 3 3 2 o o
        o o o 2 2 2 o o o
        o K o o o o o K o
        o o o o o o o o o)"},

    // A fountain: the donuts spill from every tier.
    {.level = 47, .YStart = 293, .picture = R"(
        . . . @ @ . . . .
        . . @ o o @ . . .
        . . o o o o . . .
        . @ o + + o @ . .
        . o o o o o o . .
        @ o + o o + o @ .
        o o o o o o o o .
        o o o o o o o o .
        . o o o o o o . .)"},

    // A ring of honey with bombs set in it, and single drops spilt outside.
    {.level = 48, .YStart = 293, .boosterCages = 2, .picture = R"(
        . o o o o o o . .   |   . 1 . . . . 1 . .
        o o o o o o o o .   |   1 . . . . . . 1 .
        o B o o o o B o .   |   . . 2 2 2 2 . . .
        o o o o o o o o .   |   . 2 2 . . 2 2 . .
        o o o . . o o o .   |   . 2 . . . . 2 . .
        o o o o o o o o .   |   . 2 2 . . 2 2 . .
        o B o o o o B o .   |   . . 2 2 2 2 . . .
        o o o o o o o o .   |   1 . . . . . . 1 .
        . o o o o o o . .   |   . 1 . . . . 1 . .)"},

    // Honey settles: the deeper it lies, the thicker it is.
    {.level = 49, .YStart = 293, .picture = R"(
        o o o o o o o o o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .
        + o + o + o + o +   |   . . . . . . . . .
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   2 2 2 2 2 2 2 2 2
        o o o o o o o o o   |   2 2 2 2 2 2 2 2 2
        o o o o o o o o o   |   2 2 2 2 2 2 2 2 2)"},

    // A trophy, brimming with honey, on a biscuit plinth.
    {.level = 50, .YStart = 293, .picture = R"(
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   . 1 1 1 1 1 1 . .
        . o o o o o o . .   |   . . 1 1 1 1 . . .
        . . o o o o . . .   |   . . . 1 1 . . . .
        . . . o o . . . .   |   . . . . . . . . .
        . . o o o o . . .   |   . . . . . . . . .
        . 2 2 2 2 2 2 . .   |   . . . . . . . . .
        3 3 3 3 3 3 3 3 .   |   . . . . . . . . .)"},
};
// clang-format on

}  // namespace

void scr_Levels41to50(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
