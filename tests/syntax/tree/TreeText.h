#pragma once

#include <initializer_list>
#include <string>

#include "syntax/Sources.h"
#include "syntax/tree/Nodes.h"

// A tree as one line of text: Type:value[name attribute=value](child, child). Identifiers and
// literals print as in the source, and an expression as {its child}.
namespace Syntax {

// With places, each node has "@line:column" before its children, a compound one "-line:column" too.
enum TDetail { Shape, WithPlaces };

std::string Print(const TSyntaxNode& node, TDetail detail = Shape);

// Parses the source and prints the children of the node at the path, or the root for an empty
// path. After a failure that is the partial tree, followed by " ! line:column message".
std::string TreeOf(const std::string& source, std::initializer_list<TSyntaxNodeType> path = {},
                   TDetail detail = Shape);

// Checks a table of cases, each between the same two texts. The case stands on line 2.
void ExpectTrees(const std::string& before, const std::string& after,
                 std::initializer_list<TSyntaxNodeType> path, std::initializer_list<TCase> cases,
                 TDetail detail = Shape);

}  // namespace Syntax
