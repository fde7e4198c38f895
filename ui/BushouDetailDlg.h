#pragma once
// The officer detail dialogs: an officer shown in full while a force
// decides about him, with up to three answers. CBushouDetailDlg serves a
// force that thinks of taking an officer into its service (the ruler
// decides, mode 1, or the strategist advises, mode 0); CWarBushouDetailDlg
// serves a war's captor, whose answer plays a short reply that closes by
// itself after the message wait or at a click. Both open the officer's
// biography, skill, equipment and treasure windows and close them again
// when they go.
#include "ui/InfoDlg.h"

class CBushou;
class CDIB;
class CInfoWindowKeeper;

// The picture of a message text (three lines a page, black text on the
// field colour in a rounded balloon whose pointer turns to the face), laid
// over the dialog's ground; it replaces the one shown before.
class CDetailMessagePicture : public CWnd {
 public:
  ~CDetailMessagePicture() override;
  // Takes the picture over (null shows none).
  void SetPicture(CDIB* picture);
  const CString& GetText() const { return m_text; }
  void SetText(const char* text) { m_text = text ? text : ""; }
  // The message windows' "go on" mark in the lower right corner: the
  // picture waits for a click.
  void ShowWaitMark(bool show);
  bool IsWaitMarkShown() const { return m_waitMark; }
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

 private:
  CDIB* m_picture = nullptr;
  CPhasedSprite* m_mark = nullptr;
  bool m_waitMark = false;
  CString m_text;
};

class CBushouDetailBase : public CInfoDlg {
 public:
  static constexpr UINT kIDD = 520;
  static constexpr int kFace = 2300, kFullName = 2301, kReading = 2302, kStatus = 2303, kPlace = 2304;
  static constexpr int kSalary = 2313, kMerit = 2314, kGrade = 2315, kSoldiers = 2316, kNote = 2317;
  static constexpr int kPicture = 2318, kBiography = 2319, kSkills = 2320, kEquipment = 2321, kTreasures = 2322;
  static constexpr int kAnswer0 = 2323, kAnswer1 = 2324, kAnswer2 = 2325;

  CBushouDetailBase(int frameImage, int titleImage, CBushou* shown, int mode, CWnd* parent);
  ~CBushouDetailBase() override;

  // The information windows the sub-window buttons open (by default the
  // active document's).
  void SetInfoKeeper(CInfoWindowKeeper* keeper) { m_keeper = keeper; }
  int GetResult() const { return m_result; }
  // The text of the message picture now shown.
  CString GetPictureText() const;
  bool IsWaitMarkShown() const { return m_message.IsWaitMarkShown(); }

  void SetTargetObject(CGameObject*) override {}
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnDestroy() override;

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;
  // The answer buttons' pictures and states; what the variant fills.
  virtual void SetUpAnswers() = 0;
  virtual void FillVariant() = 0;
  virtual void OnAnswer(int id) = 0;
  // A message with the dialog's officers made into the picture of 2318.
  void ShowMessagePicture(int message);
  virtual CString MessageText(int message) = 0;
  void SetAnswerImage(int id, int image);
  void ShowWaitMark(bool show) { m_message.ShowWaitMark(show); }
  void CloseSubWindows();

  CBushou* m_shown;
  int m_mode;
  int m_result = -1;

 private:
  void OpenSubWindow(int id);
  CInfoWindowKeeper* Keeper();
  CInfoWindowKeeper* m_keeper = nullptr;
  CDetailMessagePicture m_message;
};

class CBushouDetailDlg : public CBushouDetailBase {
 public:
  // `asking`: the officer who decides or advises; mode 0 the strategist's
  // advice (accept, refuse, no opinion), mode 1 the ruler's decision.
  CBushouDetailDlg(CBushou* asking, CBushou* shown, int mode, CWnd* parent);
  int GetHelpMessage(int id) override;
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  void SetUpAnswers() override;
  void FillVariant() override;
  void OnAnswer(int id) override;
  CString MessageText(int message) override;

 private:
  CBushou* m_asking;
};

class CWarBushouDetailDlg : public CBushouDetailBase {
 public:
  static constexpr UINT_PTR kTimerId = 66056;
  static constexpr int kTick = 100;

  // `first` and `second`: the deciding side (its ruler second); `enabled`
  // 0 when the shown officer will not serve; the employ answer is offered
  // only when `mode` is not 0.
  CWarBushouDetailDlg(CBushou* first, CBushou* second, CBushou* shown, int enabled, int mode, CWnd* parent);
  int GetHelpMessage(int id) override;
  int GetCountdown() const { return m_countdown; }
  bool IsCapturing() const { return m_captured; }

  void OnOK() override;
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnDestroy() override;

 protected:
  const Caption* GetCaptions() const override;
  void SetUpAnswers() override;
  void FillVariant() override;
  void OnAnswer(int id) override;
  CString MessageText(int message) override;

 private:
  void StartAutoClose(int result);
  void Finish();
  void StopCountdown();

  CBushou* m_first;
  CBushou* m_second;
  int m_enabled;
  int m_countdown = -1;
  bool m_captured = false;
  bool m_timerSet = false;
};

// The take-into-service question of a force: the detail dialog over the
// main window, modal. 0 accept, 1 refuse, 2 no opinion (mode 0 only).
int AskBushouDetail(CBushou* asking, CBushou* shown, int mode, CWnd* parent);
