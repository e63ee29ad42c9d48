/*
 * Declares callbacks about saving, changing and releasing an object, with a base of empty bodies
 * so that a descendant overrides only those it needs.
 */
#pragma once

#include "platform/ide/Services.h"

namespace Platform {

class IOTANotifier : public virtual IInterface {
 public:
  virtual void AfterSave() = 0;
  virtual void BeforeSave() = 0;
  virtual void Released() = 0;
  virtual void Modified() = 0;
};

// Ignores every notification.
class TNotifierObject : public IOTANotifier {
 public:
  void AfterSave() override {}
  void BeforeSave() override {}
  void Released() override {}
  void Modified() override {}
};

}  // namespace Platform
