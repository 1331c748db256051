// Reading the pictures the real program writes, through ImageMagick, as
// 0xAARRGGBB pixels.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/fs.h"
#include "platform/image.h"

// Nothing when ImageMagick cannot read the file.  A TGA's bottom-left origin
// is applied, so rows always come top row first.
inline Image ReadPictureByImageMagick(const std::string& path) {
  Image image;
  const std::string raw = path + ".rgba";
  const std::string size = path + ".size";
  if (RunProgram({"convert", path, "-auto-orient", "rgba:" + raw}, 30) != 0) return image;
  if (RunProgram({"convert", path, "-auto-orient", "-format", "%w %h", "info:" + size}, 30) != 0) return image;
  const auto data = ReadWholeFile(raw);
  const auto dimensions = ReadWholeFile(size);
  DeleteFile(raw);
  DeleteFile(size);
  if (!data || !dimensions) return image;
  int w = 0, h = 0;
  if (std::sscanf(std::string(dimensions->begin(), dimensions->end()).c_str(), "%d %d", &w, &h) != 2) return image;
  if (data->size() != static_cast<std::size_t>(w) * h * 4) return image;
  image.width = w;
  image.height = h;
  for (std::size_t i = 0; i < data->size(); i += 4)
    image.pixels.push_back(static_cast<Colour>((*data)[i + 3]) << 24 | (*data)[i] << 16 | (*data)[i + 1] << 8 |
                           (*data)[i + 2]);
  return image;
}
