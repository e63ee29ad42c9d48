/*
 * Builds the homes and runs the workloads in them, with the add-in inside a host that has no
 * window. MakeHome comes first, and Rebuild must have written the index file before TimeRequest or
 * TimeLoading can use it. Rebuild and TimeRequest drive a TIde, while TimeLoading loads the index
 * by itself. TIde also serves as the display, so it sees the popup and the error boxes.
 */
#include "bench/Workloads.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/Stopwatch.h"
#include "host/workspace/Addin.h"
#include "index/TypeCache.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Threads.h"
#include "syntax/lexer/Lexer.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

std::u16string Text(const fs::path& path) { return FromNative(path.native()); }

// The lexer finds the word "unit" and stops at the name behind it: with the prefix "Copy3." the
// text "unit Caret;" becomes "unit Copy3.Caret;". The loop also ends with the text, at ptNull.
std::string WithUnitPrefix(const std::string& bytes, std::u16string_view prefix) {
  std::u16string text = DecodeTextFile(bytes);
  Syntax::TkvBasePasLex lexer;
  lexer.InitDefinesDefinedByCompiler();
  lexer.SetOrigin(text);
  while (lexer.TokenID() != Syntax::ptUnit && lexer.TokenID() != Syntax::ptNull) lexer.NextNoJunk();
  lexer.NextNoJunk();
  text.insert(lexer.TokenPos(), prefix);
  const TEncoding encoding = DetectEncoding(bytes);
  return std::string(ByteOrderMark(encoding)) + Encode(text, encoding).value();
}

// The host without a window, with the add-in loaded.
class TIde : public IDisplay {
 public:
  explicit TIde(const fs::path& home)
      : Workspace(Text(home / "host.ini")), FAddin(Workspace, Prepare(home)) {}

  TFont MainFormFont() const override { return {}; }
  void ShowModal(TForm&) override { SecondsToPopup = Stopwatch.Seconds(); }
  void ShowErrorBox(std::u16string_view text) override { throw std::runtime_error(ToUtf8(text)); }

  TStopwatch Stopwatch;
  double SecondsToPopup = 0;
  Host::TWorkspace Workspace;

 private:
  // Gives the add-in's file.
  std::u16string Prepare(const fs::path& home) {
    // FAddin's constructor gets the result of this call, so the display and the variable are set
    // before the add-in loads.
    SetDisplay(this);
    setenv("BDS", home.c_str(), 1);
    return Text(home / "addin.so");
  }

  // Last, so that it is built after the workspace it refers to and goes before it.
  Host::TAddin FAddin;
};

}  // namespace

std::vector<fs::path> UnitFiles(const fs::path& folder) {
  std::vector<fs::path> units;
  for (const std::u16string& file : GetFiles(Text(folder), /*recursive=*/true)) {
    if (DelphiTavrel::IsUnitFile(file)) units.emplace_back(ToNative(file));
  }
  return units;
}

void MakeHome(const fs::path& home, const fs::path& library, int copies) {
  fs::create_directories(home);
  // The add-in keeps its index beside its own library, so a copy in each home keeps the indexes
  // apart.
  fs::copy_file(ADDIN_LIBRARY, home / "addin.so");
  if (copies == 1) return fs::create_directory_symlink(library, home / "source");

  // The files as the index finds them, so that a broken link or a loop of links does no harm.
  for (const std::u16string& file : GetFiles(Text(library), /*recursive=*/true)) {
    const std::string bytes = ReadFile(file);
    const bool isUnit = DelphiTavrel::IsUnitFile(file);
    const fs::path relative = fs::path(ToNative(file)).lexically_relative(library);
    for (int i = 0; i < copies; ++i) {
      const fs::path copy = home / "source" / std::to_string(i) / relative;
      fs::create_directories(copy.parent_path());
      std::ofstream(copy, std::ios::binary)
          << (isUnit ? WithUnitPrefix(bytes, u"Copy" + IntToStr(i) + u".") : bytes);
    }
  }
}

fs::path IndexFile(const fs::path& home) {
  return home / ToUtf8(ExtractFileName(Host::BaseKey)) / "index.dat";
}

void Rebuild(const fs::path& home) {
  const TIde ide(home);
  // While ide still exists, because its end could stop the rebuild before the file is written.
  WaitForBackgroundThreads();
  // Errors on the rebuild thread only reach the log, so the file is the sign of success.
  if (!fs::exists(IndexFile(home))) throw std::runtime_error("The rebuild has failed");
}

double TimeRequest(const fs::path& home) {
  if (fs::is_empty(IndexFile(home))) throw std::runtime_error("The library declares nothing");
  // Not every name can be asked for, "&Type" for one, and all cost the same. So the edited file
  // declares its own.
  const fs::path edited = home / "edited" / "Caret.pas";
  fs::create_directories(edited.parent_path());
  std::ofstream(edited) << "unit Caret; interface const\nWanted = 1;";

  TIde ide(home);
  ide.Workspace.Modules().AddProject(Text(home / "source"));
  ide.Workspace.Modules().AddProject(Text(edited.parent_path()));
  ide.Workspace.Modules().Open(Text(edited)).View().SetCursorPos({1, 2});
  // The first request also loads the index file, which is measured by itself.
  for (int request = 0; request < 2; ++request) {
    // ShowModal reads this stopwatch, so the second press replaces the time of the first.
    ide.Stopwatch = {};
    if (!ide.Workspace.Keyboard().Press(ShortCut('A', ssShift | ssCtrl))) {
      throw std::runtime_error("The request has failed");
    }
  }
  return ide.SecondsToPopup;
}

double TimeLoading(const fs::path& home) {
  DelphiTavrel::TTypeCache index;
  const TStopwatch stopwatch;
  index.LoadFromFile(Text(IndexFile(home)));
  return stopwatch.Seconds();
}

}  // namespace Bench
