/*
 * Lets background threads wake the main thread through a descriptor that Qt's event loop watches.
 */
#include "host/window/SynchronizeListener.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Threads.h"

namespace Host {

using namespace Platform;

// An event descriptor, so that no other thread ever calls Qt.
TSynchronizeListener::TSynchronizeListener()
    : FEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), FNotifier(FEvent, QSocketNotifier::Read) {
  Assert(FEvent >= 0);
  QObject::connect(&FNotifier, &QSocketNotifier::activated, [this] {
    eventfd_t count = 0;
    // Reading sets the count back to 0, so three wakes make one round. Unread, it would fire again
    // at once.
    eventfd_read(FEvent, &count);
    CheckSynchronize();
    if (OnWake) OnWake();
  });
  SetWakeMainThread([this] { eventfd_write(FEvent, 1); });
}

TSynchronizeListener::~TSynchronizeListener() {
  SetWakeMainThread(nullptr);
  // Stops the watching before the descriptor is closed.
  FNotifier.setEnabled(false);
  close(FEvent);
}

}  // namespace Host
