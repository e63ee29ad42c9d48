/*
 * Tracks defined symbols and nested conditional blocks in a form that is cheap to copy. Names map
 * to numbers in a table shared by copies, while the flags are cloned before a write if another
 * copy uses them. Open blocks form a linked list, and FInactiveDepth counts what keeps the text
 * inactive.
 */
#include "syntax/lexer/Defines.h"

#include <utility>

#include "syntax/lexer/Characters.h"

namespace Syntax {

TDefines::TDefineRec::TDefineRec(bool defined, int startCount, std::shared_ptr<TDefineRec> next)
    : Defined(defined), StartCount(startCount), Next(std::move(next)) {}

// A loop, because a text may leave any number of blocks open.
TDefines::TDefineRec::~TDefineRec() {
  while (Next.use_count() == 1) Next = std::exchange(Next->Next, nullptr);
}

void TDefines::SetDefined(std::u16string_view name, bool defined) {
  // Removing an unknown name ends here and gives it no number.
  if (IsDefined(name) == defined) return;
  const std::size_t number =
      FNumbers->emplace(UpperCaseAscii(name), FNumbers->size()).first->second;
  if (FDefined.use_count() > 1) FDefined = std::make_shared<TFlags>(*FDefined);
  // Another copy may have numbered names since these flags were made.
  if (number >= FDefined->size()) FDefined->resize(number + 1);
  (*FDefined)[number] = defined;
}

bool TDefines::IsDefined(std::u16string_view name) const {
  const auto found = FNumbers->find(UpperCaseAscii(name));
  return found != FNumbers->end() && found->second < FDefined->size() && (*FDefined)[found->second];
}

void TDefines::OpenBlock(bool condition) {
  FTopDefineRec = std::make_shared<TDefineRec>(condition, FInactiveDepth, std::move(FTopDefineRec));
  if (!condition) ++FInactiveDepth;
}

void TDefines::ElseIf(bool condition) {
  if (!FTopDefineRec) return;
  // After a true condition, later branches stay inactive; otherwise the block is reopened at the
  // same outer depth.
  if (FTopDefineRec->Defined) {
    FInactiveDepth = FTopDefineRec->StartCount + 1;
  } else {
    CloseBlock();
    OpenBlock(condition);
  }
}

void TDefines::Else() {
  if (!FTopDefineRec) return;
  if (FTopDefineRec->Defined) {
    ++FInactiveDepth;
  } else if (FInactiveDepth > 0) {
    // A false block inside an inactive one goes from 2 to 1, so it stays inactive.
    --FInactiveDepth;
  }
}

void TDefines::CloseBlock() {
  if (!FTopDefineRec) return;
  FInactiveDepth = FTopDefineRec->StartCount;
  // Copied first, because releasing the top record may destroy its Next.
  FTopDefineRec = std::shared_ptr(FTopDefineRec->Next);
}

bool TDefines::operator==(const TDefines& other) const {
  const TDefineRec* a = FTopDefineRec.get();
  const TDefineRec* b = other.FTopDefineRec.get();
  for (; a != b; a = a->Next.get(), b = b->Next.get()) {
    if (!a || !b || a->Defined != b->Defined || a->StartCount != b->StartCount) return false;
  }
  return FInactiveDepth == other.FInactiveDepth && FNumbers == other.FNumbers &&
         (FDefined == other.FDefined || *FDefined == *other.FDefined);
}

}  // namespace Syntax
