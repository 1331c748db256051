/*
 * Splits the words into options with their values and bare words, checks them against one table,
 * and then either runs a command or hands back settings for the editor. Settings act at once on
 * the parsed options, while a command is only remembered and runs after the whole line has proved
 * sound. Parsing stops at the first error, so one message is printed at most.
 */
#include "app/command_line.h"

#include <cstdio>

#include "app/check_command.h"
#include "app/exit_codes.h"
#include "app/file_commands.h"
#include "app/shot_command.h"
#include "platform/fs.h"
#include "program/program.h"

namespace {

int VersionCommand(const std::vector<std::string>&) {
  std::printf("%s %s\n", PROGRAM_NAME, PROGRAM_VERSION);
  return 0;
}

bool HeadlessSetting(LaunchOptions& options, const std::vector<std::string>&, std::string&) {
  options.headless = true;
  return true;
}

// The file is read here only to prove that it can be, so a bad path fails before the editor
// starts. Just the path is kept.
bool ScriptSetting(LaunchOptions& options, const std::vector<std::string>& values, std::string& error) {
  if (!ReadWholeFile(values[0])) {
    error = "cannot read the script " + values[0];
    return false;
  }
  options.script_path = values[0];
  return true;
}

// Comparing the exact text first means that std::stoi never sees anything it could throw on.
bool DepthSetting(LaunchOptions& options, const std::vector<std::string>& values, std::string& error) {
  if (values[0] != "16" && values[0] != "32") {
    error = "--depth takes 16 or 32, not " + values[0];
    return false;
  }
  options.depth = std::stoi(values[0]);
  return true;
}

// Each row sets either a command or a setting and leaves the other null, which the parser uses to
// tell them apart. With a maximum of -1 a row takes all the words after it, even those starting
// with dashes; that is how --json and --format reach their commands.
const CommandLineOption OPTIONS[] = {
    {"--version", "", 0, 0, VersionCommand, nullptr},
    {"--hash", "FILE...", 1, -1, RunHashCommand, nullptr},
    {"--check", "[--json] FILE...", 1, -1, RunCheckCommand, nullptr},
    {"--convert", "IN OUT [--format raw|onefile|binary|text]", 2, -1, RunConvertCommand, nullptr},
    {"--shot", "TRACK OUT.{tga,bmp,png,jpg,pcx,gif}", 2, 2, RunShotCommand, nullptr},
    {"--shot3d", "TRACK OUT.png [--view overview|start] [--size WxH]", 2, -1, RunShot3dCommand, nullptr},
    {"--headless", "", 0, 0, nullptr, HeadlessSetting},
    {"--script", "FILE", 1, 1, nullptr, ScriptSetting},
    {"--depth", "16|32", 1, 1, nullptr, DepthSetting},
};

const CommandLineOption* FindOption(const std::string& name) {
  for (const CommandLineOption& option : OPTIONS)
    if (name == option.name) return &option;
  return nullptr;
}

// A bare "--" and words with a single dash are not options and become part of the track name.
bool IsOptionWord(const std::string& word) { return word.size() > 2 && word.compare(0, 2, "--") == 0; }

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words) {
  ParsedCommandLine parsed;
  std::vector<std::string> bare;
  for (std::size_t i = 0; i < words.size() && parsed.error.empty(); ++i) {
    if (!IsOptionWord(words[i])) {
      bare.push_back(words[i]);
      continue;
    }
    const CommandLineOption* option = FindOption(words[i]);
    if (!option) {
      parsed.error = "unknown option " + words[i];
      break;
    }
    std::vector<std::string> values;
    // A limited option stops at its maximum or at the next option word. Thus "--script --headless"
    // collects no value and is reported as needing FILE.
    while (i + 1 < words.size() && (option->max_values < 0 || static_cast<int>(values.size()) < option->max_values) &&
           (option->max_values < 0 || !IsOptionWord(words[i + 1])))
      values.push_back(words[++i]);
    if (static_cast<int>(values.size()) < option->min_values) {
      parsed.error = std::string(option->name) + " needs " + option->arguments;
    } else if (option->command) {
      // The message needs the earlier command's name, so it is built before that pointer is
      // overwritten.
      if (parsed.command) parsed.error = std::string("only one of ") + parsed.command->name + " and " + option->name;
      parsed.command = option;
      parsed.command_values = values;
    } else {
      option->setting(parsed.options, values, parsed.error);
    }
  }
  // An unquoted name with spaces arrives as several words: my and track become "my track".
  for (std::size_t i = 0; i < bare.size(); ++i)
    parsed.options.track_name += (i ? " " : "") + bare[i];
  // A script and headless mode require each other, but a command never starts the editor, so the
  // pair is not checked then.
  if (parsed.error.empty() && !parsed.command) {
    if (parsed.options.headless && parsed.options.script_path.empty())
      parsed.error = "--headless needs --script FILE";
    else if (!parsed.options.headless && !parsed.options.script_path.empty())
      parsed.error = "--script needs --headless";
  }
  return parsed;
}

int RunCommandLine(const std::vector<std::string>& words, LaunchOptions& options) {
  ParsedCommandLine parsed = ParseCommandLine(words);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "plyme: %s\n", parsed.error.c_str());
    return BAD_COMMAND_LINE_EXIT_CODE;
  }
  if (parsed.command) return parsed.command->command(parsed.command_values);
  // The caller's options are written only on this path; after an error or a command they keep
  // their old values.
  options = parsed.options;
  return -1;
}
