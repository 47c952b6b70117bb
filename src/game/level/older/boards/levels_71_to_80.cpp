#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // An assortment: fifteen pralines, soft to hard.
    {.level = 71, .YStart = 317, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        b o b o b o b o b
        o o o o o o o o o
        c o c o c o c o c
        o o o o o o o o o
        d o d o d o d o d
        o o o o o o o o o
        o o o o o o o o o)"},

    // A volcano with a core of the hardest chocolate yet.
    {.level = 72, .YStart = 317, .picture = R"(
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .
        o o b . . b o o .
        o o b c c b o o .
        o b c d d c b o .
        o b d e e d b o .
        b c d e e d c b .
        c d e e e e d c .)"},

    // A battery of rockets behind a chocolate wall, over a lake of honey.
    {.level = 73, .YStart = 317, .boosterCages = 0, .picture = R"(
        R R R R R R R R R   |   1 1 1 1 1 1 1 1 1
        a a a a a a a a a   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1)"},

    // A prison yard: honey only inside the bars.
    {.level = 74, .YStart = 317, .picture = R"(
        o o o o o o o o o   |   . . . . . . . . .
        + + + + + + + + +   |   . . . . . . . . .
        + + + + + + + + +   |   . . . . . . . . .
        + + o o o o o + +   |   . . 2 2 2 2 2 . .
        + + o o o o o + +   |   . . 2 2 2 2 2 . .
        + + o o o o o + +   |   . . 2 2 2 2 2 . .
        + + + + + + + + +   |   . . . . . . . . .
        o + + + + + + + o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .)"},

    // A drop of honey, about to fall.
    {.level = 75, .YStart = 317, .picture = R"(
        . . . o o . . . .   |   . . . . . . . . .
        . . . o o . . . .   |   . . . . . . . . .
        . . o o o o . . .   |   . . . 2 2 . . . .
        . o o o o o o . .   |   . . 2 2 2 2 . . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        . o o o o o o . .   |   . . 2 2 2 2 . . .
        . . o o o o . . .   |   . . . . . . . . .)"},

    // A portcullis, with donuts on the battlements.
    {.level = 76, .YStart = 317, .picture = R"(
        @ . @ . . @ . @ .
        o o o o o o o o .
        o o o o o o o o .
        + o + o o + o + .
        + + + + + + + + .
        + o + o o + o + .
        o o o o o o o o .
        o o o o o o o o .
        o o . . . . o o .)"},

    // An open field, and donuts that keep coming.
    {.level = 77, .YStart = 317, .donutIncreased = 3, .picture = R"(
        @ o o o @ o o o @
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o)"},

    // A sieve: the donuts drop through its holes.
    {.level = 78, .YStart = 317, .donutIncreased = 4, .picture = R"(
        o @ o @ @ o @ o .
        o o o o o o o o .
        o . o . . o . o .
        o o o o o o o o .
        . o . o o . o . .
        o o o o o o o o .
        + . + o o + . + .
        o o o o o o o o .
        . o o o o o o . .)"},

    // A cake stand, with donuts on the top tray.
    {.level = 79, .YStart = 317, .donutIncreased = 3, .boosterCages = 2, .picture = R"(
        . @ . @ @ . @ . .
        . o o o o o o . .
        . . o o o o . . .
        K o o o o o o K .
        o o o o o o o o .
        . . o o o o . . .
        o K o o o o K o .
        o o o o o o o o .
        o . . o o . . o .)"},

    // Five cakes at the bottom of a biscuit well.
    {.level = 80, .YStart = 317, .boosterCages = 2, .picture = R"(
        4 4 4 o o o 4 4 4
        4 4 4 o o o 4 4 4
        4 4 4 o o o 4 4 4
        4 4 4 o K o 4 4 4
        4 4 4 K K K 4 4 4
        4 4 4 o K o 4 4 4
        5 5 5 5 5 5 5 5 5
        5 6 6 6 6 6 6 6 5
        5 6 6 6 6 6 6 6 5)"},
};
// clang-format on

}  // namespace

void scr_Levels71to80(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
