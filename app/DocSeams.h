#pragma once
// Windows of later subsystems that the document opens: each is one hook the
// subsystem installs at start-up. Until then the document answers as the
// notes say, so the game goes on without them.
#include <memory>

#include "platform/win/Types.h"

class CTavoDoc;
class CWnd;
class CBushou;
class CBushouList;
class CGameObject;
class CKunshuSuccession;

// The succession council's scene over the main view. Unset: the council's
// lines are spoken one by one as named speeches.
using CouncilScenePlayer = void (*)(CTavoDoc& doc, CKunshuSuccession& council);
void SetCouncilScenePlayer(CouncilScenePlayer player);
CouncilScenePlayer GetCouncilScenePlayer();

// An officer's chronology (on his death, and the menu's chronology
// command), modal over `parent`. Unset: the request is only noted.
using BushouDialog = void (*)(CTavoDoc& doc, CBushou* bushou, CWnd* parent);
void SetChronologyDialog(BushouDialog dialog);
BushouDialog GetChronologyDialog();

// An officer's missions (the menu's mission command). Unset: nothing opens.
void SetBushouMissionDialog(BushouDialog dialog);
BushouDialog GetBushouMissionDialog();


// The keeper of the modeless information windows: for each entity type
// code (0-26) the object the windows show and whether it changed since the
// last idle pass. This base keeps the focus objects and the marks and opens
// no window; the information-window subsystem installs the keeper that
// opens them.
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

// Makes the keeper of a new document. Unset: the base keeper.
using InfoWindowKeeperFactory = std::unique_ptr<CInfoWindowKeeper> (*)();
void SetInfoWindowKeeperFactory(InfoWindowKeeperFactory factory);
std::unique_ptr<CInfoWindowKeeper> MakeInfoWindowKeeper();
