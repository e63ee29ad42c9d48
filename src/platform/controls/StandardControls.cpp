/*
 * Gives the standard controls their behaviour: text as lines, clicks, exclusive checking and list
 * selection. State changes go through Change, so the host is told of each one.
 */
#include "platform/controls/StandardControls.h"

#include "platform/runtime/Text.h"

namespace Platform {

std::vector<std::u16string> TMemo::Lines() const {
  std::vector<std::u16string> lines = Split(Text(), u'\n');
  // The LF that ends the last line makes Split return an empty piece after it: "a\nb\n" is two
  // lines, not three.
  if (Text().ends_with(u'\n')) lines.pop_back();
  return lines;
}

void TMemo::SetLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u'\n';
  SetText(std::move(text));
}

void TButton::Click() {
  auto* form = dynamic_cast<TForm*>(&Root());
  // Set before OnClick runs, so the handler can still replace the result.
  if (form && FModalResult != mrNone) form->SetModalResult(FModalResult);
  if (OnClick) OnClick();
}

void TRadioButton::Check() {
  for (TControl* sibling : Parent()->Controls()) {
    if (auto* radio = dynamic_cast<TRadioButton*>(sibling)) {
      radio->Change(radio->FChecked, radio == this);
    }
  }
}

void TListBox::SetItems(std::vector<TListItem> items) {
  // Reset before Change notifies the host, which would otherwise see the old index with the new
  // items.
  FItemIndex = -1;
  Change(FItems, std::move(items));
}

void TListBox::SetItemIndex(int index) {
  Change(FItemIndex, index >= 0 && index < std::ssize(FItems) ? index : -1);
}

void TListBox::DrawItem(TCanvas& canvas, int index, const TRect& rect,
                        TOwnerDrawState state) const {
  canvas.BrushColor = Color().value_or(clWindow);
  canvas.Font = Font();
  if (OnDrawItem) OnDrawItem(canvas, index, rect, state);
}

bool TListBox::HandleKey(TKey key, TShiftState /*shift*/) {
  if (key != vkUp && key != vkDown) return false;
  // With nothing selected, Down goes from -1 to 0, while Up gives -2 and changes nothing. Both
  // keys are consumed even at the ends of the list.
  const int next = FItemIndex + (key == vkUp ? -1 : 1);
  if (next >= 0 && next < std::ssize(FItems)) SetItemIndex(next);
  return true;
}

}  // namespace Platform
