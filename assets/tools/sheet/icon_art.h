// Pictures that are not track pieces: menu buttons, option icons, page tabs,
// markers and overlays, backgrounds.
#pragma once
#include "art.h"

constexpr int MENU_BUTTONS = 20;
constexpr int STATUS_ICONS = 9;
enum class IconLook { Off, Pressed, On };

void DrawMenuButton(cairo_t* cr, int item);                 // 44 x 44
void DrawStatusIcon(cairo_t* cr, int icon, IconLook look);  // 22 x 22
void DrawPageTabs(cairo_t* cr);                              // 132 x 44
void DrawTerrainTool(cairo_t* cr, bool water);               // 44 x 44
// The program's own icon in a size x size square (title bar, window, desktop).
void DrawPlymeIcon(cairo_t* cr, int size);
// A horizon of background b (0 desert .. 4 country) filling width x height.
void DrawHorizon(cairo_t* cr, int background, int width, int height);

enum class Marker { QuietTerrain, OddTerrain, TerrainConflict, UnknownCode, SlopeNorthSouth, SlopeWestEast,
                    WaterConflict, Tint, TintLowColour, DebugFillerCorner, DebugFillerSouth, DebugFillerEast };
void DrawMarker(cairo_t* cr, Marker marker);

// 8 x 16 glyph of the built-in font, one square of `pixel` size per dot.
void DrawGlyph(cairo_t* cr, unsigned char code, double x, double y, double pixel, std::uint32_t colour);
void DrawGlyphText(cairo_t* cr, const std::string& text, double x, double y, double pixel, std::uint32_t colour);
