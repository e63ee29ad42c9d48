#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Platform {

// The base of every error that Tavrel raises. Its message is meant for the user.
class Exception : public std::exception {
 public:
  explicit Exception(std::u16string message);

  const std::u16string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8Message.c_str(); }

 private:
  std::u16string FMessage;
  std::string FUtf8Message;
};

class EAssertionFailed : public Exception {
 public:
  EAssertionFailed(std::u16string_view message, const char* file, int line);
};

// A file or folder can't be read or written. The message names it.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

// A text is not the value it should be.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// What to show the user of any error, ours or the standard library's.
std::u16string MessageOf(const std::exception& error);

// Raises EAssertionFailed with the caller's place, in release builds too: inside someone's editor
// an error box is better than going on.
inline void Assert(bool condition, std::u16string_view message = u"Assertion failure",
                   const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (!condition) throw EAssertionFailed(message, file, line);
}

}  // namespace Platform
