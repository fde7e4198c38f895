#include "ui/AppServices.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/AppWindows.h"
#include "app/ControlSetup.h"
#include "app/RecordingDocDisplay.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "platform/sys/Shell.h"
#include "resources/AppDialogTemplates.h"
#include "resources/AppointDialogTemplates.h"
#include "resources/CommandDialogTemplates.h"
#include "resources/Cursors.h"
#include "resources/DialogTemplates.h"
#include "resources/DiplomacyDialogTemplates.h"
#include "resources/MiddleMapDialogTemplates.h"
#include "resources/PersonalDialogTemplates.h"
#include "resources/PersonnelDialogTemplates.h"
#include "resources/ServiceDialogTemplates.h"
#include "resources/StratagemDialogTemplates.h"
#include "resources/WarDialogTemplates.h"
#include "ui/ControlSchemes.h"
#include "ui/CustomSlider.h"
#include "ui/Desktop.h"
#include "ui/DialogHost.h"
#include "ui/GameListCtrl.h"
#include "ui/GameMessageBox.h"
#include "ui/HyperLinkStatic.h"
#include "ui/InfoDlg.h"
#include "ui/InfoWindowManager.h"
#include "ui/LauncherDlg.h"
#include "ui/ListDlgBase.h"
#include "ui/MapSelectDlg.h"
#include "ui/MiddleMapCtrl.h"
#include "ui/SelectDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/TextInputDlg.h"
#include "ui/TheaterDlg.h"
#include "ui/VOCtrlDlg.h"
#include "ui/WarStatusDlg.h"
#include "world/GameData.h"
#include "world/Toshi.h"

namespace {

// The application's message-box request on the game's box; 0 (a kind the
// box does not have) becomes -1 so the system box answers instead.
int GameBox(const GameMessageBoxRequest& request) {
  static constexpr UINT kTypes[] = {MB_OK, MB_OKCANCEL, MB_YESNO};
  if (request.kind < 0 || request.kind > 2) return -1;
  const bool atPoint = request.position.x != -1 || request.position.y != -1;
  const UINT type = kTypes[request.kind] | (atPoint ? 0x800u : request.defaultButton == 1 ? MB_DEFBUTTON2 : 0u);
  const int result = ShowGameMessageBox(request.text, type, request.help, atPoint ? &request.position : nullptr);
  return result == 0 ? -1 : result;
}

// The application's windows as the dialog framework's.
class CGameAppWindows : public CAppWindows {
 public:
  int ShowMessageBox(const GameMessageBoxRequest& request) override { return GameBox(request); }
  int RunLauncher() override { return RunLauncherDialog(); }
  INT_PTR RunSettings(CWnd* parent) override { return RunSettingsDialog(parent); }
  INT_PTR RunVersion(CWnd* parent) override { return RunVersionDialog(parent); }
};

// The presenter as the game's windows: the message window, the speech
// windows, the game's message box, the choice menu and the text input,
// over the game document's current dialog. Each call is kept in the
// presenter's record as well, as the recording twin keeps it.
class CWindowPresenter : public CPresenter {
 public:
  void ShowMessage(const char* text, int waitCode, int imageId, int limit) override {
    PresenterRecord().Record(CRecordingPresenter::MessageEntry(text));
    CVOCtrlDlg window(text, waitCode, Parent());
    if (imageId != -1) window.SetBackgroundImage(imageId);
    if (limit > 0) window.SetLinesPerPhase(limit);
    window.DoModal();
  }
  // The document's own picture message window (the picture whole, the text
  // over it), which keeps its record as well.
  void ShowPictureMessage(int picture, const char* text, int waitCode) override {
    GameDocDisplay().ShowPictureMessage(Parent(), picture, text, waitCode);
  }
  void ShowBushouSpeech(CBushou* speaker, const char* text, int waitCode, int placement) override {
    if (!text || !*text) return;
    PresenterRecord().Record(CRecordingPresenter::SpeechEntry(speaker, text, placement));
    CBushouSpeechDlg window(speaker, text, waitCode, placement, Parent());
    window.DoModal();
  }
  void ShowNamedSpeech(const char* name, int faceImageId, const char* text, int waitCode, int placement) override {
    if (!text || !*text) return;
    PresenterRecord().Record(CRecordingPresenter::NamedEntry(name, faceImageId, text, placement));
    CBushouSpeechDlg window(name, faceImageId, text, waitCode, placement, Parent());
    window.DoModal();
  }
  bool AskYesNo(const char* text) override { return ::AskYesNo(text); }
  bool AskOkCancel(const char* text, bool cancelDefault) override { return ::AskOkCancel(text, cancelDefault); }
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override {
    if (items.empty()) return kNothingChosen;
    PresenterRecord().Record(CRecordingPresenter::ChoiceEntry(prompt, items));
    std::vector<const char*> texts;
    for (const std::string& item : items) texts.push_back(item.c_str());
    CSelectDlg window(texts.data(), static_cast<int>(texts.size()), prompt, kChoiceFrame, kChoiceButton, nullptr,
                      Parent());
    const INT_PTR chosen = window.DoModal();
    return chosen >= 0 && chosen < static_cast<INT_PTR>(items.size()) ? static_cast<int>(chosen) : kNothingChosen;
  }
  int InputText(const char* prompt, CString& text, int bufferSize, int maxInput) override {
    PresenterRecord().Record(CRecordingPresenter::InputEntry(prompt, bufferSize, maxInput));
    if (bufferSize < 1) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize), '\0');
    std::strncpy(buffer.data(), text.GetString(), buffer.size() - 1);
    CTextInputDlg window(buffer.data(), static_cast<unsigned>(buffer.size()), maxInput, prompt, nullptr, Parent());
    if (window.DoModal() != IDOK) return 0;
    buffer.back() = '\0';
    text = buffer.data();
    return 1;
  }

 private:
  // The choice menu's frame and button pictures.
  static constexpr int kChoiceFrame = 4313;
  static constexpr int kChoiceButton = 3356;
  static CWnd* Parent() {
    CTavoDoc* doc = GetActiveTavoDoc();
    return doc ? doc->GetCurrentDialog() : nullptr;
  }
};

// The document's other windows as the game's windows. Each call is
// recorded as well, as the recording twin records it.
class CDialogDocDisplay : public CDocDisplay {
 public:
  void ShowPictureMessage(CWnd* parent, int picture, const char* text, int sound) override {
    RecordingDocDisplay().ShowPictureMessage(parent, picture, text, sound);
    CPictureMessageDlg window(picture, text, sound, parent);
    window.DoModal();
  }
  void ShowPicture(int kind) override {
    RecordingDocDisplay().ShowPicture(kind);
    CPictureDlg window(kind, nullptr);
    window.DoModal();
  }
  int PlayScene(CView* parent, CSceneScript* script, CSceneDialogue* dialogue, bool noStage, int dim) override {
    if (!script || !dialogue) return -1;
    RecordSceneStart(PresenterRecord(), noStage, dim);
    CTheaterDlg window(script, dialogue, parent);
    if (noStage) window.SetOverlay(dim);
    return static_cast<int>(window.DoModal());
  }
  bool ShowsWindows() const override { return true; }
  void ShowWarStatus(CObList* units, int kind) override {
    RecordingDocDisplay().ShowWarStatus(units, kind);
    if (!units || units->IsEmpty()) return;
    // The month's reports hand their cities over as plain objects. Only valid
    // cities blink; a list of none but invalid ones still opens the report,
    // whose message tells the calamity the month brought.
    CToshiList cities(10);
    for (POSITION p = units->GetHeadPosition(); p;)
      if (auto* city = reinterpret_cast<CToshi*>(units->GetNext(p)); IsValidToshi(city)) cities.AddTail(city);
    CWarStatusDlg window(kind, cities, nullptr);
    window.DoModal();
  }
  // The war's cities come as indexes (attacker, defender, the attacker's
  // reinforcement, the defender's relief, the joint attacker, the
  // defender's support); `f` is set when the attacker won. Any of them may
  // be missing: the report still tells the war's text and outcome.
  void ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) override {
    RecordingDocDisplay().ShowWarStatusEx(text, a, b, c, d, e, g, f);
    CTavoDoc* doc = GetActiveTavoDoc();
    CGameData* data = doc ? doc->GetGameData() : nullptr;
    auto city = [&](int i) { return data && i >= 0 && i < 54 ? data->GetToshi(i) : NoneToshi(); };
    CWarStatusDlg window(text, city(a), city(b), city(c), city(d), city(e), city(g), f, nullptr);
    window.DoModal();
  }
};

// The dialogs' view of the application: the active game document, its
// current dialog, the application fonts and the frame's Close command.
class CAppDialogHost : public CDialogHost {
 public:
  CGameDoc* GetDocument() override {
    CTavoDoc* doc = GetActiveTavoDoc();
    return doc ? static_cast<CGameDoc*>(doc) : m_pDocument;
  }
  CTavoDlg* GetCurrentDialog() override {
    if (CTavoDoc* doc = GetActiveTavoDoc()) return dynamic_cast<CTavoDlg*>(doc->GetCurrentDialog());
    return m_pCurrent;
  }
  void SetCurrentDialog(CTavoDlg* dialog) override {
    m_pCurrent = dialog;
    if (CTavoDoc* doc = GetActiveTavoDoc()) doc->SetCurrentDialog(dialog);
  }
  CFont* GetAppFont(int index) override {
    if (index < 0 || index > 2) return nullptr;
    return CTavoDoc::GetAppFont(index);
  }
  BOOL EnableClose(BOOL enable) override {
    CTavoApp* app = GetTavoApp();
    return app ? app->EnableClose(enable) : CDialogHost::EnableClose(enable);
  }
};

// The link static's target through the desktop's opener: a page of the
// game's own (an absolute path, as the help books' pages) opens as the help
// books do, anything else only as a web address.
int OpenLink(const char* target) {
  if (target && target[0] == '/') {
    const std::filesystem::path page(target);
    const auto opened = tavo::sys::ShellOpenFile(page.string(), page.parent_path().string());
    return opened == tavo::sys::ShellResult::Opened ? 42 : 2;
  }
  return static_cast<int>(
      reinterpret_cast<std::intptr_t>(::ShellExecute(nullptr, "open", target, nullptr, nullptr, 1)));
}

// The framework's window templates and the owner-drawn control classes they
// name.
void RegisterControlClasses() {
  RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);
  RegisterDialogTemplates(resources::kAppDialogTemplates, resources::kAppDialogTemplateCount);
  RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
  RegisterDialogTemplates(resources::kStratagemDialogTemplates, resources::kStratagemDialogTemplateCount);
  RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
  RegisterDialogTemplates(resources::kDiplomacyDialogTemplates, resources::kDiplomacyDialogTemplateCount);
  RegisterDialogTemplates(resources::kPersonnelDialogTemplates, resources::kPersonnelDialogTemplateCount);
  RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
  RegisterDialogTemplates(resources::kMiddleMapDialogTemplates, resources::kMiddleMapDialogTemplateCount);
  RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
  RegisterDialogTemplates(resources::kServiceDialogTemplates, resources::kServiceDialogTemplateCount);
  CCustomSliderExported::RegisterClass();
  CValueCtrlExported::RegisterClass();
  RegisterMiddleMapClasses();
  RegisterInfoDialogs();
}

// The desktop's input method opens over the edit line that has the focus.
class CGameDesktop : public CDesktop {
 public:
  void SwitchInputMethod(bool open) override {
    RECT area{};
    if (HWND focus = ::GetFocus()) ::GetWindowRect(focus, &area);
    tavo::win::EnableTextInput(open, area);
  }
  int OpenLink(const char* target) override { return ::OpenLink(target); }
};

// At exit: the control schemes go, and the window classes registered at
// start-up with them.
void ClearAtExit() {
  ClearDefaultControlSchemes();
  CColorSlider::SetPalette(nullptr);  // the palette goes with the graphics
  CHyperLinkStatic::SetLinkCursor(nullptr);
  CCustomSliderExported::UnregisterClass();
  CValueCtrlExported::UnregisterClass();
  UnregisterMiddleMapClasses();
}

void InstallSchemes() {
  CGamePalette* palette = GetDefaultPalette();
  InstallDefaultControlSchemes(palette ? static_cast<HPALETTE>(palette->GetSafeHandle()) : nullptr);
  CColorSlider::SetPalette(palette);
  if (CWinApp* app = AfxGetApp()) CHyperLinkStatic::SetLinkCursor(app->LoadCursor(resources::kLinkCursor));
}

class CGameControlSetup : public CControlSetup {
 public:
  void RegisterControlClasses() override { ::RegisterControlClasses(); }
  void InstallControlSchemes() override { InstallSchemes(); }
  void ClearControlSchemes() override { ClearAtExit(); }
};

}  // namespace

CPresenter& GameWindowPresenter() {
  static CWindowPresenter presenter;
  return presenter;
}

CAppWindows& GameAppWindows() {
  static CGameAppWindows windows;
  return windows;
}

CControlSetup& GameControlSetup() {
  static CGameControlSetup setup;
  return setup;
}

CDialogHost& GameDialogHost() {
  static CAppDialogHost host;
  return host;
}

CDesktop& GameDesktop() {
  static CGameDesktop desktop;
  return desktop;
}

CDocDisplay& GameDocDisplay() {
  static CDialogDocDisplay display;
  return display;
}

void InstallDialogServices() {
  RegisterListBitmaps();
  RegisterInfoDialogs();
}
