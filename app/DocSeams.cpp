/*
 * Provides the windowless forms of the windows the document opens, together with the base keeper
 * of information windows. The accessor functions hand out shared statics, whereas MakeKeeper
 * creates a new keeper on each call. The base keeper opens nothing but still holds a focus object
 * and a changed mark for each type code, which a derived keeper can use when it redraws.
 */
#include "app/DocSeams.h"

#include "app/TavoDoc.h"
#include "world/GameObject.h"
#include "world/KunshuSuccession.h"
#include "world/RecordingDocLink.h"

namespace {
// Guards the keeper's two arrays: for a code such as -1 or 27 the setters do nothing and the
// getters answer null or false.
bool InRange(int typeCode) { return typeCode >= 0 && typeCode < CInfoWindowKeeper::kTypeCodes; }

class CSpokenCouncilScene : public CCouncilScene {
 public:
  void Play(CTavoDoc&, CKunshuSuccession& council) override { council.PlaySpoken(); }
};

class CUnshownOfficerDialogs : public COfficerDialogs {
 public:
  void ShowChronology(CTavoDoc&, CBushou* officer, CWnd*) override { CRecordingDocLink::RecordChronology(officer); }
  void ShowMissions(CTavoDoc&, CBushou*, CWnd*) override {}
};

class CUnshownInfoWindows : public CInfoWindows {
 public:
  std::unique_ptr<CInfoWindowKeeper> MakeKeeper() override { return std::make_unique<CInfoWindowKeeper>(); }
};
}  // namespace

CCouncilScene& SpokenCouncilScene() {
  static CSpokenCouncilScene scene;
  return scene;
}
COfficerDialogs& UnshownOfficerDialogs() {
  static CUnshownOfficerDialogs dialogs;
  return dialogs;
}
CInfoWindows& UnshownInfoWindows() {
  static CUnshownInfoWindows windows;
  return windows;
}

CWnd* CInfoWindowKeeper::Open(const char*, bool) { return nullptr; }
void CInfoWindowKeeper::Close(const char*) {}
CWnd* CInfoWindowKeeper::Find(const char*) { return nullptr; }
void CInfoWindowKeeper::CloseAll(bool) {}
void CInfoWindowKeeper::Restore() {}
void CInfoWindowKeeper::BroadcastPalette(UINT, WPARAM, LPARAM) {}

void CInfoWindowKeeper::SetFocus(int typeCode, CGameObject* object) {
  // The bare pointer is kept without ownership, so the focus has to be replaced before its object
  // goes away.
  if (InRange(typeCode)) m_focus[typeCode] = object;
}
CGameObject* CInfoWindowKeeper::GetFocus(int typeCode) const { return InRange(typeCode) ? m_focus[typeCode] : nullptr; }
void CInfoWindowKeeper::MarkChanged(int typeCode) {
  if (InRange(typeCode)) m_changed[typeCode] = true;
}
bool CInfoWindowKeeper::IsChanged(int typeCode) const { return InRange(typeCode) && m_changed[typeCode]; }
void CInfoWindowKeeper::ClearChanges() {
  // Refresh comes first because a derived keeper may need the marks to tell which windows to
  // redraw; cleared earlier, they would show no change.
  Refresh();
  ResetChanges();
}
void CInfoWindowKeeper::ResetChanges() {
  for (bool& changed : m_changed) changed = false;
}
