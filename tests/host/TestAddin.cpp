// A tiny add-in that uses every kind of control. Shift+Ctrl+A offers words to insert, Ctrl+E
// raises, and Ctrl+L logs from a thread until it is unloaded. With TEST_ADDIN_ERROR set it fails to
// start.

#include <optional>

#include "platform/controls/Application.h"
#include "platform/controls/StandardControls.h"
#include "platform/ide/Wizard.h"
#include "platform/runtime/DelimitedText.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Modules.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Threads.h"
#include "toolkit/AddinOptions.h"
#include "toolkit/EditorAccess.h"
#include "toolkit/KeyBinding.h"
#include "toolkit/Utils.h"

namespace {

using namespace Platform;
using namespace ToolsAPI;

class ETestError : public Exception {
 public:
  using Exception::Exception;
};

// Asks for a word in a borderless list that draws its own items. The radio buttons decide whether
// the word comes back bare or in quotes.
class TWordsForm : public TForm {
 public:
  TWordsForm() : TForm({0, 0, 275, 123}) {
    SetBorderStyle(bsNone);
    SetFont(Display().MainFormFont());
    // The button lies beneath the list, which fills the form, and is never seen. As the default
    // button it still turns Enter into mrOk, and a double click on the list presses it too.
    FOk.SetModalResult(mrOk);
    SetDefaultButton(FOk);
    FPanel.SetAlign(alBottom);
    FPanel.SetColor(clWindow);
    FPlain.Check();
    FList.SetAlign(alClient);
    FList.SetBorderStyle(bsNone);
    FList.SetItemHeight(17);
    FList.SetItems({{u"One"}, {u"Two"}, {u"AWordThatIsFarTooLongForTheFormAsDesigned"}});
    FList.SetItemIndex(0);
    FList.OnDblClick = [this] { FOk.Click(); };
    // The brush has to be set before the rectangle is filled, and bold is switched on between the
    // two texts so that only the item itself is bold.
    FList.OnDrawItem = [this](TCanvas& canvas, int index, TRect rect, TOwnerDrawState state) {
      if (state.Selected) canvas.BrushColor = clHighlight;
      canvas.FillRect(rect);
      canvas.TextOut(rect.Left + 2, rect.Top, u"word");
      canvas.Font.Bold = true;
      canvas.TextOut(rect.Left + 74, rect.Top, FList.Items()[index].Text);
      if (state.Focused) canvas.DrawFocusRect(rect);
    };
    // Left throws, so an exception leaves an event handler and reaches the host. Right picks the
    // quotes and sets the key to 0, which keeps the list from acting on it. Other keys pass
    // through unchanged.
    FList.OnKeyDown = [this](TKey& key, TShiftState) {
      if (key == vkLeft) throw ETestError(u"Not left");
      if (key != vkRight) return;
      FQuoted.Check();
      key = 0;
    };

    auto& theming = IDEService<IOTAIDEThemingServices>();
    // This returns from the constructor, so anything needed without theming has to be set up
    // above.
    if (!theming.IDEThemingEnabled()) return;
    theming.RegisterFormClass(typeid(TWordsForm));
    for (TControl* control : std::vector<TControl*>{this, &FList, &FPanel, &FPlain, &FQuoted}) {
      theming.ApplyTheme(*control);
    }
  }

  void CreateParams(TCreateParams& params) override { params.Style |= WS_THICKFRAME; }

  // Needs a selected item, which the constructor provides by choosing index 0. Only FPlain is
  // asked, so checking FQuoted must clear it, as both share a parent. "One" becomes 'One' when
  // quoted.
  std::u16string Word() const {
    const std::u16string& word = FList.Items()[FList.ItemIndex()].Text;
    return FPlain.Checked() ? word : Quoted(word, u'\'');
  }

 private:
  TButton FOk{this, {112, 56, 75, 25}, u"Covered"};
  TListBox FList{this, {}};
  // Has to be declared before the radio buttons, since members are built in this order and both
  // take the panel as their parent.
  TPanel FPanel{this, {0, 0, 0, 30}};
  TRadioButton FPlain{&FPanel, {8, 6, 97, 17}, u"as it stands"};
  TRadioButton FQuoted{&FPanel, {144, 6, 113, 17}, u"between quotes"};
};

// An options page that stores nothing: saving writes the values to the log, where a test can read
// them.
class TPageFrame : public TFrame, public IAddinFrame {
 public:
  TPageFrame() : TFrame({0, 0, 300, 200}) {
    SetFont({u"Tahoma", -11});
    FButton.SetTabOrder(1);
    FButton.OnClick = [] { LogAsync(u"Clicked"); };
    FKey.OnKeyDown = [this](TKey& key, TShiftState shift) {
      FKey.SetText(ShortCutToText(ShortCut(key, shift)));
    };
    // Clearing the character keeps it from being typed into the field, which already shows the
    // name of the shortcut.
    FKey.OnKeyPress = [](char16_t& character) { character = 0; };
  }

  void LoadSettings() override { FMemo.SetLines({u"first"}); }
  // A name of "!" is the one value refused, which gives tests a way to make validation fail.
  bool ValidateSettings() override { return FName.Text() != u"!"; }
  void SaveSettings() override {
    // With the initial lines and name and no key pressed, this logs "first|name|".
    LogAsync(Concat(ToDelimitedText(FMemo.Lines(), u';'), u"|", FName.Text(), u"|", FKey.Text()));
  }

 private:
  TButton FButton{this, {211, 160, 80, 25}, u"Click"};
  TLabel FLabel{this, {3, 3, 20, 13}, u"Lines, a name and a key:"};
  TMemo FMemo{this, {3, 22, 288, 100}};
  TEdit FName{this, {3, 132, 288, 21}, u"name"};
  TEdit FKey{this, {3, 162, 200, 21}};
};

// Holds one thread at a time: the greeting at startup or the busy loop. Starting another destroys
// the previous one first.
std::optional<TThread> Thread;

void InsertWord() {
  // The form opens at the caret, and only mrOk changes the text. The focus returns to the editor
  // in either case.
  TWordsForm form;
  form.MoveTo(GetCaretScreenPos());
  if (form.ShowModal() == mrOk) InsertText(form.Word(), GetTopView().CursorPos());
  GetEditControl().SetFocus();
}

void LogUntilStopped() {
  Thread.emplace([](const std::stop_token& stop) {
    while (!stop.stop_requested()) LogAsync(u"Busy");
    LogAsync(u"Stopped");
  });
}

// Nothing is ever released, which the host has to survive.
void Bind(TShortCut shortCut, void (*command)()) {
  const auto binding = std::make_shared<TKeyBinding>();
  binding->SetShortCut(shortCut);
  // The result is set only after the command has returned. When the command throws, as for Ctrl+E,
  // the exception leaves the handler and the key isn't reported as handled.
  binding->SetKeyHandler([command](void*, TShortCut, TKeyBindingResult& result) {
    command();
    result = krHandled;
  });
  binding->Register(IDEService<IOTAKeyboardServices>());
}

}  // namespace

extern "C" bool INITWIZARD0001(const TIDEServices& /*services*/, TWizardRegisterProc registerProc,
                               TWizardTerminateProc& terminate) {
  registerProc(std::make_shared<TNotifierObject>());
  Bind(ShortCut(u'A', ssShift | ssCtrl), InsertWord);
  Bind(ShortCut(u'E', ssCtrl), [] { throw ETestError(u"Raised <b>"); });
  Bind(ShortCut(u'L', ssCtrl), LogUntilStopped);
  TAddinOptions::Create(u"Test", [] { return std::make_unique<TPageFrame>(); });
  // Fails on purpose after the keys and the options page are registered but before terminate is
  // set, so the host is left with registrations from an add-in that never started.
  if (const auto error = GetEnvironmentVariable(u"TEST_ADDIN_ERROR")) throw ETestError(*error);

  Thread.emplace([](const std::stop_token&) {
    // The address of a variable in this library makes the lookup return the library's own file
    // name, not the host's.
    LogAsync(Concat(u"Started ", ExtractFileName(GetModuleFileName(&Thread))));
  });
  terminate = [] {
    // The thread goes first, because "Terminated" is expected as the last line of the output.
    Thread.reset();
    LogAsync(u"Terminated");
  };
  return true;
}
