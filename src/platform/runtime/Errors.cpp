/*
 * Builds the exceptions' messages, and reads a message back from any standard exception.
 */
#include "platform/runtime/Errors.h"

#include <utility>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Text.h"

namespace Platform {

// Members are initialised in the order of their declaration, so FMessage must stay declared before
// FUtf8Message, which is made from it.
Exception::Exception(std::u16string message)
    : FMessage(std::move(message)), FUtf8Message(ToUtf8(FMessage)) {}

EAssertionFailed::EAssertionFailed(std::u16string_view message, const char* file, int line)
    : Exception(Concat(message, u" (", FromUtf8(file), u", line ", IntToStr(line), u")")) {}

std::u16string MessageOf(const std::exception& error) {
  const auto* ours = dynamic_cast<const Exception*>(&error);
  return ours ? ours->Message() : FromUtf8(error.what());
}

}  // namespace Platform
