/*
 * Finds the source editor in use and reads or changes its text through the IDE's readers and
 * writers. Positions in the text are byte offsets into UTF-8, while callers get and pass UTF-16,
 * so text is converted only after it has been cut at an offset. Changes go through GetEditWriter,
 * which refuses a read-only buffer before it makes a writer.
 */
#include "toolkit/EditorAccess.h"

#include <algorithm>
#include <array>

#include "platform/runtime/Encoding.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"

namespace ToolsAPI {

using namespace Platform;

namespace {

// An empty file name matches any editor.
IOTASourceEditor* FindSourceEditor(IOTAModule* module, std::u16string_view fileName) {
  if (!module) return nullptr;
  for (IOTAEditor* editor : module->Editors()) {
    auto* source = dynamic_cast<IOTASourceEditor*>(editor);
    if (source && (fileName.empty() || SameFileName(source->FileName(), fileName))) return source;
  }
  return nullptr;
}

std::string ReadBytes(IOTASourceEditor& editor) {
  const auto reader = editor.CreateReader();
  std::string bytes;
  std::array<char, 1024> chunk{};
  // The count starts at a full chunk to enter the loop, and a short read ends it. 2500 bytes
  // arrive as 1024, 1024 and 452; for exactly 2048 a third read of 0 bytes is needed.
  for (std::size_t count = chunk.size(); count == chunk.size();) {
    count = reader->GetText(bytes.size(), chunk);
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::size_t BufferPosition(const IOTAEditView& view, TOTAEditPos position) {
  return view.CharPosToPos(view.ToCharPos(position));
}

bool IsIdentifierChar(char16_t c) { return c == u'_' || IsLetterOrDigit(c); }

}  // namespace

IOTAEditorServices& GetEditorServices() { return IDEService<IOTAEditorServices>(); }

IOTAModuleServices& GetModuleServices() { return IDEService<IOTAModuleServices>(); }

IOTASourceEditor* GetCurrentSourceEditor() {
  const IOTAEditBuffer* buffer = GetEditorServices().TopBuffer();
  IOTAModule* module = GetModuleServices().CurrentModule();
  // Prefers the editor whose file is in the top buffer. Without a buffer or a match, the module's
  // first source editor is taken.
  IOTASourceEditor* editor = buffer ? FindSourceEditor(module, buffer->FileName()) : nullptr;
  return editor ? editor : FindSourceEditor(module, {});
}

std::u16string GetEditorText(IOTASourceEditor& editor) { return FromUtf8(ReadBytes(editor)); }

std::u16string GetIdentifierAtCaret() {
  const IOTAEditView* view = GetEditorServices().TopView();
  IOTASourceEditor* editor = view ? GetCurrentSourceEditor() : nullptr;
  if (!editor) return {};

  const std::string bytes = ReadBytes(*editor);
  // The offset is limited to the text's size, since substr throws when it starts beyond the end.
  const std::size_t caret = std::min(BufferPosition(*view, view->CursorPos()), bytes.size());
  const std::string_view head = std::string_view(bytes).substr(0, caret);
  const std::string_view tail = std::string_view(bytes).substr(caret);
  // With no line break before the caret, find_last_of gives npos, and npos + 1 wraps to 0, the
  // start of the text.
  const std::u16string left = FromUtf8(head.substr(head.find_last_of("\r\n") + 1));
  const std::u16string right = FromUtf8(tail.substr(0, tail.find_first_of("\r\n")));

  // Searches backwards from the caret; base() turns the hit into the position just after it. With
  // the caret between "Foo" and "Bar" in "x := FooBar;", this gives "Foo" and the next step
  // appends "Bar".
  std::u16string name(std::find_if_not(left.rbegin(), left.rend(), IsIdentifierChar).base(),
                      left.end());
  name.append(right.begin(), std::find_if_not(right.begin(), right.end(), IsIdentifierChar));
  return name;
}

void CheckNotReadOnly(const IOTASourceEditor* editor) {
  Assert(editor != nullptr);
  // An editor that is not also an edit buffer passes unchecked.
  const auto* buffer = dynamic_cast<const IOTAEditBuffer*>(editor);
  if (buffer && buffer->IsReadOnly()) {
    throw Exception(Concat(ExtractFileName(editor->FileName()), u" is read only"));
  }
}

std::unique_ptr<IOTAEditWriter> GetEditWriter(IOTASourceEditor* editor) {
  if (!editor) editor = GetCurrentSourceEditor();
  std::unique_ptr<IOTAEditWriter> writer;
  if (editor) {
    CheckNotReadOnly(editor);
    writer = editor->CreateUndoableWriter();
  }
  // Catches both a missing editor and an editor that gave no writer.
  Assert(writer != nullptr, u"Edit writer not available");
  return writer;
}

void InsertText(std::u16string_view text, TOTAEditPos position) {
  if (text.empty()) return;
  const auto writer = GetEditWriter(GetCurrentSourceEditor());
  // The writer must first pass over the text before the position, so that the insertion lands
  // there.
  writer->CopyTo(BufferPosition(GetTopView(), position));
  writer->Insert(ToUtf8(text));
}

IOTAEditView& GetTopView() {
  IOTAEditView* view = GetEditorServices().TopView();
  Assert(view != nullptr);
  return *view;
}

INTAEditControl& GetEditControl() { return GetTopView().EditControl(); }

TPoint GetCaretScreenPos() {
  const INTAEditControl& control = GetEditControl();
  return control.ClientToScreen(control.CaretPixelPos());
}

}  // namespace ToolsAPI
