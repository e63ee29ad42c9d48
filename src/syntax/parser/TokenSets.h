/*
 * Defines compile-time token sets, so that the parts of the grammar agree on which words start a
 * declaration or may follow a routine heading. Larger sets are unions of smaller ones, so a
 * calling convention added to its own set also reaches the directives of anonymous methods.
 */
#pragma once

#include "syntax/lexer/TokenKind.h"

// The sets that more than one area of the grammar tests.
namespace Syntax {

inline constexpr TTokenSet RoutineKeywords{ptConstructor, ptDestructor, ptFunction, ptProcedure};

inline constexpr TTokenSet InterfaceDeclarationStarts{ptConst,     ptExports,        ptFunction,
                                                      ptProcedure, ptResourcestring, ptSquareOpen,
                                                      ptThreadvar, ptType,           ptVar};
// function and procedure are in both operands, which a union allows.
inline constexpr TTokenSet DeclarationSectionStarts =
    InterfaceDeclarationStarts | RoutineKeywords | TTokenSet{ptClass, ptLabel};

inline constexpr TTokenSet CallingConventions{ptCdecl, ptPascal, ptRegister, ptSafeCall, ptStdcall};
inline constexpr TTokenSet Directives16Bit{ptExport, ptFar, ptNear};
inline constexpr TTokenSet BindingDirectives{ptAbstract, ptDynamic,     ptMessage, ptOverload,
                                             ptOverride, ptReintroduce, ptVirtual};
inline constexpr TTokenSet AnonymousMethodDirectives =
    CallingConventions | Directives16Bit | TTokenSet{ptOverload, ptOverride, ptStatic, ptVarargs};

}  // namespace Syntax
