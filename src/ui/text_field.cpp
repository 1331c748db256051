#include "ui/text_field.h"

#include <algorithm>
#include <cstdint>

#include "platform/input_frame.h"
#include "platform/screen.h"
#include "render/bitmap_font.h"
#include "ui/dialog_layout.h"
#include "ui/ui_context.h"

namespace {

bool IsFileNameCharacter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

enum class Motion { None, Left, Right, Home, End };

// Arrow, Home and End keys, in the 0xFF + scan code form or the five-byte form
// (a zero byte and the 32-bit key symbol, least significant byte first).
Motion MotionOf(const std::string& key) {
  if (key.size() == 2 && static_cast<unsigned char>(key[0]) == 0xFF) {
    switch (static_cast<std::uint8_t>(key[1])) {
      case Scan::LEFT: return Motion::Left;
      case Scan::RIGHT: return Motion::Right;
      case Scan::HOME: return Motion::Home;
      case Scan::END: return Motion::End;
      default: return Motion::None;
    }
  }
  if (key.size() == 5 && key[0] == '\0') {
    std::uint32_t symbol = 0;
    for (int i = 4; i >= 1; --i) symbol = symbol << 8 | static_cast<unsigned char>(key[i]);
    switch (symbol) {
      case 0xFF51: return Motion::Left;
      case 0xFF53: return Motion::Right;
      case 0xFF50: return Motion::Home;
      case 0xFF57: return Motion::End;
      default: return Motion::None;
    }
  }
  return Motion::None;
}

void Insert(TextField& field, std::uint32_t c) {
  const CodePointText one(1, c);
  field.code_points.insert(field.code_points.begin() + field.cursor, c);
  field.display_text.insert(static_cast<std::size_t>(field.cursor), ToBitmapFontText(one));
  field.cursor += 1;
  field.dirty = true;
}

void RemoveAt(TextField& field, int index) {
  field.code_points.erase(field.code_points.begin() + index);
  field.display_text.erase(static_cast<std::size_t>(index), 1);
  field.dirty = true;
}

void Reload(TextField& field, const std::string& text, double now) {
  // Kept byte for byte: a file name that is not UTF-8 must name the same file.
  field.code_points = DecodeUtf8KeepingBytes(text);
  field.display_text = ToBitmapFontText(field.code_points);
  field.cursor = static_cast<int>(field.code_points.size());
  field.blink_time = now;
  field.cursor_visible = true;
  field.dirty = true;
  field.reset = false;
}

// Edits the field by the key; false when the key is to be returned at once,
// without write-back or redraw.
bool ApplyKey(TextField& field, const std::string& key) {
  const int n = static_cast<int>(field.code_points.size());
  const bool room = n < field.max_length;
  const auto first = static_cast<unsigned char>(key[0]);
  if (key.size() == 1) {
    if (first == 13 || first == 27) return false;
    if (IsFileNameCharacter(first)) {
      if (room) Insert(field, first);
    } else if (first >= 32 && first <= 126) {
      if (room && !field.filename_only) Insert(field, first);
    } else if (first == 8) {
      if (field.cursor > 0) {
        RemoveAt(field, field.cursor - 1);
        field.cursor -= 1;
      }
    } else if (first == 127) {
      if (field.cursor < n) RemoveAt(field, field.cursor);
    } else if (first >= 128) {
      if (room && !field.filename_only) Insert(field, KeyboardByteToCodePoint(first));
    }
    return true;
  }
  switch (MotionOf(key)) {
    case Motion::Left:
      if (field.cursor > 0) field.cursor -= 1;
      field.dirty = true;
      return true;
    case Motion::Right:
      if (field.cursor < n) field.cursor += 1;
      field.dirty = true;
      return true;
    case Motion::Home:
      field.cursor = 0;
      field.dirty = true;
      return true;
    case Motion::End:
      field.cursor = n;
      field.dirty = true;
      return true;
    case Motion::None:
      break;
  }
  if (key == ExtendedKey(Scan::DEL)) {
    if (field.cursor < n) RemoveAt(field, field.cursor);
    field.dirty = true;
    return true;
  }
  if (first == 0) return false;
  const CodePointText decoded = DecodeUtf8(key);
  if (!decoded.empty() && decoded[0] >= 128 && room && !field.filename_only) Insert(field, decoded[0]);
  return true;
}

// The field is max_length + 1 cells wide (the last for the cursor after a full
// text).  A longer text handed in by the dialog (a file name picked from the
// folder) is kept whole, and the field shows the stretch that holds the
// cursor, so nothing is ever drawn beyond the field.
void Redraw(TextField& field) {
  const int cells = field.max_length + 1;
  const int first = std::max(0, field.cursor - field.max_length);
  FillBox(nullptr, field.x, field.y, field.x + 8 * cells - 1, field.y + 15, field.background_colour);
  DrawUiFontText(field.x, field.y, field.display_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(cells)),
               LABEL_COLOUR);
  if (field.cursor_visible) {
    const int left = field.x + 8 * (field.cursor - first);
    FillBox(nullptr, left, field.y, left + 7, field.y + 15, INK_COLOUR);
  }
  field.dirty = false;
}

}  // namespace

std::string PollTextField(std::string& text) {
  TextField& field = Ui().text_field;
  const double now = ReadClock();
  if (field.reset || text != EncodeUtf8KeepingBytes(field.code_points)) Reload(field, text, now);
  // A dialog may have placed the cursor itself; keep it on the text.
  field.cursor = std::clamp(field.cursor, 0, static_cast<int>(field.code_points.size()));

  const std::string key = TakeKey();
  if (!key.empty() && !ApplyKey(field, key)) return key;

  if (now - field.blink_time > BLINK_INTERVAL) {
    field.cursor_visible = !field.cursor_visible;
    field.blink_time = now;
    field.dirty = true;
  }
  if (field.dirty || !key.empty()) text = EncodeUtf8KeepingBytes(field.code_points);
  if (field.dirty) Redraw(field);
  return key;
}
