/*
 * Asks for a picture format, then builds a file name from the track's name and saves the picture
 * there. FormatList offers the formats that can be written in the current environment, and
 * ChosenButton runs the input loop until Save or Cancel. On Save the choice becomes the remembered
 * format, which also serves as the file's extension. A message box then reports the path or the
 * failure.
 */
#include "screens/track_shot_dialog.h"

#include <iterator>

#include "platform/child_process.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "program/program.h"
#include "program/save_track_shot.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/drop_down_list.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/text_encoding.h"
#include "ui/ui_context.h"

namespace {

constexpr int CANCEL = 1;
constexpr int SAVE = 2;
constexpr int LABEL_WIDTH = 26;
constexpr int LIST_WIDTH = 101;
constexpr int LIST_HEIGHT = 32;
constexpr const char* FORMATS[] = {"TGA", "BMP", "PCX", "GIF", "JPG", "PNG"};
// Where no converter can be started (a web page) only what the program writes itself.
constexpr const char* OWN_FORMATS[] = {"TGA", "BMP", "PNG"};

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The format list, preset to the remembered format (any letter case), else TGA.
DropDownList FormatList(const std::string& image_format, int x, int y) {
  const std::vector<std::string> formats =
      CanRunPrograms() ? std::vector<std::string>(std::begin(FORMATS), std::end(FORMATS))
                       : std::vector<std::string>(std::begin(OWN_FORMATS), std::end(OWN_FORMATS));
  // Choices count from 1, and 1 is TGA in both tables. A remembered "png" gives 6 in the full list
  // and 3 in the short one; "gif" is not in the short one, so TGA stays selected there.
  int selected = 1;
  for (int i = 0; i < static_cast<int>(formats.size()); ++i)
    if (Lowered(formats[i]) == Lowered(image_format)) selected = i + 1;
  return MakeDropDownList(formats, selected, x, y, x + LIST_WIDTH - 1, y + LIST_HEIGHT - 1);
}

// Enter counts as Save and Esc as Cancel; other keys do nothing.
int ChosenButton(DropDownList& list) {
  for (;;) {
    NextInputFrame();
    PollDropDownList(list);
    // Buttons are checked before keys, so a click wins over an Enter or Esc arriving in the same
    // frame.
    if (const int id = PollButtons(); id != 0) return id;
    const std::string key = TakeKey();
    if (key == "\r") return SAVE;
    if (key == "\x1B") return CANCEL;
  }
}

}  // namespace

// Dropping three letters keeps the dot: MYTRACK.TRK has 11, the first 8 are "MYTRACK.", and the
// format follows. Other extensions stay in the name, and a blank name counts as a new track.
std::string TrackShotFileName(const std::string& current_file_name, const std::string& image_format) {
  std::string name = "track.";
  if (!IsBlank(current_file_name)) {
    const std::size_t n = current_file_name.size();
    if (EndsWithIgnoringCase(current_file_name, ".trk"))
      name = current_file_name.substr(0, n - 3);
    else
      name = current_file_name + ".";
  }
  return name + image_format;
}

std::string TrackShotSavedMessage(const std::string& path) {
  // A line of the box holds 50 letters: a longer path goes on over more lines.
  constexpr std::size_t LINE_LETTERS = 50;
  const std::string shown = ToBuiltInFontText(DecodeUtf8(path));
  std::string message = "Track image saved as";
  // A path of 120 letters gives lines of 50, 50 and 20. One of exactly 100 gives two lines, with
  // no empty third.
  for (std::size_t at = 0; at < shown.size(); at += LINE_LETTERS) message += "\n" + shown.substr(at, LINE_LETTERS);
  return message;
}

void TrackShotDialog(Program& p) {
  DialogLayout& layout = Ui().dialog_layout;
  OpenDialog(28, 12, "Track-shot");
  layout.line_y += 8;
  layout.pen_x = layout.left_x;
  layout.pen_y = layout.line_y;
  layout.text_colour = LABEL_COLOUR;
  std::string label = "Image format:";
  // Padding the label to a fixed width sets where the pen stops, and the list is placed from
  // there.
  label.resize(LABEL_WIDTH, ' ');
  PrintText(label, false);
  // The list's box stands on the label's line, its text level with the label.
  DropDownList list = FormatList(p.settings.image_format, layout.pen_x, layout.line_y - 8);
  layout.line_y += LIST_HEIGHT;
  PrintCentredLine(-1, "", LABEL_COLOUR);
  if (CanRunPrograms()) {
    PrintCentredLine(-1, "Only TGA and BMP are supported natively", LABEL_COLOUR);
    PrintCentredLine(-1, "Other formats require ImageMagick", LABEL_COLOUR);
  } else {
    PrintCentredLine(-1, "This page writes TGA, BMP and PNG", LABEL_COLOUR);
    PrintCentredLine(-1, "(JPG, PCX and GIF need ImageMagick)", LABEL_COLOUR);
  }
  PrintCentredLine(-1, "", LABEL_COLOUR);
  AddButton(" Cancel ", CANCEL, 0, 16);
  AddButton("  Save  ", SAVE, 0, 16);
  DrawButtons();
  // The button press that opened the dialog must end first, or it could count as a click in here.
  WaitForMouseRelease();

  const int choice = ChosenButton(list);
  CloseDialog();
  if (choice != SAVE) return;

  // Remembered before the save is tried, so the choice is kept even when saving fails; Cancel has
  // already returned and leaves the setting alone.
  p.settings.image_format = Lowered(list.items[list.selected]);
  const std::string file_name = TrackShotFileName(p.current_file_name, p.settings.image_format);
  // The directory and the file name are joined as they are, so the directory has to end with its
  // own separator.
  const std::string path = (p.home_directory.empty() ? CurrentDirectory() : p.home_directory) + file_name;
  if (SaveTrackShot(p, path))
    MessageBox(TrackShotSavedMessage(path), "Track-shot");
  else
    MessageBox("Track image could not be saved!", "Error!");
}
