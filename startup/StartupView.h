#pragma once
// The start-up screen: one view on which every start-up page is a modeless
// dialog. The view creates each page when a step asks for it, centres it by
// its size picture, keeps it until the next page is asked for and destroys
// it when the view is left. CStartupDlg makes a game dialog behave as such
// a page and carries the title picture with its clouds and bird.
#include <array>
#include <vector>

#include "app/TavoView.h"
#include "ui/GameDlg.h"
#include "ui/VOCtrlDlg.h"

struct ScenarioChoice;
class CBushou;
class NewForceSetup;
class CNewGameOptions;
class CHistoricalDataOptions;
class CEditedBushouFile;
struct NewBushouEditRecord;
struct NewItemEditRecord;
struct RegisteredBushouEditRecord;
struct ListPlace;
class CGameListCtrl;

class CStartupDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CStartupDlg)
 public:
  static constexpr int kStyle = kDlgNoDrag;
  CStartupDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
      : CTavoDlg(frameImage, titleImage, style, idd, parent) {}
  ~CStartupDlg() override;

  INT_PTR DoModal() override { return -1; }
  void OnOK() override {}
  void OnCancel() override {}
  BOOL SetCurrentDialog(BOOL enter) override;
  const ControlLayout* GetControlLayout() override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnDestroy() override;
  virtual int OnIdleAnimate() { return 1; }
  // The new-officer editor's page: whether it raised or lowered an ability
  // to the range the editor allows (the view then tells the player).
  virtual BOOL IsAbilitiesAdjusted() const { return FALSE; }
  // After the step has loaded a scenario for the page: the tactics
  // campaign's page takes up the loaded battle; other pages have nothing to do.
  virtual void RefreshAfterLoad() {}

  void ShowText(const char* text);
  // The title-style picture: the 800 x 240 (or 1024 x 312) crop of the
  // image for the screen mode, nine drifting clouds and the bird.
  BOOL SetupTitleBackground(int controlId, int imageId);
  BOOL SetupPicture(int controlId, int index, int imageId, int x, int y, int width, int height);
  void StartBirdFlight(int controlId);
  void ResetBird(int controlId);
  BOOL IsBirdFlying(int controlId);
  BOOL StepAnimations(int controlId);
  // Answers the running step, after disabling the page; a page that keeps
  // its list's place (below) notes the place first.
  void Answer(int code, LPARAM a = 0, LPARAM b = 0);
  // An editor's list is built anew after each edit: the step hands it the
  // place the player left the last one at, which the list takes back once
  // filled (TakeListPlace) and notes again when it answers.
  void SetListPlace(ListPlace* place) { m_listPlace = place; }

  // Picture panels: a visual-object control of the page with its own
  // background (handed over; null leaves none) and texts and pictures laid
  // over it.
  static constexpr int kPictureSlots = 12;
  BOOL SetupPanel(int controlId, int index, CDIB* background);
  void SetPanelBackground(int controlId, CDIB* background);
  void ClearPanel(int controlId);
  // A line of text in a box `width` x 16 (`align`: DT_LEFT, DT_CENTER …).
  void AddPanelText(int controlId, const char* text, int x, int y, int width, UINT align, int height = 16);
  // A text of any size, its lines as they stand.
  void AddPanelFreeText(int controlId, const char* text, int x, int y);
  void AddPanelPicture(int controlId, int imageId, int x, int y);
  // The texts shown on a panel, top to bottom, left to right.
  std::vector<CString> GetPanelTexts(int controlId);
  // How many pictures (not texts) a panel shows.
  int GetPanelPictureCount(int controlId);

 protected:
  CVisualObjectList* GetControlList(int controlId);
  void AddPanelObject(int controlId, CVisualObject* object);
  CVOWindowNotify m_titleNotify;
  std::array<CVOWindowNotify, kPictureSlots> m_pictureNotify;
  // The attached controls: the picture slots, then the title picture.
  std::array<int, kPictureSlots + 1> m_attached{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  void TakeListPlace(CGameListCtrl& list);

 private:
  ListPlace* m_listPlace = nullptr;
  CGameListCtrl* m_placeList = nullptr;
};

// The part of an image as a 16-bit picture, the rectangle clipped to the
// image and the rest black; null when nothing of it lies on the image.
CDIB* CropStartupImage(int imageId, int x, int y, int width, int height);

// A start-up text in the document's message window, at message speed 7
// for the time of the message.
void ShowStartupText(const char* text);

// What every start-up page does, the load page included: it is the current
// dialog only while the main window is minimised (the argument to pass on),
// and a click of the right button alone asks to close the program (true
// when it did).
BOOL StartupCurrentDialogArgument(BOOL enter);
bool StartupRightClickExits(UINT flags);

// The arguments a page may be given.
struct StartupPageArgs {
  ScenarioChoice* scenario = nullptr;
  NewForceSetup* forces = nullptr;
  int scenarioNumber = 0;
  int officer = -1;
  int city = 54;
  CNewGameOptions* options = nullptr;
  CHistoricalDataOptions* historical = nullptr;
  // The editors' lists: the flag their editor sets on a change, and the
  // edited-officer table of the historical list.
  int* modified = nullptr;
  CEditedBushouFile* editedBushou = nullptr;
  // Where the player left the editor's list, kept by its step.
  ListPlace* listPlace = nullptr;
  // The edit dialogs: the officer or treasure edited (-1 a new one) and the
  // edit kept across a chooser (null the first time). A dialog copies the
  // record while it is made; the record does not outlive the call.
  int editId = -1;
  const NewBushouEditRecord* newBushouRecord = nullptr;
  const NewItemEditRecord* newItemRecord = nullptr;
  const RegisteredBushouEditRecord* registeredRecord = nullptr;
  // The choosers: the portrait kind (1 men, 2 women) or the treasure kind,
  // the officer, the current portrait or picture, the officer's name.
  int chooserKind = 0;
  int chooserOfficer = -1;
  int chooserCurrent = -1;
  CString chooserName;
  // The event replay list: the event to select.
  int eventNumber = -1;
  // The tactics campaign's page: where it writes the chosen battle and officer.
  int* campaignBattle = nullptr;
  CBushou** campaignOfficer = nullptr;
};

// The pages, each made by its factory in the start-up's table of pages; a
// page without a factory is not shown (and says so on the error stream).
enum class StartupPage {
  Scenario,
  Ruler,
  Settings,
  City,
  ItemCollection,
  MeishouCollection,
  // The editors: lists, edit dialogs and choosers.
  NewBushouRegist,
  NewBushouEdit,
  NewBushouRelation,
  NewBushouKao,
  NewItemList,
  NewItemEdit,
  NewItemPicture,
  HistoricalBushouList,
  HistoricalBushouEdit,
  RegisteredBushouEdit,
  EventReplay,
  // The tactics campaign's selection page.
  Campaign,
  Count
};
// A factory answers null when its dialog cannot be made; the page is then
// not shown. The dialog is created from its own template.
using StartupPageFactory = CStartupDlg* (*)(const StartupPageArgs& args);

// Which factory makes each page. The new game's pages come with the
// start-up, the editors' with the editors and the campaign's with the
// campaign; WireGame puts the table together and the view reads it from the
// start-up's services.
class CStartupPages {
 public:
  CStartupPages& Set(StartupPage page, StartupPageFactory factory);
  // Null for a page without a factory.
  StartupPageFactory Get(StartupPage page) const;
  // Whether every page has its dialog.
  bool HasEvery() const;

 private:
  std::array<StartupPageFactory, static_cast<std::size_t>(StartupPage::Count)> m_factories{};
};
// The table of a run without windows: no page has a dialog.
const CStartupPages& NoStartupPages();

class CStartupView : public CTavoView {
  DECLARE_DYNCREATE(CStartupView)
 public:
  static constexpr int kBackgroundImage = 2926;

  ~CStartupView() override;

  bool ShowTitleMenu();
  bool ShowEditorMenu();
  bool ShowLoadDlg();
  bool ShowPage(StartupPage page, const StartupPageArgs& args);
  void DestroyAllDialogs();
  void StartMenuExit();
  BOOL IsMenuExitRunning();
  CStartupDlg* GetPage() const { return m_page; }
  // Lets the tactics-campaign page, when it stands, refresh itself after
  // the scenario of its chosen battle was loaded.
  void RefreshCampaignDlg() {
    if (m_page) m_page->RefreshAfterLoad();
  }
  CTavoDlg* GetCurrentPage() const { return m_page ? static_cast<CTavoDlg*>(m_page) : m_load; }
  virtual void BuildBackground(int width, int height);
  // The picture the view's background was last built from.
  int GetBackgroundImage() const { return m_backgroundImage; }

  void OnSwitchView(int active) override;
  int OnIdle() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnDestroy() override;

  // The size a page is given: the picture's size, rounded down to even.
  static RECT PageRect(int clientWidth, int clientHeight, int sizeImage);

 private:
  bool Place(CTavoDlg* dialog, int sizeImage);
  CStartupDlg* m_page = nullptr;
  int m_pageSizeImage = -1;
  CTavoDlg* m_load = nullptr;
  int m_backgroundImage = kBackgroundImage;
};

// The next background build uses this image once.
void SetNextStartupBackground(int imageId);
