#include "world/GameDoc.h"

#include <map>
#include <string>

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Item.h"

namespace {
CGameDocLink* g_doc = nullptr;
GameDocFinder g_finder = nullptr;

// Stand-in until the message and profile subsystems install theirs.
CWorldServices g_defaultServices;
CWorldServices* g_services = &g_defaultServices;
std::map<std::string, int> g_profile;
}  // namespace

CGameDocLink* GetGameDoc() {
  if (g_doc) return g_doc;
  if (g_finder) {
    if (CGameDocLink* found = g_finder()) g_doc = found;
  }
  return g_doc;
}

void SetGameDocFinder(GameDocFinder finder) { g_finder = finder; }
void SetGameDoc(CGameDocLink* doc) { g_doc = doc; }

CGameData* GetGameDataOfDoc() {
  CGameDocLink* doc = GetGameDoc();
  return doc ? doc->GetGameData() : nullptr;
}

bool CWorldServices::GetMessageText(int, CString& text, std::initializer_list<const CGameObject*>) {
  text.Empty();
  return false;
}

int CWorldServices::ReadProfileInt(const char* key, int defaultValue) {
  auto it = g_profile.find(key ? key : "");
  return it == g_profile.end() ? defaultValue : it->second;
}

void CWorldServices::WriteProfileInt(const char* key, int value) { g_profile[key ? key : ""] = value; }

// Until the city map's own tables exist: every city listed by a province
// gets that province.
void CWorldServices::RebuildCityMap(CGameData& data) {
  for (int p = 0; p < kShuuCount; ++p) {
    CShuu* shuu = data.GetShuu(p);
    for (int slot = 0; slot < 6; ++slot) {
      CToshi* t = shuu->GetToshi(slot);
      if (IsValidToshi(t)) t->SetShuu(shuu);
    }
  }
}

// Until the officer's ability rules exist: raised abilities equal the base
// values and the treasure skills are the OR of what he holds.
void CWorldServices::RefreshBushou(CBushou* bushou) {
  if (!IsValidBushou(bushou)) return;
  bushou->ResetRaisedAbilities();
  std::uint32_t skills = 0;
  int n = 0;
  for (CItem* it = bushou->GetItemChain().GetHead(); IsValidItem(it) && n < kChainWalkLimit;
       it = it->GetNextItem(), ++n)
    skills |= it->GetSkills();
  bushou->SetItemSkills(skills);
}

CWorldServices& WorldServices() { return *g_services; }

CWorldServices* SetWorldServices(CWorldServices* services) {
  CWorldServices* old = g_services;
  g_services = services ? services : &g_defaultServices;
  return old;
}

CString FormatWorldMessage(int id, std::initializer_list<const CGameObject*> params) {
  CString text;
  if (!WorldServices().GetMessageText(id, text, params)) text.Empty();
  return text;
}
