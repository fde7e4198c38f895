#pragma once
// The start-up screen: one view on which every start-up page is a modeless
// dialog. The view creates each page when a step asks for it, centres it by
// its size picture, keeps it until the next page is asked for and destroys
// it when the view is left. CStartupDlg makes a game dialog behave as such
// a page and carries the title picture with its clouds and bird.
#include <array>

#include "app/TavoView.h"
#include "ui/GameDlg.h"
#include "ui/VOCtrlDlg.h"

struct ScenarioChoice;
class NewForceSetup;
class CNewGameOptions;
class CHistoricalDataOptions;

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

  void ShowText(const char* text);
  // The title-style picture: the 800 x 240 (or 1024 x 312) crop of the
  // image for the screen mode, nine drifting clouds and the bird.
  BOOL SetupTitleBackground(int controlId, int imageId);
  BOOL SetupPicture(int controlId, int index, int imageId, int x, int y, int width, int height);
  void StartBirdFlight(int controlId);
  void ResetBird(int controlId);
  BOOL IsBirdFlying(int controlId);
  BOOL StepAnimations(int controlId);
  // Answers the running step, after disabling the page.
  void Answer(int code, LPARAM a = 0, LPARAM b = 0);

 protected:
  CVisualObjectList* GetControlList(int controlId);
  CVOWindowNotify m_titleNotify;
  std::array<CVOWindowNotify, 6> m_pictureNotify;
  std::array<int, 7> m_attached{-1, -1, -1, -1, -1, -1, -1};
};

// A start-up text in the document's message window, at message speed 7
// for the time of the message.
void ShowStartupText(const char* text);

// The arguments a page may be given.
struct StartupPageArgs {
  ScenarioChoice* scenario = nullptr;
  NewForceSetup* forces = nullptr;
  int scenarioNumber = 0;
  int officer = -1;
  int city = 54;
  CNewGameOptions* options = nullptr;
  CHistoricalDataOptions* historical = nullptr;
};

// The pages of the new-game set-up whose dialogs come later. Each is made by
// the factory installed for it; until then a plain stand-in page answers
// the default choice.
enum class StartupPage { Scenario, Ruler, Settings, City, ItemCollection, MeishouCollection, Count };
using StartupPageFactory = CStartupDlg* (*)(const StartupPageArgs& args);
void SetStartupPageFactory(StartupPage page, StartupPageFactory factory);
// Whether the stand-in pages answer by themselves (the running game) or
// wait for an answer through the document (scripted tests).
void SetStandInPagesAnswer(bool answer);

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
  CTavoDlg* GetCurrentPage() const { return m_page ? static_cast<CTavoDlg*>(m_page) : m_load; }
  virtual void BuildBackground(int width, int height);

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
};

// The next background build uses this image once.
void SetNextStartupBackground(int imageId);
