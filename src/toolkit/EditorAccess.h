#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ide/Editor.h"
#include "platform/ide/Projects.h"

// The file that is being edited. Every call asks the IDE afresh, on the main thread.
namespace ToolsAPI {

Platform::IOTAEditorServices& GetEditorServices();
Platform::IOTAModuleServices& GetModuleServices();

// None when no file is open.
Platform::IOTASourceEditor* GetCurrentSourceEditor();

std::u16string GetEditorText(Platform::IOTASourceEditor& editor);

// The letters, digits and underscores around the caret; empty when there are none, or no editor.
std::u16string GetIdentifierAtCaret();

// Raises "... is read only".
void CheckNotReadOnly(const Platform::IOTASourceEditor* editor);

// A writer on the editor, or on the current one when none is given. Never null.
std::unique_ptr<Platform::IOTAEditWriter> GetEditWriter(Platform::IOTASourceEditor* editor);

// One undoable edit of the current editor. A read-only one raises and stays as it is.
void InsertText(std::u16string_view text, Platform::TOTAEditPos position);

// These assert that there is a view.
Platform::IOTAEditView& GetTopView();
Platform::INTAEditControl& GetEditControl();
Platform::TPoint GetCaretScreenPos();

}  // namespace ToolsAPI
