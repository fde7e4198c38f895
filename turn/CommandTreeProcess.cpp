/*
 * Answers the command phase's questions about the calendar and hidden values, joins the names of
 * officers, forces and cities, and reads or changes fields in packed planning words. The calendar
 * answers go through Record(), which looks the record up again on each call, so a change of
 * document shows at once. The name functions share two templates and differ in the name getter and
 * line length they pass. The word functions work on copies, so a caller has to store the returned
 * word itself.
 */
#include "turn/CommandTreeProcess.h"

#include "platform/mfc/Collections.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

CGameData* CCommandTreeProcess::Data() { return GetGameDataOfDoc(); }

CGameRecord* CCommandTreeProcess::Record() {
  CGameData* d = Data();
  return d ? d->GetGameRecord() : NoneGameRecord();
}

int CCommandTreeProcess::GetSeasonBGM() {
  switch (Record()->GetSeason()) {
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 4;
    default:
      return 1;
  }
}

int CCommandTreeProcess::IsValuesHidden() { return Record()->IsValuesHidden() ? 1 : 0; }
int CCommandTreeProcess::GetYear() { return Record()->GetYear(); }
int CCommandTreeProcess::GetMonth() { return Record()->GetMonth(); }
int CCommandTreeProcess::GetElapsedMonths() { return Record()->GetElapsedMonths(); }

// Turns both dates into a running month count, so a year's end needs no special case: month 12 of
// year 200 is 2412 and month 1 of 201 is 2413. Mode 0 asks whether now is before the date, 1 the
// same month, 2 after it; other modes give 0.
int CCommandTreeProcess::CompareDate(int year, int month, int mode) {
  const long now = GetYear() * 12L + GetMonth();
  const long then = year * 12L + month;
  switch (mode) {
    case 0:
      return now < then;
    case 1:
      return now == then;
    case 2:
      return now > then;
    default:
      return 0;
  }
}

// The month `first` itself is not yet due, and multiples count from the start of play, not from
// `first`: with first 4 and every 3 the due months are 6, 9, 12. An `every` of 1 or less makes
// each later month due and keeps the modulo from dividing by zero.
int CCommandTreeProcess::IsMonthDue(int first, int every) {
  const int played = GetElapsedMonths();
  if (played <= first) return 0;
  return every > 1 ? (played % every == 0) : 1;
}

namespace {

template <class List, class NameOf>
int AppendNames(CStringList& names, const List& list, NameOf nameOf) {
  for (CGameObject* o : list) names.AddTail(CString(nameOf(o)));
  return names.GetCount();
}

template <class List, class NameOf>
int FormatNames(CString& out, const List& list, int perLine, NameOf nameOf) {
  out.Empty();
  int i = 0;
  const int n = list.GetCount();
  for (CGameObject* o : list) {
    out += nameOf(o);
    ++i;
    // With perLine 4 and six names, the fourth is followed by a line break, the others by the
    // comma and the sixth by nothing.
    if (i < n) out += (i % perLine == 0) ? "\n" : "、";  // 、
  }
  return out.IsEmpty() ? 0 : 1;
}

const char* BushouName(CGameObject* o) { return static_cast<CBushou*>(o)->GetName(); }
const char* KunshuName(CGameObject* o) { return static_cast<CKunshu*>(o)->GetName(); }
const char* ToshiName(CGameObject* o) { return static_cast<CToshi*>(o)->GetName(); }

}  // namespace

int AppendBushouNames(CStringList& names, const CBushouList& list) { return AppendNames(names, list, BushouName); }
int AppendKunshuNames(CStringList& names, const CKunshuList& list) { return AppendNames(names, list, KunshuName); }
int AppendToshiNames(CStringList& names, const CToshiList& list) { return AppendNames(names, list, ToshiName); }
int FormatBushouNameList(CString& out, const CBushouList& list) { return FormatNames(out, list, 4, BushouName); }
int FormatKunshuNameList(CString& out, const CKunshuList& list) { return FormatNames(out, list, 4, KunshuName); }
int FormatToshiNameList(CString& out, const CToshiList& list) { return FormatNames(out, list, 6, ToshiName); }

namespace CityPlanWord {
int GetShare(std::int32_t word) { return word & 0xFF; }
// The share is clamped, not wrapped, so it cannot spill into the shortage bits: 300 put into
// 0x0C40 gives 0x0CFF.
std::int32_t SetShare(std::int32_t word, int share) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(word) & ~0xFFu) |
                                   static_cast<std::uint32_t>(ClampInt(share, 0, 255)));
}
int IsGoldShort(std::int32_t word) { return (word >> 10) & 1; }
int IsFoodShort(std::int32_t word) { return (word >> 11) & 1; }
// Both bits are cleared first, so a zero argument removes an old shortage mark.
std::int32_t SetShortages(std::int32_t word, int goldShort, int foodShort) {
  std::uint32_t w = static_cast<std::uint32_t>(word) & ~((1u << 10) | (1u << 11));
  if (goldShort) w |= 1u << 10;
  if (foodShort) w |= 1u << 11;
  return static_cast<std::int32_t>(w);
}
}  // namespace CityPlanWord

namespace BushouOrderWord {
int HasBefriendOrder(std::uint32_t word) { return (word >> 29) & 1u; }
int GetBefriendSlot(std::uint32_t word) { return word & 7u; }
}  // namespace BushouOrderWord
