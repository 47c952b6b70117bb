#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // The queen's chamber, with its guards and their bombs.
    {.level = 91, .YStart = 317, .boosterCages = 2, .picture = R"(
        . . o o . o o . .   |   . . 2 2 . 2 2 . .
        o o o o o o o o o   |   2 2 2 2 2 2 2 2 2
        o B o o o o o B o   |   2 2 2 2 2 2 2 2 2
        o o o # # # o o o   |   2 2 2 2 2 2 2 2 2
        o o # o o o # o o   |   2 2 2 2 2 2 2 2 2
        o o o # # # o o o   |   2 2 2 2 2 2 2 2 2
        o B o o o o o B o   |   2 2 2 2 2 2 2 2 2
        o o o o o o o o o   |   2 2 2 2 2 2 2 2 2
        . . o o . o o . .   |   . . 2 2 . 2 2 . .)"},

    // An invader from space, made of biscuits.
    {.level = 92, .YStart = 317, .picture = R"(
        . o . . . . o . .
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o . o o o o . o .
        o o o o o o o o .
        4 5 5 5 5 5 5 4 .
        4 . 6 6 6 6 . 4 .
        . . 6 . . 6 . . .)"},

    // One donut after another, with rockets in reserve.
    {.level = 93, .YStart = 317, .donutIncreased = 7, .boosterCages = 2, .picture = R"(
        o o o o @ o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o R o R o R o R o)"},

    // A pinball table: the donuts run between caged bumpers.
    {.level = 94, .YStart = 317, .donutIncreased = 5, .picture = R"(
        . . @ o o @ . . .
        . o o o o o o . .
        o o o o o o o o .
        o + o o o o + o .
        o o o + + o o o .
        o + o o o o + o .
        o o o o o o o o .
        . o + o o + o . .
        . . o o o o . . .)"},

    // A skull, with the hardest teeth in the game.
    {.level = 95, .YStart = 317, .picture = R"(
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .
        o . . o o . . o .
        o . . o o . . o .
        o o o o o o o o .
        . d d d d d d . .
        . . f f f f . . .
        . . e e e e . . .)"},

    // A chalice of honey on a chocolate stem.
    {.level = 96, .YStart = 317, .picture = R"(
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        . o o o o o o . .   |   . 1 1 1 1 1 1 . .
        . . o o o o . . .   |   . . 1 1 1 1 . . .
        . . . e e . . . .   |   . . . . . . . . .
        . . . f f . . . .   |   . . . . . . . . .
        . . e f f e . . .   |   . . . . . . . . .
        . d d e e d d . .   |   . . . . . . . . .)"},

    // A fireworks display over a biscuit town.
    {.level = 97, .YStart = 317, .boosterCages = 2, .picture = R"(
        o o o o o o o o o
        o K o R o R o K o
        o o o o o o o o o
        o R o K o K o R o
        o o o o o o o o o
        4 o o 4 o 4 o o 4
        4 o 4 5 4 5 4 o 4
        5 5 5 5 6 5 5 5 5
        6 6 6 6 6 6 6 6 6)"},

    // The long drop: eight donuts and a net to break.
    {.level = 98, .YStart = 317, .picture = R"(
        @ @ @ @ @ @ @ @ .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        o + o + + o + o .
        + o + o o + o + .
        o o o o o o o o .
        o o o o o o o o .
        . o o o o o o . .)"},

    // A fortress of both kinds, with rockets on the ramparts.
    {.level = 99, .YStart = 317, .boosterCages = 2, .picture = R"(
        o . o . . o . o .
        o o o o o o o o .
        o o o o o o o o .
        R o o o o o o R .
        5 5 o R R o 5 5 .
        5 5 e e e e 5 5 .
        R 6 f f f f 6 R .
        6 6 f f f f 6 6 .
        6 6 f . . f 6 6 .)"},

    // The crown: jewels of chocolate in biscuit gold.
    {.level = 100, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        5 o o o 6 o o o 5
        5 o o o 6 o o o 5
        5 5 o 6 6 6 o 5 5
        5 5 5 6 6 6 5 5 5
        5 f 5 f f f 5 f 5
        6 6 6 6 6 6 6 6 6
        e e e e e e e e e)"},
};
// clang-format on

}  // namespace

void scr_Levels91to100(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
