// The Load Track and Save Track dialogs.
#pragma once

void LoadTrackDialog();
void SaveTrackDialog();
