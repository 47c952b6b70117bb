#pragma once

// The tutorials of the hand-made levels, which set up the board for what they teach.

namespace pb {

class World;
class blockPar;
enum class CandyColour;

/// Opens the tutorial of the level being played, if it has one.
void scr_finalTutorials(World& world);
/// Puts a new candy of that colour in the piece's place.
blockPar& scr_tutorialCandies(blockPar& replaced, CandyColour colour);

enum class TutorialEnd { MoveOn, Quietly };

/// Ends a scripted board, and may move on to the level's next tutorial.
void scr_byPassTutorialArt(World& world, TutorialEnd how);

}  // namespace pb
