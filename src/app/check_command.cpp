/*
 * Turns each path into a fresh grid, its hash and an analysis, then writes one report to the given
 * stream, as a single line of JSON or as an indented block of text. RunCheckCommand separates the
 * option from the paths, stops early if the tile data is missing or unusable, and gathers the
 * catalog, calibration, car factor and registry path into one setup. CheckCommand reads that setup
 * for each file in turn and never changes it. The small helpers at the top turn absent values into
 * null or a dash.
 */
#include "app/check_command.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "analysis/track_report.h"
#include "app/data_files.h"
#include "app/exit_codes.h"
#include "app/home_directory.h"
#include "files/configuration.h"
#include "files/known_tracks.h"
#include "files/metadata.h"
#include "files/storage.h"
#include "files/track_file.h"
#include "files/track_hash.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "ui/format_lap_time.h"

namespace {

// Bytes that are no UTF-8 (a file name may hold any) are written as the
// escape of the lone surrogate U+DC00 + byte, the form in which Python's
// file-name decoding hands them back: the output stays valid JSON, and the
// exact name can still be recovered from it.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text, at);
      if (length == 0) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", 0xDC00 + c);
        out += escape;
      } else {
        out.append(text, at, length);
        // The loop adds one itself, so a three-byte character advances by two here and by three in
        // all.
        at += length - 1;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out += escape;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

template <typename T>
std::string JsonNumber(const std::optional<T>& value) {
  // An absent value becomes the bare word null, without quotes, so a reader can tell it from 0.
  return value ? std::to_string(*value) : "null";
}

std::string JsonText(const std::optional<std::string>& value) { return value ? JsonString(*value) : "null"; }

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // The space goes in front of a line, and only once there is text, so the result has no trailing
  // space and an empty list gives an empty string.
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

// "accepts", or "refuses: no run-up at (14, 23)" (no cell for a missing start).
std::string GameLine(const GameVerdict& game) { return game.Accepts() ? "accepts" : "refuses: " + GameFaultText(game); }

std::string GameJson(const GameVerdict& game) {
  if (game.Accepts()) return "{\"accepts\":true}";
  std::string json = std::string("{\"accepts\":false,\"fault\":\"") + GameFaultWords(game.fault) + "\"";
  // The coordinates are left out when the fault has no cell, so a reader of the JSON must not
  // count on x and y being there.
  if (game.HasCell()) json += ",\"x\":" + std::to_string(game.x) + ",\"y\":" + std::to_string(game.y);
  return json + "}";
}

// What both printers need for one file, collected first so that the text and JSON forms report the
// same values.
struct FileResult {
  std::string hash;
  std::optional<std::string> title, author;
  TrackReport report;
};

// The object ends with a line break and contains none, since JsonString escapes them. Output for
// several files is therefore one object a line, not one JSON array. The top-level keys are always
// written, with null for what is unknown.
void PrintJson(std::ostream& out, const std::string& path, const FileResult& r) {
  const TrackReport& t = r.report;
  // The lap time is formatted before printing and so appears as a JSON string, not as a number.
  std::optional<std::string> time;
  if (t.estimated_time) time = FormatLapTime(*t.estimated_time);
  std::optional<std::string> prognosis;
  if (!t.prognosis.empty()) prognosis = Joined(t.prognosis);
  out << "{\"file\":" << JsonString(path) << ",\"hash\":" << JsonString(r.hash) << ",\"title\":" << JsonText(r.title)
      << ",\"author\":" << JsonText(r.author)
      << ",\"segments\":" << t.segments << ",\"paths\":" << t.paths << ",\"winning\":" << JsonNumber(t.winning)
      << ",\"safe\":" << JsonNumber(t.safe) << ",\"cycles\":" << JsonNumber(t.cycles)
      << ",\"shortest_winning_tiles\":" << JsonNumber(t.shortest_winning_tiles)
      << ",\"winning_tokens\":" << JsonNumber(t.winning_tokens) << ",\"estimated_time\":" << JsonText(time)
      << ",\"problem\":" << JsonText(t.problem) << ",\"prognosis\":" << JsonText(prognosis)
      << ",\"game\":" << GameJson(t.game) << "}\n";
}

template <typename T>
std::string Plain(const std::optional<T>& value) {
  // The text form's counterpart of JsonNumber, with a dash where that one writes null.
  return value ? std::to_string(*value) : "-";
}

void PrintText(std::ostream& out, const std::string& path, const FileResult& r) {
  const TrackReport& t = r.report;
  out << path << "\n";
  out << "  hash:      " << r.hash << "\n";
  if (r.title) out << "  title:     " << *r.title << "\n";
  if (r.author) out << "  author:    " << *r.author << "\n";
  out << "  segments:  " << t.segments << "\n";
  out << "  paths:     " << t.paths << " (winning " << Plain(t.winning) << ", safe " << Plain(t.safe) << ", cycles "
      << Plain(t.cycles) << ")\n";
  // One test guards three values: a report that sets winning_tokens must also set
  // shortest_winning_tiles and estimated_time, because both are dereferenced here unchecked.
  if (t.winning_tokens) {
    out << "  shortest winning route: " << *t.shortest_winning_tiles << " tiles, " << *t.winning_tokens
        << " tokens\n";
    out << "  estimated winning time: " << FormatLapTime(*t.estimated_time) << "\n";
  }
  out << "  problem:   " << (t.problem ? *t.problem : "none") << "\n";
  out << "  game:      " << GameLine(t.game) << "\n";
  if (!t.prognosis.empty()) out << "  prognosis: " << Joined(t.prognosis) << "\n";
}

// An empty string counts as not given. With both empty the result is nullopt, which the text
// report skips and the JSON report writes as null.
std::optional<std::string> FirstGiven(const std::string& first, const std::string& second) {
  if (!first.empty()) return first;
  if (!second.empty()) return second;
  return std::nullopt;
}

struct ReadFile {
  std::string name;  // as found on disk
  Bytes data;
};

// As the loader reads a track file or a replay; a directory is no track.  The
// name as typed is tried first, so a thousand files cost no extra look-ups.
std::optional<ReadFile> ReadTrack(const std::string& path, TrackGrid& grid) {
  ReadFile file{path, {}};
  std::optional<Bytes> data = ReadWholeFile(path, MAX_TRACK_FILE_SIZE);
  // The assignment inside the call keeps the resolved name in file.name, which the metadata
  // look-up needs later. If the first read succeeds, the name stays as typed.
  if (!data) data = ReadWholeFile(file.name = ResolvePathCase(path), MAX_TRACK_FILE_SIZE);
  if (!data) return std::nullopt;
  file.data = std::move(*data);
  // A plain track's block starts at offset 0, while in a replay it has to be located first. The
  // choice rests on the name, not on the contents.
  ReadTrackBlock(file.data, IsReplayName(path) ? LocateReplayTrack(file.data) : 0, grid);
  return file;
}

}  // namespace

int CheckCommand(const std::vector<std::string>& paths, bool json, const CheckCommandSetup& setup,
                 std::ostream& out) {
  // Once set to 1 by an unreadable file it stays so, whatever the later files give.
  int exit_code = 0;
  for (const std::string& path : paths) {
    // Declared inside the loop so that no cells of the previous file are left in it.
    TrackGrid grid;
    const std::optional<ReadFile> file = ReadTrack(path, grid);
    if (!file) {
      if (json)
        out << "{\"file\":" << JsonString(path) << ",\"error\":\"cannot read the file\"}\n";
      else
        out << path << "\n  error:     cannot read the file\n";
      exit_code = 1;
      continue;
    }
    FileResult result;
    const std::uint32_t hash = ComputeTrackHash(grid);
    // Eight digits and the closing zero. Short values are padded, so 0x1A2B prints as 00001A2B.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", hash);
    result.hash = hex;
    result.report = AnalyseTrack(grid, setup.catalog, setup.calibration, setup.car_factor);
    // Metadata may colour the cells; the analysis is done and never looks at colours.
    // The track's own metadata comes first, the known tracks' after.
    TrackMetadata own, known;
    ReadAttachedMetadata(file->name, file->data, 0, own, grid);
    IdentifyKnownTrack(hash, grid, known, setup.registry_path, 0);
    // Title and author are chosen separately, so a track that names only its title can still get
    // its author from the registry.
    result.title = FirstGiven(own.title, known.title);
    result.author = FirstGiven(own.author, known.author);
    if (json)
      PrintJson(out, path, result);
    else
      PrintText(out, path, result);
  }
  return exit_code;
}

int RunCheckCommand(const std::vector<std::string>& values) {
  std::vector<std::string> paths;
  bool json = false;
  // The option may stand anywhere among the values. Only the exact word counts, so any other word
  // is taken as a path.
  for (const std::string& value : values) {
    if (value == "--json")
      json = true;
    else
      paths.push_back(value);
  }
  // The option table demands one value, but a lone --json satisfies that, so the paths are counted
  // again here.
  if (paths.empty()) {
    std::cerr << "plyme: --check needs at least one track or replay file\n";
    return BAD_COMMAND_LINE_EXIT_CODE;
  }
  std::string home = FindOwnHomeDirectory().value_or(ProgramDirectory());
  // Missing and unusable data get different messages, and both checks must pass before the catalog
  // is loaded from that file.
  if (!FileExists(DataFilePath(home, "xlation.dat"))) {
    std::cerr << "plyme: xlation.dat is missing from " << (home.empty() ? CurrentDirectory() : home) << "\n";
    return 1;
  }
  if (!UnusableDataFile(home, {"xlation.dat"}).empty()) {
    ReportUnusableDataFile(home, "xlation.dat");
    return 1;
  }
  CheckCommandSetup setup;
  setup.catalog = LoadTileCatalog(home);
  Settings settings;
  std::string track_directory;
  CarList cars;
  ReadConfiguration(home, settings, track_directory, cars);
  setup.calibration = settings.calibration;
  int reference = cars.reference_car;
  // The reference car is counted from 1, so 3 picks cars[2]. A number outside the list leaves the
  // factor at its default of 1.
  if (reference >= 1 && reference <= static_cast<int>(cars.cars.size())) setup.car_factor = cars.cars[reference - 1].factor;
  // Looked for once, not once a file.
  setup.registry_path = FileExists(REGISTRY_FILE_NAME) ? REGISTRY_FILE_NAME : "";
  // Unties std::cout from C stdio for speed. From here on, output through printf could appear out
  // of order with the reports.
  std::ios::sync_with_stdio(false);
  return CheckCommand(paths, json, setup, std::cout);
}
