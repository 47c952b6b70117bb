#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // An archway, with donuts sliding down both legs.
    {.level = 31, .YStart = 293, .picture = R"(
        . . o o o o . . .
        . @ o o o o @ . .
        @ o o o o o o @ .
        o o o o o o o o .
        + o o . . o o + .
        o o o . . o o o .
        o + o . . o + o .
        o o o . . o o o .
        o o o . . o o o .)"},

    // A pyramid of biscuits under a caged capstone.
    {.level = 32, .YStart = 293, .picture = R"(
        . o o o o o o . .
        o o o o o o o o .
        o o o + + o o o .
        o o o 2 2 o o o .
        o o 2 2 2 2 o o .
        o o 2 2 2 2 o o .
        o 2 2 2 2 2 2 o .
        o 2 2 2 2 2 2 o .
        2 2 2 2 2 2 2 2 .)"},

    // The tide is in: honey up to the row of buoys.
    {.level = 33, .YStart = 293, .picture = R"(
        o o o o o o o o o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .
        o + o + o + o + o   |   . . . . . . . . .
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1
        o o o o o o o o o   |   1 1 1 1 1 1 1 1 1)"},

    // A flower with honeyed petals and a chocolate heart.
    {.level = 34, .YStart = 293, .picture = R"(
        . . o . . o . . .   |   . . 1 . . 1 . . .
        . o o o o o o . .   |   . 1 1 1 1 1 1 . .
        o o o o o o o o .   |   1 1 . . . . 1 1 .
        o o b b b b o o .   |   1 . . . . . . 1 .
        . o b b b b o . .   |   . . . . . . . . .
        o o b b b b o o .   |   1 . . . . . . 1 .
        o o o o o o o o .   |   1 1 . . . . 1 1 .
        . o o o o o o . .   |   . 1 1 1 1 1 1 . .
        . . o . . o . . .   |   . . 1 . . 1 . . .)"},

    // A cake in a keep, behind a moat with two bridges.
    {.level = 35, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o o o o o o o o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .
        o o . . . . . o o   |   . . . . . . . . .
        o o . + + + . o o   |   . . . 2 2 2 . . .
        o o + + K + + o o   |   . . 2 2 2 2 2 . .
        o o . + + + . o o   |   . . . 2 2 2 . . .
        o o . . . . . o o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .
        o o o o o o o o o   |   . . . . . . . . .)"},

    // A slalom between caged gates.
    {.level = 36, .YStart = 293, .picture = R"(
        . o @ o o @ o . .
        o o o o o o o o .
        + + + + o o o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o + + + + .
        o o o o o o o o .
        o o o o o o o o .
        . o o o o o o . .)"},

    // A quarry, with the charges already laid.
    {.level = 37, .YStart = 293, .boosterCages = 2, .picture = R"(
        o o . . . . o o .
        o o o o o o o o .
        o o o o o o o o .
        o o o o o o o o .
        a B a a a a B a .
        a a a a a a a a .
        b b B b b B b b .
        b b b b b b b b .
        . b b b b b b . .)"},

    // A bullseye that hardens towards the middle.
    {.level = 38, .YStart = 293, .picture = R"(
        o o o o o o o o o
        o o o o o o o o o
        o o 2 2 2 2 2 o o
        o o 2 3 3 3 2 o o
        o o 2 3 3 3 2 o o
        o o 2 3 3 3 2 o o
        o o 2 2 2 2 2 o o
        o o o o o o o o o
        o o o o o o o o o)"},

    // A grin full of chocolate teeth.
    {.level = 39, .YStart = 293, .picture = R"(
        . . o o o o . . .
        . o o o o o o . .
        o + o o o o + o .
        o o o o o o o o .
        o o o o o o o o .
        b o o o o o o b .
        o b b b b b b o .
        . o b b b b o . .
        . . o o o o . . .)"},

    // Two rockets stand ready to clear the way for the donuts over them.
    {.level = 40, .YStart = 293, .boosterCages = 2, .picture = R"(
        . D . D D . D . .   |   . . . . . . . . .
        . o o o o o o . .   |   . 1 1 1 1 1 1 . .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o o o o o o o o .   |   1 1 1 1 1 1 1 1 .
        o I o o o o I o .   |   1 1 1 1 1 1 1 1 .)"},
};
// clang-format on

}  // namespace

void scr_Levels31to40(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
