// What of a metadata record a stored form promises to give back: a date of
// unknown year is unknown as a whole (and not stored), the session start is
// never stored, and the text form keeps the first 64 characters of a text and
// the parts of a date it can hold.
#pragma once
#include "files/metadata.h"
#include "files/metadata_forms.h"
#include "files/utf8_text.h"

inline TrackMetadata StoredForm(TrackMetadata metadata, StorageFormat format) {
  if (metadata.creation_date.year == 0) metadata.creation_date = {};
  metadata.session_start = 0;
  if (format == StorageFormat::TextSplit) {
    metadata.creation_date = TextFormDate(metadata.creation_date);
    for (std::string* text : {&metadata.title, &metadata.author, &metadata.comment, &metadata.tour_info, &metadata.tool})
      *text = FirstCharacters(*text, MAX_TEXT_FORM_CHARACTERS);
  }
  return metadata;
}
