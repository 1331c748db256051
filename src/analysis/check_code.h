// The problem codes shared by the path tracer, the terrain checks and the
// check command.  Their ranges are classes the callers test:
//   20..39 warnings (the walk goes on), 40..49 terrain errors, 50..59 terrain
//   warnings, 60..62 start problems, 70..79 path errors, 80..89 path ends.
#pragma once

constexpr int NO_EXIT = 4;  // transient: a step result only, never stored
constexpr int JUMP_NOT_FEASIBLE = 21;
constexpr int NONSTANDARD_TERRAIN = 40;
constexpr int MOUNTAIN_BORDER_MISMATCH = 41;
constexpr int CORNER_OBJECT = 50;
constexpr int SLOPE_ELEMENT = 51;
constexpr int NO_START_LINE = 60;
constexpr int MANY_START_LINES = 61;
constexpr int BAD_START_TERRAIN = 62;
constexpr int TRACK_TYPE_MISMATCH = 70;
constexpr int SHORT_RUN_UP = 71;
constexpr int WRONG_WAY = 72;
constexpr int JUMP_TOO_LONG = 73;
constexpr int BRIDGE_INTERRUPTED = 74;
constexpr int GRID_BORDER = 80;
constexpr int PATH_INTERRUPTED = 81;
constexpr int CYCLIC_PATH = 82;

inline bool IsWarningCode(int code) { return code >= 20 && code <= 39; }
inline bool IsTerrainErrorCode(int code) { return code >= 40 && code <= 49; }
inline bool IsPathErrorCode(int code) { return code >= 70 && code <= 79; }
inline bool IsPathEndCode(int code) { return code >= 80 && code <= 89; }
