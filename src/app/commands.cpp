#include "app/commands.h"

#include "app/confirm_quit.h"
#include "platform/screen.h"

void PrepareCommands(const PointerCell& cell) {}

void HandleMouseButtons(const PointerCell& cell, int buttons) {}

void DispatchKey(const std::string& key, const PointerCell& cell) {
  if (key == "\x1B" || key == ExtendedKey(Scan::ALT_F4)) ConfirmQuit();
}
