#include "ui/InfoWindowManager.h"

#include <algorithm>
#include <memory>

#include "platform/mfc/WinApp.h"
#include "resources/DetailDialogTemplates.h"
#include "resources/InfoDialogTemplates.h"
#include "ui/BushouInfoDlg.h"
#include "ui/WarButaiInfoDlg.h"
#include "ui/MiddleMapInfoDlg.h"
#include "ui/PlaceInfoDlg.h"
#include "ui/ThingInfoDlg.h"
#include "ui/DialogHost.h"
#include "ui/EntityListDlg.h"
#include "ui/InfoDlg.h"
#include "ui/ListDlgBase.h"
#include "world/GameObject.h"

namespace {

// Every manager alive, so that a window destroyed by any path leaves the
// list of the manager that kept it. Never destroyed: the document that owns
// a manager may outlive the program's statics when it ends on a signal.
std::vector<CInfoWindowManager*>& LiveManagers() {
  static auto* managers = new std::vector<CInfoWindowManager*>;
  return *managers;
}

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The types whose windows are refreshed, with their change bits.
constexpr struct {
  int type;
  DWORD bit;
} kTypeBits[] = {{0, 0x1},      {1, 0x2},      {2, 0x4},      {3, 0x8},      {4, 0x10},     {5, 0x20},
                 {6, 0x40},     {8, 0x100},    {9, 0x200},    {10, 0x400},   {11, 0x4000},  {12, 0x1000},
                 {13, 0x8000},  {14, 0x2000},  {15, 0x800},   {26, 0x10000}};

// The world's entities are no CObjects: the information dialogs and the
// list windows take them through their own target operation.
void GiveTarget(CTavoDlg* window, CGameObject* target) {
  if (auto* list = dynamic_cast<CListDlgBase*>(window))
    list->SetTargetObject(target);
  else if (auto* info = dynamic_cast<CInfoDlg*>(window))
    info->SetTargetObject(target);
  else
    window->SetTarget(nullptr);
}

}  // namespace

// A kept dialog has been destroyed: it leaves its manager's list.
void CDialogHost::OnKeptDialogClosed(CTavoDlg* dialog) { CInfoWindowManager::ForgetWindow(dialog); }

CInfoWindowManager::CInfoWindowManager() { LiveManagers().push_back(this); }

CInfoWindowManager::~CInfoWindowManager() {
  DestroyAll();
  auto& live = LiveManagers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

DWORD CInfoWindowManager::TypeBit(int type) {
  for (const auto& row : kTypeBits)
    if (row.type == type) return row.bit;
  return 0;
}

// The main window owns the information windows, not its view: the view is
// replaced when the screen changes (the war's views), and windows it owned
// would be destroyed with it while the manager still lists them.
CWnd* CInfoWindowManager::GetMainWindow() const { return AfxGetMainWnd(); }

int CInfoWindowManager::OpenWindow(CRuntimeClass* windowClass, const RECT* rect, BOOL fillLater) {
  CWnd* main = GetMainWindow();
  if (!main || !main->m_hWnd) return 0;
  if (windowClass) m_pending.push_back(windowClass);
  if (main->IsIconic()) return 1;
  int shown = 0;
  while (!m_pending.empty()) {
    CRuntimeClass* cls = m_pending.front();
    m_pending.erase(m_pending.begin());
    CTavoDlg* window = FindWindow(cls);
    if (!window) {
      // Only information dialogs are made from a class name.
      if (!cls->IsDerivedFrom(RUNTIME_CLASS(CTavoDlg))) continue;
      std::unique_ptr<CObject> object(cls->CreateObject());
      auto* dialog = dynamic_cast<CTavoDlg*>(object.get());
      if (!dialog) continue;
      dialog->m_bKept = TRUE;
      if (!dialog->Create(main, rect)) {
        dialog->m_bKept = FALSE;
        if (dialog->m_hWnd) dialog->DestroyWindow();
        continue;
      }
      object.release();
      MarkTypeChanged(dialog->GetTargetType(), FALSE);
      m_windows.push_back(dialog);
      window = dialog;
    }
    if (!fillLater) {
      m_refreshed.push_back(window);
      RefreshWindow(cls);
    }
    window->ShowWindow(SW_SHOWNORMAL);
    ++shown;
  }
  return shown ? 1 : 0;
}

int CInfoWindowManager::CloseWindow(CRuntimeClass* windowClass) {
  CTavoDlg* window = FindWindow(windowClass);
  if (!window || !window->m_hWnd) return 0;
  return window->DestroyWindow();
}

CTavoDlg* CInfoWindowManager::FindWindow(CRuntimeClass* windowClass) const {
  if (!windowClass) return nullptr;
  for (CTavoDlg* window : m_windows)
    if (window && window->GetRuntimeClass() == windowClass) return window;
  return nullptr;
}

int CInfoWindowManager::MarkTypeChanged(int type, BOOL updateNow) {
  if (TypeBit(type)) MarkChanged(type);
  return updateNow ? Update(FALSE) : 0;
}

BOOL CInfoWindowManager::IsWindowChanged(CTavoDlg* window) const {
  return window && IsTypeChanged(window->GetTargetType());
}

int CInfoWindowManager::Update(BOOL all) {
  bool any = false;
  for (const auto& row : kTypeBits) {
    if (all) MarkChanged(row.type);
    any = any || IsChanged(row.type);
  }
  if (!any) {
    m_refreshed.clear();
    return 0;
  }
  PurgeClosed();
  int count = 0;
  // A refresh may close a window; the list is walked over a copy.
  const std::vector<CTavoDlg*> windows = m_windows;
  for (CTavoDlg* window : windows)
    if (Contains(m_windows, window) && IsWindowChanged(window) && !Contains(m_refreshed, window))
      count += RefreshWindow(window->GetRuntimeClass());
  ResetChanges();
  m_refreshed.clear();
  return count;
}

int CInfoWindowManager::RefreshWindow(CRuntimeClass* windowClass) {
  PurgeClosed();
  CTavoDlg* window = FindWindow(windowClass);
  if (!window) return 0;
  const int type = window->GetTargetType();
  if (!TypeBit(type)) return 0;
  GiveTarget(window, type == kListType ? nullptr : GetFocus(type));
  return 1;
}

int CInfoWindowManager::RememberVisible() {
  m_remembered.clear();
  for (CTavoDlg* window : m_windows)
    if (window && window->m_hWnd && window->IsWindowVisible()) m_remembered.push_back(window->GetRuntimeClass());
  return static_cast<int>(m_remembered.size());
}

int CInfoWindowManager::ReopenRemembered() {
  int all = 1;
  while (!m_remembered.empty()) {
    CRuntimeClass* cls = m_remembered.front();
    m_remembered.erase(m_remembered.begin());
    if (!OpenWindow(cls, nullptr, FALSE)) all = 0;
  }
  return all;
}

int CInfoWindowManager::DestroyAll() {
  // Each entry leaves the list before its window goes, so the window's own
  // removal finds nothing left to remove.
  while (!m_windows.empty()) {
    CTavoDlg* window = m_windows.front();
    m_windows.erase(m_windows.begin());
    m_refreshed.erase(std::remove(m_refreshed.begin(), m_refreshed.end(), window), m_refreshed.end());
    if (window && window->m_hWnd) window->DestroyWindow();
  }
  return 0;
}

int CInfoWindowManager::SendToWindows(UINT message, WPARAM wParam, LPARAM lParam, CRuntimeClass* windowClass) {
  if (windowClass) {
    CTavoDlg* window = FindWindow(windowClass);
    if (!window || !window->m_hWnd) return 0;
    window->SendMessage(message, wParam, lParam);
    return 1;
  }
  if (m_windows.empty()) return 0;
  const std::vector<CTavoDlg*> windows = m_windows;
  for (CTavoDlg* window : windows)
    if (Contains(m_windows, window) && window->m_hWnd) window->SendMessage(message, wParam, lParam);
  return 1;
}

int CInfoWindowManager::PurgeClosed() {
  const auto before = m_windows.size();
  m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                 [](CTavoDlg* window) { return !window || !window->m_hWnd; }),
                  m_windows.end());
  return static_cast<int>(before - m_windows.size());
}

int CInfoWindowManager::AddWindow(CTavoDlg* window) {
  m_windows.push_back(window);
  return 1;
}

void CInfoWindowManager::RemoveWindow(CTavoDlg* window) {
  m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
  m_refreshed.erase(std::remove(m_refreshed.begin(), m_refreshed.end(), window), m_refreshed.end());
}

void CInfoWindowManager::ForgetWindow(CTavoDlg* window) {
  for (CInfoWindowManager* manager : LiveManagers()) manager->RemoveWindow(window);
}

CInfoWindowManager* CInfoWindowManager::OwnerOf(const CTavoDlg* window) {
  for (CInfoWindowManager* manager : LiveManagers())
    if (Contains(manager->m_windows, window)) return manager;
  return nullptr;
}

int CInfoWindowManager::ShowInfo(int type, CGameObject* object, CRuntimeClass* windowClass) {
  SetFocus(type, object);
  MarkTypeChanged(type, FALSE);
  // A modal dialog stops the game's steps: its windows are filled at once.
  const BOOL fillLater = GetDialogHost().GetCurrentDialog() == nullptr;
  return windowClass ? OpenWindow(windowClass, nullptr, fillLater) : 0;
}

CWnd* CInfoWindowManager::Open(const char* windowClass, bool standalone) {
  CRuntimeClass* cls = windowClass && *windowClass ? CRuntimeClass::FromName(windowClass) : nullptr;
  if (windowClass && *windowClass && !cls) return nullptr;  // a window this program does not have yet
  OpenWindow(cls, nullptr, standalone ? TRUE : FALSE);
  return FindWindow(cls);
}

void CInfoWindowManager::Close(const char* windowClass) {
  if (windowClass) CloseWindow(CRuntimeClass::FromName(windowClass));
}

CWnd* CInfoWindowManager::Find(const char* windowClass) {
  return windowClass ? FindWindow(CRuntimeClass::FromName(windowClass)) : nullptr;
}

void CInfoWindowManager::CloseAll(bool remember) {
  if (remember) RememberVisible();
  DestroyAll();
}

void CInfoWindowManager::Restore() { ReopenRemembered(); }

void RegisterInfoDialogs() {
  RegisterDialogTemplates(resources::kInfoDialogTemplates, resources::kInfoDialogTemplateCount);
  RegisterDialogTemplates(resources::kDetailDialogTemplates, resources::kDetailDialogTemplateCount);
  // The windows are made from their names; naming their classes here keeps
  // them in the program.
  static CRuntimeClass* const kClasses[] = {
      RUNTIME_CLASS(CBushouInfoDlg),         RUNTIME_CLASS(CBushouHeikaItemInfoDlg),
      RUNTIME_CLASS(CBushouSkillInfoDlg),    RUNTIME_CLASS(CBushouRetsudenInfoDlg),
      RUNTIME_CLASS(CToshiInfoDlg),          RUNTIME_CLASS(CKunshuInfoDlg),
      RUNTIME_CLASS(CKunshuToshiListInfoDlg), RUNTIME_CLASS(CItemInfoDlg),
      RUNTIME_CLASS(CSoubiInfoDlg),          RUNTIME_CLASS(CMiddleMapInformationDlg),
      RUNTIME_CLASS(CWarButaiSoubiInfoDlg),  RUNTIME_CLASS(CWarButaiSkillInfoDlg),
      RUNTIME_CLASS(CWarButaiRetsudenInfoDlg), RUNTIME_CLASS(CWarButaiItemListInfoDlg),
      RUNTIME_CLASS(CWarButaiInfoDlg),
  };
  (void)kClasses;
}

CInfoWindows& GameInfoWindows() {
  struct CManagedInfoWindows : CInfoWindows {
    std::unique_ptr<CInfoWindowKeeper> MakeKeeper() override { return std::make_unique<CInfoWindowManager>(); }
  };
  static CManagedInfoWindows windows;
  return windows;
}
