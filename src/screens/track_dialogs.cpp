#include "screens/track_dialogs.h"

#include <algorithm>

#include "platform/fs.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/refused_journal_warning.h"
#include "program/screen_drawing.h"
#include "program/screen_updates.h"
#include "program/track_files.h"
#include "screens/file_browser.h"
#include "screens/track_preview_pane.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/drop_down_list.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/text_encoding.h"
#include "ui/text_field.h"
#include "ui/ui_context.h"

namespace {

constexpr const char* TRACK_FILTER = "trk;rpl";
constexpr int NAME_BOX_WIDTH = 400, NAME_BOX_HEIGHT = 32;
constexpr int NAME_MAX_LENGTH = 40;
constexpr int ACCEPT = 1, CANCEL = 2;
constexpr const char* NO_NAME_MESSAGE = "No file name given";
constexpr const char* FOLDER_NOT_FOUND_MESSAGE = "Folder not found";
constexpr Colour FOLDER_COLOUR = 0xFF8C8CB4;
constexpr std::size_t FOLDER_LINE_CHARACTERS = 50;

// The list of the Save Track dialog, in its order.
constexpr StorageFormat FORMAT_ITEMS[] = {StorageFormat::OneFile, StorageFormat::BinarySplit, StorageFormat::TextSplit,
                                          StorageFormat::Raw};
constexpr const char* FORMAT_LABELS[] = {"One file", "Binary split", "Text split", "Raw (no metadata)"};

// Where the dialog's parts lie: the content starts below the title.
struct DialogFrame {
  int x = 0, y = 0;
  int BrowserX1() const { return x + 8; }
  int BrowserY1() const { return y + 40; }
  int BrowserX2() const { return x + 407; }
  int BrowserY2() const { return y + 351; }
  int FolderY() const { return y + 397; }  // below the buttons
};

void WaitForKeyRelease(int scan) {
  while (CurrentInput().KeyDownNow(scan)) NextFrameDroppingKeys();
}

// The name a path's file has on disk, as the title bar and the dialogs show it
// (the lookup forgave the letter case of the name typed).
std::string OnDiskName(const std::string& path) { return path.substr(path.find_last_of(PATH_SEPARATOR) + 1); }

std::string WithExtension(const std::string& name) {
  return name.find('.') == std::string::npos ? name + ".trk" : name;
}

// Also shows a title changed by loading or saving.
void RedrawScreen(Program& p) {
  FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, PANEL_COLOUR);
  DrawTitleBar(p);
  RedrawGrid(p);
  RedrawPanel(p);
}

// The folder the dialog lists, under the buttons: its start is cut off when
// it is too long, as the end tells the folders apart.
void DrawFolderLine(const DialogFrame& frame, const std::string& directory) {
  FillBox(nullptr, frame.x + 8, frame.FolderY(), frame.x + 8 + NAME_BOX_WIDTH - 1, frame.FolderY() + LINE_HEIGHT - 1,
          PANEL_COLOUR);
  std::string shown = ToBuiltInFontText(DecodeUtf8("Folder: " + directory));
  if (shown.size() > FOLDER_LINE_CHARACTERS) shown = "..." + shown.substr(shown.size() - FOLDER_LINE_CHARACTERS + 3);
  DrawDefaultText(nullptr, frame.x + 8, frame.FolderY(), shown, FOLDER_COLOUR);
}

// The file the preview shows: the one under the pointer, else the name in the box.
std::string HighlightedName(const FileBrowser& browser, const std::string& name) {
  const int index = browser.top + browser.hover_row;
  if (browser.hover_row >= 0 && index <= static_cast<int>(browser.entries.size())) {
    const BrowserEntry& entry = browser.entries[static_cast<std::size_t>(index - 1)];
    if (entry.kind == BrowserEntry::Kind::File) return entry.text;
  }
  return name;
}

// The loop both dialogs share: the name field, the browser, the buttons and,
// for saving, the format list.  Returns ACCEPT or CANCEL.
int RunNameLoop(Program& p, const DialogFrame& frame, std::string& name, DropDownList* formats,
                const std::vector<std::string>& recent = {}) {
  FileBrowser browser;
  FileBrowserFill(browser, p.track_directory, p.settings.shortcuts, TRACK_FILTER, frame.BrowserX1(),
                  frame.BrowserY1(), frame.BrowserX2(), frame.BrowserY2());
  TextField& field = Ui().text_field;
  field.max_length = NAME_MAX_LENGTH;
  field.x = frame.x + 16;
  field.y = frame.y + 8;
  field.filename_only = true;
  field.background_colour = PANEL_COLOUR;
  field.reset = true;
  std::string shown = name;
  TrackPreviewCache previews;
  std::string previewed_path = "\n";  // what the preview pane shows; nothing drawn yet
  DrawPreviewFrame();
  DrawRecentTracks(recent, -1);
  int hovered_recent = -1, pressed_recent = -1;
  double recent_pressed_at = -1;
  for (;;) {
    NextInputFrame();
    int button = PollButtons();
    std::string key = PollTextField(name);
    BrowserInput input;
    if (name != shown && !name.empty()) input.jump = name;
    else input.key = key;
    shown = name;
    const std::string listed = p.track_directory;
    std::string picked = FileBrowserPoll(browser, input, p.track_directory, p.settings.shortcuts);
    if (p.track_directory != listed) DrawFolderLine(frame, p.track_directory);
    if (!picked.empty() && picked != name) {
      name = shown = picked;
      field.reset = true;
    }
    if (browser.double_clicked) button = ACCEPT;  // a double-click on a name does what the button does
    const InputFrame& input_frame = CurrentInput();
    const int recent_row = RecentRowAt(input_frame.x, input_frame.y, recent.size());
    if (recent_row != hovered_recent) DrawRecentTracks(recent, recent_row);
    hovered_recent = recent_row;
    // A recent track clicked: its folder listed and its name in the box; a double-click loads it.
    if (recent_row >= 0 && (input_frame.pressed & BUTTON_LEFT)) {
      const std::string& chosen = recent[static_cast<std::size_t>(recent_row)];
      if (recent_row == pressed_recent && input_frame.clock - recent_pressed_at <= DOUBLE_CLICK_SECONDS) button = ACCEPT;
      pressed_recent = recent_row;
      recent_pressed_at = input_frame.clock;
      p.track_directory = chosen.substr(0, chosen.size() - OnDiskName(chosen).size());
      FileBrowserFill(browser, p.track_directory, p.settings.shortcuts, "", 0, 0, 0, 0);
      DrawFolderLine(frame, p.track_directory);
      name = shown = OnDiskName(chosen);
      field.reset = true;
    }
    const std::string highlighted =
        recent_row >= 0 ? OnDiskName(recent[static_cast<std::size_t>(recent_row)]) : HighlightedName(browser, name);
    const std::string path = recent_row >= 0 ? recent[static_cast<std::size_t>(recent_row)]
                             : highlighted.empty() ? ""
                                                   : p.track_directory + WithExtension(highlighted);
    if (path != previewed_path) {
      if (path.empty()) DrawEmptyPreviewPane();
      else DrawTrackPreviewPane(previews.Get(path), highlighted);
      previewed_path = path;
    }
    if (formats) PollDropDownList(*formats);
    if (key == "\r") {
      WaitForKeyRelease(Held::ENTER);
      button = ACCEPT;
    } else if (key == "\x1b") {
      WaitForKeyRelease(Held::ESC);
      button = CANCEL;
    }
    if (button == ACCEPT || button == CANCEL) {
      DrainKeys();
      WaitForMouseRelease();
      return button;
    }
  }
}

DialogFrame OpenFileDialog(Program& p, const std::string& title) {
  OpenDialog(28, 29, title);
  DialogFrame frame{Ui().dialog_layout.left_x, Ui().dialog_layout.line_y};
  DrawFrame(frame.x + 8, frame.y, frame.x + 8 + NAME_BOX_WIDTH - 1, frame.y + NAME_BOX_HEIGHT - 1);
  DrawFolderLine(frame, p.track_directory);
  return frame;
}

bool ConfirmOverwrite() {
  OpenDialog(28, 10, "Warning!");
  PrintCentredLine(-1, "A track with that name already exists.", MESSAGE_COLOUR);
  PrintCentredLine(-1, "Are you sure you want to OVERWRITE it?", MESSAGE_COLOUR);
  Ui().dialog_layout.line_y += LINE_HEIGHT;
  AddButton("  SAVE  ", ACCEPT, 0, 16);
  AddButton(" Cancel ", CANCEL, 0, 16);
  DrawButtons();
  int answer = WaitForButtonOrKey();
  DrainKeys();
  WaitForMouseRelease();
  return answer == ACCEPT;
}

// A name the save can be tried with: one plain file name.
bool IsWritableName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find(PATH_SEPARATOR) == std::string::npos;
}

void Save(Program& p, const std::string& full_name, const std::string& name, StorageFormat format) {
  p.storage_format = format;
  std::string leftover;
  std::vector<std::string> refused_journals;
  TrackWriteResult result = SaveProgramTrack(p, full_name, &leftover, &refused_journals);
  WarnOfRefusedJournals(refused_journals);
  if (result != TrackWriteResult::Written) {
    MessageBox(TrackWriteMessage(result), "Error!");
    return;
  }
  p.current_file_name = name;
  if (!leftover.empty()) MessageBox(LeftoverCompanionMessage(leftover), "Warning!");
}

// The title then shows `shown_name`: a replay its own name, not the raced track's.
bool OpenTrackFile(Program& p, const std::string& path, const std::string& shown_name) {
  std::vector<std::string> refused_journals;
  const bool loaded = LoadProgramTrack(p, path, &refused_journals);
  if (loaded) p.current_file_name = shown_name;
  WarnOfRefusedJournals(refused_journals);
  return loaded;
}

}  // namespace

void LoadTrackDialog(Program& p) {
  DialogFrame frame = OpenFileDialog(p, "Load Track");
  Ui().dialog_layout.line_y = frame.BrowserY2() + 9;
  AddButton("  Load  ", ACCEPT, 0, 16);
  AddButton(" Cancel ", CANCEL, 0, 16);
  DrawButtons();
  std::string name;
  const bool accepted = RunNameLoop(p, frame, name, nullptr, p.recent_tracks) == ACCEPT;
  if (accepted && name.empty()) {
    MessageBox(NO_NAME_MESSAGE, "Error!");
  } else if (accepted) {
    name = WithExtension(name);
    std::string full_name = ResolvePathCase(p.track_directory + name);
    if (!DirectoryExists(p.track_directory)) MessageBox(FOLDER_NOT_FOUND_MESSAGE, "Error!");
    else if (!FileExists(full_name)) MessageBox("File not found or wrong name", "Error!");
    else if (ConfirmLoadOverChanges(p) && !OpenTrackFile(p, full_name, OnDiskName(full_name)))
      MessageBox("File not found or wrong name", "Error!");
  }
  RedrawScreen(p);
}

void SaveTrackDialog(Program& p) {
  DialogFrame frame = OpenFileDialog(p, "Save Track");
  DropDownList formats;
  formats.count = 4;
  for (int i = 0; i < 4; ++i) {
    formats.items[i + 1] = FORMAT_LABELS[i];
    if (FORMAT_ITEMS[i] == p.storage_format) formats.selected = i + 1;
  }
  int list_x = frame.BrowserX1() + 7, list_y = frame.BrowserY2() + 8;
  // 168 pixels wide, so that "Raw (no metadata)" ends clear of the arrow; the
  // buttons stand where they would beside a list of 160.
  formats.x1 = list_x, formats.y1 = list_y, formats.x2 = list_x + 167, formats.y2 = list_y + 31;
  formats.redraw = true;
  AddButtonAt(list_x + 176, list_y, "  Save  ", ACCEPT);
  AddButtonAt(-1, -1, " Cancel ", CANCEL);
  std::string name = p.current_file_name;
  const bool accepted = RunNameLoop(p, frame, name, &formats) == ACCEPT;
  if (accepted && name.empty()) {
    MessageBox(NO_NAME_MESSAGE, "Error!");
  } else if (accepted) {
    name = WithExtension(name);
    std::string full_name = p.track_directory + name;
    StorageFormat format = FORMAT_ITEMS[std::max(formats.selected, 1) - 1];
    std::string existing = ResolvePathCase(full_name);
    if (FileExists(existing) && IsWriteProtected(existing)) {
      // Asking whether to overwrite a file that cannot be overwritten would be a question in vain.
      MessageBox(TrackWriteMessage(TrackWriteResult::WriteProtected), "Error!");
    } else if (FileExists(existing)) {
      if (ConfirmOverwrite()) Save(p, existing, OnDiskName(existing), format);
    } else if (IsReplayName(name)) {
      MessageBox("Can't write to replay if it doesn't exist", "Error!");
    } else if (!DirectoryExists(p.track_directory)) {
      MessageBox(FOLDER_NOT_FOUND_MESSAGE, "Error!");
    } else if (!IsWritableName(name)) {
      MessageBox("Invalid track file name", "Error!");
    } else {
      Save(p, full_name, name, format);
    }
  }
  RedrawScreen(p);
}
