/*
 * Carries a rectangle of cells between the grid, memory and clip.tmp. Copy and cut serialize the
 * selection and write the file; syncing reads it back when its length differs from the recorded
 * one. Reading and writing both record the length, so a program does not reload what it has just
 * written.
 */
#include "model/clipboard.h"

void WriteClipboardFile(Clipboard& clipboard, const std::string& home_directory) {
  const std::string path = home_directory + CLIPBOARD_FILE_NAME;
  // Measured before the write replaces the file. For a region of 10 bytes the usual file has 11;
  // if the old one has 11 too, the extra 0x01 makes it 12.
  const long long old_length = FileLength(path);
  Bytes data;
  data.reserve(clipboard.region.size() + 2);
  if (old_length == static_cast<long long>(clipboard.region.size()) + 1) data.push_back(0x01);
  data.push_back(0x00);
  data.insert(data.end(), clipboard.region.begin(), clipboard.region.end());
  // Written whole or not at all: another copy of the editor may read it any time.
  if (WriteFileAtomic(path, data)) clipboard.clipboard_file_length = static_cast<long long>(data.size());
}

bool CopySelection(Selection& selection, const TrackGrid& grid, Clipboard& clipboard,
                   const std::string& home_directory) {
  if (!selection.Exists()) return false;
  NormalizeSelection(selection);
  clipboard.region = SerializeRegion(grid, selection.x1, selection.y1, selection.x2, selection.y2);
  WriteClipboardFile(clipboard, home_directory);
  selection = Selection{};
  return true;
}

bool CutSelection(Selection& selection, TrackGrid& grid, Clipboard& clipboard, const std::string& home_directory,
                  RegionLayers layers) {
  if (!selection.Exists()) return false;
  // Taken before the copy, because CopySelection clears the selection; the copy in turn must
  // precede the loop that empties the cells.
  const CellRect rect = SelectedRect(selection);
  CopySelection(selection, grid, clipboard, home_directory);
  for (int y = rect.y1; y <= rect.y2; ++y) {
    for (int x = rect.x1; x <= rect.x2; ++x) {
      if (layers.terrain) grid.At(x, y).terrain = 0;
      if (layers.track) grid.At(x, y).track = 0;
    }
  }
  return true;
}

void StartPaste(Clipboard& clipboard) {
  if (RegionSizeValid(clipboard.region)) clipboard.paste_mode = true;
}

Bytes ClipboardFileRegion(const Bytes& file) {
  std::size_t start = 0;
  // A nonzero first byte announces the two-byte lead-in. A file holding that byte alone would
  // start at 2, past its end, hence the clamp below.
  if (!file.empty()) start = file[0] != 0 ? 2 : 1;
  if (start > file.size()) start = file.size();
  Bytes region(file.begin() + static_cast<std::ptrdiff_t>(start), file.end());
  // A size no rectangle of the grid can have would make every later use of the
  // clipboard guess; such a file counts as an empty clipboard.
  if (!RegionSizeValid(region)) region.clear();
  return region;
}

bool SyncClipboardFile(Clipboard& clipboard, const std::string& home_directory) {
  // The region must not change while it is being previewed on the grid.
  if (clipboard.paste_mode) return false;
  const std::string path = home_directory + CLIPBOARD_FILE_NAME;
  const long long length = FileLength(path);
  if (length < 0 || length == clipboard.clipboard_file_length) return false;
  const std::optional<Bytes> data = ReadWholeFile(path, MAX_CLIPBOARD_FILE_SIZE);
  if (!data) return false;
  clipboard.region = ClipboardFileRegion(*data);
  // Recorded even when the region was rejected, so an unusable file is not read again on each
  // call.
  clipboard.clipboard_file_length = static_cast<long long>(data->size());
  return true;
}
