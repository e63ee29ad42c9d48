#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/workspace/Workspace.h"
#include "platform/controls/Application.h"
#include "platform/runtime/Encoding.h"
#include "support/TempDir.h"

// The host's workspace in a folder of its own, with a display that notes what the user would see.
// A test that uses it links tavrel_workspace.
class TTestIde : public Platform::IDisplay {
 public:
  // The settings are the text of the file "host.ini"; what they leave out has its default.
  explicit TTestIde(std::string_view settings = {}) : Workspace(Dir.Write("host.ini", settings)) {
    Platform::SetDisplay(this);
    Workspace.OnMessage = [this](auto line) { Messages.push_back(Platform::ToUtf8(line)); };
  }
  ~TTestIde() override { Platform::SetDisplay(nullptr); }

  // Writes a file and opens it in the editor.
  Host::TModule& Open(std::string_view name, std::string_view bytes) {
    return Workspace.Modules().Open(Dir.Write(name, bytes));
  }

  Platform::TFont MainFormFont() const override { return {u"Test"}; }
  void ShowModal(Platform::TForm& form) override {
    if (OnShowModal) OnShowModal(form);
  }
  void ShowErrorBox(std::u16string_view text) override {
    ErrorBoxes.push_back(Platform::ToUtf8(text));
  }

  TTempDir Dir;
  Host::TWorkspace Workspace;
  std::vector<std::string> Messages;
  std::vector<std::string> ErrorBoxes;
  // Plays the user of a modal form, which is cancelled unless this gives it a result.
  std::function<void(Platform::TForm&)> OnShowModal;
};
