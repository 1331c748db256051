// The Load Track and Save Track dialogs.
#pragma once

struct Program;

void LoadTrackDialog(Program& p);
void SaveTrackDialog(Program& p);
