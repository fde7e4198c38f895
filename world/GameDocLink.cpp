#include "world/GameDocLink.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/MessageManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"

namespace world_state {
CGameDocLink* gameDoc = nullptr;
}

namespace {
GameDocFinder g_finder = nullptr;

// Profile values stay in memory until the application installs its services.
CWorldServices g_defaultServices;
CWorldServices* g_services = &g_defaultServices;
std::map<std::string, int> g_profile;
}  // namespace

CGameDocLink* FindGameDoc() {
  if (world_state::gameDoc) return world_state::gameDoc;
  if (g_finder) {
    if (CGameDocLink* found = g_finder()) world_state::gameDoc = found;
  }
  return world_state::gameDoc;
}

void SetGameDocFinder(GameDocFinder finder) { g_finder = finder; }
void SetGameDoc(CGameDocLink* doc) { world_state::gameDoc = doc; }

bool CWorldServices::GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*> params,
                                    std::initializer_list<const char*> texts, std::initializer_list<LONG> numbers) {
  text.Empty();
  const DWORD messageId = static_cast<DWORD>(id);
  if (!((messageId & 0x80000000u) ? GetBushouMessageManager() : GetMessageManager())) return false;
  // The message layer reads five of each; missing ones are empty or 0.
  const char* textSlots[CMessageManager::kSlots] = {};
  LONG numberSlots[CMessageManager::kSlots] = {};
  int n = 0;
  for (const char* t : texts)
    if (n < CMessageManager::kSlots) textSlots[n++] = t;
  n = 0;
  for (LONG v : numbers)
    if (n < CMessageManager::kSlots) numberSlots[n++] = v;
  std::vector<const CMessageObject*> objects(params.begin(), params.end());
  text = GetMessageTextExList(textSlots, numberSlots, messageId, static_cast<int>(objects.size()), objects.data());
  return !text.IsEmpty();
}

int CWorldServices::ReadProfileInt(const char* key, int defaultValue) {
  auto it = g_profile.find(key ? key : "");
  return it == g_profile.end() ? defaultValue : it->second;
}

void CWorldServices::WriteProfileInt(const char* key, int value) { g_profile[key ? key : ""] = value; }

void MarkItemCollected(const CItem* item) {
  if (!GetGameDoc() || !IsValidItem(item) || item->GetId() < 0) return;
  char key[16];
  std::snprintf(key, sizeof key, "Item%d", item->GetId() / 32);
  const unsigned bits = static_cast<unsigned>(WorldServices().ReadProfileInt(key, 0)) | (1u << (item->GetId() % 32));
  WorldServices().WriteProfileInt(key, static_cast<int>(bits));
}

CWorldServices& WorldServices() { return *g_services; }

CWorldServices* SetWorldServices(CWorldServices* services) {
  CWorldServices* old = g_services;
  g_services = services ? services : &g_defaultServices;
  return old;
}

CString FormatWorldMessage(int id, std::initializer_list<const CGameObject*> params) {
  return FormatWorldMessageEx(id, {}, {}, params);
}

CString FormatWorldMessageEx(int id, std::initializer_list<const char*> texts, std::initializer_list<LONG> numbers,
                             std::initializer_list<const CGameObject*> params) {
  CString text;
  if (!WorldServices().GetMessageText(id, text, params, texts, numbers)) text.Empty();
  return text;
}

void ShowPlainMessage(const char* text) {
  if (GetGameDoc()) Services().presenter->ShowMessage(text, 0, -1, 0x7FFFFFFF);
}

CGameDocLink::CGameDocLink() {
  presented.ClearRecord();
  presented.answers.clear();
  presented.texts.clear();
}

CBushou* CGameDocLink::ChooseBushou(const char* caption, const CBushouList& list, const int* columns, int columnCount) {
  (void)columns, (void)columnCount;
  presented.Record({"choose", PresentedText(caption), {}, {list.GetCount()}});
  int i = presented.NextAnswer(0);
  return (i >= 0 && i < list.GetCount()) ? list.GetAt(i) : NoneBushou();
}

int CGameDocLink::ChangeBGM(int piece) {
  presented.Record({"bgm", std::nullopt, {}, {piece}});
  int old = bgm;
  bgm = piece;
  return old;
}

void CGameDocLink::ShowChronology(CBushou* b) {
  presented.Record({"chronology", std::nullopt, {}, {b ? b->GetId() : -1}});
}
