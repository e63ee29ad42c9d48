#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/workspace/EditBuffer.h"
#include "host/workspace/EditView.h"
#include "host/workspace/Project.h"
#include "platform/ide/Projects.h"

namespace Host {

class TModuleList;

// An open file: one buffer with one view.
class TModule : public Platform::IOTAModule {
 public:
  TModule(TModuleList& list, std::u16string fileName) : FList(list), FBuffer(std::move(fileName)) {}

  std::vector<Platform::IOTAEditor*> Editors() override { return {&FBuffer}; }
  void Show() override;

  TEditBuffer& Buffer() { return FBuffer; }
  TEditView& View() { return FView; }

 private:
  TModuleList& FList;
  TEditBuffer FBuffer;
  TEditView FView{FBuffer};
};

// The open files and the project group. Both only grow, so references to them stay good.
class TModuleList : public Platform::IOTAModuleServices,
                    public Platform::IOTAProjectGroup,
                    public Platform::IOTAActionServices,
                    public Platform::IOTAEditorServices {
 public:
  explicit TModuleList(const TSettings& settings) : FSettings(settings) {}

  // Shows the file's module, which is made on first use. Raises when the file can't be read.
  TModule& Open(std::u16string_view fileName);
  void Show(TModule& module);
  // The first project is the active one.
  void AddProject(std::u16string_view folder) { FProjects.emplace_back(folder, FSettings); }

  TModule* CurrentModule() override { return FCurrent; }
  TModule* FindModule(std::u16string_view fileName) override;
  Platform::IOTAProjectGroup* MainProjectGroup() override;
  Platform::IOTAProject* ActiveProject() override;
  std::vector<Platform::IOTAProject*> Projects() override;
  bool OpenFile(std::u16string_view fileName) override;
  TEditBuffer* TopBuffer() override { return FCurrent ? &FCurrent->Buffer() : nullptr; }
  TEditView* TopView() override { return FCurrent ? &FCurrent->View() : nullptr; }

  std::function<void(TModule&)> OnShow;

 private:
  const TSettings& FSettings;
  std::deque<TModule> FModules;
  std::deque<TProject> FProjects;
  TModule* FCurrent = nullptr;
};

}  // namespace Host
