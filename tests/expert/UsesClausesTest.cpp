/*
 * Checks where a new unit goes into the uses clause of Delphi source, when such an edit is
 * refused, which units a source already uses and how scope names are trimmed. Most cases are
 * source texts with a mark at the expected place; ExpectInsertions removes the mark, plans the
 * edit and compares offset and text. Include files are served from memory, so a case can move any
 * part of a clause into one. The tests keep no state between cases.
 */
#include <gmock/gmock.h>

#include "expert/UsesClauses.h"
#include "platform/runtime/Encoding.h"
#include "syntax/Sources.h"

namespace DelphiTavrel {
namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::ElementsAre;

constexpr TSection Intf = TSection::Interface;
constexpr TSection Impl = TSection::Implementation;

// A "¦" in the source marks where the text has to go; without one the unit has to be refused.
struct TCase {
  TSection Section;
  std::u16string Source;
  std::string More = {};  // the text of "more.inc"
};

// Beside the case's own text there is always uses.inc with a whole clause, so a case can name it
// without supplying it.
TIncludes IncludesWith(const std::string& more) {
  return Syntax::IncludeFiles({{"more.inc", more}, {"uses.inc", "uses Z;"}});
}

void ExpectInsertions(std::u16string_view text, const std::vector<TCase>& cases) {
  // The binding is a copy, since the mark is erased from the source below while the cases stay
  // const.
  for (auto [section, source, more] : cases) {
    SCOPED_TRACE(ToUtf8(source) + " with " + more);
    // Without a mark find gives npos, which is also what a refused insertion is mapped to, so one
    // comparison covers both kinds of case. Offsets count UTF-16 units: the emoji in one of the
    // sources takes two.
    const std::size_t place = source.find(u'¦');
    std::erase(source, u'¦');
    const std::optional<TInsertion> insertion =
        PlanInsertion(source, IncludesWith(more), u"New", section);
    EXPECT_EQ(insertion ? insertion->Offset : std::u16string::npos, place);
    EXPECT_TRUE(!insertion || insertion->Text == text);
  }
}

// Item and separator may be split between branches and includes, and the new text must hold in the
// file as written. After a line comment it goes on the next line, or it would be part of the
// comment. Behind an include that supplies items it follows the directive, as only the outer file
// is edited. A conditional holding a semicolon pushes it back to the item before. In a half-typed
// clause such as "uses A, B." it follows A, the last item known to be complete.
TEST(UsesClauses, AUnitIsAppendedAfterTheLastCompleteItem) {
  // In a program or library both sections mean the one clause there is, so those cases give the
  // same kind of result for Intf and Impl.
  ExpectInsertions(
      u",\r\n  New",
      {
          {Intf, u"unit U; interface uses A, B.C¦; implementation uses D; end."},
          {Impl, u"unit U; interface uses A; implementation uses D¦; end."},
          {Intf, u"unit U; interface uses\t{ä😀} A . {x} B¦ \r\n ;"},
          {Intf, u"program P; uses A in 'a.pas'¦; begin end."},
          {Impl, u"library L; uses A  in  'it''s' + '.pas'¦; end."},
          {Impl, u"program P; uses Main in 'Main.pas' {Form1}¦; begin end."},
          {Intf, u"unit U; interface uses A // last\n¦;"},
          {Intf, u"unit U; interface uses {$IFDEF X} A {$ELSE} B {$ENDIF}¦;"},
          {Intf, u"unit U; interface uses A {$IFDEF X}, B{$ENDIF} {$I more.inc}¦;"},
          {Intf, u"unit U; interface uses {$IFDEF MSWINDOWS} A¦; {$ELSE} B; {$ENDIF}"},
          {Intf, u"unit U; interface uses A {$IFDEF X}, B; {$ELSE}¦; {$ENDIF}"},
          {Intf, u"unit U; interface uses A¦ {$IFDEF X}; type T = Byte {$ENDIF};"},
          {Intf, u"unit U; interface uses A¦; implementation end.\0"s},
          {Intf, u"unit U; interface uses A¦ {half typed} type"},
          {Intf, u"unit U; interface uses A¦, B."},
          {Impl, u"unit U; interface implementation uses A¦; procedure ("},
          {Intf, u"unit U; interface {$I more.inc} uses {$IFDEF NS} A¦; {$ELSE} B; {$ENDIF}",
           "{$DEFINE NS}"},
          {Intf, u"unit U; interface uses A {$I more.inc} ¦;", ", B"},
          {Intf, u"unit U; interface {$I more.inc}¦;", "uses A {$R+}"},
          {Impl, u"program P; uses (*$I more.inc*)¦;", "A in 'a.pas' {Form1}"},
          {Intf, u"unit U; interface uses {$I more.inc} C¦ ;", "A, B,"},
          {Intf, u"unit U; {$I more.inc} uses A¦;", "interface"},
          {Intf, u"unit U; interface uses A¦ {$I more.inc};", "{$IFDEF X}; type T = Byte {$ENDIF}"},
          {Intf, u"unit U; interface uses A {$I missing.inc}¦;"},
      });
}

// The clause starts on the next line only if the heading stands at the start of its own line with
// at most blanks and a line comment behind it. An indented heading, code or a block comment on the
// same line, or a missing line break puts it directly after the keyword. The word uses inside a
// comment, a string or after & is no clause. The include with 99 blanks has its clause at a larger
// offset than the whole outer file, so offsets of different files must not be compared.
TEST(UsesClauses, ANewClauseStartsTheNextLineOnlyWhereThatIsSafe) {
  ExpectInsertions(
      u"\r\nuses\r\n  New;\r\n",
      {
          {Intf, u"unit U;\r\ninterface\r\n¦const A = 1;\r\nimplementation\r\nuses B;\r\nend."},
          {Impl, u"unit U;\ninterface uses A;\nimplementation \t// note\n¦end. uses nothing"},
          {Impl, u"unit U;\rinterface\rimplementation\r¦"},
          {Impl, u"unit U;\ninterface\nimplementation¦"},
          {Intf, u"unit U;\ninterface¦ // the last line"},
          {Intf, u"unit U;\n  interface¦\nconst A = 1;"},
          {Intf, u"unit U;\ninterface¦ const A = 1;\nB = 2;"},
          {Intf, u"unit U;\ninterface¦ { a long\ncomment }\nimplementation end."},
          {Intf,
           u"unit U;\ninterface\n¦{ uses } const A = 'uses'; &uses = 1; stray implementation uses "
           u"B;"},
          {Intf, u"unit U;\ninterface\n¦{$I more.inc}\nimplementation {$I uses.inc}",
           "const A = 1;"},
          {Intf, u"unit U; interface¦{$I more.inc}", "implementation uses A; end."},
          {Impl, u"unit U; interface {$I more.inc} implementation¦ end.",
           std::string(99, ' ') + "uses A;"},
          {Impl, u"unit U; interface implementation¦ {$IFDEF X}{$I more.inc}{$ENDIF} end.",
           "{$I more.inc}"},
      });
}

// Refused are sources where the clause is in an inactive branch, follows a stray token, or starts
// or ends inside an include so that no place in the outer file fits. An error in the interface
// also hides the implementation behind it. The unit's own name is refused in any case: New cannot
// be added to NEW.
TEST(UsesClauses, AnEditThatWouldBreakTheFileIsRefused) {
  // None of these sources has a mark, so no insertion is expected and the empty text is never
  // compared.
  ExpectInsertions(
      u"",
      {
          {Intf, u"unit U; interface {$IFDEF X} uses A; {$ENDIF} implementation end."},
          {Impl, u"unit U; interface implementation {$IFDEF X} uses A; {$ENDIF} end."},
          {Intf, u"unit U; interface stray uses A; implementation end."},
          {Impl, u"unit U; interface implementation stray uses A; end."},
          {Impl, u"unit U; interface type TA = Byte; TB clas; implementation end."},
          {Impl, u"unit U; interface const A = ) implementation end."},
          {Impl, u"unit U; interface"},
          {Intf, u"unit U; const A = 1;"},
          {Intf, u"unit NEW; interface uses A;"},
          {Intf, u"unit U; interface uses ;"},
          {Intf, u"unit U; interface uses A in 'a.pas';"},
          {Impl, u"unit U; interface implementation . uses A; end."},
          {Intf, u"unit U; interface {\0} uses A; implementation end."s},
          {Impl, u"program P; uses A in ; begin end."},
          {Impl, u"program P; begin end."},
          {Impl, u"program P; uses A, ; begin end."},
          {Impl, u"program P; uses A in 'unclosed\n; begin end."},
          {Impl, u"package P; contains A; end."},
          {Intf, u""},
          {Intf, u"unit U; interface {$I uses.inc} implementation end."},
          {Intf, u"unit U; interface uses A {$I more.inc} implementation end.", ", B;"},
          {Intf, u"unit U; interface uses A {$I more.inc} implementation end.", ";"},
          {Intf, u"unit U; interface uses {$I more.inc} implementation end.", "A"},
          {Intf, u"unit U; interface uses {$I more.inc};", "A {$IFDEF X}; type T = Byte {$ENDIF}"},
          {Impl, u"unit U; interface {$I more.inc} end.", "implementation"},
          {Intf, u"unit U; interface {$I more.inc} implementation end.",
           "{$IFDEF X} uses A; {$ENDIF}"},
          {Intf, u"unit U; interface {$I more.inc} implementation end.", "{\0} uses A;"s},
          {Impl, u"unit U; interface implementation {$IFDEF X}{$I more.inc}{$ENDIF} end.",
           "{$I uses.inc}"},
      });
  // A name has to be a complete unit name: empty, ending in a dot, holding a separator or being a
  // reserved word rules it out.
  for (const std::u16string_view noName : {u"", u"System.", u"A; B", u"begin"}) {
    EXPECT_FALSE(PlanInsertion(u"unit U; interface uses X;", IncludesWith(""), noName, Intf))
        << ToUtf8(noName);
  }
}

TEST(UsesClauses, TheUsedUnitsAreThoseOfTheActiveBranchesBeforeAnError) {
  // The blanks in "A . B" are dropped, D comes from the include, and the number 5 ends the
  // reading, so E is not reported.
  const TUsedUnits unit = GetUsedUnits(
      u"unit My.U; interface uses A . B, {$IFDEF MSWINDOWS} Win {$ELSE} Posix {$ENDIF};"
      u"implementation uses C, {$I more.inc}, 5, E;",
      IncludesWith("D"));
  EXPECT_EQ(unit.OwnName, u"My.U");
  EXPECT_THAT(unit.Interface, ElementsAre(u"A.B", u"Win"));
  EXPECT_THAT(unit.Implementation, ElementsAre(u"C", u"D"));
  // Contains ignores case, as Delphi does for unit names.
  EXPECT_TRUE(GetUsedUnits(u"program P; uses Main in 'm.pas'; begin end.", IncludesWith(""))
                  .Contains(u"MAIN"));
}

TEST(UsesClauses, AnIncludeThatDoesNotParseHidesNoUsedUnit) {
  // The first include defines NS, the next two fail to parse. A in the result shows that the
  // define is kept and that the failures do not stop the reading before the implementation.
  const TUsedUnits unit = GetUsedUnits(
      u"unit U; {$I a} interface {$I b} {$I c} implementation uses {$IFDEF NS} A {$ELSE} B "
      u"{$ENDIF};",
      Syntax::IncludeFiles({{"a", "{$DEFINE NS}"}, {"b", "procedure P(constref X);"}, {"c", "?"}}));
  EXPECT_THAT(unit.Implementation, ElementsAre(u"A"));
}

TEST(UsesClauses, OnlyAWholeScopeIsTrimmed) {
  // The scope is all that stands before the last dot, and it must be in the list as a whole, in
  // any case. System.Win.Registry loses System.Win, but System.Generics.Collections stays, since
  // System.Generics is not listed. The empty entry in the list must not match a name without a
  // dot.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"System.Win.Registry", u"Registry"},
      {u"VCL.Forms", u"Forms"},
      {u"System.Generics.Collections", u"System.Generics.Collections"},
      {u"MySystem.Types", u"MySystem.Types"},
      {u"System", u"System"},
  };
  for (const auto& [name, trimmed] : cases) {
    EXPECT_EQ(TrimUnitScopeName(name, u"System;;System.Win;Vcl"), trimmed);
  }
}

}  // namespace
}  // namespace DelphiTavrel
