// The proportions of the 3D models, in grid cells (one cell = 1.0, which is
// 1024 of the game's own units), in one place.  No game file is read for
// them: each figure says where it comes from.  "Game:" marks a figure taken
// from the game's proportions; "Drawing:" one kept from the map's drawing
// because it reads better there, with the game's figure beside it.  Pieces
// whose true shape is not known keep to the drawing's figures.
#pragma once

// Road width: 10 of the 22 pixels of a cell in the sprite sheet, so the 3D
// roads are as wide as the roads of the map and meet at every cell edge.
constexpr float ROAD_WIDTH = 10.0f / 22.0f;
// Kerbs: one sheet pixel wide, a sliver high; enough to read at overview scale.
constexpr float KERB_WIDTH = 1.0f / 22.0f;
constexpr float KERB_HEIGHT = 0.015f;
// Roads float this far above the ground they lie on, so the two never fight
// for the same pixels (a tenth of a sheet pixel).
constexpr float ROAD_LIFT = 0.006f;

// Game: the plateau of a mountain stands 450 units high (0.44 cell; the
// drawing had half a cell), slopes of about 24 degrees over one cell.
constexpr float HILL_HEIGHT = 450.0f / 1024.0f;
// Elevated decks stand as high as the plateau: a raised road reads as a road
// at hill height, and ramps climb the same height a hill does.
constexpr float DECK_HEIGHT = HILL_HEIGHT;
constexpr float DECK_THICKNESS = 0.06f;
constexpr float PILLAR_WIDTH = 0.08f;
// Deck rails: low enough that a driver's eye (DRIVER_EYE_HEIGHT) sees the
// road ahead over them, high enough to read as rails from above.
constexpr float RAIL_HEIGHT = 0.022f;
// Water lies below ground level, a little, so shores read as an edge.
constexpr float WATER_DEPTH = 0.04f;

// Game: corners follow arcs about the corner where their openings meet, of
// centre-line radius 512 units for sharp corners and 1536 on two-by-two
// pieces (the openings of a large corner lie in the cell 1.5 cells from
// that corner).
constexpr float SHARP_CORNER_RADIUS = 0.5f;
constexpr float LARGE_CORNER_RADIUS = 1.5f;
// Drawing: the loop fills most of its two cells, 1.2 cells high, leaving a
// straight run in and out (its true shape is not known).  Game: the way up
// and the way down run 400 units apart, side by side, so the ribbon passes
// beside itself, and stays inside its cells.
constexpr float LOOP_RADIUS = 0.6f;
constexpr float LOOP_SIDESTEP = 400.0f / 1024.0f;
// Game: the corkscrew's tube is about 150 units across its roll (the
// drawing had 0.3 cell, which swung the ribbon out of its cell); the road
// rolls once about an axis this far above it.
constexpr float CORKSCREW_RADIUS = 150.0f / 1024.0f;
// Cork up/down: one turn of this radius into the other half of the piece
// (the helix bulges into the column or row beside its two ends).
constexpr float CORK_UP_DOWN_RADIUS = 0.5f;

// Drawing: 0.28 cell.  The game's pipe is about 130 to 164 units in radius
// (0.14 cell), narrower than the roads drawn here (ROAD_WIDTH): a tube that
// size could not hold the road that runs into it.
constexpr float PIPE_RADIUS = 0.28f;
constexpr float TUNNEL_HEIGHT = 0.3f;
// Game: the highway is 360 units to each side of its middle (0.70 cell; the
// drawing had 18 of the 22 pixels), two carriageways and a median.
constexpr float HIGHWAY_WIDTH = 2 * 360.0f / 1024.0f;
constexpr float MEDIAN_WIDTH = 2.0f / 22.0f;
constexpr float MEDIAN_HEIGHT = 0.03f;
// Banked road tilts by a fifth of a right angle towards its high side.
constexpr float BANK_ANGLE = 18.0f * 3.14159265f / 180.0f;

// The start gantry's banner stands this high over the line.
constexpr float GANTRY_HEIGHT = 0.32f;

// The driver's eye above the road, and how far ahead of the car it looks down.
constexpr float DRIVER_EYE_HEIGHT = 0.1f;
constexpr float DRIVER_PITCH = 0.12f;  // radians

// Samples along one cell of road: enough for the arcs and the slopes.
constexpr int SAMPLES_PER_CELL = 8;
