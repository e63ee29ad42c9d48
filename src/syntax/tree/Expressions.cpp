// Inside an expression every operand, operator and bracket adds one node to a flat list, which
// becomes an operator tree when the expression ends.

#include <algorithm>

#include "syntax/lexer/Characters.h"
#include "syntax/tree/ExpressionTools.h"
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {
namespace {

// Each token kind stands for one node type. "as", "not" and the unary minus are absent because
// their rules add their leaves themselves.
constexpr std::pair<TptTokenKind, TSyntaxNodeType> BinaryOperators[] = {
    {ptPlus, ntAdd},
    {ptMinus, ntSub},
    {ptOr, ntOr},
    {ptXor, ntXor},
    {ptStar, ntMul},
    {ptSlash, ntFDiv},
    {ptDiv, ntDiv},
    {ptMod, ntMod},
    {ptAnd, ntAnd},
    {ptShl, ntShl},
    {ptShr, ntShr},
    {ptEqual, ntEqual},
    {ptNotEqual, ntNotEqual},
    {ptLower, ntLower},
    {ptGreater, ntGreater},
    {ptLowerEqual, ntLowerEqual},
    {ptGreaterEqual, ntGreaterEqual},
    {ptIn, ntIn},
    {ptIs, ntIs},
};

// Character codes such as #13 stay as they are written.
std::u16string UnquoteStringLiteral(std::u16string_view token) {
  // A token made up of quotes alone finds no other character, so the count is capped at its
  // length.
  const std::size_t quotes = std::min(token.find_first_not_of(u'\''), token.size());
  if (quotes == 0) return std::u16string(token);

  // An odd run of three or more quotes before a line break opens a multi-line literal. Its text
  // keeps the line breaks next to the quotes: with three quotes on each side and 10 characters in
  // all, the 4 from index 3 are taken. The max keeps the unsigned difference from wrapping when
  // the token is shorter than both runs.
  if (quotes >= 3 && quotes % 2 == 1 && quotes < token.size() && IsLineBreak(token[quotes])) {
    return std::u16string(token.substr(quotes, std::max(token.size(), 2 * quotes) - 2 * quotes));
  }

  std::u16string value;
  value.reserve(token.size() - 1);
  for (std::size_t i = 1; i < token.size(); ++i) {
    // A quote ends the literal unless another follows at once; then the index already stands on
    // the second, which is added. So 'it''s' gives it's, and '' gives an empty value.
    if (token[i] == u'\'' && (++i == token.size() || token[i] != u'\'')) break;
    value += token[i];
  }
  return value;
}

}  // namespace

// An empty expression adds no node.
template <class Rule>
void TPasSyntaxTreeBuilder::ParseExpressionTree(Rule rule) {
  // Holds the flat list of this expression alone; an expression nested in it comes back here and
  // gets its own. It has to outlive the conversion below, because inserted calls and generics take
  // their position from the parent of the bracket or type arguments, which is this node.
  TSyntaxNode raw(ntExpression);
  Collect(raw, rule);
  if (!raw.HasChildren()) return;
  // Added only now, so that an empty expression leaves no trace, and then moved back to the place
  // of the raw node, as the lexer has already gone past the expression.
  TSyntaxNode& expression = FStack.Peek().AddChild(ntExpression);
  expression.AssignPositionFrom(raw);
  TExpressionTools::RawNodeListToTree(raw.ExtractChildren(), expression);
}

void TPasSyntaxTreeBuilder::Expression() {
  ParseExpressionTree([this] { Inherited::Expression(); });
}

void TPasSyntaxTreeBuilder::ConstantExpression() {
  ParseExpressionTree([this] { Inherited::ConstantExpression(); });
}

void TPasSyntaxTreeBuilder::AddOperatorLeaf() {
  const TptTokenKind token = TokenID();
  // A token outside the table adds nothing. Callers run this before the inherited rule, while the
  // operator is still the current token that gives the kind and the position.
  for (const auto& [kind, typ] : BinaryOperators) {
    if (kind == token) FStack.AddChild(typ);
  }
}

void TPasSyntaxTreeBuilder::AdditiveOperator() {
  AddOperatorLeaf();
  Inherited::AdditiveOperator();
}

void TPasSyntaxTreeBuilder::MultiplicativeOperator() {
  AddOperatorLeaf();
  Inherited::MultiplicativeOperator();
}

void TPasSyntaxTreeBuilder::RelativeOperator() {
  AddOperatorLeaf();
  Inherited::RelativeOperator();
}

void TPasSyntaxTreeBuilder::AsOp() {
  FStack.AddChild(ntAs);
  Inherited::AsOp();
}

void TPasSyntaxTreeBuilder::NotOp() {
  FStack.AddChild(ntNot);
  Inherited::NotOp();
}

// A type apart from ntSub, since the tree step decides by the node type alone how many operands to
// take.
void TPasSyntaxTreeBuilder::UnaryMinus() {
  FStack.AddChild(ntUnaryMinus);
  Inherited::UnaryMinus();
}

void TPasSyntaxTreeBuilder::DotOp() {
  FStack.AddChild(ntDot);
  Inherited::DotOp();
}

void TPasSyntaxTreeBuilder::Dereference() {
  FStack.AddChild(ntDeref);
  Inherited::Dereference();
}

void TPasSyntaxTreeBuilder::AssignOp() {
  FStack.AddChild(ntAssign);
  Inherited::AssignOp();
}

void TPasSyntaxTreeBuilder::AddressOp() {
  FStack.AddChild(ntAddr);
  Inherited::AddressOp();
}

// Brackets are leaves and not parents: what stands between them stays in the same flat list, and
// the conversion to postfix uses the pair up.
void TPasSyntaxTreeBuilder::RoundOpen() {
  FStack.AddChild(ntRoundOpen);
  Inherited::RoundOpen();
}

void TPasSyntaxTreeBuilder::RoundClose() {
  FStack.AddChild(ntRoundClose);
  Inherited::RoundClose();
}

// Stays open during the inherited rule, so that the index expressions become its children instead
// of entries in the surrounding flat list.
void TPasSyntaxTreeBuilder::IndexOp() {
  const auto node = FStack.Open(ntIndexed);
  Inherited::IndexOp();
}

void TPasSyntaxTreeBuilder::InheritedVariableReference() {
  const auto node = FStack.Open(ntInherited);
  Inherited::InheritedVariableReference();
}

void TPasSyntaxTreeBuilder::ExpressionList() {
  const auto node = FStack.Open(ntExpressions);
  Inherited::ExpressionList();
}

// Shares its node type with ExpressionList, so the type alone does not tell the two apart.
void TPasSyntaxTreeBuilder::ArrayConstant() {
  const auto node = FStack.Open(ntExpressions);
  Inherited::ArrayConstant();
}

void TPasSyntaxTreeBuilder::SetConstructor() {
  const auto node = FStack.Open(ntSet);
  Inherited::SetConstructor();
}

void TPasSyntaxTreeBuilder::SetElement() {
  const auto node = FStack.Open(ntElement);
  Inherited::SetElement();
}

void TPasSyntaxTreeBuilder::AnonymousMethod() {
  const auto node = FStack.Open(ntAnonymousMethod);
  Inherited::AnonymousMethod();
}

// Gathers what the rule parses under one node, which PrepareExpr can then drop from an
// expression's list as a whole.
void TPasSyntaxTreeBuilder::AlignmentParameter() {
  const auto node = FStack.Open(ntAlignmentParam);
  Inherited::AlignmentParameter();
}

void TPasSyntaxTreeBuilder::ConstantValueTyped() {
  const auto node = FStack.Open(ntValue);
  Inherited::ConstantValueTyped();
}

// The field's name is read before the inherited rule moves on, and the node stays open to take in
// what that rule adds.
void TPasSyntaxTreeBuilder::RecordFieldConstant() {
  const auto node = FStack.OpenValued(ntField, Lexer().Token());
  node->SetAttribute(anType, atName);
  Inherited::RecordFieldConstant();
}

void TPasSyntaxTreeBuilder::Number() {
  FStack.AddValuedChild(ntLiteral, Lexer().Token()).SetAttribute(anType, atNumeric);
  Inherited::Number();
}

void TPasSyntaxTreeBuilder::NilToken() {
  FStack.AddChild(ntLiteral).SetAttribute(anType, atNil);
  Inherited::NilToken();
}

void TPasSyntaxTreeBuilder::StringKeyword() {
  AddNamedLeaf(ntType);
  Inherited::StringKeyword();
}

// One literal for all the adjacent parts, at the token that follows them.
void TPasSyntaxTreeBuilder::StringConst() {
  // A scratch node that never joins the tree. StringConstPart adds one literal to it for each
  // part, and only their joined values are kept: 'a'#13'b' becomes a#13b.
  TSyntaxNode parts(ntUnknown);
  Collect(parts, [this] { Inherited::StringConst(); });
  std::u16string value;
  for (const TNodePtr& part : parts.ChildNodes()) value += ValueOf(*part);
  // The joined text is a new string that the callback has not seen yet, although it saw each part.
  FStack.AddValuedChild(ntLiteral, ApplyHandleString(std::move(value)))
      .SetAttribute(anType, atString);
}

void TPasSyntaxTreeBuilder::StringConstPart() {
  // Quotes have to go before the parts are joined, or those between two parts would end up inside
  // the value.
  FStack.AddValuedChild(ntLiteral, UnquoteStringLiteral(Lexer().Token()));
  Inherited::StringConstPart();
}

}  // namespace Syntax
