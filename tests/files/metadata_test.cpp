/*
 * Checks how a track's metadata and cell colours are written to bytes and read back, in a binary
 * form made of tagged chunks and a text form made of key=value lines. Most tests build data with
 * B() or Block, pass it through Read(), which presets a few fields, and compare the record that
 * comes out. The writer changes the record it is given: it fills in a missing tool and moves the
 * editing time forward. Expected records are therefore often taken after the write, and the times
 * passed in are chosen so that no seconds are added by accident.
 */
#include "files/metadata.h"

#include <gtest/gtest.h>

#include <string>

#include "files/metadata_forms.h"
#include "files/utf8_text.h"
#include "test_support.h"

namespace {

// Copies the bytes as they are, zero bytes included. A literal with a zero in it must be given as
// std::string(text, size), or it ends at the first zero.
Bytes B(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A binary block built chunk by chunk.
struct Block {
  // The header is eight bytes: the magic and four zeros.
  Bytes bytes = B(std::string("smdf\0\0\0\0", 8));
  // The length is given apart from the data, so a test can declare one that does not fit.
  Block& Chunk(const std::string& tag, int length, const Bytes& data) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    // Low byte first: 500 is stored as F4 01 and -5 as FB FF.
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.push_back(static_cast<std::uint8_t>(length >> 8));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return *this;
  }
  // Declares the true size of the data, for chunks that are meant to be sound.
  Block& Chunk(const std::string& tag, const Bytes& data) { return Chunk(tag, static_cast<int>(data.size()), data); }
  Block& Text(const std::string& tag, const std::string& text) { return Chunk(tag, B(text)); }
};

struct Loaded {
  // Empty when the data was recognised as neither form.
  std::optional<StorageFormat> format;
  TrackMetadata metadata;
  TrackGrid grid;
};

Loaded Read(const Bytes& data) {
  Loaded loaded;
  // Marks that show whether the reader touched the tool: "Before" and 7 in an expected record mean
  // that no tool or version was accepted from the data.
  loaded.metadata.tool = "Before";
  loaded.metadata.tool_version = 7;
  // The 10.0 is the current time, which the reader puts into session_start.
  loaded.format = ReadTrackMetadata(data, 10.0, loaded.metadata, loaded.grid);
  return loaded;
}

// Sets the fields that go into a file, so that none is left out as empty or unknown. The title
// holds letters of two bytes each, to tell bytes from characters.
TrackMetadata FullMetadata() {
  TrackMetadata m;
  m.title = "Loop \xC3\xA9t\xC3\xA9";
  m.author = "Ann";
  m.creation_date = {2016, 10, 17};
  m.tool = "Plyme";
  m.tool_version = 20601;
  m.comment = "Race this track";
  m.tour_info = "Race for Immortality - October/November 2016";
  m.editing_time = 1066;
  return m;
}

TEST(CellColour, ConvertsBetweenWordAndSixteenBitForm) {
  struct Case {
    std::uint32_t word;
    std::uint16_t stored;
    std::uint32_t read_back;
  };
  // The word keeps 5, 6 and 5 bits of its lower three bytes: in 0xFF123456, 0x12 gives 2, 0x34
  // gives 13 and 0x56 gives 10, together 0x11AA. Reading back cannot restore the dropped bits,
  // hence 0xFF103450. 0xF81F is reserved for "no colour", so the real colour 0xFFFF00FF is lost
  // and reads as 0. The top byte is not stored: 0x00000008 comes back with FF there.
  for (Case c : {Case{0, 0xF81F, 0}, Case{0xFFFF00FF, 0xF81F, 0}, Case{0xFF123456, 0x11AA, 0xFF103450},
                 Case{0xFFFFFFFF, 0xFFFF, 0xFFF8FCF8}, Case{0x00000008, 0x0001, 0xFF000008}}) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ToCellColour16(c.word), c.stored);
    EXPECT_EQ(FromCellColour16(c.stored), c.read_back);
  }
  // The number of bytes selects the direction: four, low byte first, become two, and two become
  // four. Three bytes fit neither and give an empty result.
  EXPECT_EQ(ConvertCellColour({0x56, 0x34, 0x12, 0xFF}), (Bytes{0xAA, 0x11}));
  EXPECT_EQ(ConvertCellColour({0xAA, 0x11}), (Bytes{0x50, 0x34, 0x10, 0xFF}));
  EXPECT_EQ(ConvertCellColour({1, 2, 3}), Bytes{});
}

TEST(VersionText, DropsZeroParts) {
  // The number is major * 10000 + minor * 100 + patch. Zeros are dropped only at the end: 20001
  // keeps its middle zero as "2.0.1".
  EXPECT_EQ(VersionText(20601), "2.6.1");
  EXPECT_EQ(VersionText(20600), "2.6");
  EXPECT_EQ(VersionText(20000), "2");
  EXPECT_EQ(VersionText(20001), "2.0.1");
  EXPECT_EQ(VersionText(10100), "1.1");
}

TEST(Metadata, BothFormsRoundTripFieldForField) {
  for (StorageFormat format : {StorageFormat::OneFile, StorageFormat::BinarySplit, StorageFormat::TextSplit}) {
    SCOPED_TRACE(static_cast<int>(format));
    TrackMetadata written = FullMetadata();
    // The same time as the write below, so the editing time stays at 1066.
    written.session_start = 10.0;
    TrackGrid grid;
    // Both colours already have their low bits clear and so survive the 16-bit form unchanged. The
    // first and the last cell are used to catch a run that starts or stops one cell off.
    grid.At(1, 1).border_colour = 0xFFF8FCF8;
    grid.At(30, 30).background_colour = 0xFF103450;
    Bytes block = WriteTrackMetadata(written, grid, format, 10.0);
    Loaded loaded = Read(block);
    bool text = format == StorageFormat::TextSplit;
    // A block does not tell whether it was part of a single file or a companion, so one written as
    // OneFile reads as BinarySplit.
    EXPECT_EQ(loaded.format, text ? StorageFormat::TextSplit : StorageFormat::BinarySplit);
    written.session_start = 10.0;
    EXPECT_EQ(loaded.metadata, written);
    if (text) {
      // The text form carries no colours, so the grid comes back empty.
      EXPECT_EQ(loaded.grid, TrackGrid{});
    } else {
      EXPECT_EQ(loaded.grid, grid);
    }
  }
  TrackMetadata m = FullMetadata();
  // The record is written twice, once for the pointer and once for the size. That works because
  // time 0 adds no seconds and both results live until the whole statement ends.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(WriteTrackMetadata(m, TrackGrid{}, StorageFormat::TextSplit, 0).data()),
                        WriteTrackMetadata(m, TrackGrid{}, StorageFormat::TextSplit, 0).size()),
            "[smdf]\r\ntitle=Loop \xC3\xA9t\xC3\xA9\r\nauthor=Ann\r\ncomment=Race this track\r\n"
            "tour_info=Race for Immortality - October/November 2016\r\ncreation_date=2016-10-17\r\n"
            "tool=Plyme\r\ntool_version=2.6.1\r\nediting_time=1066\r\n");
  // Raw has no place for metadata and gives no bytes.
  EXPECT_EQ(WriteTrackMetadata(m, TrackGrid{}, StorageFormat::Raw, 0), Bytes{});
}

TEST(Metadata, BinaryChunksInOrderAndOnlyUnderTheirConditions) {
  TrackMetadata m;
  Bytes block = WriteTrackMetadata(m, TrackGrid{}, StorageFormat::BinarySplit, 0);
  // An empty record still names its tool: this program, 5 name bytes + version.
  Bytes expected = Block().Chunk("Tool", {'P', 'l', 'y', 'm', 'e', 0x79, 0x50, 0, 0}).bytes;
  // Comparing the whole block also proves that empty texts, an unknown date and an unknown time
  // leave no chunk behind. The version is 0x5079, which is 20601.
  EXPECT_EQ(block, expected);
  // The writer filled the tool into the record itself, not just into the bytes.
  EXPECT_EQ(m.tool, "Plyme");
  EXPECT_EQ(m.tool_version, 20601u);

  TrackMetadata full = FullMetadata();
  Bytes all = WriteTrackMetadata(full, TrackGrid{}, StorageFormat::OneFile, 0);
  std::string text(all.begin(), all.end());
  // Zero is a valid start, as the header puts the first tag at 8.
  std::size_t last = 0;
  for (const char* tag : {"Titl", "Autr", "Comm", "Chmp", "Date", "Tool", "Etim"}) {
    std::size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos) << tag;
    EXPECT_GT(at, last) << tag;
    last = at;
  }
  // No cell has a colour, so there is no colour chunk at all.
  EXPECT_EQ(text.find("Colr"), std::string::npos);
}

TEST(Metadata, ColourRuns) {
  // With 900 equal cells and a count byte of at most 255 here, four runs are needed: 3 * 255 =
  // 765, and 135 remain. At 5 bytes a run that makes 20 bytes.
  TrackGrid grid;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y) = {0, 0, 0xFF103450, 0xFFF8FCF8};
  TrackMetadata m;
  Bytes block = WriteTrackMetadata(m, grid, StorageFormat::BinarySplit, 0);
  std::size_t colr = std::string(block.begin(), block.end()).find("Colr");
  ASSERT_NE(colr, std::string::npos);
  // Skips the tag (4 bytes) and the length (2 bytes). Taking the rest of the block works because
  // the colour chunk comes last.
  Bytes runs(block.begin() + static_cast<std::ptrdiff_t>(colr) + 6, block.end());
  ASSERT_EQ(runs.size(), 20u);
  EXPECT_EQ(block[colr + 4], 20);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(runs[i * 5], i < 3 ? 255 : 135);
    // A run holds its count, then the border colour, then the background, both low byte first. In
    // the cell itself the background comes before the border.
    EXPECT_EQ(runs[i * 5 + 1] | (runs[i * 5 + 2] << 8), 0xFFFF);
    EXPECT_EQ(runs[i * 5 + 3] | (runs[i * 5 + 4] << 8), 0x11AA);
  }
  EXPECT_EQ(Read(block).grid, grid);

  // A count byte of 0 stands for 256 cells; cells no run reaches stay uncoloured.
  Loaded partial = Read(Block().Chunk("Colr", {0, 0xFF, 0xFF, 0x1F, 0xF8, 1, 0x1F, 0xF8, 0xAA, 0x11}).bytes);
  // Cells count row by row: (9 - 1) * 30 + 16 = 256. The first run sets the border and leaves the
  // background at "no colour"; the second does the reverse for one cell.
  EXPECT_EQ(partial.grid.At(16, 9).border_colour, 0xFFF8FCF8u);   // cell 256
  EXPECT_EQ(partial.grid.At(16, 9).background_colour, 0u);
  EXPECT_EQ(partial.grid.At(17, 9).background_colour, 0xFF103450u);  // cell 257
  EXPECT_EQ(partial.grid.At(17, 9).border_colour, 0u);
  EXPECT_EQ(partial.grid.At(18, 9), TrackCell{});
}

TEST(Metadata, TextFormLines) {
  struct Case {
    std::string data;
    std::string title;
    CreationDate date;
    // 7 is the value Read() presets, so it means that no version line was accepted.
    std::uint32_t tool_version;
    // -1 stands for an unknown time.
    std::int32_t editing_time;
  };
  // Keys match in either case, blanks around a value go, lines may end in CR, LF or both, and a
  // repeated key takes its last value. A year is pulled into 1900 to 3000, while a month or day
  // out of range becomes 0: 1850-13-40 reads as 1900, 0, 0. "date" and "etim" work as other names
  // for their keys, and a time too large stops at INT32_MAX.
  const Case cases[] = {
      {"[smdf]\r\nTITLE = My track\r\n", "My track", {}, 7, -1},
      {"[smdf]\nTITLE = My track", "My track", {}, 7, -1},
      {"[smdf]\rtitle=My track\r", "My track", {}, 7, -1},
      {"[smdf]\n\ntitle=x\ntitle=later wins\n", "later wins", {}, 7, -1},
      {"[smdf]\r\ncreation_date=1850-13-40\r\n", "", {1900, 0, 0}, 7, -1},
      {"[smdf]\r\ndate=2016\r\n", "", {2016, 0, 0}, 7, -1},
      {"[smdf]\r\ncreation_date=2016-10-17\r\n", "", {2016, 10, 17}, 7, -1},
      {"[smdf]\r\ncreation_date=99999999999999-3-99999999999\r\n", "", {3000, 3, 0}, 7, -1},
      {"[smdf]\r\ntool_version=2.6\r\n", "", {}, 20600, -1},
      {"[smdf]\r\ntool_version=2.6.1\r\netim=1066\r\n", "", {}, 20601, 1066},
      {"[smdf]\r\ntool_version=3\r\nediting_time=99999999999\r\n", "", {}, 30000, INT32_MAX},
      {"[smdf]\r\nno equals sign\r\nunknown=1\r\n", "", {}, 7, -1},
      {"[smdf]\r\ntitle=" + std::string(100, 'a') + "\r\n", std::string(64, 'a'), {}, 7, -1},
      {"[smdf]\r\ntitle=" + std::string(70, 'a') + "\xC3\xA9" + std::string(1 << 20, 'b') + "\r\n", std::string(64, 'a'), {}, 7, -1},
      {"[smdf]\r\ntitle=a\xFF\xC3(b\xC3\xA9\r\n", "a\xC3\xBF\xC3\x83(b\xC3\xA9", {}, 7, -1},
  };
  for (const Case& c : cases) {
    // Cut short because one case holds more than a megabyte.
    SCOPED_TRACE(c.data.substr(0, 60));
    Loaded loaded = Read(B(c.data));
    EXPECT_EQ(loaded.format, StorageFormat::TextSplit);
    EXPECT_EQ(loaded.metadata.title, c.title);
    EXPECT_EQ(loaded.metadata.creation_date, c.date);
    EXPECT_EQ(loaded.metadata.tool_version, c.tool_version);
    EXPECT_EQ(loaded.metadata.editing_time, c.editing_time);
  }
  // 64 characters, not 64 bytes.
  std::string e_acute;
  for (int i = 0; i < 70; ++i) e_acute += "\xC3\xA9";
  // 64 letters of two bytes each make 128 bytes.
  EXPECT_EQ(Read(B("[smdf]\ntitle=" + e_acute)).metadata.title, e_acute.substr(0, 128));
}

TEST(Metadata, UnrecognisedDataIsIgnored) {
  // The magic is exact: capitals do not count, and "[smdf]" needs a line break right after it.
  for (const std::string& data : {std::string(""), std::string("smd"), std::string("[smdf]"), std::string("[smdf] x\n"),
                                  std::string("SMDF\0\0\0\0", 8), std::string("hello")}) {
    SCOPED_TRACE(data);
    Loaded loaded = Read(B(data));
    EXPECT_FALSE(loaded.format.has_value());
    EXPECT_EQ(loaded.metadata.tool, "Before");
    EXPECT_EQ(loaded.metadata.editing_time, -1);
    // The session starts at the given time even when nothing was read.
    EXPECT_EQ(loaded.metadata.session_start, 10.0);
  }
}

// Each malformed block: what it holds, and which fields survive.
TEST(Metadata, MalformedBinaryChunksEndTheParsingQuietly) {
  struct Case {
    const char* what;
    // A chunk with a length that cannot be right (zero, negative, past the end, or wrong for Date,
    // Etim or Tool) ends the parsing; what was read before it stays. Cases therefore put a good
    // chunk after the bad one and expect its field to be missing. An unknown tag and a cut colour
    // run do not end it: the parser goes on with the next chunk, and complete runs still apply.
    Bytes data;
    std::string title;
    std::string author;
    std::string tool;
    // Whether cell (1, 1) got a border colour.
    bool coloured;
  };
  // One run of one cell, so (1, 1) may be coloured but (2, 1) must stay bare.
  Bytes colr = {1, 0xFF, 0xFF, 0xFF, 0xFF};
  const Case cases[] = {
      {"header only", Block().bytes, "", "", "Before", false},
      {"short header", Bytes{'s', 'm', 'd', 'f', 0}, "", "", "Before", false},
      {"Titl of length 0 hides later chunks", Block().Chunk("Titl", 0, {}).Text("Autr", "A").Chunk("Colr", colr).bytes, "",
       "", "Before", false},
      {"negative length", Block().Text("Titl", "T").Chunk("Autr", -5, B("abc")).Text("Comm", "C").bytes, "T", "", "Before", false},
      {"Date of length 3", Block().Text("Titl", "T").Chunk("Date", B("abc")).Text("Autr", "A").bytes, "T", "", "Before", false},
      {"Etim of length 5", Block().Text("Titl", "T").Chunk("Etim", B("abcde")).Text("Autr", "A").bytes, "T", "", "Before", false},
      {"Tool of length 4", Block().Text("Titl", "T").Chunk("Tool", B("abcd")).Text("Autr", "A").bytes, "T", "", "Before", false},
      {"Tool of length 5", Block().Chunk("Tool", Bytes{'X', 1, 0, 0, 0}).Text("Autr", "A").bytes, "", "A", "X", false},
      {"length past the end", Block().Text("Titl", "T").Chunk("Autr", 500, B("short")).bytes, "T", "", "Before", false},
      {"cut chunk header", Block().Text("Titl", "T").Chunk("Au", {}).bytes, "T", "", "Before", false},
      {"unknown and lower-case tags are skipped", Block().Text("Xyzw", "ignored").Text("titl", "no").Text("Autr", "A").bytes, "",
       "A", "Before", false},
      {"Colr with a cut run", Block().Text("Titl", "T").Chunk("Colr", {1, 0xFF, 0xFF, 0xFF, 0xFF, 3, 1}).Text("Autr", "A").bytes,
       "T", "A", "Before", true},
      {"bytes that are no UTF-8 read as Latin-1", Block().Text("Titl", "a\x80\xE2\x82z\xF8").Text("Autr", "\xED\xA0\x80ok").bytes,
       "a\xC2\x80\xC3\xA2\xC2\x82z\xC3\xB8", "\xC3\xAD\xC2\xA0\xC2\x80ok", "Before", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded loaded = Read(c.data);
    // The magic alone decides the form, even with a short header and no chunk after it.
    EXPECT_EQ(loaded.format, StorageFormat::BinarySplit);
    EXPECT_EQ(loaded.metadata.title, c.title);
    EXPECT_EQ(loaded.metadata.author, c.author);
    EXPECT_EQ(loaded.metadata.tool, c.tool);
    EXPECT_EQ(loaded.grid.At(1, 1).border_colour != 0, c.coloured);
    EXPECT_EQ(loaded.grid.At(2, 1).border_colour, 0u);
  }
}

// A negative stored time would show as a negative duration and would not
// survive a save (an unknown time is left out).
TEST(Metadata, NegativeEditingTimeReadsAsUnknown) {
  for (const char* fixture : {"metadata_binary-negative-editing-time.smd", "metadata_text-negative-editing-time.txt"}) {
    SCOPED_TRACE(fixture);
    Loaded loaded = Read(FuzzFinding(fixture));
    // Without this, data that was not recognised would pass too, since -1 is also the value of an
    // untouched record.
    ASSERT_TRUE(loaded.format.has_value());
    EXPECT_EQ(loaded.metadata.editing_time, -1);
  }
  // The bytes 2A 04 are 0x042A, or 1066. This and the zero below show that times which are not
  // negative, 0 included, stay as they are.
  EXPECT_EQ(Read(Block().Chunk("Etim", Bytes{0x2A, 0x04, 0, 0}).bytes).metadata.editing_time, 1066);
  EXPECT_EQ(Read(B("[smdf]\netim=0\n")).metadata.editing_time, 0);
}

// Older tracks wrote their texts in Latin-1; UTF-8 within them stays UTF-8.
TEST(Metadata, TextsThatAreNotUtf8AreReadAsLatin1) {
  // The last text mixes both: C3 BC is already a valid letter and stays, while the lone FC is
  // converted. The decision is thus made for single bytes, not for a whole text.
  const std::string cafe = "Caf\xE9 R\xF6ssli", juergen = "J\xFCrgen", mixed = "Z\xC3\xBCrich \xFC";
  const std::string cafe_utf8 = "Caf\xC3\xA9 R\xC3\xB6ssli", juergen_utf8 = "J\xC3\xBCrgen";
  const Loaded binary = Read(Block().Text("Titl", cafe).Text("Autr", juergen).Text("Comm", mixed).bytes);
  const Loaded text = Read(B("[smdf]\r\ntitle=" + cafe + "\r\nauthor=" + juergen + "\r\ncomment=" + mixed + "\r\n"));
  for (const Loaded* loaded : {&binary, &text}) {
    EXPECT_EQ(loaded->metadata.title, cafe_utf8);
    EXPECT_EQ(loaded->metadata.author, juergen_utf8);
    EXPECT_EQ(loaded->metadata.comment, "Z\xC3\xBCrich \xC3\xBC");
  }
  // Saved again, they are UTF-8 and read back unchanged.
  TrackMetadata m = binary.metadata;
  // Written at 10.0, the time Read() gave the record, so no editing time is added.
  const Loaded again = Read(WriteTrackMetadata(m, binary.grid, StorageFormat::OneFile, 10.0));
  EXPECT_EQ(again.metadata.title, cafe_utf8);
  EXPECT_EQ(again.metadata.author, juergen_utf8);
}

TEST(Metadata, EditingTimeGrowsBetweenSaves) {
  TrackMetadata m;
  m.editing_time = 100;
  m.session_start = 1000.0;
  WriteTrackMetadata(m, TrackGrid{}, StorageFormat::TextSplit, 1050.4);
  // 1050.4 - 1000 adds 50 whole seconds to the 100.
  EXPECT_EQ(m.editing_time, 150);
  // The start moves to the time of the save, so the next save does not count the same seconds
  // again.
  EXPECT_EQ(m.session_start, 1050.4);
  WriteTrackMetadata(m, TrackGrid{}, StorageFormat::OneFile, 1040.0);  // a clock that went back adds nothing
  EXPECT_EQ(m.editing_time, 150);
  EXPECT_EQ(m.session_start, 1040.0);

  TrackMetadata unknown;
  unknown.session_start = 5;
  Bytes text = WriteTrackMetadata(unknown, TrackGrid{}, StorageFormat::TextSplit, 500);
  // Time is not added to an unknown total: 495 seconds have passed, yet -1 stays and no line is
  // written.
  EXPECT_EQ(unknown.editing_time, -1);
  EXPECT_EQ(std::string(text.begin(), text.end()).find("editing_time"), std::string::npos);
}

TEST(Metadata, TextFormKeepsEachValueOnItsLine) {
  TrackMetadata m;
  // Written as it stands, this title would end at the break, and the rest would read as an author
  // line.
  m.title = "Two\r\nauthor=Mallory";
  Loaded loaded = Read(WriteTrackMetadata(m, TrackGrid{}, StorageFormat::TextSplit, 0));
  EXPECT_EQ(loaded.metadata.title, m.title);  // the line break escaped
  EXPECT_EQ(loaded.metadata.author, "");
}

// What the text form writes, it reads back: texts with line breaks, tabs,
// zero bytes, blanks at either end or "%" (which marks an escape), and dates
// the text form cannot hold, which it writes as unknown.
TEST(Metadata, TextFormReadsBackWhatItWrites) {
  struct Case {
    const char* what;
    std::string text;
    CreationDate date;
    // What the text form keeps of the date. A month or day out of range becomes 0 and the rest
    // stays; a missing or impossible year drops the whole date. The writer does not pull a year
    // into range as the reader does.
    CreationDate date_read;
  } cases[] = {
      {"plain", "Loop \xC3\xA9t\xC3\xA9", {2016, 10, 17}, {2016, 10, 17}},
      {"a tab", "Two\tparts", {2016, 10, 0}, {2016, 10, 0}},
      {"a zero byte", std::string("Two\0parts", 9), {2016, 0, 0}, {2016, 0, 0}},
      {"a line break", "Two\r\nauthor=Mallory", {1900, 1, 31}, {1900, 1, 31}},
      {"a trailing blank", "Track ", {3000, 12, 1}, {3000, 12, 1}},
      {"blanks on both sides and control bytes", "  \x01\x1B[31mred\x7F  ", {2016, 1, 1}, {2016, 1, 1}},
      {"percent signs and escapes", "100%25 %zz %", {2016, 1, 1}, {2016, 1, 1}},
      {"day 110", "x", {2016, 10, 110}, {2016, 10, 0}},
      {"month 13", "x", {2016, 13, 5}, {2016, 0, 5}},
      {"a year past 3000", "x", {31000, 1, 1}, {}},
      {"a year before 1900", "x", {-5, 1, 1}, {}},
      {"a month but no year", "x", {0, 5, 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackMetadata m;
    // The same text in all five text fields shows that none of them skips the escaping.
    m.title = m.author = m.comment = m.tour_info = m.tool = c.text;
    m.tool_version = 20601;
    m.creation_date = c.date;
    m.editing_time = 5;
    const Bytes written = WriteTrackMetadata(m, TrackGrid{}, StorageFormat::TextSplit, 0);
    Loaded loaded = Read(written);
    TrackMetadata expected = m;
    expected.creation_date = c.date_read;
    // The start of the session is not stored, so it is taken over from the loaded record. It is
    // 10, later than the time 0 of the second write below, which therefore adds nothing to the
    // editing time and can give the same bytes.
    expected.session_start = loaded.metadata.session_start;
    EXPECT_EQ(loaded.metadata, expected) << std::string(written.begin(), written.end());
    // ... and writes the same again.
    EXPECT_EQ(WriteTrackMetadata(loaded.metadata, TrackGrid{}, StorageFormat::TextSplit, 0), written);
  }
}

// Companions written before texts had an escaped form read as they always did:
// a plain value is taken as it stands, "%" included.
TEST(Metadata, OlderTextCompanionsReadAsBefore) {
  // "%41" would decode to "A" and "%20" to a blank, so this fails if plain values are ever
  // unescaped. Blanks at the ends still go, while the tab inside stays.
  Loaded loaded = Read(B("[smdf]\r\ntitle=100%41 done\tnow\r\ncomment=  spaced  \r\ntool=Other%20Tool\r\n"));
  EXPECT_EQ(loaded.metadata.title, "100%41 done\tnow");
  EXPECT_EQ(loaded.metadata.comment, "spaced");
  EXPECT_EQ(loaded.metadata.tool, "Other%20Tool");
  // The escaped form is only for texts.
  EXPECT_EQ(Read(B("[smdf]\r\ncreation_date=2016-1-2\r\ncreation_date*=1999-3-4\r\n")).metadata.creation_date,
            (CreationDate{2016, 1, 2}));
}

TEST(Metadata, NewTrackNamesThisProgram) {
  TrackMetadata m = NewTrackMetadata("Ann", {2026, 12, 22}, 42.0);
  EXPECT_EQ(m.tool, "Plyme");
  EXPECT_EQ(m.tool_version, 20601u);
  EXPECT_EQ(m.author, "Ann");
  EXPECT_EQ(m.creation_date, (CreationDate{2026, 12, 22}));
  // 0 and not -1: the time of a new track is known, so later saves add to it from the start given
  // here.
  EXPECT_EQ(m.editing_time, 0);
  EXPECT_EQ(m.session_start, 42.0);
  EXPECT_TRUE(m.title.empty() && m.comment.empty() && m.tour_info.empty());
}

}  // namespace

namespace {

// Well-formed text passes through the filter unchanged, so a difference means that it held bytes
// which are not valid UTF-8.
bool IsWellFormed(const std::string& text) {
  return KeepValidUtf8(text) == text;
}

// Random data behind either magic: never a read past the data (the sanitizers
// watch), and every text that comes out is well-formed UTF-8.
TEST(Metadata, RandomBlocksLoadSafely) {
  // A fixed seed gives the same blocks in each run, so a failing round can be repeated.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // Takes bits 16 to 23, because the lowest bits of such a generator repeat after very few
    // steps.
    return static_cast<std::uint8_t>(seed >> 16);
  };
  const char* tags[] = {"Titl", "Autr", "Comm", "Chmp", "Date", "Tool", "Etim", "Colr"};
  for (int round = 0; round < 3000; ++round) {
    Bytes data;
    bool text = round % 3 == 0;
    std::string magic = text ? "[smdf]\r\n" : std::string("smdf\0\0\0\0", 8);
    data.assign(magic.begin(), magic.end());
    // Counts steps, not bytes: a step adds either one byte or the six bytes of a chunk's tag and
    // length.
    int size = next() % 200;
    for (int i = 0; i < size; ++i) {
      // Mostly real tags and small lengths, so the parser gets deep.
      if (!text && next() % 4 == 0) {
        const char* tag = tags[next() % 8];
        data.insert(data.end(), tag, tag + 4);
        data.push_back(next() % 40);
        // The high byte of the length is mostly 0. In about one case of eight it is random, which
        // usually makes the chunk reach past the end of the data.
        data.push_back(next() % 8 == 0 ? next() : 0);
      } else {
        data.push_back(next());
      }
    }
    TrackMetadata m;
    TrackGrid grid;
    ReadTrackMetadata(data, 0, m, grid);
    for (const std::string* field : {&m.title, &m.author, &m.comment, &m.tour_info, &m.tool})
      EXPECT_TRUE(IsWellFormed(*field)) << round;
    // What was read can always be written back and read again to the same record.
    TrackMetadata copy = m;
    // Matches the time 0 used in the writes and readings below, so neither the session start nor
    // the editing time can differ.
    copy.session_start = 0;
    Bytes again = WriteTrackMetadata(copy, grid, text ? StorageFormat::TextSplit : StorageFormat::BinarySplit, 0);
    TrackMetadata reread;
    TrackGrid regrid;
    ReadTrackMetadata(again, 0, reread, regrid);
    // Compared with the copy after it was written, since the writer may have filled in its tool.
    EXPECT_EQ(reread, copy) << round;
    // Any record, also one the binary form holds, comes back from the text
    // form as far as that form keeps it.
    if (!text) {
      TrackMetadata as_text;
      ReadTrackMetadata(WriteTrackMetadata(copy, grid, StorageFormat::TextSplit, 0), 0, as_text, regrid);
      TrackMetadata kept = copy;
      // The binary form can hold a date such as month 13, which the text form writes as unknown,
      // so the expectation is reduced in the same way.
      kept.creation_date = TextFormDate(copy.creation_date);
      // Texts from a binary block can also be longer than the text form keeps, so they are cut to
      // its limit, counted in characters, before the comparison.
      for (std::string* field : {&kept.title, &kept.author, &kept.comment, &kept.tour_info, &kept.tool})
        *field = FirstCharacters(*field, MAX_TEXT_FORM_CHARACTERS);
      EXPECT_EQ(as_text, kept) << round;
    }
  }
}

}  // namespace
