// The strip at the top of the screen naming the program and the track.
#pragma once
#include <string>

#include "platform/image.h"

struct SpriteSheet;

// "Plyme 2.6.1 - TITLE (by AUTHOR)", the file name standing in for a missing
// title; the texts are UTF-8 and the result is in the built-in font's encoding.
std::string ComposeTitle(const std::string& title, const std::string& author, const std::string& file_name);

// Null target: the screen.
void DrawTitleBar(const std::string& text, const SpriteSheet& sheet, bool low_colour, Image* target);
