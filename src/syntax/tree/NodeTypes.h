/*
 * Defines the vocabulary of the syntax tree: node types, attribute names and the fixed attribute
 * words. Node types and words are each generated from a single list, so an entry is added in one
 * place.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Syntax {

// Each NODE_TYPE(Name) entry in the included list becomes an enumerator ntName, numbered in list
// order.
enum TSyntaxNodeType : std::uint8_t {
#define NODE_TYPE(Name) nt##Name,
#include "syntax/tree/NodeTypes.def"
};

enum TAttributeName : std::uint8_t {
  anType,
  anClass,
  anForwarded,
  anKind,
  anName,
  anVisibility,
  anCallingConvention,
  anPath,
  anMethodBinding,
  anReintroduce,
  anOverload,
  anAbstract,
  anInline,
  anAlign,
};

// The fixed words among the attribute values. Other values are source text, in its letter case.
// clang-format off
#define TAVREL_ATTRIBUTE_VALUES(X)     \
  X(atAsm, u"asm")                     \
  X(atTrue, u"true")                   \
  X(atFunction, u"function")           \
  X(atProcedure, u"procedure")         \
  X(atClassOf, u"classof")             \
  X(atClass, u"class")                 \
  X(atConst, u"const")                 \
  X(atConstructor, u"constructor")     \
  X(atDestructor, u"destructor")       \
  X(atEnum, u"enum")                   \
  X(atInterface, u"interface")         \
  X(atNil, u"nil")                     \
  X(atNumeric, u"numeric")             \
  X(atOut, u"out")                     \
  X(atPointer, u"pointer")             \
  X(atName, u"name")                   \
  X(atString, u"string")               \
  X(atSubRange, u"subrange")           \
  X(atVar, u"var")                     \
  X(atDispInterface, u"dispinterface") \
  X(atVarargs, u"varargs")             \
  X(atExternal, u"external")
// clang-format on

#define TAVREL_NAME(name, word) name,
#define TAVREL_WORD(name, word) word,
// Takes the first column of the list, while the array below takes the second. Both keep its order,
// so a value is the index of its word: atTrue is 1, and AttributeValueStrings[1] is "true".
enum TAttributeValue : std::uint8_t { TAVREL_ATTRIBUTE_VALUES(TAVREL_NAME) };
// The length follows from the list, so a new word needs no count.
inline constexpr auto AttributeValueStrings =
    std::to_array<std::u16string_view>({TAVREL_ATTRIBUTE_VALUES(TAVREL_WORD)});
#undef TAVREL_NAME
#undef TAVREL_WORD
#undef TAVREL_ATTRIBUTE_VALUES

}  // namespace Syntax
