#pragma once
// What the numbered events share: looking officers up by id, the tests of
// service and rule, the emperor's host, history entries for the player
// officers and the one-month and dated steps of the chains.
#include <initializer_list>

#include "events/Event.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObject.h"
#include "world/GameRecord.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace evt {

inline CBushou* B(int id) { return GetBushouById(id); }
inline CToshi* T(int id) { return DocToshi(id); }
inline bool Valid(const CBushou* b) { return IsValidBushou(b) != 0; }
inline bool Player(const CBushou* b) { return Valid(b) && b->IsPlayer(); }
inline CKunshu* ForceOf(const CBushou* b) { return Valid(b) ? b->GetKunshu() : NoneKunshu(); }
inline CToshi* CityOf(const CBushou* b) { return Valid(b) ? b->GetToshi() : NoneToshi(); }
inline CKunshu* OwnerOf(const CToshi* t) { return IsValidToshi(t) ? t->GetKunshu() : NoneKunshu(); }
// b rules a valid force (his own).
inline bool Rules(const CBushou* b) {
  CKunshu* f = ForceOf(b);
  return Valid(b) && IsValidKunshu(f) && f->GetRuler() == b;
}
// b is valid, belongs to f and has a serving status (0-3).
inline bool Serves(const CBushou* b, const CKunshu* f) {
  return Valid(b) && IsValidKunshu(f) && b->GetKunshu() == f && b->IsServing();
}
inline bool IsVassalOf(const CBushou* b, const CKunshu* f) { return Serves(b, f) && b->IsVassal(); }
inline bool StaysIn(const CBushou* b, const CToshi* t) { return Valid(b) && IsValidToshi(t) && b->GetToshi() == t; }
inline bool Owns(const CKunshu* f, const CToshi* t) {
  return IsValidKunshu(f) && IsValidToshi(t) && t->GetKunshu() == f;
}

// The emperor lives in a city of f and has not given up his throne.
bool HostsEmperor(const CKunshu* f);
inline bool LacksTopRank(const CKunshu* f) { return IsValidKunshu(f) && !f->HasTopRank(); }

int Year();
int Month();
// The current date is one month after (year, month).
bool OneMonthAfter(int year, int month);
// Whole months from (year, month) to now.
int MonthsSince(int year, int month);

inline int Group(const CToshi* t) { return IsValidToshi(t) ? GetToshiGroup(t) : -1; }
inline bool SameGroup(const CToshi* a, const CToshi* b) {
  return IsValidToshi(a) && IsValidToshi(b) && Group(a) == Group(b);
}

// The valid player officers of slots 0-7, in slot order.
int PlayerOfficers(CBushou* out[8]);
// Writes history message `id` (with its parameters) into b's biography
// when b is a valid player officer and the test mode is off.
void History(CBushou* b, int id, std::initializer_list<const CGameObject*> params = {});

// A text shown as the event's own message (no sound).
CString Text(int id, std::initializer_list<const CGameObject*> params = {});

}  // namespace evt
