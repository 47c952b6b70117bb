#include "game/level/older/catalogue.h"
#include "game/level/older/layout.h"

namespace pb {
namespace {

// clang-format off
constexpr Layout kLayouts[]{
    // A bee with caged stripes and two feelers.
    {.level = 11, .YStart = 293, .picture = R"(
        . o . . . . o . .   |   . . . . . . . . .
        . . o o o o . . .   |   . . . . . . . . .
        . o o o o o o . .   |   . . . . . . . . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        . # + # # + # . .   |   . . . . . . . . .
        o o o o o o o o .   |   . 2 2 2 2 2 2 . .
        . + # + + # + . .   |   . . . . . . . . .
        . o o o o o o . .   |   . . 2 2 2 2 . . .
        . . . o o . . . .   |   . . . 2 2 . . . .)"},

    // An hourglass whose neck is barred.
    {.level = 12, .YStart = 280, .againstOffset = true, .picture = R"(
        o @ o @ @ o @ o .
        o o o o o o o o .
        . o o o o o o . .
        . . o o o o . . .
        . . + o o + . . .
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .)"},

    // A heart with a sweet middle.
    {.level = 13, .YStart = 370, .picture = R"(
        . o o . . o o . .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        o + o o o o + o .   |   . . 1 1 1 1 . . .
        o o o o o o o o .   |   . 1 1 1 1 1 1 . .
        o o o o o o o o .   |   . 1 1 1 1 1 1 . .
        . o o o o o o . .   |   . . 1 1 1 1 . . .
        . . . o o . . . .   |   . . . . . . . . .
        . . . . . . . . .   |   . . . . . . . . .
        . . . . . . . . .   |   . . . . . . . . .)"},

    // Three donuts, each over a caged trapdoor.
    {.level = 14, .YStart = 293, .picture = R"(
        o @ o o @ o o @ o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o + o o o o
        o o o o o o o o o
        o + o o o o o + o
        o o o o o o o o o
        o o o o o o o o o)"},

    // A plate of biscuits.
    {.level = 15, .YStart = 298, .picture = R"(
        . . o o o o . . .
        . o o o o o o . .
        o o o o o o o o .
        o o o o o o o o .
        o o o 1 1 o o o .
        o o 1 1 1 1 o o .
        o o 1 1 1 1 o o .
        . o o o o o o . .
        . . o o o o . . .)"},

    // The biscuit tin, with its clasps shut.
    {.level = 16, .YStart = 298, .picture = R"(
        . . o o o o . . .
        o o o o o o o o .
        o o o o o o o o .
        + o o + + o o + .
        o 1 1 1 1 1 1 o .
        o 1 1 1 1 1 1 o .
        o 1 1 1 1 1 1 o .
        o 1 1 1 1 1 1 o .
        . o o o o o o . .)"},

    // Two walls of biscuits squeeze the candies between them, from above and below.
    {.level = 17, .YStart = 298, .GravityRow = 4, .picture = R"(
        2 2 2 . . . 2 2 2
        2 2 2 . . . 2 2 2
        2 2 2 o o o 2 2 2
        2 2 2 o o o 2 2 2
        2 2 2 o o o 2 2 2
        2 2 2 o o o 2 2 2
        2 2 2 o o o 2 2 2
        2 2 2 . . . 2 2 2
        2 2 2 . . . 2 2 2)"},

    // A butterfly with honey on its wings.
    {.level = 18, .YStart = 293, .picture = R"(
        o o . . . . o o .   |   1 1 . . . . 1 1 .
        o o o . . o o o .   |   1 1 1 . . 1 1 1 .
        o o o + + o o o .   |   1 1 . . . . 1 1 .
        o o o o o o o o .   |   . . . . . . . . .
        . o o o o o o . .   |   . . . . . . . . .
        o o o o o o o o .   |   . . . . . . . . .
        o o o + + o o o .   |   1 1 . . . . 1 1 .
        o o o . . o o o .   |   1 1 1 . . 1 1 1 .
        . o . . . . o . .   |   . 1 . . . . 1 . .)"},

    // Four rockets round a cross of biscuits.
    {.level = 19, .YStart = 293, .boosterCages = 1, .picture = R"(
        o o o o o o o o o
        o R o o 1 o o R o
        o o o o 1 o o o o
        o o o 1 2 1 o o o
        o 1 1 2 2 2 1 1 o
        o o o 1 2 1 o o o
        o o o o 1 o o o o
        o R o o 1 o o R o
        o o o o o o o o o)"},

    // A shelf of donuts waits for the biscuits below to crumble.
    {.level = 20, .YStart = 278, .picture = R"(
        D D D D D D D D D
        . . . . . . . . .
        . 1 1 1 1 1 1 1 .
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o)"},
};
// clang-format on

}  // namespace

void scr_Levels11to20(World& world) { layCurrentLevel(world, kLayouts); }

}  // namespace pb
