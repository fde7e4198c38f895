#pragma once
// CInfoWindowManager keeps the game's modeless information windows: at most
// one window per class, created from its run-time class, the object each
// entity type's windows show (the focus object), which types changed since
// the last refresh, windows to reopen later and openings queued while the
// main window is minimised. It is the document's information-window keeper.
#include <vector>

#include "app/DocSeams.h"
#include "platform/mfc/Object.h"

class CTavoDlg;
class CGameObject;

class CInfoWindowManager : public CInfoWindowKeeper {
 public:
  static constexpr int kListType = 26;  // windows that show lists of the whole world
  CInfoWindowManager();
  ~CInfoWindowManager() override;
  CInfoWindowManager(const CInfoWindowManager&) = delete;
  CInfoWindowManager& operator=(const CInfoWindowManager&) = delete;

  // The change bit of a type code; 0 for a type that is never refreshed.
  static DWORD TypeBit(int type);

  int OpenWindow(CRuntimeClass* windowClass, const RECT* rect, BOOL fillLater);
  int CloseWindow(CRuntimeClass* windowClass);
  CTavoDlg* FindWindow(CRuntimeClass* windowClass) const;
  int MarkTypeChanged(int type, BOOL updateNow);
  BOOL IsTypeChanged(int type) const { return TypeBit(type) != 0 && IsChanged(type); }
  BOOL IsWindowChanged(CTavoDlg* window) const;
  int Update(BOOL all);
  int RefreshWindow(CRuntimeClass* windowClass);
  int RememberVisible();
  int ReopenRemembered();
  int DestroyAll();
  int SendToWindows(UINT message, WPARAM wParam, LPARAM lParam, CRuntimeClass* windowClass);
  int PurgeClosed();
  int AddWindow(CTavoDlg* window);
  void RemoveWindow(CTavoDlg* window);

  // A kept window has been destroyed: every live manager forgets it.
  static void ForgetWindow(CTavoDlg* window);
  // The manager that keeps a window (null when none does).
  static CInfoWindowManager* OwnerOf(const CTavoDlg* window);
  // Sets a type's focus object and opens the class's window (filled at the
  // next refresh, or at once while a modal dialog runs).
  int ShowInfo(int type, CGameObject* object, CRuntimeClass* windowClass);

  const std::vector<CTavoDlg*>& GetWindows() const { return m_windows; }
  const std::vector<CRuntimeClass*>& GetPending() const { return m_pending; }
  const std::vector<CRuntimeClass*>& GetRemembered() const { return m_remembered; }

  // The keeper's operations, by class name.
  CWnd* Open(const char* windowClass, bool standalone) override;
  void Close(const char* windowClass) override;
  CWnd* Find(const char* windowClass) override;
  void CloseAll(bool remember) override;
  void Restore() override;
  void Refresh() override { Update(FALSE); }
  void BroadcastPalette(UINT message, WPARAM wParam, LPARAM lParam) override {
    SendToWindows(message, wParam, lParam, nullptr);
  }

 protected:
  // The window the information windows belong to (the main frame).
  virtual CWnd* GetMainWindow() const;

 private:
  std::vector<CTavoDlg*> m_windows;
  std::vector<CRuntimeClass*> m_remembered;
  std::vector<CRuntimeClass*> m_pending;
  std::vector<CTavoDlg*> m_refreshed;
};

// The information-window manager as each document's keeper (the program
// registers the windows' classes at start-up: RegisterInfoDialogs).
CInfoWindows& GameInfoWindows();
