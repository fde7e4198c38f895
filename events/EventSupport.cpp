/*
 * Answers the events' shared questions about host, date and player officers from the current game
 * data. History does its own checks, so callers can pass any officer.
 */
#include "events/EventSupport.h"

#include "world/Player.h"

namespace evt {

bool HostsEmperor(const CKunshu* f) {
  CKoutei* emperor = DocKoutei(0);
  if (!IsValidKunshu(f) || !IsValidKoutei(emperor)) return false;
  CToshi* t = emperor->GetToshi();
  return IsValidToshi(t) && t->GetKunshu() == f && !emperor->IsAbdicated();
}

int Year() { return CurrentGameYear(); }
int Month() { return CurrentGameMonth(); }

bool OneMonthAfter(int year, int month) {
  if (month < 12) return Year() == year && Month() == month + 1;
  return Year() == year + 1 && Month() == 1;
}

// From month 11 of 199 to month 2 of 200: 1 * 12 + (2 - 11) = 3.
int MonthsSince(int year, int month) { return (Year() - year) * 12 + (Month() - month); }

// Invalid officers leave no gaps, so just the first n entries are set.
int PlayerOfficers(CBushou* out[8]) {
  int n = 0;
  for (int s = 0; s < kPlayerCount; ++s) {
    CBushou* b = DocPlayer(s)->GetBushou();
    if (IsValidBushou(b)) out[n++] = b;
  }
  return n;
}

void History(CBushou* b, int id, std::initializer_list<const CGameObject*> params) {
  if (IsEventTestMode() || !Player(b)) return;
  const CString text = FormatWorldMessage(id, params);
  b->AddHistory(text, 0, kStatusMaskActive, Year(), Month());
}

CString Text(int id, std::initializer_list<const CGameObject*> params) { return FormatWorldMessage(id, params); }

}  // namespace evt
