/*
 * Checks the trees that type declarations and class members give, as tables of source text and
 * printed tree. ExpectTypes puts a case behind "type T =" and shows what hangs below the
 * declaration, and ExpectMembers puts it inside a class and shows the members. Tables that need
 * attributes of the declaration itself call ExpectTrees with a shorter path. The expected texts
 * record the tree's exact shape, including spots where source text leaves no node, so a change in
 * the builder shows up here.
 */
#include <gtest/gtest.h>

#include "syntax/tree/TreeText.h"

namespace Syntax {
namespace {

void ExpectTypes(std::initializer_list<TCase> cases) {
  ExpectTrees("type T =", ";", {ntTypeSection, ntTypeDecl}, cases);
}

// The path goes one node deeper than in ExpectTypes, so attributes of the class itself don't
// appear in the results.
void ExpectMembers(std::initializer_list<TCase> cases) {
  ExpectTrees("type T = class", " end;", {ntTypeSection, ntTypeDecl, ntType}, cases);
}

// A range that starts with a name is a subrange, but one that starts otherwise takes its first
// token as the name: -1..1 gives Type[-] and 'a'..'z' gives Type['a']. Type arguments are kept
// after a simple name and dropped after a dotted one, as in A.B<C>. The length in AnsiString(1 +
// 2) comes out as flat siblings, with no expression around them.
TEST(TypeTrees, NamedAndSimpleTypes) {
  ExpectTypes({
      {"type A.B.C platform", "Type[A.B.C]"},
      {"D<string, L<Byte>>", "Type[D](TypeArgs(Type[string], Type[L](TypeArgs(Type[Byte]))))"},
      {"A.B<C>", "Type[A.B]"},
      {"string[8]", "Type[string]({8})"},
      {"AnsiString(1 + 2)", "Type[AnsiString](1, Add, 2)"},
      {"(A, B = 5)", "Type[enum](A, B, {5})"},
      {"{$SCOPEDENUMS ON}(A)", "Type[enum visibility=scoped](A)"},
      {"A..B", "Type[subrange]({A}, {B})"},
      {"-1..1", "Type[-]({1}, {1})"},
      {"'a'..'z'", "Type['a']({'a'}, {'z'})"},
      {"^Base", "Type[type=pointer](Type[Base])"},
      {"class of A", "Type[type=classof](Type[A])"},
      {"A.", "Type(Type[A], Type[;]) ! 2:3 'Identifier' expected found ';'"},
  });
}

// Kinds keep the spelling of the source, as SET and Function show. An array as a return type
// shrinks to the joined name array.A. A reference to a function has no Type node of its own, so
// its parameters and return type hang directly below the declaration. The variant part of a record
// is flat too, with no Field around B and C.
TEST(TypeTrees, StructuredAndProceduralTypes) {
  ExpectTypes({
      {"packed array[1..2, A] of array of B",
       "Type[type=array](Bounds(Dimension({1}, {2}), Dimension(Type[A])), Type[type=array](Bounds, "
       "Type[B]))"},
      {"SET of (A)", "Type[type=SET](Type[enum](A))"},
      {"file of A", "Type[type=file](Type[A])"},
      {"Function: array of A of object; cdecl",
       "Type[Function convention=cdecl](ReturnType(Type[array.A]))"},
      {"reference to function(): R", "Parameters, ReturnType(Type[R])"},
      {"record case K: A of 1: (B: C) end align 8",
       "Type[type=record align=8](Type[A], {1}, Name:B, Type[C])"},
      {"record helper for A private B: C end",
       "Type[type=record](Helper(Type[A]), Private[visibility=true](Field(Name:B, Type[C])))"},
      {"class sealed(A, B)", "Type[type=class](Type[A], Type[B])"},
      {"interface(A) ['id'] procedure P; end",
       "Type[type=interface](Type[A], Guid('id'), Method[kind=procedure P])"},
      {"dispinterface end", "Type[type=dispinterface]"},
  });
}

// A and B stand in one group, so each gets its own copy of the constraints, while the attribute
// written before B lands on A. The >= has to serve as two tokens, the end of the parameters and
// the equals sign. In the attributes, B = 2 becomes a comparison inside a positional argument and
// E = 3 a named argument.
TEST(TypeTrees, ForwardsTypeParametersAndAttributes) {
  ExpectTrees(
      "type", ";", {ntTypeSection},
      {
          {"A = class; B = interface; C = dispinterface; D = object",
           "TypeDecl[A forwarded=true], TypeDecl[B forwarded=true], TypeDecl[C forwarded=true], "
           "TypeDecl[D]"},
          {"T<A, [X] B: class, constructor, I; C: record>=U",
           "TypeDecl[T](TypeParams("
           "TypeParam(Type[A], Attribute(Name:X), Constraints(ClassConstraint, "
           "ConstructorConstraint, Type[I])), "
           "TypeParam(Type[B], Constraints(ClassConstraint, ConstructorConstraint, Type[I])), "
           "TypeParam(Type[C], Constraints(RecordConstraint))), Type[U])"},
          {"[N.A(1, B = 2), C][type: D(E = 3)] T = U",
           "Attributes(Attribute(Name:N, Arguments(PositionalArgument(Value({1})), "
           "PositionalArgument(Value({Equal(B, 2)})))), Attribute(Name:C), "
           "Attribute(Name:D, Arguments(NamedArgument(Name:E, Value({3}))))), "
           "TypeDecl[T](Type[U])"},
      });
}

// Methods of an old-style object get no Method node: their kind and binding land on the TypeDecl.
// The names Init, Done and F must not replace T there.
TEST(TypeTrees, AnObjectKeepsItsNameWhateverItsMembers) {
  ExpectTrees("type T = object", " end;", {ntTypeSection},
              {
                  {"constructor Init;", "TypeDecl[T kind=constructor]"},
                  {"destructor Done; virtual;", "TypeDecl[T kind=destructor binding=virtual]"},
                  {"private A: B; function F: R; property P: C read A;",
                   "TypeDecl[T](Private[visibility=true], A, Type[B], Name:F, ReturnType(Type[R]), "
                   "Type[C], Read(A))"},
              });
}

// Members after a visibility keyword move below its node until the next keyword. Those before the
// first one, here A and B, stay directly below the class, and a keyword without members gives an
// empty node.
TEST(MemberTrees, AreGatheredUnderTheirSections) {
  ExpectMembers({
      {"A, B: L<C>; public const D = 1; automated [E] type F = G; public",
       "Field(Name:A, Type[L](TypeArgs(Type[C]))), Field(Name:B, Type[L](TypeArgs(Type[C]))), "
       "Public[visibility=true](Constant(Name:D, Value({1})), Attributes(Attribute(Name:E)), "
       "TypeSection(TypeDecl[F](Type[G]))), Public[visibility=true]"},
      {"strict private protected A = 1; protected published",
       "StrictPrivate[visibility=true], StrictProtected[visibility=true](Constant(Name:A, "
       "Value({1}))), "
       "Protected[visibility=true], Published[visibility=true]"},
  });
  // In the record that fails, Public and the field are still siblings, while a record that reaches
  // its end is gathered, as the helper in the structured types shows.
  ExpectTypes({
      {"class class var A: B end", "Type[type=class class=true](Field(Name:A, Type[B]))"},
      // A failure leaves a class gathered, and a record not.
      {"class public A: B; C",
       "Type[type=class](Public[visibility=true](Field(Name:A, Type[B]))) ! 2:21 'Colon' expected "
       "found ';'"},
      {"record public A: B; C",
       "Type[type=record](Public[visibility=true], Field(Name:A, Type[B])) ! 2:22 'Colon' expected "
       "found ';'"},
  });
}

// Type parameters become part of the method's name, F<A>. A resolution clause leaves its Method
// without a kind. Among the property's parts, add gives Unknown, dispid a bare expression, and
// stored D nothing. Default has a child just when a value follows it, so default; and default 3
// can be told apart.
TEST(MemberTrees, MethodsAndProperties) {
  ExpectMembers({
      {"class function F<A>: R; constructor Create; destructor Destroy; override;",
       "Method[class=true kind=function F<A>](ReturnType(Type[R])), Method[kind=constructor "
       "Create], "
       "Method[kind=destructor Destroy binding=override]"},
      {"procedure I.P = Q;", "Method(ResolutionClause[I.P](Name:Q))"},
      {"property P[I: A]: B read C.D; default;",
       "Property[P](Parameters(Parameter(Name:I, Type[A])), Type[B], Read(C, Dot, D), Default)"},
      {"class property P: A index 1 write B add C dispid 2 stored D default 3 implements E, F;",
       "Property[class=true P](Type[A], Index({1}), Write(B), Unknown(C), {2}, Default({3}), "
       "Implements(Type[E], Type[F]))"},
  });
}

}  // namespace
}  // namespace Syntax
