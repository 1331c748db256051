// "New Track": after a confirmation the track gives way to an empty one whose
// terrain comes from a preset of terrains.dat, chosen on a small map.
#pragma once

struct Program;

void NewTrackDialog(Program& p);
