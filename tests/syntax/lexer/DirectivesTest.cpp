/*
 * Checks how the lexer handles compiler directives: the events they fire, the text that conditions
 * leave active, the symbols of each compiler version, and include files. Most tests run a source
 * through ActiveText and compare the tokens that remain, joined by blanks. The lexer keeps going
 * on unbalanced, endless or very deep input, so several cases are built to exhaust a stack or
 * never end.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Text.h"
#include "syntax/Sources.h"
#include "syntax/lexer/Lexer.h"

namespace Syntax {
namespace {

// The texts of the tokens that are not junk.
std::string ActiveText(TkvBasePasLex& lexer, const std::string& text) {
  std::string result;
  for (lexer.SetOrigin(FromUtf8(text)); lexer.TokenID() != ptNull; lexer.Next()) {
    if (!lexer.IsJunk()) Append(result, ToUtf8(lexer.Token()));
  }
  return result;
}

std::string ActiveText(const std::string& text, std::shared_ptr<IIncludeHandler> includes = {}) {
  TkvBasePasLex lexer;
  // The cases below rely on A being the symbol that is defined, while B, C and X are not. Its
  // lower case shows that names ignore case.
  lexer.AddDefine(u"a");
  lexer.SetIncludeHandler(std::move(includes));
  return ActiveText(lexer, text);
}

// A condition that can't be read counts as false, so the x is dropped just as for one that doesn't
// hold.
bool Holds(const std::string& condition) { return ActiveText("{$IF " + condition + "}x") == "x"; }

TEST(Directives, FireTheirEventWithTheirParameter) {
  const TCase cases[] = {
      {"{$define  a b\t}", "Define A B"},
      {"(*$UNDEF é*)", "UnDef é"},
      {"{$IFDEF A}{$ELSE}{$ENDIF x}", "IfDef A|Else |EndIf X"},
      {"{$IFNDEF A}{$IFOPT R+}", "IfNDef A|IfOpt R+"},
      {"{$IF 1}{$ELSEIF 2}{$IFEND}", "If 1|ElseIf 2|IfEnd "},
      {"(*$IF 1*)(*$ELSEIF 2*)(*$IFEND*){$SCOPEDENUMS ON}{$I a}", ""},
      {"{$R *.res}{$Resource b}", "Resource *.RES|Resource B"},
      {"{$I+}{$R-,Q+ rest}{$}{$IFX y}", "Comp |Comp REST|Comp |Comp Y"},
  };
  for (const TCase& c : cases) {
    std::string events;
    const auto log = [&events](const char* name) {
      // The name is captured by value because it is a parameter of the outer lambda, which has
      // returned by the time an event fires.
      return [&events, name](TkvBasePasLex& sender) {
        Append(events, name + (" " + ToUtf8(sender.DirectiveParam())), "|");
      };
    };
    TkvBasePasLex lexer;
    lexer.OnCompDirect = log("Comp");
    lexer.OnDefineDirect = log("Define");
    lexer.OnElseDirect = log("Else");
    lexer.OnElseIfDirect = log("ElseIf");
    lexer.OnEndIfDirect = log("EndIf");
    lexer.OnIfDefDirect = log("IfDef");
    lexer.OnIfDirect = log("If");
    lexer.OnIfEndDirect = log("IfEnd");
    lexer.OnIfNDefDirect = log("IfNDef");
    lexer.OnIfOptDirect = log("IfOpt");
    lexer.OnIncludeDirect = log("Include");
    lexer.OnResourceDirect = log("Resource");
    lexer.OnUnDefDirect = log("UnDef");
    // The parameter arrives in upper case, but only for ASCII letters, as é shows. Without one,
    // the event's name is followed by a bare blank. The conditional directives fire nothing when
    // written with (* and *), though $UNDEF does.
    ActiveText(lexer, c.Source);
    EXPECT_EQ(events, c.Result) << c.Source;
  }
}

TEST(Directives, ChooseTheActiveText) {
  const TCase cases[] = {
      {"{$IFDEF A}1{$ELSE}2{$ENDIF}3", "1 3"},
      {"{$IFNDEF a}1{$ELSE}2{$IFEND}3", "2 3"},
      {"{$IFDEF A B}1{$ENDIF}", ""},
      {"{$DEFINE B\r\n}{$IFDEF\nA\n}1{$ENDIF}{$IFDEF B}2{$ENDIF}", "1 2"},
      {"{$IF X}1{$ELSEIF Defined(B) or\nDefined(A)}2{$ELSE}3{$ENDIF}", "2"},
      {"{$IFOPT R+}1{$ELSE}2{$ENDIF}", "2"},
      {"{$DEFINE B}{$DEFINE B}{$IFDEF b}1{$ENDIF}{$UNDEF b}{$IFDEF B}2{$ENDIF}", "1"},
      {"{$IFDEF B}{$DEFINE C}{$UNDEF A}{$ENDIF}{$IFDEF C}1{$ENDIF}{$IFDEF A}2", "2"},
      {"{$IFDEF B}{$IFDEF A}1{$ELSE}2{$ENDIF}{$IFDEF B}3{$ELSE}4{$ENDIF}5{$ELSE}6{$ENDIF}", "6"},
      {"{$IF X}1{$ELSEIF Defined(A)}2{$ELSEIF Defined(A)}3{$ELSE}4{$ENDIF}5", "2 5"},
      {"{$IF X}1{$ELSEIF X}2{$ELSE}3{$ENDIF}", "3"},
      {"{$ELSE}1{$ELSEIF X}2{$ENDIF}3", "1 2 3"},
      {"(*$IFDEF B*)1(*$ELSE*)2(*$ENDIF*)(*$UNDEF A*){$IFDEF A}3", "1 2 3"},
      {"{$H+}{$R a}{$I a}(*$I a*)", "{$H+} {$R a} (*$I a*)"},
  };
  // Just one branch of a block is active: after a true $ELSEIF, later ones are skipped even if
  // they hold as well. Directives in inactive text define and undefine nothing. The whole
  // parameter is the symbol's name, so $IFDEF A B asks for a symbol "A B" and fails. An $ELSE or
  // $ENDIF without an open block changes nothing.
  for (const TCase& c : cases) EXPECT_EQ(ActiveText(c.Source), c.Result) << c.Source;
}

TEST(Directives, WithoutConditionalCompilationAllIsActive) {
  TkvBasePasLex lexer;
  lexer.SetUseDefines(false);
  // Both branches come through, and $DEFINE has no effect either.
  EXPECT_EQ(ActiveText(lexer, "{$DEFINE B}{$IFDEF A}1{$ELSE}2"), "1 2");
  EXPECT_FALSE(lexer.IsDefined(u"B"));
}

TEST(Directives, ScopedEnumsSwitchesInInactiveTextToo) {
  TkvBasePasLex lexer;
  ActiveText(lexer, "{$IFDEF B}{$ScopedEnums on}{$ENDIF}");
  EXPECT_TRUE(lexer.ScopedEnums());
  ActiveText(lexer, "(*$SCOPEDENUMS OFF*)");
  EXPECT_FALSE(lexer.ScopedEnums());
}

TEST(Directives, AnyNumberOfBlocksMayStayOpen) {
  // None of the blocks is closed. A lexer that called itself for each of them could run out of
  // stack here.
  EXPECT_EQ(ActiveText(Repeat("{$IFDEF A}", 500'000) + "x"), "x");
}

TEST(Conditions, ReadFromLeftToRight) {
  for (const char* condition :
       {"defined(a)", "not Defined(B)", "Defined(B) or Defined(A)", "Defined(A) junk",
        "Defined(A) or (Defined(B) and Defined(C))", "(CompilerVersion >= 20) and Defined(A)"}) {
    // There is no precedence between the operators, so brackets decide. With only A defined, "A or
    // (B and C)" is true, but "A or B and C" below is read as "(A or B) and C" and is false. Junk
    // after a complete condition is ignored.
    EXPECT_TRUE(Holds(condition)) << condition;
  }
  for (const char* condition :
       {"", "True", "Defined( A )", "Defined(A", "not (Defined(B))",
        "Defined(A) or Defined(B) and Defined(C)", "CompilerVersion >= 20 and Defined(A)"}) {
    // These are false even where Delphi-like reading would suggest otherwise: a blank inside
    // Defined( A ) or a bracket after not makes the condition unreadable.
    EXPECT_FALSE(Holds(condition)) << condition;
  }
}

TEST(Conditions, MayRunOverLinesAndNeedNoBlankBeforeABracket) {
  for (const char* condition :
       {"Defined(B) or\r\n  Defined(A)", "Defined(B)\tor\tDefined(A)", "not \n Defined(B)",
        "\nCompilerVersion\n>=\t20\r\n", "Defined(B) or(CompilerVersion > 20\n)"}) {
    EXPECT_TRUE(Holds(condition)) << condition;
  }
  for (const char* condition : {"Defined(A) and\nDefined(B)", "Defined(A) and(Defined(B))",
                                "Defined(B) orDefined(A)", "Defined(\nA)", "not(Defined(B))"}) {
    // Line breaks and tabs count as blanks between the parts, but not inside the brackets of
    // Defined. An operator may touch a bracket that follows it, as in "or(", but not a word, as in
    // "orDefined".
    EXPECT_FALSE(Holds(condition)) << condition;
  }
}

TEST(Conditions, CompareVersionsWithOrWithoutBlanksAndFractions) {
  for (const char* test : {" = 36", " >= 23.0", ">35", "<=36.00", " <> 36.1", "< 36.5", " >35.9"}) {
    // The default build has version 36 for both names. Fractions count, so 36 is below 36.5 and
    // differs from 36.1.
    EXPECT_TRUE(Holds(std::string("CompilerVersion") + test)) << test;
    EXPECT_TRUE(Holds(std::string("RTLVersion") + test)) << test;
  }
  for (const char* test : {" > 36", "<36", " <> 36.0", ">=36.01", " == 36", " > x", " > 1.x", " >",
                           " < 99999999999"}) {
    // A number that can't be read makes the comparison false. That includes 99999999999, although
    // 36 is smaller, since it is too large for 32 bits.
    EXPECT_FALSE(Holds(std::string("CompilerVersion") + test)) << test;
  }
}

TEST(Conditions, AreFalsePastADepthOfBrackets) {
  const auto nested = [](int depth) {
    return Repeat("(", depth) + "Defined(A)" + Repeat(")", depth);
  };
  EXPECT_TRUE(Holds(nested(32)));
  // Past some depth the condition is given up as false, which keeps nested brackets from using up
  // the stack.
  EXPECT_FALSE(Holds(nested(200'000)));
}

TEST(Builds, EachHasItsVersionAndSymbols) {
  const std::string common =
      "WIN32 CPU386 CPUX86 MSWINDOWS NATIVECODE CONDITIONALEXPRESSIONS UNICODE ASSEMBLER";
  const std::string from170 = common + " UNDERSCOREIMPORTNAME";
  const std::string from220 = from170 + " CPU32BITS";
  const std::string all = from220 + " MANAGED_RECORD WEAKREF WEAKINTFREF";
  const struct {
    int PackageVersion;
    std::string Compiler;
    std::string Symbols;
  } rows[] = {{150, "22", common},  {160, "23", common},  {170, "24", from170},
              {180, "25", from170}, {190, "26", from170}, {200, "27", from170},
              {210, "28", from170}, {220, "29", from220}, {230, "30", from220},
              {280, "35", all},     {290, "36", all}};

  std::string eachIfDefined;
  for (const std::u16string& symbol : Platform::Split(FromUtf8(all), u' ')) {
    // Each symbol prints itself if it is defined, in the order of the full list. The expected
    // lists therefore have to keep that order.
    eachIfDefined += "{$IFDEF " + ToUtf8(symbol) + "}" + ToUtf8(symbol) + "{$ENDIF}";
  }
  for (const auto& row : rows) {
    TkvBasePasLex lexer(BuildFor(row.PackageVersion));
    lexer.InitDefinesDefinedByCompiler();
    // This block is never closed, so a wrong version or a missing VER symbol leaves nothing active
    // and the row fails. For package version 150 it asks for compiler version 22 and VER220.
    const std::string ifThisVersion =
        "{$IF (CompilerVersion = " + row.Compiler + ") and Defined(VER" + row.Compiler + "0)}";
    EXPECT_EQ(ActiveText(lexer, ifThisVersion + eachIfDefined), row.Symbols) << row.PackageVersion;
  }
}

TEST(Includes, AreAskedForByTheNameAsWritten) {
  const auto files = IncludeFiles({{"a.inc", "{$I b}"}});
  ActiveText("{$I a.inc}{$include  'x y' z}(*$I x y*){$I}{$IFDEF B}{$I no}(*$I yes*)", files);
  // Each request is logged as parent>name, and the main text has an empty name. Quotes are removed
  // and keep the blank in 'x y', while an unquoted name ends at the blank. In inactive text the
  // request in braces is not made, but the one in (* and *) is.
  EXPECT_EQ(files->Requests, ">a.inc|a.inc>b|>x y|>x|>|>yes");
}

TEST(Includes, HaveTheirOwnPositionsAndFileName) {
  TkvBasePasLex lexer;
  lexer.SetIncludeHandler(IncludeFiles({{"f", "b\n c"}}));
  std::string places;
  for (lexer.SetOrigin(u"a\n{$I f}d"); lexer.TokenID() != ptNull; lexer.NextNoJunk()) {
    Append(places,
           ToUtf8(lexer.FileName().View()) + LineAndColumn(lexer.PosXY().Y, lexer.PosXY().X));
  }
  EXPECT_EQ(places, "1:1 f1:1 f2:2 2:7");
}

TEST(Includes, CarrySymbolsBlocksAndCommentsAcrossTheirEnds) {
  const auto files =
      IncludeFiles({{"define", "{$DEFINE B}"}, {"if", "{$IFDEF C}"}, {"comment", "1{"}});
  // The block opened inside the included text skips the 2 and is closed by the $ENDIF of the main
  // text.
  EXPECT_EQ(ActiveText("{$I define}{$IFDEF B}1{$I if}2{$ENDIF}3", files), "1 3");
  // The included text ends within a comment, which runs on through "2}" in the main text.
  EXPECT_EQ(ActiveText("{$I comment}2}3", files), "1 3");
}

TEST(Includes, OfAFileThatIsOpenAreDropped) {
  const auto files = IncludeFiles({{"f", "1{$I f}{$I g}2"}, {"g", "3{$I F}"}, {"F", "4"}});
  // While f is open, its own request and the one for F inside g are dropped, as names are compared
  // without regard to case; otherwise a 4 would appear. Once f has ended it can be included again.
  EXPECT_EQ(ActiveText("{$I f}{$I f}", files), "1 3 2 1 3 2");
}

TEST(Includes, EndEvenIfEachAsksForTwoMoreUnderNewNames) {
  struct TEndless : IIncludeHandler {
    bool GetIncludeText(std::u16string_view parentFileName, std::u16string_view,
                        std::u16string& content, std::u16string& fileName) override {
      content = u"{$I f}{$I f}";
      // The names grow as f, ff, fff, so the check for open files never applies. With two requests
      // in each text the number doubles at every level, over a billion at level 30, so a limit on
      // depth alone would not end this in time.
      fileName = std::u16string(parentFileName) + u"f";
      return true;
    }
  };
  EXPECT_EQ(ActiveText("{$I f}x", std::make_shared<TEndless>()), "x");
}

TEST(Includes, InARowNeedNoStack) {
  // Without a handler each include is dropped, and going on to the next token must not take a
  // nested call for each one.
  EXPECT_EQ(ActiveText(Repeat("{$I f}", 200'000) + "x"), "x");
  // Here the handler refuses 200,000 requests, and these must not use up what is allowed for texts
  // that are found: f is still included after them.
  EXPECT_EQ(ActiveText(Repeat("{$I refused}", 200'000) + "{$I f}", IncludeFiles({{"f", "x"}})),
            "x");
}

}  // namespace
}  // namespace Syntax
