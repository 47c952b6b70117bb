#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A bridge on two stout piers.
    {.level = 81, .YStart = 317, .picture = R"(
        o . . o o . . o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        3 3 3 3 3 3 3 3 .
        4 4 . . . . 4 4 .
        5 5 . . . . 5 5 .
        5 5 . . . . 5 5 .)"},

    // A kite with caged spars, and a donut on each corner.
    {.level = 82, .YStart = 317, .picture = R"(
        . . . @ @ . . . .
        . . o o o o . . .
        . o o o o o o . .
        @ o o + + o o @ .
        o + + + + + + o .
        . o o + + o o . .
        . . o o o o . . .
        . . o o o o . . .
        . . . o o . . . .)"},

    // A crab, with rockets in its claws.
    {.level = 83, .YStart = 317, .boosterCages = 2, .picture = R"(
        R . R . . R . R .
        o o . . . . o o .
        o o . o o . o o .
        . o o o o o o . .
        o o o o o o o o .
        o o d d d d o o .
        o c e e e e c o .
        . c d d d d c . .
        c . c . . c . c .)"},

    // A pair of spectacles, smeared with honey.
    {.level = 84, .YStart = 317, .picture = R"(
        o . . . . . . o .   |   . . . . . . . . .
        o . . . . . . o .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        o o o o o o o o .   |   2 2 2 . . 2 2 2 .
        o o o + + o o o .   |   2 2 2 . . 2 2 2 .
        o o o . . o o o .   |   2 2 2 . . 2 2 2 .
        o o o . . o o o .   |   2 2 2 . . 2 2 2 .
        o o o . . o o o .   |   2 2 2 . . 2 2 2 .
        . o . . . . o . .   |   . 2 . . . . 2 . .)"},

    // The great slab: thicker with every row.
    {.level = 85, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        a a a a a a a a a
        b b b b b b b b b
        c c c c c c c c c
        d d d d d d d d d
        e e e e e e e e e
        f f f f f f f f f)"},

    // A teapot of honey on a biscuit stand.
    {.level = 86, .YStart = 317, .picture = R"(
        . . . o o . . . .   |   . . . . . . . . .
        . . o o o o . . .   |   . . . . . . . . .
        o . o o o o o . .   |   . . 1 1 1 1 . . .
        o o o o o o o o .   |   . 1 1 1 1 1 1 . .
        o o o o o o o . .   |   . 1 1 1 1 1 1 . .
        . o o o o o o o .   |   . 1 1 1 1 1 1 . .
        . o o o o o o . .   |   . . 1 1 1 1 . . .
        . . 4 4 4 4 . . .   |   . . . . . . . . .
        . 5 5 5 5 5 5 . .   |   . . . . . . . . .)"},

    // Boxes within boxes, each harder than the last.
    {.level = 87, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o 4 4 4 4 4 4 4 o
        o 4 5 5 5 5 5 4 o
        o 4 5 6 6 6 5 4 o
        o 4 5 6 6 6 5 4 o
        o 4 5 6 6 6 5 4 o
        o 4 5 5 5 5 5 4 o
        o 4 4 4 4 4 4 4 o
        o o o o o o o o o)"},

    // A robot with rockets for hands, feet and ears.
    {.level = 88, .YStart = 317, .boosterCages = 2, .picture = R"(
        . . o o o o . . .
        . R o o o o R . .
        . . o o o o . . .
        o o o o o o o o .
        R o d d d d o R .
        . o e e e e o . .
        . o f f f f o . .
        . d d . . d d . .
        . R d . . d R . .)"},

    // A honeycomb, full to the last cell.
    {.level = 89, .YStart = 317, .picture = R"(
        . . o o o o . . .   |   . . 2 2 2 2 . . .
        . o o o o o o . .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o o . o o . o o .   |   2 2 . 2 2 . 2 2 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o . o o o o . o .   |   2 . 2 2 2 2 . 2 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        . o o o o o o . .   |   . 2 2 2 2 2 2 . .
        . . o o o o . . .   |   . . 2 2 2 2 . . .)"},

    // A barrel of honey with two caged hoops.
    {.level = 90, .YStart = 317, .picture = R"(
        . o o o o o o . .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o + + + + + + o .   |   2 2 2 2 2 2 2 2 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        o + + + + + + o .   |   2 2 2 2 2 2 2 2 .
        o o o o o o o o .   |   2 2 2 2 2 2 2 2 .
        . o o o o o o . .   |   . 2 2 2 2 2 2 . .)"},
};
// clang-format on

}  // namespace

void scr_Levels81to90(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
