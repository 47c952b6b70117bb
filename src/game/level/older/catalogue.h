#pragma once

// The hand-made boards, which are drawn in boards/. Each script lays the board of the level being played, and
// nothing for a level outside its range.

namespace pb {

class World;

/// Levels 0 to 100.
void layCatalogueBoard(World& world);

void scr_Levels0to10(World& world);
void scr_Levels11to20(World& world);
void scr_Levels21to30(World& world);
void scr_Levels31to40(World& world);
void scr_Levels41to50(World& world);
void scr_Levels51to60(World& world);
void scr_Levels61to70(World& world);
void scr_Levels71to80(World& world);
void scr_Levels81to90(World& world);
void scr_Levels91to100(World& world);

/// Gentler boards for those levels, which the catalogue does not use.
void scr_Levels71to80OLD(World& world);

}  // namespace pb
