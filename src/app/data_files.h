// The data files the program cannot do without, each checked before it is
// used: a missing, unreadable, cut short or garbled file is named on the
// console and the program ends instead of working with empty pieces.
#pragma once
#include <initializer_list>
#include <string>

// What the editor reads at start-up.
constexpr std::initializer_list<const char*> EDITOR_DATA_FILES = {"xlation.dat", "biggfx.tga", "latin1p.fnt"};

// The first of `names` in `home` that is missing, unreadable or not a file of
// its kind (a tile catalog or a font of the wrong size or with impossible
// records, an empty picture), else "".
std::string UnusableDataFile(const std::string& home, std::initializer_list<const char*> names);
// "plyme: cannot read the data file PATH" on the console.
void ReportUnusableDataFile(const std::string& home, const std::string& name);
