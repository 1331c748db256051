/*
 * Builds the message apart from showing it, so the text can be had without a box.
 */
#include "app/track_hash_box.h"

#include <cstdio>

#include "files/track_hash.h"
#include "program/program.h"
#include "ui/message_box.h"

std::string TrackHashMessage(std::uint32_t hash) {
  // Eight hexadecimal digits for 32 bits, plus the terminating zero.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(hash));
  return std::string("Current track hash value is ") + hex;
}

void ShowTrackHashBox(Program& p) { MessageBox(TrackHashMessage(ComputeTrackHash(p.grid)), "Information requested"); }
