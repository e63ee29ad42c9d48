/*
 * Defines the global service pointer, null until a host sets it.
 */
#include "platform/ide/Services.h"

namespace Platform {

const TIDEServices* BorlandIDEServices = nullptr;

}  // namespace Platform
