#include "syntax/lexer/Types.h"

#include <mutex>
#include <set>
#include <utility>

namespace Syntax {
namespace {

std::mutex FileNamesMutex;
std::set<std::u16string> FileNames;

}  // namespace

TFileName::TFileName(std::u16string name) {
  const std::lock_guard lock(FileNamesMutex);
  FName = &*FileNames.insert(std::move(name)).first;
}

}  // namespace Syntax
