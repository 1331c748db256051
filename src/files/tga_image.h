// Writing pictures as run-length encoded true-colour TGA files (image type 10).
#pragma once
#include <string>

#include "platform/fs.h"
#include "platform/image.h"

// The whole file: header, packets row by row from the bottom row up, footer.
// Depth 24 when every pixel is opaque, else 32 with 8 alpha bits.
Bytes EncodeTgaImage(const Image& image);

// False, writing nothing, for an empty image or when the file cannot be written.
bool WriteTgaImage(const std::string& path, const Image& image);
