#include "app/menu_panel.h"

void PollMenuPanel(const MouseState& mouse) {}
