#pragma once
// Windows of later subsystems that the document opens: each an interface in
// the application's services (app/ApplicationServices.h), the subsystem's
// own in the game and the twin named here in a run without windows.
#include <memory>

#include "platform/win/Types.h"

class CTavoDoc;
class CWnd;
class CBushou;
class CBushouList;
class CGameObject;
class CKunshuSuccession;

// The succession council's scene over the main view.
class CCouncilScene {
 public:
  virtual ~CCouncilScene() = default;
  virtual void Play(CTavoDoc& doc, CKunshuSuccession& council) = 0;
};
// Without a scene: the council's lines are spoken one by one as named
// speeches.
CCouncilScene& SpokenCouncilScene();

// An officer's windows the document opens, modal over `parent`.
class COfficerDialogs {
 public:
  virtual ~COfficerDialogs() = default;
  // His chronology (on his death, and the menu's chronology command).
  virtual void ShowChronology(CTavoDoc& doc, CBushou* officer, CWnd* parent) = 0;
  // His missions (the menu's mission command).
  virtual void ShowMissions(CTavoDoc& doc, CBushou* officer, CWnd* parent) = 0;
};
// Without windows: the chronology is only noted, the missions open nothing.
COfficerDialogs& UnshownOfficerDialogs();

// The keeper of the modeless information windows: for each entity type
// code (0-26) the object the windows show and whether it changed since the
// last idle pass. This base keeps the focus objects and the marks and opens
// no window; the information-window subsystem's keeper opens them.
class CInfoWindowKeeper {
 public:
  static constexpr int kTypeCodes = 27;
  virtual ~CInfoWindowKeeper() = default;

  // Opens (or brings forward) the window of the class; `standalone` when no
  // dialog is current. Null when there is no such window.
  virtual CWnd* Open(const char* windowClass, bool standalone);
  virtual void Close(const char* windowClass);
  virtual CWnd* Find(const char* windowClass);
  // With `remember`, notes the visible windows for Restore first.
  virtual void CloseAll(bool remember);
  virtual void Restore();
  // Redraws the open windows from their focus objects.
  virtual void Refresh() {}
  virtual void BroadcastPalette(UINT message, WPARAM wParam, LPARAM lParam);

  void SetFocus(int typeCode, CGameObject* object);
  CGameObject* GetFocus(int typeCode) const;
  void MarkChanged(int typeCode);
  bool IsChanged(int typeCode) const;
  // Refreshes the windows of the marked types, then clears every mark.
  void ClearChanges();
  // Clears every mark without refreshing.
  void ResetChanges();

 private:
  CGameObject* m_focus[kTypeCodes] = {};
  bool m_changed[kTypeCodes] = {};
};

// Makes the keeper of each new document.
class CInfoWindows {
 public:
  virtual ~CInfoWindows() = default;
  virtual std::unique_ptr<CInfoWindowKeeper> MakeKeeper() = 0;
};
// Without windows: the base keeper, which opens none.
CInfoWindows& UnshownInfoWindows();
