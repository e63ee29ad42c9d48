// Routines: their names, parameters and directives. Attributes land on whichever node is open, be
// it a method, a procedural type or an anonymous method.

#include "platform/runtime/Text.h"
#include "syntax/tree/TreeBuilder.h"

namespace Syntax {
namespace {

// As in TFoo<T,U>.Bar<V>.
std::u16string RoutineName(const TSyntaxNode& parts) {
  // For TFoo<T,U>.Bar<V> the parts are a name, a list, a name and a list: the first name gets no
  // dot because the result is still empty, and a list follows its name directly.
  std::u16string name;
  for (const TNodePtr& part : parts.ChildNodes()) {
    if (part->Typ() != ntTypeParams) {
      if (!name.empty()) name += u'.';
      name += ValueOf(*part);
      continue;
    }
    name += u'<';
    for (const TNodePtr& parameter : part->ChildNodes()) {
      if (const TSyntaxNode* type = parameter->FindNode(ntType)) {
        // The opening bracket has been added, so back() has a character to read; finding the
        // bracket there means that this is the first parameter, which takes no comma.
        if (name.back() != u'<') name += u',';
        name += type->GetAttribute(anName);
      }
    }
    name += u'>';
  }
  return name;
}

}  // namespace

// The handle keeps the node open for the rules that the inherited one runs, and the end is
// recorded while the node is still on top of the stack.
void TPasSyntaxTreeBuilder::ProcedureDeclarationSection() {
  const auto node = FStack.OpenCompound(ntMethod);
  Inherited::ProcedureDeclarationSection();
  SetCompoundEndPosition();
}

void TPasSyntaxTreeBuilder::ExportedHeading() {
  const auto node = FStack.OpenCompound(ntMethod);
  Inherited::ExportedHeading();
  SetCompoundEndPosition();
}

// FunctionProcedureName replaces the value; this fixes the attribute's place in the order.
void TPasSyntaxTreeBuilder::ProcedureMethodDeclaration() {
  FStack.Peek().SetAttribute(anName, Lexer().Token());
  Inherited::ProcedureMethodDeclaration();
}

void TPasSyntaxTreeBuilder::MethodKind() {
  // Read before the inherited rule, which may move the lexer on. Lower case makes PROCEDURE and
  // procedure the same kind.
  FStack.Peek().SetAttribute(anKind, ApplyHandleString(Platform::LowerCase(Lexer().Token())));
  Inherited::MethodKind();
}

void TPasSyntaxTreeBuilder::FunctionHeading() {
  FStack.Peek().SetAttribute(anKind, atFunction);
  Inherited::FunctionHeading();
}

void TPasSyntaxTreeBuilder::ProcedureHeading() {
  FStack.Peek().SetAttribute(anKind, atProcedure);
  Inherited::ProcedureHeading();
}

void TPasSyntaxTreeBuilder::ConstructorName() {
  FStack.Peek().SetAttribute(anKind, atConstructor);
  SetMemberName();
  Inherited::ConstructorName();
}

void TPasSyntaxTreeBuilder::DestructorName() {
  FStack.Peek().SetAttribute(anKind, atDestructor);
  SetMemberName();
  Inherited::DestructorName();
}

void TPasSyntaxTreeBuilder::FunctionProcedureName() {
  TSyntaxNode parts(ntName);
  try {
    // Meanwhile the scratch node is on top of the stack, so the parts of the name gather there and
    // not under the routine.
    Collect(parts, [this] { Inherited::FunctionProcedureName(); });
  } catch (...) {
    // The scratch node is closed by now, so Peek is the routine again. Its first token, set as a
    // provisional name, must not pass for the whole name in the partial tree.
    FStack.Peek().SetAttribute(anName, ApplyHandleString({}));
    throw;
  }
  FStack.Peek().SetAttribute(anName, ApplyHandleString(RoutineName(parts)));
}

void TPasSyntaxTreeBuilder::QualifiedMethodName() {
  AddNameLeaf();
  Inherited::QualifiedMethodName();
}

void TPasSyntaxTreeBuilder::FunctionMethodName() {
  AddNameLeaf();
  Inherited::FunctionMethodName();
}

void TPasSyntaxTreeBuilder::ResolutionClause() {
  const auto node = FStack.Open(ntResolutionClause);
  Inherited::ResolutionClause();
}

template <class Rule>
void TPasSyntaxTreeBuilder::ParseParameterGroups(Rule rule) {
  // Groups are gathered off the tree and then split: "const a, b: T" becomes two ntParameter
  // nodes, each with the kind const, its name and a type of its own.
  const auto node = FStack.Open(ntParameters);
  TSyntaxNode groups(ntUnknown);
  Collect(groups, rule);
  for (const TNodePtr& group : groups.ChildNodes()) {
    // A view into the group's attribute, which SplitGroup leaves alone: it takes only children.
    const std::u16string_view kind = group->GetAttribute(anKind);
    TNodeList parameters = SplitGroup(*group, ntParameter, {ntType, ntExpression});
    for (const TNodePtr& parameter : parameters) {
      if (!kind.empty()) parameter->SetAttribute(anKind, std::u16string(kind));
      // SplitGroup copied the position of the name, file included; the file is replaced by the one
      // the lexer is in now.
      parameter->FileName = Lexer().FileName();
    }
    node->AddChildren(std::move(parameters));
  }
}

void TPasSyntaxTreeBuilder::FormalParameterList() {
  ParseParameterGroups([this] { Inherited::FormalParameterList(); });
}

void TPasSyntaxTreeBuilder::PropertyParameterList() {
  ParseParameterGroups([this] { Inherited::PropertyParameterList(); });
}

// The kind sits on the group until ParseParameterGroups copies it to each parameter.
void TPasSyntaxTreeBuilder::ConstParameter() {
  const auto node = OpenWith(ntParameters, anKind, atConst);
  Inherited::ConstParameter();
}

void TPasSyntaxTreeBuilder::OutParameter() {
  const auto node = OpenWith(ntParameters, anKind, atOut);
  Inherited::OutParameter();
}

void TPasSyntaxTreeBuilder::VarParameter() {
  const auto node = OpenWith(ntParameters, anKind, atVar);
  Inherited::VarParameter();
}

// Has no kind, so its parameters get no anKind either.
void TPasSyntaxTreeBuilder::ValueParameter() {
  const auto node = FStack.Open(ntParameters);
  Inherited::ValueParameter();
}

// SplitGroup makes one parameter of each such leaf.
void TPasSyntaxTreeBuilder::ParameterName() {
  AddNameLeaf();
  Inherited::ParameterName();
}

void TPasSyntaxTreeBuilder::ReturnType() {
  const auto node = FStack.Open(ntReturnType);
  Inherited::ReturnType();
}

void TPasSyntaxTreeBuilder::DirectiveBinding() {
  TSyntaxNode& node = FStack.Peek();
  switch (ExID()) {
    case ptDynamic:
    case ptOverride:
    // These three share one key, whose value is the token itself, so the tree keeps which of them
    // it was. The cases below are flags with keys of their own.
    case ptVirtual: node.SetAttribute(anMethodBinding, Lexer().Token()); break;
    case ptReintroduce: node.SetAttribute(anReintroduce, atTrue); break;
    case ptOverload: node.SetAttribute(anOverload, atTrue); break;
    case ptAbstract: node.SetAttribute(anAbstract, atTrue); break;
    default: break;
  }
  Inherited::DirectiveBinding();
}

void TPasSyntaxTreeBuilder::DirectiveBindingMessage() {
  const auto node = FStack.Open(ntMessage);
  Inherited::DirectiveBindingMessage();
}

void TPasSyntaxTreeBuilder::DirectiveCalling() {
  FStack.Peek().SetAttribute(anCallingConvention, Lexer().Token());
  Inherited::DirectiveCalling();
}

void TPasSyntaxTreeBuilder::DirectiveInline() {
  FStack.Peek().SetAttribute(anInline, atTrue);
  Inherited::DirectiveInline();
}

// Shares ntExternal with ExternalDirective; anType tells the two apart.
void TPasSyntaxTreeBuilder::DirectiveVarargs() {
  const auto node = OpenWith(ntExternal, anType, atVarargs);
  Inherited::DirectiveVarargs();
}

void TPasSyntaxTreeBuilder::ExternalDirective() {
  const auto node = OpenWith(ntExternal, anType, atExternal);
  Inherited::ExternalDirective();
}

void TPasSyntaxTreeBuilder::ClassMethodModifier() {
  FStack.Peek().SetAttribute(anClass, atTrue);
  Inherited::ClassMethodModifier();
}

}  // namespace Syntax
