// Runs a fuzz target on each file of a folder, without libFuzzer.

#include <cstdint>
#include <iostream>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  for (const std::u16string& file : Platform::GetFiles(Platform::FromUtf8(argv[1]), false)) {
    std::cerr << Platform::ToUtf8(file) << '\n';
    const std::string bytes = Platform::ReadFile(file);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  return 0;
}
