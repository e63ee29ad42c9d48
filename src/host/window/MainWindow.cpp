/*
 * Shows the workspace's modules as editor tabs above a message pane, and is the display on which
 * the platform shows its forms and error boxes. The constructor applies the theme, builds the
 * window, and only then hooks itself to the workspace and the platform; the destructor takes those
 * hooks away. A module arrives through ShowModule, which finds or makes its tab, and picking a tab
 * calls Show on that tab's module. Dialogs run through Execute, which keeps them on a stack, so
 * that a new one can be given the topmost as its parent.
 */
#include "host/window/MainWindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QFontInfo>
#include <QMenuBar>
#include <QTabBar>

#include "host/window/Conversions.h"
#include "host/window/FormDialog.h"
#include "host/window/OptionsDialog.h"
#include "platform/runtime/Paths.h"

namespace Host {

using namespace Platform;

namespace {

void ApplyTheme(const TSettings& settings) {
  QApplication::setStyle("Fusion");
  QFont font = QApplication::font();
  font.setPixelSize(12);
  QApplication::setFont(font);

  // The light palette comes first and stays unless theming is on and the text's background is
  // dark.
  QApplication::setPalette(QPalette(QColor(0xEF, 0xEF, 0xEF)));
  const QColor background = ToQColor(settings.TextColors().Background);
  if (!settings.IDEThemingEnabled() || background.lightness() >= 128) return;
  // Keeps the background's hue at half its saturation. A background of lightness 30 gives panels
  // of 45 and, below, input fields of 62.
  const auto lighter = [&](int amount) {
    return QColor::fromHsl(background.hslHue(), background.hslSaturation() / 2,
                           background.lightness() + amount);
  };
  QPalette dark(lighter(15), lighter(15));
  // Lighter than the text's background, or a radio button's circle wouldn't show on that.
  dark.setColor(QPalette::Base, lighter(32));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, ToQColor(settings.TextColors().Foreground));
  }
  QApplication::setPalette(dark);
}

QPalette EditorColors(const TSettings& settings) {
  QPalette colors;
  colors.setColor(QPalette::Text, ToQColor(settings.TextColors().Foreground));
  colors.setColor(QPalette::Base, ToQColor(settings.TextColors().Background));
  colors.setColor(QPalette::HighlightedText, ToQColor(settings.SelectionColors().Foreground));
  colors.setColor(QPalette::Highlight, ToQColor(settings.SelectionColors().Background));
  return colors;
}

QString ShortName(const TEditBuffer& buffer) {
  return ToQString(ExtractFileName(buffer.FileName()));
}

}  // namespace

TMainWindow::TMainWindow(TWorkspace& workspace) : FWorkspace(workspace) {
  ApplyTheme(workspace.Settings());
  FEditorColors = EditorColors(workspace.Settings());
  setWindowTitle("Tavrel host");
  resize(900, 640);
  CreateMenus();

  FTabs.setDocumentMode(true);
  // Neither the tabs nor their bar take the focus, so a click on a tab doesn't draw the keys away
  // from the editors.
  FTabs.setFocusPolicy(Qt::NoFocus);
  FTabs.tabBar()->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(&FTabs);
  connect(&FTabs, &QTabWidget::currentChanged, this,
          [this](int tab) { EditorAt(tab)->Module().Show(); });

  FMessages.setReadOnly(true);
  FMessages.setFocusPolicy(Qt::ClickFocus);
  FMessages.setPalette(FEditorColors);
  auto* pane = new QDockWidget("Messages", this);
  pane->setFeatures(QDockWidget::NoDockWidgetFeatures);
  pane->setWidget(&FMessages);
  addDockWidget(Qt::BottomDockWidgetArea, pane);
  resizeDocks({pane}, {120}, Qt::Vertical);

  workspace.OnMessage = [this](std::u16string_view line) { AddMessage(line); };
  workspace.Modules().OnShow = [this](TModule& module) { ShowModule(module); };
  SetDisplay(this);
}

TMainWindow::~TMainWindow() {
  // The workspace is only referenced and may live longer, so nothing may call into this window
  // from here on.
  SetDisplay(nullptr);
  FWorkspace.Modules().OnShow = nullptr;
  FWorkspace.OnMessage = nullptr;
  // The tabs are destroyed after this body, and their current tab can change while the pages go.
  // The handler would then look up an editor that no longer exists.
  FTabs.disconnect(this);
}

TFont TMainWindow::MainFormFont() const {
  // QFontInfo gives the size in use, whereas QFont's own pixel size is -1 for a font set in
  // points.
  return {font().family().toStdU16String(), -QFontInfo(font()).pixelSize()};
}

void TMainWindow::ShowModal(TForm& form) {
  if (OnForm) OnForm(form);
  // The parent is chosen after OnForm and before the dialog joins the stack, so a form opened from
  // another form belongs to that one.
  TFormDialog dialog(form, TopWindow());
  Execute(dialog);
}

void TMainWindow::ShowErrorBox(std::u16string_view text) {
  QMessageBox box(QMessageBox::Critical, "Error", ToQString(text), QMessageBox::Ok, &TopWindow());
  ShowBox(box);
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  for (int tab = 0; tab < FTabs.count(); ++tab) {
    // The first refusal keeps the window open and leaves the remaining tabs unasked. What was
    // saved before it stays saved.
    if (!MayClose(*EditorAt(tab))) return event->ignore();
  }
}

void TMainWindow::CreateMenus() {
  // Wraps a member function or a lambda so that it acts on the tab that is current when the menu
  // is used. Without tabs the index is -1, the editor is null and nothing happens.
  const auto inEditor = [this](auto command) {
    return [this, command] {
      if (TCodeEditor* editor = EditorAt(FTabs.currentIndex())) std::invoke(command, *editor);
    };
  };
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Save", QKeySequence("Ctrl+S"),
                  inEditor([this](TCodeEditor& editor) { Save(editor); }));
  file->addAction("E&xit", QKeySequence("Ctrl+Q"), [this] { close(); });
  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->addAction("&Undo", QKeySequence("Ctrl+Z"), inEditor(&TCodeEditor::Undo));
  edit->addAction("&Redo", QKeySequence("Ctrl+Shift+Z"), inEditor(&TCodeEditor::Redo));
  QMenu* tools = menuBar()->addMenu("&Tools");
  tools->addAction("&Options...", QKeySequence("Ctrl+Shift+O"),
                   [this] { RunHandler([this] { ShowOptions(); }); });
}

void TMainWindow::AddMessage(std::u16string_view line) {
  if (OnMessage) OnMessage(line);
  FMessages.appendPlainText(ToQString(line));
}

void TMainWindow::ShowModule(TModule& module) {
  int tab = 0;
  while (tab < FTabs.count() && &EditorAt(tab)->Module() != &module) ++tab;
  // The search ran through without a match, so tab is also the index that the new editor gets from
  // addTab.
  if (tab == FTabs.count()) {
    auto* editor = new TCodeEditor(FWorkspace, module);
    editor->setPalette(FEditorColors);
    editor->OnTextChanged = [this, editor] { ShowTitle(*editor); };
    // The first tab becomes current at once, which calls the module's Show before this returns.
    // The editor is already among the tabs by then, so a nested call finds it and makes no second
    // one.
    FTabs.addTab(editor, {});
    FTabs.setTabToolTip(tab, ToQString(module.Buffer().FileName()));
    ShowTitle(*editor);
  }
  FTabs.setCurrentIndex(tab);
  EditorAt(tab)->setFocus();
}

void TMainWindow::ShowTitle(TCodeEditor& editor) {
  const TEditBuffer& buffer = editor.Module().Buffer();
  // A single ampersand would mark a shortcut letter, so "a&b" is passed as "a&&b".
  QString title = ShortName(buffer).replace('&', "&&");
  if (buffer.IsModified()) title += " *";
  if (buffer.IsReadOnly()) title += " (read only)";
  FTabs.setTabText(FTabs.indexOf(&editor), title);
}

void TMainWindow::ShowOptions() {
  TOpenOptions options(FWorkspace.OptionsPages());
  bool accepted = false;
  {
    // The inner block destroys the dialog, whose widgets were made from the pages' frames, before
    // Close ends the pages.
    TOptionsDialog dialog(options, *this);
    accepted = Execute(dialog) == QDialog::Accepted;
  }
  options.Close(accepted);
}

bool TMainWindow::Save(TCodeEditor& editor) {
  // An error while saving is dealt with by RunHandler and comes back as false. The title is
  // refreshed either way, and keeps its star if the text is still modified.
  const bool saved = RunHandler([&] { editor.Module().Buffer().Save(); });
  ShowTitle(editor);
  return saved;
}

bool TMainWindow::MayClose(TCodeEditor& editor) {
  const TEditBuffer& buffer = editor.Module().Buffer();
  if (!buffer.IsModified()) return true;
  QMessageBox box(QMessageBox::Question, windowTitle(),
                  QString("Save the changes to %1?").arg(ShortName(buffer)),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  const int answer = ShowBox(box);
  // Cancel and a failed save both give false, so a text that couldn't be written keeps the window
  // open.
  return answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save(editor));
}

int TMainWindow::ShowBox(QMessageBox& box) {
  // Otherwise Qt might read a message with angle brackets in it as markup.
  box.setTextFormat(Qt::PlainText);
  if (OnMessageBox) OnMessageBox(box);
  return Execute(box);
}

int TMainWindow::Execute(QDialog& dialog) {
  // exec() runs its own event loop, in which further dialogs may be pushed. Each of them returns
  // before this one does, so the last entry is this dialog again when it is popped.
  FDialogs.push_back(&dialog);
  const int result = dialog.exec();
  FDialogs.pop_back();
  return result;
}

QWidget& TMainWindow::TopWindow() {
  if (QDialog* dialog = TopDialog()) return *dialog;
  return *this;
}

}  // namespace Host
