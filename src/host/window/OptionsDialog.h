#pragma once

#include <QDialog>

#include "host/workspace/OptionsPages.h"

namespace Host {

// Shows each page on a tab, with the focus in the first. It is accepted only when all are valid.
// The caller closes the pages once the dialog is destroyed.
class TOptionsDialog : public QDialog {
 public:
  TOptionsDialog(const TOpenOptions& options, QWidget& parent);
};

}  // namespace Host
