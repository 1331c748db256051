// The track-shot: a picture of the grid as the editor draws it, of the whole
// track or of the selected cells, saved as TGA, BMP, PNG, or through
// ImageMagick's converter as JPG, PCX or GIF.
#pragma once
#include <string>

#include "render/grid_drawing.h"

// The picture of `scene`'s track (its target and origin are ignored; the
// selection chooses the cells and is never tinted).  One pixel wider and
// higher when grid lines are shown, so the closing lines are included.
Image RenderTrackShot(const GridScene& scene);

// Writes the picture in the format the extension names (".tga" is appended to
// a name without one).  True only when the new file was written; a file of the
// same name is replaced whole or left as it was.
bool WriteTrackShot(const std::string& path, const Image& picture);
