// The 24 base colours cells are coloured with.  Borders take them as they are;
// backgrounds take them darkened, so a cell's border stays visible on its own
// background.  Entry 0 is no colour.
#pragma once
#include <array>
#include <cstdint>

constexpr int MENU_COLOUR_COUNT = 24;

constexpr std::array<std::uint32_t, MENU_COLOUR_COUNT> MENU_COLOURS = {
    0x00000000, 0xFFE0E000, 0xFF5050FF, 0xFFE02000, 0xFF20E000, 0xFFF08000,
    0xFFA020FF, 0xFFE0E0E0, 0xFF808080, 0xFF404040, 0xFF000000, 0xFFA0E000,
    0xFF804020, 0xFFE010F0, 0xFF20E0A0, 0xFFE04040, 0xFF4040E0, 0xFF00E0E0,
    0xFFF020B0, 0xFFFED000, 0xFFE080FF, 0xFF806010, 0xFFA7E189, 0xFF495827,
};

// Entry `index` of the background palette: red, green and blue times 0.7,
// rounded half to even, opaque; 0 for entry 0.
std::uint32_t DarkenedMenuColour(int index);
