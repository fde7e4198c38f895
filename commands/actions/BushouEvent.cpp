/*
 * Looks up the people, city and items around one officer on behalf of events about him. A broken
 * link in the chain yields a none object instead of null, so callers test results with the IsValid
 * functions.
 */
#include "commands/actions/BushouEvent.h"

#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {
constexpr int kSeijuuKind = 11;  // 聖獸
}

// A null officer becomes the none officer, so the getters use m_officer without a null test.
CBushouEvent::CBushouEvent(CTask* parent, int number, CBushou* officer)
    : CEvent(parent, number), m_officer(officer ? officer : NoneBushou()) {}

const char* CBushouEvent::GetName() { return "※不明（Main）"; }

CBushou* CBushouEvent::GetGunshi() const {
  CKunshu* force = m_officer->GetKunshu();
  if (!IsValidKunshu(force)) return NoneBushou();
  CBushou* g = force->GetGunshi();
  return IsValidBushou(g) ? g : NoneBushou();
}

CToshi* CBushouEvent::GetRulerToshi() const {
  CBushou* ruler = m_officer->GetRuler();
  return IsValidBushou(ruler) ? ruler->GetToshi() : NoneToshi();
}

bool CBushouEvent::HoldsAllSeijuu() const { return ::HoldsAllSeijuu(m_officer); }

bool HoldsAllSeijuu(const CBushou* officer) {
  CItemList all(122);
  all.SetAll();
  int beasts = 0, held = 0;
  for (CGameObject* o : all) {
    auto* item = static_cast<CItem*>(o);
    if (item->GetKind() != kSeijuuKind) continue;
    // Counting both totals in one pass makes three held out of four fail; the test for zero stops
    // 0 == 0 from passing.
    ++beasts;
    if (item->GetHolder() == officer) ++held;
  }
  return beasts > 0 && held == beasts;
}
