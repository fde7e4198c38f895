#include "app/DocSeams.h"

#include "world/GameObject.h"

namespace {
CouncilScenePlayer g_councilScene = nullptr;
BushouDialog g_chronology = nullptr;
BushouDialog g_missions = nullptr;
InfoWindowKeeperFactory g_keeperFactory = nullptr;

bool InRange(int typeCode) { return typeCode >= 0 && typeCode < CInfoWindowKeeper::kTypeCodes; }
}  // namespace

void SetCouncilScenePlayer(CouncilScenePlayer player) { g_councilScene = player; }
CouncilScenePlayer GetCouncilScenePlayer() { return g_councilScene; }
void SetChronologyDialog(BushouDialog dialog) { g_chronology = dialog; }
BushouDialog GetChronologyDialog() { return g_chronology; }
void SetBushouMissionDialog(BushouDialog dialog) { g_missions = dialog; }
BushouDialog GetBushouMissionDialog() { return g_missions; }

CWnd* CInfoWindowKeeper::Open(const char*, bool) { return nullptr; }
void CInfoWindowKeeper::Close(const char*) {}
CWnd* CInfoWindowKeeper::Find(const char*) { return nullptr; }
void CInfoWindowKeeper::CloseAll(bool) {}
void CInfoWindowKeeper::Restore() {}
void CInfoWindowKeeper::BroadcastPalette(UINT, WPARAM, LPARAM) {}

void CInfoWindowKeeper::SetFocus(int typeCode, CGameObject* object) {
  if (InRange(typeCode)) m_focus[typeCode] = object;
}
CGameObject* CInfoWindowKeeper::GetFocus(int typeCode) const { return InRange(typeCode) ? m_focus[typeCode] : nullptr; }
void CInfoWindowKeeper::MarkChanged(int typeCode) {
  if (InRange(typeCode)) m_changed[typeCode] = true;
}
bool CInfoWindowKeeper::IsChanged(int typeCode) const { return InRange(typeCode) && m_changed[typeCode]; }
void CInfoWindowKeeper::ClearChanges() {
  Refresh();
  ResetChanges();
}
void CInfoWindowKeeper::ResetChanges() {
  for (bool& changed : m_changed) changed = false;
}

void SetInfoWindowKeeperFactory(InfoWindowKeeperFactory factory) { g_keeperFactory = factory; }
std::unique_ptr<CInfoWindowKeeper> MakeInfoWindowKeeper() {
  if (g_keeperFactory)
    if (auto keeper = g_keeperFactory()) return keeper;
  return std::make_unique<CInfoWindowKeeper>();
}
