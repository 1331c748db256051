// `plyme --check [--json] FILE...`: the analysis of tracks and replays without
// opening the editor, one report a file.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "model/tile_catalog.h"

struct CheckCommandSetup {
  TileCatalog catalog;
  double calibration = 7.2955;
  double car_factor = 1;  // the reference car's
  std::string registry_path;  // the known-track registry
};

// Every file is checked, in order; a file that cannot be read gets a report
// with an error and the others go on.  Returns 0 when every file was read, else 1.
int CheckCommand(const std::vector<std::string>& paths, bool json, const CheckCommandSetup& setup,
                 std::ostream& out);

// The option of the command line: "--json" among the values switches the form.
// The catalog and the calibration come from the home directory.
int RunCheckCommand(const std::vector<std::string>& values);
