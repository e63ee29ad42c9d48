/*
 * Lets the user pick one of several units, and a section, in a popup without a title bar. Execute
 * takes over the current fonts, colours and theme, fills the list and runs the form modally;
 * afterwards the selected line and the radio buttons hold the answer. The list has the keyboard,
 * so its handlers do the special keys themselves and end the dialog by clicking one of the two
 * covered buttons.
 */
#include "expert/UsesDialog.h"

#include <initializer_list>
#include <typeinfo>

#include "expert/Expert.h"
#include "expert/OpenDeclaration.h"
#include "platform/controls/Application.h"
#include "platform/ide/Services.h"
#include "syntax/lexer/Builds.h"
#include "toolkit/Utils.h"

namespace DelphiTavrel {

using namespace Platform;
using ToolsAPI::ReadHighlightColor;

TUsesDialogForm::TUsesDialogForm(const TDelphiTavrel& expert)
    : TForm({0, 0, 275, 123}, u"UsesDialogForm"), FExpert(expert) {
  SetBorderStyle(bsNone);
  SetColor(clBtnFace);
  SetFont({u"Tahoma", -11});

  ListBox1.SetAlign(alClient);
  ListBox1.SetBorderStyle(bsNone);
  ListBox1.SetItemHeight(17);
  ListBox1.OnDrawItem = std::bind_front(&TUsesDialogForm::ListBox1DrawItem, this);
  ListBox1.OnDblClick = std::bind_front(&TUsesDialogForm::ListBox1DblClick, this);
  ListBox1.OnKeyDown = std::bind_front(&TUsesDialogForm::ListBox1KeyDown, this);

  ButtonCancel.SetTabOrder(1);
  ButtonCancel.SetModalResult(mrCancel);
  SetCancelButton(ButtonCancel);
  ButtonOk.SetTabOrder(2);
  ButtonOk.SetModalResult(mrOk);
  SetDefaultButton(ButtonOk);

  Panel1.SetTabOrder(3);
  Panel1.SetAlign(alBottom);
  Panel1.SetColor(clWindow);
  // Only the initial choice. Execute leaves the radio buttons alone, so a later showing starts
  // with the section chosen last.
  btnInterface.Check();
  btnImplementation.SetTabOrder(1);
}

void TUsesDialogForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  // A form with bsNone has no frame at all; this style gives it a border that can be dragged to
  // resize it. It is added after the inherited call, which fills in the other styles.
  params.Style |= WS_THICKFRAME;
}

TModalResult TUsesDialogForm::Execute(const std::vector<TSymbolInfo>& candidates) {
  // Read at each showing, so that fonts and colours changed in the IDE since the last one take
  // effect.
  SetFont(Display().MainFormFont());
  ReadEditorColors();
  // Older IDEs have no themes.
  if (Syntax::ThisBuild().PackageVersion >= 280) ApplyIDETheme();

  std::vector<TListItem> items;
  items.reserve(candidates.size());
  for (const TSymbolInfo& candidate : candidates) {
    // The position travels as the item's data, from which ListBox1KeyDown takes line and column
    // again.
    items.push_back({candidate.UnitName, candidate.Position});
  }
  ListBox1.SetItems(std::move(items));
  // Enter works at once on the first line, and SelectedItem has a valid index to read.
  ListBox1.SetItemIndex(0);
  return ShowModal();
}

TSection TUsesDialogForm::Section() const {
  return btnInterface.Checked() ? TSection::Interface : TSection::Implementation;
}

const TListItem& TUsesDialogForm::SelectedItem() const {
  // Needs a selected line, which Execute provides by selecting the first of at least one
  // candidate.
  return ListBox1.Items().at(ListBox1.ItemIndex());
}

void TUsesDialogForm::ReadEditorColors() {
  constexpr std::u16string_view foreground = u"Foreground Color New";
  constexpr std::u16string_view background = u"Background Color New";
  const TColor editorBack = ReadHighlightColor(u"Identifier", background);
  ListBox1.SetColor(editorBack);
  FIdentFore = ReadHighlightColor(u"Identifier", foreground);
  FSelBack = ReadHighlightColor(u"Marked block", background);
  FSelFore = ReadHighlightColor(u"Marked block", foreground);
  FKeywordFore = ReadHighlightColor(u"Reserved word", foreground);
  SetColor(editorBack);
}

void TUsesDialogForm::ApplyIDETheme() {
  auto& theming = IDEService<IOTAIDEThemingServices>();
  if (!theming.IDEThemingEnabled()) return;
  // The form's class is registered before the theme is applied to the form and its controls.
  theming.RegisterFormClass(typeid(TUsesDialogForm));
  for (TControl* control : std::initializer_list<TControl*>{this, &ListBox1, &Panel1, &btnInterface,
                                                            &btnImplementation}) {
    theming.ApplyTheme(*control);
  }
}

// Each line reads like the heading of its unit.
void TUsesDialogForm::ListBox1DrawItem(TCanvas& canvas, int index, const TRect& rect,
                                       TOwnerDrawState state) const {
  if (state.Selected) canvas.BrushColor = FSelBack;
  canvas.FillRect(rect);

  canvas.Font.Color = state.Selected ? FSelFore : FKeywordFore;
  canvas.Font.Bold = false;
  canvas.TextOut(rect.Left + 2, rect.Top, u"unit");

  canvas.Font.Color = state.Selected ? FSelFore : FIdentFore;
  canvas.Font.Bold = true;
  // The fixed offset puts all names in one column, clear of the keyword.
  canvas.TextOut(rect.Left + 74, rect.Top, ListBox1.Items().at(index).Text + u";");

  if (state.Focused) canvas.DrawFocusRect(rect);
}

void TUsesDialogForm::ListBox1DblClick() {
  // A double click with no line selected must not confirm, as there would be no unit to return.
  if (ListBox1.ItemIndex() >= 0) ButtonOk.Click();
}

void TUsesDialogForm::ListBox1KeyDown(TKey& key, TShiftState shift) {
  const int last = static_cast<int>(ListBox1.Items().size()) - 1;
  // Only Shift alone counts. Plain Enter runs through to the final return with its key intact and
  // is left to the default button.
  if (key == vkReturn && shift == ssShift) {
    const TListItem& item = SelectedItem();
    OpenDeclaration(item.Text + u".pas", LineOf(item.Data), ColOf(item.Data), FExpert.SearchPath());
    // Looking at a unit is not choosing it, so the dialog ends as cancelled.
    ButtonCancel.Click();
  } else if (key == vkLeft) {
    btnInterface.Check();
  } else if (key == vkRight) {
    btnImplementation.Check();
  } else if (key == vkUp && ListBox1.ItemIndex() == 0) {
    ListBox1.SetItemIndex(last);
  } else if (key == vkDown && ListBox1.ItemIndex() == last) {
    ListBox1.SetItemIndex(0);
  } else {
    return;
  }
  // Marks the key as handled. Otherwise the list would also act on it, and after a wrap would move
  // on from the new line.
  key = 0;
}

}  // namespace DelphiTavrel
