// What of a metadata record a stored form promises to give back: a date of
// unknown year is unknown as a whole (and not stored), the session start is
// never stored, and a line of the text form does not keep the blanks around
// its value.
#pragma once
#include "files/metadata.h"
#include "platform/text.h"

inline TrackMetadata StoredForm(TrackMetadata metadata, StorageFormat format) {
  if (metadata.creation_date.year == 0) metadata.creation_date = {};
  metadata.session_start = 0;
  if (format == StorageFormat::TextSplit) {
    for (std::string* text : {&metadata.title, &metadata.author, &metadata.comment, &metadata.tour_info, &metadata.tool})
      *text = Trimmed(*text);
  }
  return metadata;
}
