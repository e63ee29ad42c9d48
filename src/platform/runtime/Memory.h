#pragma once

#include <cstddef>
#include <string>

namespace Platform {

// Has the system supply the pages of a large block in one go, which costs less than half of a fault
// for each. It is only a hint, and changes no content.
void Prefault(void* block, std::size_t bytes);

// For a string that is about to be filled.
template <class Char>
void ReserveToFill(std::basic_string<Char>& text, std::size_t size) {
  text.reserve(size);
  Prefault(text.data(), size * sizeof(Char));
}

}  // namespace Platform
