/*
 * Inserts a unit into a uses clause of an arbitrary text and checks the result. Add puts the text
 * in the edit buffer, runs the command, compares the buffer with the original bytes and, if those
 * parsed, parses the edited text as well. A broken rule raises std::logic_error through Require,
 * and the buffer is emptied again on every way out.
 */
#include "support/InsertionCheck.h"

#include <algorithm>
#include <stdexcept>

#include "expert/EditorUses.h"
#include "platform/runtime/ScopeExit.h"
#include "syntax/tree/TreeBuilder.h"

namespace {

using namespace Syntax;
using DelphiTavrel::TIncludes;
using DelphiTavrel::TSection;

void Require(bool condition, const char* failure) {
  if (!condition) throw std::logic_error(failure);
}

// Null when the text doesn't parse.
TNodePtr Parse(std::string_view bytes, const TIncludes& includes) {
  TPasSyntaxTreeBuilder builder;
  builder.InitDefinesDefinedByCompiler();
  builder.SetIncludeHandler(includes);
  try {
    return builder.Run(Platform::TStringStream(std::string(bytes), Platform::TEncoding::Utf8));
  } catch (const ESyntaxTreeException&) {
    return nullptr;
  }
}

bool DiffersByRun(std::string_view before, std::string_view after, std::string_view run) {
  for (std::size_t at = after.find(run); at != std::string_view::npos;
       at = after.find(run, at + 1)) {
    // Removing the run has to restore the old text. Each occurrence is tried, since the text may
    // have held the same run before.
    if (std::string(after).erase(at, run.size()) == before) return true;
  }
  return false;
}

bool UsesTheUnit(const TSyntaxNode& root, TSection section) {
  // A clause directly below the root comes first; only without one is the clause of the given
  // section looked up. The new unit has to be its last name.
  const TSyntaxNode* clause = root.FindNode(ntUses);
  if (!clause)
    clause =
        root.FindNode({section == TSection::Interface ? ntInterface : ntImplementation, ntUses});
  return clause && clause->ChildNodes().Last()->GetAttribute(anName) == u"Added.One";
}

}  // namespace

bool TInsertionCheck::Add(std::string_view bytes, const TIncludes& includes, TSection section) {
  FBuffer.Replace(0, 0, bytes);
  // One object checks many texts in turn. Undoing everything brings back the empty buffer it was
  // opened with, even when a check throws.
  const Platform::TScopeExit empty([this] {
    while (FBuffer.Undo()) {
    }
  });

  const bool added = DelphiTavrel::AddUnitToUses(includes, u"Added.One", section);
  const std::string& edited = FBuffer.Text();
  if (!added) {
    Require(edited == bytes, "A refusal has changed the text");
    return false;
  }
  Require(DiffersByRun(bytes, edited, ",\r\n  Added.One") ||
              DiffersByRun(bytes, edited, "\r\nuses\r\n  Added.One;\r\n"),
          "The text differs by more than the inserted run");
  // A text that didn't parse before the edit is held only to the comparison above.
  if (Parse(bytes, includes)) {
    const TNodePtr root = Parse(edited, includes);
    Require(root != nullptr, "The text no longer parses");
    Require(UsesTheUnit(*root, section), "The text does not use the unit");
  }
  return true;
}
