// `plyme --shot TRACK OUT.{tga,bmp,png,jpg,pcx,gif}`: the track-shot picture of
// a track file, drawn off-screen with the data and switches of the home
// directory, without opening a window.
#pragma once
#include <string>
#include <vector>

int RunShotCommand(const std::vector<std::string>& values);

// `plyme --shot3d TRACK OUT.png [--view overview|start] [--size WxH]`: the 3D
// view of a track from above (the default) or from the driver's seat on the
// start line, 1024 x 768 pixels unless a size is given.
int RunShot3dCommand(const std::vector<std::string>& values);
