#pragma once

#include <QDialog>

#include "platform/controls/Forms.h"

namespace Host {

// The window of a form, for one showing; it closes when the form has a result. It grows to hold the
// form's content and keeps within the screen. The form remembers a size that the user drags it to.
class TFormDialog : public QDialog {
 public:
  TFormDialog(Platform::TForm& form, QWidget& parent);
  ~TFormDialog() override;

 private:
  Platform::TForm& FForm;
  QSize FFirstSize;
};

}  // namespace Host
