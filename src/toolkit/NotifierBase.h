#pragma once

#include <functional>

#include "platform/ide/Notifier.h"

namespace ToolsAPI {

// Passes each of the IDE's notifications to an event, if that is assigned.
class TNotifierBase : public Platform::IOTANotifier {
 public:
  void AfterSave() override;
  void BeforeSave() override;
  void Released() override;
  void Modified() override;

  std::function<void()> OnAfterSave;
  std::function<void()> OnBeforeSave;
  std::function<void()> OnReleased;
  std::function<void()> OnModified;
};

}  // namespace ToolsAPI
