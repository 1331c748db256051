// The clipboard: a region string in memory, mirrored in clip.tmp in the home
// directory so that running copies of the editor share it.  Readers notice a
// change by the file's length alone, so a write never leaves the file at the
// length it had (see WriteClipboardFile).
#pragma once
#include <string>

#include "model/region.h"
#include "model/selection.h"

constexpr const char* CLIPBOARD_FILE_NAME = "clip.tmp";
// Far above the largest region string (the whole grid); a larger file is no clipboard.
constexpr std::size_t MAX_CLIPBOARD_FILE_SIZE = 64 * 1024;

struct Clipboard {
  Bytes region;                         // empty when nothing has been copied
  bool paste_mode = false;              // the clipboard is being previewed on the grid
  long long clipboard_file_length = 0;  // length of clip.tmp when this program last wrote or read it
};

// Writes clip.tmp: a lead-in of 0x00, or 0x01 0x00 when the file being replaced
// is exactly one byte longer than the region, then the region.  Failures are
// silent; the clipboard in memory stays valid.
void WriteClipboardFile(Clipboard& clipboard, const std::string& home_directory);

// Copy or cut the selection (normalized first) to the clipboard and clip.tmp,
// then clear the selection.  A cut empties, cell by cell, the layers switched
// on in `layers` (elements and terrain; colours are never cut).  False when
// there is no selection and nothing was done.
bool CopySelection(Selection& selection, const TrackGrid& grid, Clipboard& clipboard,
                   const std::string& home_directory);
bool CutSelection(Selection& selection, TrackGrid& grid, Clipboard& clipboard, const std::string& home_directory,
                  RegionLayers layers);

// Paste mode on when the clipboard holds something that fits on the grid.
void StartPaste(Clipboard& clipboard);

// The region a clip.tmp file holds, after its lead-in; empty when its size
// fits no rectangle of the grid.
Bytes ClipboardFileRegion(const Bytes& file);

// Reloads the clipboard from clip.tmp when its length differs from the one last
// seen, unless a paste preview is on the grid.  True when the clipboard was
// reloaded (the panel shows whether it is empty).
bool SyncClipboardFile(Clipboard& clipboard, const std::string& home_directory);
