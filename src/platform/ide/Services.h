#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"

// The IDE's services are for the main thread only. What they return by pointer or reference belongs
// to the IDE, and a pointer is null for "none".
namespace Platform {

class TControl;

class IInterface {
 public:
  virtual ~IInterface() = default;
};

class EIntfCastError : public Exception {
 public:
  EIntfCastError() : Exception(u"Interface not supported") {}
};

// All the services that an IDE offers.
class TIDEServices {
 public:
  explicit TIDEServices(std::vector<IInterface*> services) : FServices(std::move(services)) {}

  // Raises EIntfCastError for a service that is not among them.
  template <class Service>
  Service& As() const {
    for (IInterface* offered : FServices) {
      if (auto* service = dynamic_cast<Service*>(offered)) return *service;
    }
    throw EIntfCastError();
  }

 private:
  std::vector<IInterface*> FServices;
};

// Set by the host for as long as it runs.
extern const TIDEServices* BorlandIDEServices;

// One service of BorlandIDEServices, which is asserted to be there.
template <class Service>
Service& IDEService() {
  Assert(BorlandIDEServices != nullptr);
  return BorlandIDEServices->As<Service>();
}

class IOTAServices : public virtual IInterface {
 public:
  virtual std::u16string BaseRegistryKey() const = 0;
  // Such as "BrowsingPath"; empty for an unknown name.
  virtual std::u16string EnvironmentOption(std::u16string_view name) const = 0;
};

class IOTAMessageServices : public virtual IInterface {
 public:
  virtual void AddMessage(std::u16string_view line) = 0;
};

class IOTAIDEThemingServices : public virtual IInterface {
 public:
  virtual bool IDEThemingEnabled() const = 0;
  virtual void RegisterFormClass(const std::type_info& formClass) = 0;
  // Gives the theme's colours to one control, if the class of its form is registered.
  virtual void ApplyTheme(TControl& control) = 0;
};

}  // namespace Platform
