/*
 * Parses Pascal statements by recursive descent: a rule looks at the current token, takes what
 * belongs to it and leaves the token after it for its caller. Lists run through one loop, which
 * hands each item to a single dispatcher, and the bodies of loops, branches, handlers and labels
 * come back to that dispatcher. Where one token cannot decide, the rules look at the next one or
 * read ahead past a whole designator. The rules return no result, so callers go by the current
 * token. The shared state is the lexer, whose mode the assembler rule switches for a while.
 */
#include "syntax/parser/Parser.h"

namespace Syntax {
namespace {

// StatementStarts, SimpleStatement and RaiseStatement all use this set, so a token added here
// changes what each of them takes.
constexpr TTokenSet DesignatorStarts{ptAddressOp, ptDoubleAddressOp, ptIdentifier, ptRoundOpen};

// A statement list ends at the first token outside this set. That is how end, until, except,
// finally and else close a block without the loop knowing which block it is in. A new statement
// keyword needs an entry here as well as a case in Statement, or a list will stop in front of it.
constexpr TTokenSet StatementStarts =
    DesignatorStarts | TTokenSet{ptAsm,           ptBegin, ptCase,      ptConst,     ptFor,
                                 ptGoto,          ptIf,    ptInherited, ptInline,    ptIntegerConst,
                                 ptPointerSymbol, ptRaise, ptRepeat,    ptSemiColon, ptString,
                                 ptTry,           ptVar,   ptWhile,     ptWith};

}  // namespace

// { Statement ; }
void TkvSimplePasPar::Statements() {
  while (StatementStarts.Contains(TokenID())) {
    // Progress is a count of tokens and not a change of kind: in ";;" the current kind stays the
    // same although the first ";" has been taken.
    const std::size_t before = FLexer.TokensScanned();
    Statement();
    SemiColon();
    // "^ := 1" starts a statement that no rule takes.
    if (FLexer.TokensScanned() == before) return;
  }
}

void TkvSimplePasPar::StatementList() { Statements(); }

// begin Statements end
void TkvSimplePasPar::CompoundStatement() {
  Expected(ptBegin);
  Statements();
  Expected(ptEnd);
}

void TkvSimplePasPar::Statement() {
  // The guard lives until the chosen rule has returned, so nested statements hold theirs at the
  // same time. Recursion from one statement into another passes through here.
  const auto nesting = Nest();
  switch (TokenID()) {
    case ptAsm: return AsmStatement();
    case ptBegin: return CompoundStatement();
    case ptCase: return CaseStatement();
    case ptConst: return InlineConstSection();
    case ptFor: return ForStatement();
    // A ":=" is a token of its own, so "a := 1" does not look like a label.
    case ptIdentifier: return LookAhead() == ptColon ? LabeledStatement() : StatementOrExpression();
    case ptIf: return IfStatement();
    case ptInherited: return InheritedStatement();
    case ptInline: return InlineStatement();
    case ptIntegerConst:
      if (LookAhead() == ptColon) return LabeledStatement();
      SynError(InvalidLabeledStatement);
      // The stray number is dropped so that the loop in Statements moves on.
      return NextToken();
    case ptRaise: return RaiseStatement();
    case ptRepeat: return RepeatStatement();
    case ptSemiColon: return EmptyStatement();
    case ptTry: return TryStatement();
    case ptVar: return InlineVarSection();
    case ptWhile: return WhileStatement();
    case ptWith: return WithStatement();
    default: return StatementOrExpression();
  }
}

// Decides by the token behind the designator: "a.b := 1" and "Foo(1);" are simple statements,
// while "Foo(1) end" or "a + b" goes to Expression. A goto starts no designator, so it is tested
// before the read-ahead.
void TkvSimplePasPar::StatementOrExpression() {
  static constexpr TTokenSet afterStatement{ptAssign, ptElse, ptSemiColon};
  if (TokenID() == ptGoto || afterStatement.Contains(ParseAhead(TAheadRule::Designator))) {
    SimpleStatement();
  } else {
    Expression();
  }
}

// Designator [ := Expression ] | GotoStatement
void TkvSimplePasPar::SimpleStatement() {
  // At a token that fits neither branch nothing is taken and no error is reported.
  if (TokenID() == ptGoto) {
    GotoStatement();
  } else if (DesignatorStarts.Contains(TokenID()) || TokenID() == ptString) {
    Designator();
    if (TokenID() == ptAssign) {
      AssignOp();
      Expression();
    }
  }
}

// Takes no token. The ";" that led here is left for the caller, which needs it to go on with its
// list.
void TkvSimplePasPar::EmptyStatement() {}

// ( Identifier | Integer ) : Statement
void TkvSimplePasPar::LabeledStatement() {
  if (!AcceptIf(TokenID() == ptIdentifier || TokenID() == ptIntegerConst)) {
    return SynError(InvalidLabeledStatement);
  }
  Expected(ptColon);
  // Statement tests for labels again, so "1: 2: Foo" is two nested labeled statements.
  Statement();
}

void TkvSimplePasPar::GotoStatement() {
  Expected(ptGoto);
  LabelId();
}

// if Expression ThenStatement [ ElseStatement ]
void TkvSimplePasPar::IfStatement() {
  Expected(ptIf);
  Expression();
  ThenStatement();
  // In "if a then if b then c else d" the inner call sees the else first, so it belongs to the
  // nearest if. A ";" is not skipped here, which leaves an else behind it to an enclosing case or
  // except block.
  if (TokenID() == ptElse) ElseStatement();
}

void TkvSimplePasPar::ThenStatement() {
  Expected(ptThen);
  Statement();
}

void TkvSimplePasPar::ElseStatement() {
  Expected(ptElse);
  Statement();
}

// case Expression of CaseSelector { ; CaseSelector } [ ; ] [ CaseElseStatement ] end
void TkvSimplePasPar::CaseStatement() {
  Expected(ptCase);
  Expression();
  Expected(ptOf);
  CaseSelector();
  while (TokenID() == ptSemiColon) {
    SemiColon();
    // The ";" may be the last one, as in "1: Foo; end", so a selector is read only if neither else
    // nor end follows.
    if (TokenID() != ptElse && TokenID() != ptEnd) CaseSelector();
  }
  if (TokenID() == ptElse) CaseElseStatement();
  Expected(ptEnd);
}

// CaseLabelList : Statement
void TkvSimplePasPar::CaseSelector() {
  CaseLabelList();
  Expected(ptColon);
  if (TokenID() == ptSemiColon) {
    EmptyStatement();
  } else {
    Statement();
  }
}

void TkvSimplePasPar::CaseLabelList() { CommaList(&TkvSimplePasPar::CaseLabel); }

// For "1, 3..5" this runs twice, once for the single value and once for the range.
void TkvSimplePasPar::CaseLabel() { Range(&TkvSimplePasPar::ConstantExpression); }

void TkvSimplePasPar::CaseElseStatement() {
  Expected(ptElse);
  StatementList();
  SemiColon();
}

// for ( var InlineVarDeclaration | QualifiedIdentifier )
//   [ := ForStatementFrom ( ForStatementTo | ForStatementDownTo ) | ForStatementIn ] do Statement
void TkvSimplePasPar::ForStatement() {
  Expected(ptFor);
  if (Accept(ptVar)) {
    // InlineVarSection would not do here: it also takes ":=" and a value, and would leave no start
    // value for ForStatementFrom.
    InlineVarDeclaration();
  } else {
    QualifiedIdentifier();
  }
  if (Accept(ptAssign)) {
    ForStatementFrom();
    switch (TokenID()) {
      case ptDownto: ForStatementDownTo(); break;
      case ptTo: ForStatementTo(); break;
      default: SynError(InvalidForStatement);
    }
  } else if (TokenID() == ptIn) {
    ForStatementIn();
  }
  Expected(ptDo);
  Statement();
}

void TkvSimplePasPar::ForStatementFrom() { Expression(); }

void TkvSimplePasPar::ForStatementTo() {
  Expected(ptTo);
  Expression();
}

void TkvSimplePasPar::ForStatementDownTo() {
  Expected(ptDownto);
  Expression();
}

void TkvSimplePasPar::ForStatementIn() {
  Expected(ptIn);
  Expression();
}

// while Expression do Statement
void TkvSimplePasPar::WhileStatement() {
  Expected(ptWhile);
  Expression();
  Expected(ptDo);
  Statement();
}

// repeat StatementList until Expression
void TkvSimplePasPar::RepeatStatement() {
  Expected(ptRepeat);
  // The list needs no begin and end, because until is not a statement start.
  StatementList();
  Expected(ptUntil);
  Expression();
}

// with WithExpressionList do Statement
void TkvSimplePasPar::WithStatement() {
  Expected(ptWith);
  WithExpressionList();
  Expected(ptDo);
  Statement();
}

void TkvSimplePasPar::WithExpressionList() { CommaList(&TkvSimplePasPar::Expression); }

// try StatementList ( except ExceptBlock | finally FinallyBlock ) end
void TkvSimplePasPar::TryStatement() {
  Expected(ptTry);
  StatementList();
  if (Accept(ptExcept)) {
    ExceptBlock();
  } else if (Accept(ptFinally)) {
    FinallyBlock();
  } else {
    // Returns before the test for end, so a missing except or finally is not reported a second
    // time as a missing end.
    return SynError(InvalidTryStatement);
  }
  Expected(ptEnd);
}

// [ ExceptionHandlerList ] [ ExceptionBlockElseBranch ] | StatementList
void TkvSimplePasPar::ExceptBlock() {
  // The first word picks the form: "on" or else means handlers, and any other token a plain
  // statement list. "on" is an ordinary identifier elsewhere, so it is tested with ExID and not
  // with TokenID.
  if (ExID() != ptOn && TokenID() != ptElse) return StatementList();
  if (ExID() == ptOn) ExceptionHandlerList();
  if (TokenID() == ptElse) ExceptionBlockElseBranch();
}

void TkvSimplePasPar::ExceptionHandlerList() {
  while (ExID() == ptOn) {
    ExceptionHandler();
    SemiColon();
  }
}

// on ExceptionIdentifier do Statement
void TkvSimplePasPar::ExceptionHandler() {
  ExpectedEx(ptOn);
  ExceptionIdentifier();
  Expected(ptDo);
  Statement();
}

void TkvSimplePasPar::ExceptionIdentifier() {
  // "on E: EFoo do" has a colon behind the first name. "on EFoo do" and "on SysUtils.EFoo do" do
  // not, so there the name is already the class.
  if (LookAhead() == ptColon) {
    ExceptionVariable();
  } else {
    ExceptionClassTypeIdentifier();
  }
}

// Identifier : ExceptionClassTypeIdentifier
void TkvSimplePasPar::ExceptionVariable() {
  Expected(ptIdentifier);
  Expected(ptColon);
  ExceptionClassTypeIdentifier();
}

void TkvSimplePasPar::ExceptionClassTypeIdentifier() { TypeKind(); }

// else StatementList
void TkvSimplePasPar::ExceptionBlockElseBranch() {
  // Takes the token untested; ExceptBlock calls this only at else.
  NextToken();
  StatementList();
}

void TkvSimplePasPar::FinallyBlock() { StatementList(); }

// raise [ Expression ] [ AtExpression ]
void TkvSimplePasPar::RaiseStatement() {
  Expected(ptRaise);
  // A bare "raise;" has no expression, so one is read only if a designator can start here.
  if (DesignatorStarts.Contains(TokenID())) Expression();
  if (ExID() == ptAt) AtExpression();
}

void TkvSimplePasPar::AtExpression() {
  ExpectedEx(ptAt);
  Expression();
}

void TkvSimplePasPar::InheritedStatement() {
  Expected(ptInherited);
  // What follows is a full statement, so both "inherited Create(1)" and "inherited Size := 1" are
  // taken. A bare "inherited;" ends after the keyword.
  if (TokenID() == ptIdentifier) Statement();
}

// var { InlineVarDeclaration } [ := Expression ]
void TkvSimplePasPar::InlineVarSection() {
  Expected(ptVar);
  while (TokenID() == ptIdentifier) InlineVarDeclaration();
  // In "var I: Integer := 5" the declaration takes "I: Integer" and leaves ":= 5" for this line.
  if (Accept(ptAssign)) Expression();
}

// VarNameList [ : TypeKind ]
void TkvSimplePasPar::InlineVarDeclaration() {
  VarNameList();
  if (Accept(ptColon)) TypeKind();
}

void TkvSimplePasPar::InlineConstSection() {
  if (Accept(ptConst)) {
    ConstantDeclaration();
  } else {
    SynError(InvalidConstSection);
  }
}

// inline ( Integer { / Integer } )
void TkvSimplePasPar::InlineStatement() {
  Expected(ptInline);
  Expected(ptRoundOpen);
  // At least one number is required, and each "/" calls for another: "(1/2/3)" runs the body three
  // times.
  do {
    Expected(ptIntegerConst);
  } while (Accept(ptSlash));
  Expected(ptRoundClose);
}

// asm { any token } end
void TkvSimplePasPar::AsmStatement() {
  {
    // The mode is set before asm is taken, because taking it moves the lexer on to the first token
    // of the body.
    FLexer.SetAsmCode(true);
    // Resets the mode on every way out of the inner block, an exception included.
    const Platform::TScopeExit leave([this] { FLexer.SetAsmCode(false); });
    Expected(ptAsm);
    // ptNull stops the loop when the input has no closing end.
    while (TokenID() != ptEnd && TokenID() != ptNull) {
      // A label such as @@end does not close the block.
      AcceptIf(TokenID() == ptAddressOp || TokenID() == ptDoubleAddressOp);
      NextToken();
    }
  }
  // Stands outside the inner block so that the lexer is back in normal mode when it moves on to
  // the token behind end.
  Expected(ptEnd);
}

}  // namespace Syntax
