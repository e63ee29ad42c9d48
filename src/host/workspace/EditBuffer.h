#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/workspace/SourceFile.h"
#include "platform/ide/Editor.h"

namespace Host {

// A replacement of bytes at a buffer position.
struct TTextEdit {
  std::size_t Position = 0;
  std::string Removed;
  std::string Inserted;
};

// The text of an open file and the history of its edits. A window only shows it, so no byte
// changes except through here.
class TEditBuffer : public Platform::IOTAEditBuffer {
 public:
  explicit TEditBuffer(std::u16string fileName);

  std::u16string FileName() const override { return FFile.FileName(); }
  bool IsReadOnly() const override { return FFile.IsReadOnly(); }
  std::unique_ptr<Platform::IOTAEditReader> CreateReader() override;
  std::unique_ptr<Platform::IOTAEditWriter> CreateUndoableWriter() override;

  const std::string& Text() const { return FText; }
  bool IsModified() const { return FText != FFile.Text(); }

  // Lines count from 1, and there is always one.
  int LineCount() const { return static_cast<int>(FLineStarts.size()); }
  int LineAt(std::size_t position) const;
  std::size_t LineStart(int line) const { return FLineStarts[line - 1]; }
  // Without its line end.
  std::string_view Line(int line) const;
  // That of the first line, or else CR LF.
  std::string_view LineEnd() const;

  // One undoable edit; nothing in a read-only buffer.
  void Replace(std::size_t position, std::size_t count, std::string_view text);
  // These give the position after the text that came back, or nothing when there was no edit left.
  std::optional<std::size_t> Undo() { return Revert(FUndo, FRedo); }
  std::optional<std::size_t> Redo() { return Revert(FRedo, FUndo); }

  // Leaves the file alone when the text is unmodified.
  void Save();

  // For the buffer's view.
  std::function<void(const TTextEdit&)> OnEdit;

 private:
  void Apply(const TTextEdit& edit);
  std::optional<std::size_t> Revert(std::vector<TTextEdit>& from, std::vector<TTextEdit>& to);
  void FindLines();

  TSourceFile FFile;
  std::string FText;
  std::vector<std::size_t> FLineStarts;
  std::vector<TTextEdit> FUndo;
  std::vector<TTextEdit> FRedo;
};

}  // namespace Host
