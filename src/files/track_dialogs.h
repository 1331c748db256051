// The Load Track and Save Track dialogs, and opening a track as they do.
#pragma once
#include <string>

void LoadTrackDialog();
void SaveTrackDialog();

// Loads `path` as the Load Track dialog does (the title shows `shown_name`),
// records an undo snapshot and redraws the screen.  False when it cannot be read.
bool OpenTrackFile(const std::string& path, const std::string& shown_name);

// A track or replay dropped on the window: opened as the Load Track dialog
// opens it, and its directory becomes the track directory.
void OpenDroppedTrack(const std::string& path);
