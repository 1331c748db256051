// `plyme --shot TRACK OUT.{tga,bmp,png,jpg,pcx,gif}`: the track-shot picture of
// a track file, drawn off-screen with the data and switches of the home
// directory, without opening a window.
#pragma once
#include <string>
#include <vector>

int RunShotCommand(const std::vector<std::string>& values);
