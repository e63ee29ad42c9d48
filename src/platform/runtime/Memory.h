#pragma once

#include <cstddef>
#include <string>

namespace Platform {

// Reserves room in a text that is about to be filled. The system supplies the pages of a large one
// in one go, which costs about half of a fault for each.
void ReserveToFill(std::u16string& text, std::size_t size);

}  // namespace Platform
