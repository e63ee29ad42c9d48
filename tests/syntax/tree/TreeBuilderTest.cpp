/*
 * Checks the tree builder from the outside: reading files and includes, error places, comments and
 * the string callback. It then feeds the builder damaged source, cutting samples off after each
 * token or blanking out one token at a time. ForEachToken finds the token bounds with the lexer,
 * and ExpectATreeOrAPartialOne accepts a tree or a syntax error that carries one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "support/TempDir.h"
#include "syntax/tree/TreeBuilder.h"
#include "syntax/tree/TreeText.h"

namespace Syntax {
namespace {

using Platform::TStringStream;

TEST(TreeBuilder, ParsesAFileWithTheBuildsSymbolsAndItsIncludes) {
  const TTempDir dir;
  // The byte order mark takes no column and Ü takes one, so interface stands at 1:9. The uses
  // clause appears in the tree just when VER360 is defined, which the test leaves to the builder.
  const std::u16string file = dir.Write(
      "U.pas",
      "\xEF\xBB\xBFunit Ü; interface\n{$IFDEF VER360}uses A, {$I f};{$ENDIF}\nimplementation )");
  // With true, parsing stops at implementation and never meets the stray bracket. With false, the
  // same text fails below.
  EXPECT_EQ(Print(*TPasSyntaxTreeBuilder::Run(file, true, IncludeFiles({{"f", " B"}})), WithPlaces),
            "Unit[Ü]@1:1(Interface@1:9-3:1(Uses@2:16-3:1(Unit[A]@2:21, Unit[B]@f1:2)))");
  EXPECT_THROW(TPasSyntaxTreeBuilder::Run(file, false, IncludeFiles({{"f", " B"}})),
               ESyntaxTreeException);
  EXPECT_THROW(TPasSyntaxTreeBuilder::Run(dir.Path("Missing.pas"), true), Platform::EInOutError);
}

TEST(TreeBuilder, AFailureNamesTheIncludedFile) {
  TPasSyntaxTreeBuilder builder;
  builder.SetIncludeHandler(IncludeFiles({{"f", "\n  ;"}}));
  try {
    builder.Run(TStringStream(u"unit {$I f}"));
    FAIL();
  } catch (const ESyntaxTreeException& error) {
    EXPECT_EQ(error.FileName(), u"f");
    EXPECT_EQ(LineAndColumn(error.Line(), error.Col()), "2:3");
  }
}

TEST(TreeBuilder, OtherErrorsPassUnchanged) {
  TPasSyntaxTreeBuilder builder;
  // An exception from the callback must not be wrapped as a syntax error, or its type would be
  // lost.
  builder.OnHandleString = [](std::u16string&) { throw std::range_error("from the callback"); };
  EXPECT_THROW(builder.Run(TStringStream(u"procedure P;")), std::range_error);
}

TEST(TreeBuilder, CollectsEachCommentOnceBesideTheTree) {
  TPasSyntaxTreeBuilder builder;
  EXPECT_EQ(Print(*builder.Run(TStringStream(u"{a} F (*b*);\n//c"))), "Unit(Call(F))");
  // A second run on the same builder adds to the comments of the first, so d follows a, b and c.
  builder.Run(TStringStream(u"{d}"));
  std::string comments;
  for (const auto& comment : builder.Comments()) {
    Append(comments, Print(*comment, WithPlaces) + "=" + ToUtf8(comment->Text));
  }
  EXPECT_EQ(comments, "BorComment@1:1=a AnsiComment@1:7=b SlashesComment@2:1=c BorComment@1:1=d");
}

TEST(TreeBuilder, TheCallbackSeesEachTokenAndEachJoinedName) {
  TPasSyntaxTreeBuilder builder;
  // The mark counts the passes. A.B becomes A!.B! token by token, and the joined name then gets
  // one more. The words procedure and #1 pass twice as well.
  builder.OnHandleString = [](std::u16string& text) { text += u'!'; };
  EXPECT_EQ(
      Print(*builder.Run(TStringStream(u"library A.B; procedure C.D(E: F.G = #1); forward; end."))),
      "Unit[A!.B!!](Method[C!.D!! kind=procedure!!](Parameters(Parameter(Name:E!, "
      "Type[F!.G!!], {'#1!!'}))))");
}

TEST(NameTracking, RecordsTheTokensOfANameWithoutJunk) {
  // Opens a name before the inherited rule consumes its tokens and closes it afterwards, so the
  // tokens in between are joined to one entry.
  struct TRecorder : TkvSimplePasParEx {
    void UsedUnitName() override {
      Names().BeginName();
      TkvSimplePasParEx::UsedUnitName();
      Names().EndName();
    }
    TNameList& Names() { return FNameListStack.PeekNames(); }
  } parser;
  parser.Run(u"", TStringStream(u"library L; uses Aa{$IFNDEF X} . Bb{c}, Ü; end."));
  ASSERT_EQ(parser.Names().Count(), 2);
  // The directive, the blanks and the comment are left out of the name. The original spelling is
  // kept here, while LastName gives lower case.
  EXPECT_EQ(parser.Names().GetOriginalNames(0), u"Aa.Bb");
  EXPECT_EQ(parser.Names().LastName(), u"ü");
}

// Calls the check with the start and end of each token that the parser would see.
template <class Check>
void ForEachToken(const std::string& source, Check check) {
  TkvBasePasLex lexer;
  for (lexer.SetOrigin(FromUtf8(source)); lexer.TokenID() != ptNull; lexer.NextNoJunk()) {
    check(lexer.TokenPos(), lexer.RunPos());
  }
}

// Either outcome will do, but a failure must bring a partial tree and a place inside the text, at
// most one line more than there are line breaks.
void ExpectATreeOrAPartialOne(const std::string& source) {
  try {
    EXPECT_NE(TPasSyntaxTreeBuilder().Run(TStringStream(source)), nullptr);
  } catch (const ESyntaxTreeException& error) {
    EXPECT_NE(error.SyntaxTree(), nullptr);
    EXPECT_GE(error.Col(), 1) << source;
    EXPECT_GE(error.Line(), 1) << source;
    EXPECT_LE(error.Line(), std::count(source.begin(), source.end(), '\n') + 1) << source;
  }
}

TEST(HalfTypedText, ASampleCutOffAtAnyTokenGivesATree) {
  for (const std::string_view name : Samples) {
    const std::string source = ReadSample(name);
    EXPECT_NO_THROW(TPasSyntaxTreeBuilder().Run(TStringStream(source))) << name;
    // Parses the sample once per token, so the time grows with the square of its length.
    ForEachToken(source, [&](int, int end) { ExpectATreeOrAPartialOne(source.substr(0, end)); });
  }
}

// A parser without a handler goes on after the error, as the ahead parser does.
TEST(HalfTypedText, AUnitWithAnyTokenMissingGivesATreeAndEndsWithoutAHandler) {
  const std::string whole = ReadSample("Harbour.pas");
  ForEachToken(whole, [&](int start, int end) {
    // A blank takes the token's place so that its neighbours don't merge: A.B without its dot
    // becomes A B, not AB.
    const std::string source = std::string(whole).replace(start, end - start, " ");
    ExpectATreeOrAPartialOne(source);
    try {
      // This parser skips over errors, so the one exception it may raise is that the text has
      // ended. The call returning at all shows that it doesn't loop.
      TkvSimplePasPar().Run(u"", TStringStream(source));
    } catch (const ESyntaxError& error) {
      EXPECT_THAT(error.what(), testing::EndsWith("found 'end of file'"));
    }
  });
}

}  // namespace
}  // namespace Syntax
