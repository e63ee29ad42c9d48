/*
 * Checks the trees built for whole files and for declarations, written as text. A node shows its
 * attributes in square brackets and its children in round ones, braces stand for an expression,
 * and a message follows after "!". With WithPlaces each node also shows where it starts and, for
 * some kinds, where it ends. Several cases break off in the middle, which fixes how much of an
 * unfinished tree is left.
 */
#include <gtest/gtest.h>

#include "syntax/tree/TreeText.h"

namespace Syntax {
namespace {

// Puts the case into the interface of a unit and compares only what lies below the Interface node.
void ExpectDeclarations(std::initializer_list<TCase> cases, TDetail detail = Shape) {
  ExpectTrees("unit U; interface", " implementation end.", {ntInterface}, cases, detail);
}

// The root is a Unit node for programs, libraries and packages too, and for a text without a
// heading it has no name. A path is kept only when it is a single string: "in 'b' + 'c'" leaves
// none.
TEST(FileTrees, EachKindOfFile) {
  ExpectTrees("", "", {},
              {
                  {"unit A . B; interface uses C, D{}.E; implementation uses F; initialization "
                   "finalization end.",
                   "Unit[A.B](Interface(Uses(Unit[C], Unit[D.E])), Implementation(Uses(Unit[F])), "
                   "Initialization(Statements), Finalization(Statements))"},
                  {"unit U; interface implementation begin end.",
                   "Unit[U](Interface, Implementation, Statements)"},
                  {"program P(I, O); uses A in 'a.pas', B in 'b' + 'c', C; begin end.",
                   "Unit[P](I, O, Uses(Unit[A path=a.pas], Unit[B], Unit[C]), Statements)"},
                  {"library L; label 1, M; end.", "Unit[L](Label:1, Label:M)"},
                  {"package P; requires A.B; contains C in 'c'; [D] end.",
                   "Unit[P](Requires(Package[A.B]), Contains(Unit[C path=c]), "
                   "Attributes(Attribute(Name:D)))"},
                  {") label 1; F;", "Unit(Label:1, Call(F))"},
              });
}

// An end is the place of the token after the node: in the second case Uses ends at 2:27, where
// begin stands. Nodes still open when the parse breaks off keep the end 0:0, as the last case
// shows. The root of a unit starts at its heading, that of a program or package at 1:1.
TEST(FileTrees, Places) {
  ExpectTrees("", "", {},
              {
                  {" unit U;\ninterface\nuses A.B,\n C;\nimplementation\nend.",
                   "Unit[U]@2:2(Interface@3:1-6:1(Uses@4:1-6:1(Unit[A.B]@4:6, Unit[C]@5:2)), "
                   "Implementation@6:1-7:1)"},
                  {"program P; uses A in 'a'; begin end.",
                   "Unit[P]@1:1(Uses@2:12-2:27(Unit[A path=a]@2:17), Statements@2:27-2:36)"},
                  {"package P; requires A ; end.", "Unit[P]@1:1(Requires@2:12(Package[A]@2:23))"},
                  {"unit U; interface uses A, B.;",
                   "Unit[U]@2:1(Interface@2:9-0:0(Uses@2:19-0:0(Unit[A]@2:24))) ! 2:29 "
                   "'Identifier' expected found ';'"},
              },
              WithPlaces);
}

// The name moves into the attributes only when the item is complete. Until then it is a child, so
// "A in (;" leaves a nameless Unit with Unit[A] inside.
TEST(FileTrees, AFailingUsesItemOfAProgramStaysWithoutAName) {
  ExpectTrees("program P; uses", "", {ntUses},
              {
                  {"A, ;", "Unit[A], Unit ! 2:4 'Identifier' expected found ';'"},
                  {"A in (;", "Unit(Unit[A]) ! 2:7 'RoundClose' expected found ';'"},
              });
}

// Names that share a declaration become separate nodes, each with its own type and value: "A, B: T
// = 1" gives two Variables. When a later declaration of a section fails, the section stays empty,
// so the finished A in "const A = 1; B;" is missing from the tree.
TEST(DeclarationTrees, ConstantsVariablesAndExports) {
  ExpectDeclarations({
      {"const A = 1; [X] B: T = 2 deprecated;",
       "Constants(Constant(Name:A, Value({1})), Constant(Name:B, Type[T], Value({2})))"},
      {"resourcestring S = 'a' + 'b';", "Constants(ResourceString(Name:S, Value('a', 'b')))"},
      {"threadvar [X] A, B: T = 1;",
       "Variables(Variable(Name:A, Type[T], Value({1})), Variable(Name:B, Type[T], Value({1})))"},
      {"var A: T absolute B; C: T absolute D.E;",
       "Variables(Variable(Name:A, Type[T], Absolute(B)), Variable(Name:C, Type[T]))"},
      {"exports A.B() index 1 name 'c' + d;", "Exports(Element[A.B](Parameters, 'c', Add, d))"},
      {"const A = 1; B;", "Constants ! 2:15 InvalidConstantDeclaration found ;"},
      {"var A: T; B;", "Variables ! 2:12 'Colon' expected found ';'"},
  });
}

// Split declarations start at their own names, here 2:5 and 2:8, while the type they share keeps
// its one place, 2:11, in both. A parameter likewise starts at its name and not at the modifier
// before it.
TEST(DeclarationTrees, EachNameKeepsItsPlace) {
  ExpectDeclarations(
      {
          {"const A = 1;", "Constants@2:1(Constant@2:7(Name:A@2:7, Value@2:11(@2:11{1@2:11})))"},
          {"var A, B: T absolute C;",
           "Variables@2:1(Variable@2:5(Name:A@2:5, Type[T]@2:11, Absolute@2:25(C@2:22)), "
           "Variable@2:8(Name:B@2:8, Type[T]@2:11, Absolute@2:25(C@2:22)))"},
          {"procedure P(var A, B);",
           "Method[kind=procedure "
           "P]@2:1-2:24(Parameters@2:12(Parameter[kind=var]@2:17(Name:A@2:17), "
           "Parameter[kind=var]@2:20(Name:B@2:20)))"},
          {"type T = (A, B);",
           "TypeSection@2:1(TypeDecl[T]@2:6-2:16(Type[enum]@2:10(A@2:11, B@2:14)))"},
      },
      WithPlaces);
}

// The kind is written in lower case, whereas binding and convention keep the spelling of the
// source, as in "Virtual" and "StdCall". If one parameter fails, Parameters is left empty, even of
// those already read.
TEST(RoutineTrees, Headings) {
  ExpectDeclarations({
      {"FUNCTION F(const A, B: T = 1; var C; out D: T; [X] E: T; in G: T): [Y] R;",
       "Method[kind=function F](Parameters(Parameter[kind=const](Name:A, Type[T], {1}), "
       "Parameter[kind=const](Name:B, Type[T], {1}), Parameter[kind=var](Name:C), "
       "Parameter[kind=out](Name:D, Type[T]), Parameter(Name:E, Type[T])), "
       "ReturnType(Attributes(Attribute(Name:Y)), Type[R]))"},
      {"procedure P(A: array of const);",
       "Method[kind=procedure P](Parameters(Parameter(Name:A, Type[type=array](Bounds, "
       "Type[const](const)))))"},
      {"procedure P; Virtual; overload; reintroduce; abstract; inline; StdCall; static; far;",
       "Method[kind=procedure P binding=Virtual overload=true reintroduce=true abstract=true "
       "inline=true convention=StdCall]"},
      {"procedure P; message 1; varargs; external 'a' index 2;",
       "Method[kind=procedure P](Message({1}), External[type=varargs], "
       "External[type=external]('a', Index({2})))"},
      {"procedure P(A: T; B);",
       "Method[kind=procedure P](Parameters) ! 2:20 'Colon' expected found ')'"},
  });
}

// Bodies need the implementation part, so these cases don't use ExpectDeclarations. The name joins
// the parts of a qualified method with their type parameters but without constraints: "C<T, U:
// class>.P<V>" becomes "C<T,U>.P<V>". A name that breaks off leaves an empty name attribute, hence
// the blank before the bracket in the last case.
TEST(RoutineTrees, Declarations) {
  ExpectTrees(
      "unit U; interface implementation", " end.", {ntImplementation},
      {
          {"class PROCEDURE C<T, U: class>.P<V>; label 1; begin end;",
           "Method[class=true C<T,U>.P<V> kind=procedure](Label:1, Statements)"},
          {"function F: R; forward;", "Method[kind=function F](ReturnType(Type[R]))"},
          {"class operator C.In; asm end;", "Method[class=true C.In](Statements[type=asm])"},
          {"function C.;", "Method[kind=function ] ! 2:12 'Identifier' expected found ';'"},
      });
}

}  // namespace
}  // namespace Syntax
