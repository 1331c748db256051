#include "app/data_files.h"

#include <cstdio>

#include "model/tile_catalog.h"
#include "platform/fs.h"
#include "render/bitmap_font.h"

namespace {

// Whether the content of the data file `name` is of its kind.  The sprite
// sheet is decoded by its loader, which reports a picture it cannot read.
bool UsableContent(const std::string& name, const Bytes& data) {
  if (name == "xlation.dat") return IsUsableTileCatalogFile(data);
  if (name == "latin1p.fnt") return IsUsableBitmapFontFile(data);
  return !data.empty();
}

}  // namespace

std::string UnusableDataFile(const std::string& home, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::optional<Bytes> data = ReadWholeFile(DataFilePath(home, name));
    if (!data || !UsableContent(name, *data)) return name;
  }
  return "";
}

void ReportUnusableDataFile(const std::string& home, const std::string& name) {
  std::string path = DataFilePath(home, name);
  if (path.front() != PATH_SEPARATOR) path = CurrentDirectory() + path;
  std::fprintf(stderr, "plyme: cannot read the data file %s\n", path.c_str());
}
