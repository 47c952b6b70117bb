#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A cupcake with donuts for cherries.
    {.level = 21, .YStart = 293, .picture = R"(
        . . . D D . . . .
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .
        1 1 1 1 1 1 1 1 .
        . 2 1 2 2 1 2 . .
        . 2 1 2 2 1 2 . .
        . . 1 1 1 1 . . .)"},

    // A staircase with honey on every tread.
    {.level = 22, .YStart = 293, .XStart = 90, .picture = R"(
        o o . . . . . . .   |   1 1 . . . . . . .
        o o o . . . . . .   |   . 1 1 . . . . . .
        o o o o . . . . .   |   . . 1 1 . . . . .
        o o o o o . . . .   |   . . . 1 1 . . . .
        o + o o o o . . .   |   . . . . 1 1 . . .
        o o o o o o o . .   |   . . . . . 1 1 . .
        o o o + o o o o .   |   . . . . . . 1 1 .
        o o o o o o o o .   |   . . . . . . . 1 .
        o o o o o + o o .   |   . . . . . . . 1 .)"},

    // Three chimneys, with donuts coming down each.
    {.level = 23, .YStart = 293, .picture = R"(
        @ o . @ @ . o @ .
        o o . o o . o o .
        o o . o o . o o .
        o + . + + . + o .
        o o . o o . o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .)"},

    // A sandwich with a donut on each shoulder.
    {.level = 24, .YStart = 293, .picture = R"(
        . D . . . . D . .
        . o o o o o o . .
        o o o o o o o o .
        1 1 1 1 1 1 1 1 .
        o o o o o o o o .
        2 2 2 2 2 2 2 2 .
        o o o o o o o o .
        1 1 1 1 1 1 1 1 .
        . o o o o o o . .)"},

    // A castle: free the rockets in its towers to breach the wall.
    {.level = 25, .YStart = 243, .againstOffset = true, .boosterCages = 2, .picture = R"(
        . . . . . . . . .
        D . . D D . . D .
        o . . o o . . o .
        R o o o o o o R .
        o o o o o o o o .
        o 2 2 2 2 2 2 o .
        o 2 2 2 2 2 2 o .
        R o 2 o o 2 o R .
        o o o . . o o o .)"},

    // One small bar of chocolate.
    {.level = 26, .YStart = 293, .picture = R"(
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .
        o o a a a a o o .
        o o a a a a o o .
        o o o o o o o o .
        . o o o o o o . .
        . . o o o o . . .)"},

    // A chessboard of chocolate, pinned at the corners.
    {.level = 27, .YStart = 293, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        + o o o o o o o +
        o a o a o a o a o
        o o a o a o a o o
        o a o a o a o a o
        o o a o a o a o o
        o a o a o a o a o
        + o o o o o o o +)"},

    // A mushroom with a hard stem.
    {.level = 28, .YStart = 293, .picture = R"(
        . . o o o o . . .
        . o o o o o o . .
        o a o o o o a o .
        o o o a a o o o .
        o o o o o o o o .
        . . b b b b . . .
        . . b b b b . . .
        . . b b b b . . .
        . a b b b b a . .)"},

    // A rocket ship with its engines in the fins.
    {.level = 29, .YStart = 293, .boosterCages = 2, .picture = R"(
        . . . o o . . . .
        . . o o o o . . .
        . . o o o o . . .
        . o o o o o o . .
        . o 2 2 2 2 o . .
        . o 2 2 2 2 o . .
        R o 2 2 2 2 o R .
        o 2 2 2 2 2 2 o .
        R . 2 . . 2 . R .)"},

    // A picture frame in chocolate.
    {.level = 30, .YStart = 293, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o a a a a a a a o
        o a o o o o o a o
        o a o o b o o a o
        o a o o o o o a o
        o a a a a a a a o
        o o o o o o o o o
        o o o o o o o o o)"},
};
// clang-format on

}  // namespace

void scr_Levels21to30(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
