/*
 * Declares the options page with its controls, whose initial texts and positions stand beside
 * them. LoadSettings fills the controls and SaveSettings reads them, except that the shortcut is
 * kept as a number in FShortCut.
 */
#pragma once

#include <string>

#include "expert/Settings.h"
#include "platform/controls/StandardControls.h"
#include "toolkit/AddinOptions.h"

namespace DelphiTavrel {

class TDelphiTavrel;

// The page "Tavrel" of the IDE's options dialog. Saving passes the settings on to the running
// expert.
class TOptionsFrame : public Platform::TFrame, public ToolsAPI::IAddinFrame {
 public:
  explicit TOptionsFrame(TDelphiTavrel& expert);

  void LoadSettings() override;
  void SaveSettings() override;
  bool ValidateSettings() override { return true; }

 private:
  void edShortcutKeyDown(Platform::TKey key, Platform::TShiftState shift);
  void ShowShortCut(Platform::TShortCut shortCut);
  void RebuildIndex() const;

  // Held by reference, so the expert must outlive the page.
  TDelphiTavrel& FExpert;

  Platform::TLabel lblSearchPath{this, {3, 3, 97, 13}, u"Indexed directories:"};
  Platform::TMemo mmoSearchPath{this, {3, 22, 438, 150}};
  Platform::TLabel lblExcludedDirectories{this, {3, 178, 100, 13}, u"Excluded directories:"};
  Platform::TMemo mmoExcludedDirectories{this, {3, 197, 438, 148}};
  Platform::TLabel lblUnitScopeNames{this, {3, 362, 88, 13}, u"Unit scope names:"};
  // The scope names given here stay until LoadSettings finds a stored value.
  Platform::TEdit edUnitScopeNames{
      this, {3, 378, 435, 21}, u"System.Win;System;Winapi;Vcl;Data;Fmx"};
  Platform::TLabel lblShortCut{this, {3, 416, 45, 13}, u"Shortcut:"};
  Platform::TEdit edShortcut{this, {3, 432, 202, 21}};
  Platform::TButton btnRebuildIndex{this, {336, 430, 102, 25}, u"Rebuild index"};

  // The value that is saved. ShowShortCut sets it together with the text in edShortcut, which is
  // never parsed back.
  Platform::TShortCut FShortCut = DefaultShortCut;
};

}  // namespace DelphiTavrel
