#include "platform/runtime/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>

namespace Platform {

void ReserveToFill(std::u16string& text, std::size_t size) {
  text.reserve(size);
  void* block = text.data();
  std::size_t bytes = size * sizeof(char16_t);
  // Smaller blocks are usually recycled ones, which have their pages.
  constexpr std::size_t large = 65536;
  if (bytes >= large && std::align(getpagesize(), 1, block, bytes)) {
    madvise(block, bytes, MADV_POPULATE_WRITE);
  }
}

}  // namespace Platform
