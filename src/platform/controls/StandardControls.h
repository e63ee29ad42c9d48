#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Forms.h"

namespace Platform {

// As large as its caption needs, whatever its bounds say.
class TLabel : public TControl {
 public:
  using TControl::TControl;
};

// A flat area that holds other controls.
class TPanel : public TControl {
 public:
  using TControl::TControl;
};

class TEdit : public TControl {
 public:
  using TControl::TControl;
};

// An edit of several lines. In its text, LF ends a line.
class TMemo : public TControl {
 public:
  using TControl::TControl;

  std::vector<std::u16string> Lines() const;
  void SetLines(const std::vector<std::u16string>& lines);

  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wrap) { FWordWrap = wrap; }

 private:
  bool FWordWrap = true;
};

class TButton : public TControl {
 public:
  using TControl::TControl;

  // What a click makes the result of the button's form.
  void SetModalResult(TModalResult result) { FModalResult = result; }
  void Click();

  std::function<void()> OnClick;

 private:
  TModalResult FModalResult = mrNone;
};

class TRadioButton : public TControl {
 public:
  using TControl::TControl;

  bool Checked() const { return FChecked; }
  // Unchecks its siblings.
  void Check();

 private:
  bool FChecked = false;
};

struct TListItem {
  std::u16string Text;
  std::int32_t Data = 0;
};

struct TOwnerDrawState {
  bool Selected = false;
  bool Focused = false;
};

// A list whose items its owner draws.
class TListBox : public TControl {
 public:
  using TControl::TControl;

  const std::vector<TListItem>& Items() const { return FItems; }
  // Leaves nothing selected.
  void SetItems(std::vector<TListItem> items);

  // The selected item; -1 for none, which is also what an index out of range selects.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);

  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height) { FItemHeight = height; }

  std::function<void(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)>
      OnDrawItem;
  std::function<void()> OnDblClick;

  // For the host.
  void DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) const;

 protected:
  bool HandleKey(TKey key, TShiftState shift) override;

 private:
  std::vector<TListItem> FItems;
  int FItemIndex = -1;
  int FItemHeight = 16;
};

}  // namespace Platform
