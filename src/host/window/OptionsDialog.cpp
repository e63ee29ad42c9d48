/*
 * Builds a tab for each options page out of the page's frame, and ties the OK button to the pages'
 * validation.
 */
#include "host/window/OptionsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "host/window/ControlWidgets.h"
#include "host/window/Conversions.h"

namespace Host {

TOptionsDialog::TOptionsDialog(const TOpenOptions& options, QWidget& parent) : QDialog(&parent) {
  setWindowTitle("Options");
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  layout->addWidget(tabs);
  for (const TOpenOptions::TPage& page : options.Pages()) {
    auto* sheet = new QWidget(this);
    (new QVBoxLayout(sheet))->addWidget(CreateWidgets(*page.Frame, *sheet));
    tabs->addTab(sheet, ToQString(page.Options->Caption()));
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A failed validation leaves the dialog open with what was entered. The handler holds a
  // reference, so the options must outlive the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, [this, &options] {
    if (options.Validate()) accept();
  });
  // Without pages there is no first tab, and widget(0) is null.
  if (QWidget* first = tabs->widget(0)) FocusFirstWidget(*first);
}

}  // namespace Host
