#pragma once

#include <string>
#include <vector>

#include "expert/UsesClauses.h"
#include "index/SymbolInfo.h"
#include "platform/controls/StandardControls.h"

namespace DelphiTavrel {

class TDelphiTavrel;

// The popup at the caret: one line per candidate unit in the editor's colours, and the choice of
// section, which it keeps from one showing to the next.
class TUsesDialogForm : public Platform::TForm {
 public:
  explicit TUsesDialogForm(const TDelphiTavrel& expert);

  void CreateParams(Platform::TCreateParams& params) override;

  // Shows at least one candidate, modally.
  Platform::TModalResult Execute(const std::vector<TSymbolInfo>& candidates);
  std::u16string SelectedUnit() const { return SelectedItem().Text; }
  TSection Section() const;

 private:
  const Platform::TListItem& SelectedItem() const;
  void ReadEditorColors();
  void ApplyIDETheme();

  void ListBox1DrawItem(Platform::TCanvas& canvas, int index, const Platform::TRect& rect,
                        Platform::TOwnerDrawState state) const;
  void ListBox1DblClick();
  void ListBox1KeyDown(Platform::TKey& key, Platform::TShiftState shift);

  const TDelphiTavrel& FExpert;

  Platform::TListBox ListBox1{this, {0, 0, 275, 93}};
  Platform::TPanel Panel1{this, {0, 93, 275, 30}};
  Platform::TRadioButton btnInterface{&Panel1, {8, 6, 97, 17}, u"interface"};
  Platform::TRadioButton btnImplementation{&Panel1, {144, 6, 113, 17}, u"implementation"};
  // The list covers these two, which are only there for Enter and Escape.
  Platform::TButton ButtonOk{this, {112, 56, 75, 25}, u"ButtonOk"};
  Platform::TButton ButtonCancel{this, {104, 48, 75, 25}, u"ButtonCancel"};

  Platform::TColor FIdentFore = 0;
  Platform::TColor FSelBack = 0;
  Platform::TColor FSelFore = 0;
  Platform::TColor FKeywordFore = 0;
};

}  // namespace DelphiTavrel
