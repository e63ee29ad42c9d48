#pragma once

#include <utility>

namespace Platform {

// Runs an action when the scope is left, by an exception or not. The action must not raise.
template <class Action>
class [[nodiscard]] TScopeExit {
 public:
  explicit TScopeExit(Action action) : FAction(std::move(action)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() { FAction(); }

 private:
  Action FAction;
};

}  // namespace Platform
