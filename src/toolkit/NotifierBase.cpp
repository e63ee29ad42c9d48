#include "toolkit/NotifierBase.h"

namespace ToolsAPI {

void TNotifierBase::AfterSave() {
  if (OnAfterSave) OnAfterSave();
}

void TNotifierBase::BeforeSave() {
  if (OnBeforeSave) OnBeforeSave();
}

void TNotifierBase::Released() {
  if (OnReleased) OnReleased();
}

void TNotifierBase::Modified() {
  if (OnModified) OnModified();
}

}  // namespace ToolsAPI
