// The menu panel at the left of the screen, polled once a pass.
#pragma once
#include "platform/screen.h"

void PollMenuPanel(const MouseState& mouse);
