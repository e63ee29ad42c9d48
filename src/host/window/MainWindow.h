#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "host/window/CodeEditor.h"
#include "host/window/SynchronizeListener.h"
#include "host/workspace/Workspace.h"
#include "platform/controls/Application.h"

namespace Host {

// Shows a workspace, and is the platform's display while it lives. Make it before opening files.
class TMainWindow : public QMainWindow, public Platform::IDisplay {
 public:
  explicit TMainWindow(TWorkspace& workspace);
  ~TMainWindow() override;

  Platform::TFont MainFormFont() const override;
  void ShowModal(Platform::TForm& form) override;
  void ShowErrorBox(std::u16string_view text) override;

  // The dialog that takes the keys, if any. One that has been closed counts until its loop returns.
  QDialog* TopDialog() const { return FDialogs.empty() ? nullptr : FDialogs.back(); }
  // That dialog, or else this window.
  QWidget& TopWindow();
  TSynchronizeListener& Listener() { return FListener; }

  // These are called just before the user sees the thing.
  std::function<void(std::u16string_view line)> OnMessage;
  std::function<void(const Platform::TForm& form)> OnForm;
  std::function<void(QMessageBox& box)> OnMessageBox;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  void AddMessage(std::u16string_view line);
  void ShowModule(TModule& module);
  void ShowTitle(TCodeEditor& editor);
  void ShowOptions();
  bool Save(TCodeEditor& editor);
  bool MayClose(TCodeEditor& editor);
  int ShowBox(QMessageBox& box);
  int Execute(QDialog& dialog);
  TCodeEditor* EditorAt(int tab) const { return static_cast<TCodeEditor*>(FTabs.widget(tab)); }

  TWorkspace& FWorkspace;
  QPalette FEditorColors;
  QTabWidget FTabs;
  QPlainTextEdit FMessages;
  std::vector<QDialog*> FDialogs;
  TSynchronizeListener FListener;
};

}  // namespace Host
