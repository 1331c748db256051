#include "app/track_hash_box.h"

#include <cstdio>

#include "program/program.h"
#include "files/track_hash.h"
#include "ui/message_box.h"

std::string TrackHashMessage(std::uint32_t hash) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(hash));
  return std::string("Current track hash value is ") + hex;
}

void ShowTrackHashBox() { MessageBox(TrackHashMessage(ComputeTrackHash(program.grid)), "Information requested"); }
