/*
 * Holds a file's text, its line starts and its undo history. Edits come in through Replace,
 * directly or from a writer when it is destroyed, and Undo and Redo go through Revert. Both paths
 * end in Apply, which changes the text, finds the lines anew and then tells the view, so OnEdit
 * already sees matching line starts.
 */
#include "host/workspace/EditBuffer.h"

#include <algorithm>
#include <utility>

namespace Host {

using namespace Platform;

namespace {

class TReader : public IOTAEditReader {
 public:
  explicit TReader(const std::string& text) : FText(text) {}

  std::size_t GetText(std::size_t position, std::span<char> buffer) override {
    return FText.copy(buffer.data(), buffer.size(), std::min(position, FText.size()));
  }

 private:
  const std::string& FText;
};

// Collects the stretch from the first insertion on, to replace it in one step.
class TWriter : public IOTAEditWriter {
 public:
  explicit TWriter(TEditBuffer& buffer) : FBuffer(buffer) {}
  ~TWriter() override {
    if (!FReplacement.empty()) FBuffer.Replace(FStart, FEnd - FStart, FReplacement);
  }

  // Positions only move forward, and one at or before FEnd is ignored. In "abcdef", CopyTo(2),
  // Insert("X") and CopyTo(4) collect "Xcd", which replaces the two bytes from 2 on.
  void CopyTo(std::size_t position) override {
    position = std::min(position, FBuffer.Text().size());
    if (position <= FEnd) return;
    if (FReplacement.empty()) {
      FStart = position;
    } else {
      FReplacement.append(FBuffer.Text(), FEnd, position - FEnd);
    }
    FEnd = position;
  }

  void Insert(std::string_view text) override { FReplacement += text; }

 private:
  TEditBuffer& FBuffer;
  std::size_t FStart = 0;
  std::size_t FEnd = 0;
  std::string FReplacement;
};

}  // namespace

TEditBuffer::TEditBuffer(std::u16string fileName)
    : FFile(std::move(fileName)), FText(FFile.Text()) {
  FindLines();
}

std::unique_ptr<IOTAEditReader> TEditBuffer::CreateReader() {
  return std::make_unique<TReader>(FText);
}

std::unique_ptr<IOTAEditWriter> TEditBuffer::CreateUndoableWriter() {
  return IsReadOnly() ? nullptr : std::make_unique<TWriter>(*this);
}

int TEditBuffer::LineAt(std::size_t position) const {
  return static_cast<int>(std::upper_bound(FLineStarts.begin(), FLineStarts.end(), position) -
                          FLineStarts.begin());
}

std::string_view TEditBuffer::Line(int line) const {
  const std::string_view rest = std::string_view(FText).substr(LineStart(line));
  return rest.substr(0, rest.find_first_of("\r\n"));
}

std::string_view TEditBuffer::LineEnd() const {
  if (LineCount() == 1) return "\r\n";
  return std::string_view(FText).substr(0, LineStart(2)).substr(Line(1).size());
}

void TEditBuffer::Replace(std::size_t position, std::size_t count, std::string_view text) {
  position = std::min(position, FText.size());
  TTextEdit edit{position, FText.substr(position, count), std::string(text)};
  // An edit that changes nothing adds no undo step and leaves the redo history alone.
  if (IsReadOnly() || edit.Removed == edit.Inserted) return;
  FRedo.clear();
  Apply(FUndo.emplace_back(std::move(edit)));
}

void TEditBuffer::Save() {
  if (IsModified()) FFile.Save(FText);
}

void TEditBuffer::Apply(const TTextEdit& edit) {
  FText.replace(edit.Position, edit.Removed.size(), edit.Inserted);
  FindLines();
  if (OnEdit) OnEdit(edit);
}

std::optional<std::size_t> TEditBuffer::Revert(std::vector<TTextEdit>& from,
                                               std::vector<TTextEdit>& to) {
  if (from.empty()) return std::nullopt;
  TTextEdit& edit = to.emplace_back(std::move(from.back()));
  from.pop_back();
  // Swapping the texts turns the edit into its own inverse. If "ab" became "xyz" at 10, undoing
  // puts "ab" back and returns 12.
  std::swap(edit.Removed, edit.Inserted);
  Apply(edit);
  return edit.Position + edit.Inserted.size();
}

void TEditBuffer::FindLines() {
  FLineStarts.assign(1, 0);
  for (std::size_t i = 0; i < FText.size(); ++i) {
    // CR LF counts once, at its LF. For a CR at the very end, the string's closing null is read,
    // so that CR ends a line too.
    if (FText[i] == '\n' || (FText[i] == '\r' && FText[i + 1] != '\n')) {
      FLineStarts.push_back(i + 1);
    }
  }
}

}  // namespace Host
