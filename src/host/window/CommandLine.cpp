/*
 * Builds a TCommandLine in one pass over the arguments. The defaults go in first and later options
 * overwrite them, so the last --addin, --settings or --keys wins, while --project adds to a list
 * and a second file name is an error. Bad input ends in Fail, which throws, so a caller gets a
 * complete result or none.
 */
#include "host/window/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace Host {

using namespace Platform;

namespace {

[[noreturn]] void Fail(std::u16string_view problem, std::u16string_view argument) {
  throw Exception(Concat(problem, u" \"", argument,
                         u"\". Usage: tavrel-host [--addin LIBRARY] [--settings FILE] "
                         u"[--project DIR]... [--keys KEYS] [FILE[:LINE:COL]]"));
}

std::u16string DefaultAddin() {
  // The link gives the program's real place, whatever the working folder: /opt/t/bin/host leads to
  // /opt/t/lib/libTavrel290.so.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  return FromNative((program.parent_path().parent_path() / "lib/libTavrel290.so").native());
}

// Not by way of Qt, which loses the bytes of a folder's name that are not UTF-8.
std::u16string DefaultSettings() {
  std::u16string folder = GetEnvironmentVariable(u"XDG_CONFIG_HOME").value_or(u"");
  // A relative XDG_CONFIG_HOME is passed over, as the XDG rules ask.
  if (IsRelativePath(folder)) folder = GetEnvironmentVariable(u"HOME").value_or(u"") + u"/.config";
  return folder + u"/tavrel/host.ini";
}

void ParseFile(const std::u16string& argument, TCommandLine& commandLine) {
  if (commandLine.File) Fail(u"More than one file:", argument);
  commandLine.File = argument;
  const std::vector<std::u16string> parts = Split(argument, u':');
  // A file that exists under the whole name wins over reading a position from it. With fewer than
  // three parts, as in "a.pas:12", all of it is the name.
  if (parts.size() < 3 || FileExists(argument)) return;

  const std::u16string& lineText = parts[parts.size() - 2];
  const std::int32_t line = TryStrToInt(lineText).value_or(0);
  const std::int32_t column = TryStrToInt(parts.back()).value_or(0);
  if (line < 1 || column < 1) Fail(u"Bad line or column in", argument);
  // Cuts both numbers and their two colons: "a.pas:12:5" has 10 characters, less 2, 1 and 2 leaves
  // the 5 of "a.pas".
  commandLine.File->resize(argument.size() - lineText.size() - parts.back().size() - 2);
  // The column field has 16 bits, so 40000 becomes 32767 instead of wrapping round.
  commandLine.Cursor = {static_cast<std::int16_t>(std::min(column, INT16_MAX)), line};
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::u16string>& arguments) {
  TCommandLine commandLine;
  commandLine.Addin = DefaultAddin();
  commandLine.Settings = DefaultSettings();
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::u16string& argument = *next++;
    const auto value = [&] {
      // Only --keys may have an empty value: it gives an empty list, which differs from Keys not
      // being set.
      if (next == arguments.end() || (next->empty() && argument != u"--keys")) {
        Fail(u"No value after", argument);
      }
      return *next++;
    };
    if (argument == u"--addin") {
      commandLine.Addin = value();
    } else if (argument == u"--settings") {
      commandLine.Settings = value();
    } else if (argument == u"--project") {
      commandLine.Projects.push_back(value());
    } else if (argument == u"--keys") {
      commandLine.Keys = ParseKeys(value());
    } else if (argument.starts_with(u'-')) {
      Fail(u"Unknown option", argument);
    } else {
      ParseFile(argument, commandLine);
    }
  }
  return commandLine;
}

}  // namespace Host
