/*
 * Sets up the world's tables, answers queries about the players, moves records between the tables
 * and raw buffers, and offers document-wide lookups to entity code. Record ids are assigned from
 * table positions, and data is then read in through the converters. RebuildAfterLoad comes after
 * that, because it derives abilities, city groups, distances and cached relations from the loaded
 * records. Lookups that fail generally yield a none object instead of null, so callers test
 * validity and not just the pointer.
 */
#include "world/GameData.h"

#include <cstring>

#include "world/GameDocLink.h"
#include "world/ToshiRelationCache.h"

CGameData::CGameData() {
  // Filling with bytes of -1 sets each distance to -1, because the entries are one byte wide.
  // Until distances are computed, no city can reach another.
  std::memset(m_distance, -1, sizeof m_distance);
  // Each city starts as a group of its own.
  for (int i = 0; i < kToshiCount; ++i) m_groups[i] = i;
  std::memset(m_relationRows, 0, sizeof m_relationRows);
  // Word 0 is the stale mark, so each relation row starts out as needing to be computed.
  for (auto& row : m_relationRows) row[0] = 1;
}
CGameData::~CGameData() = default;

// Gives each record its table index as its id, which lets code turn an id back into a record by
// plain indexing. The players, new officers, new items and history entries are also emptied.
BOOL CGameData::InitRecordIds() {
  for (int i = 0; i < kShuuCount; ++i) m_shuu[i].SetId(i);
  // Extra officers share the table and continue the numbering, so the first has id kBushouCount,
  // although GetExtraBushou reaches him with index 0.
  for (int i = 0; i < kBushouCount + kExtraBushouCount; ++i) m_bushou[i].SetId(i);
  m_koutei.SetId(0);
  for (int i = 0; i < kItemCount; ++i) m_item[i].SetId(i);
  for (int i = 0; i < kKunshuCount; ++i) m_kunshu[i].SetId(i);
  for (int i = 0; i < kRankCount; ++i) m_rank[i].SetId(i);
  for (int i = 0; i < kSpotCount; ++i) m_spot[i].SetId(i);
  for (int i = 0; i < kShougunCount; ++i) m_shougun[i].SetId(i);
  for (int i = 0; i < kToshiCount; ++i) m_toshi[i].SetId(i);
  for (int i = 0; i < kPlayerCount; ++i) {
    m_player[i].SetId(i);
    m_player[i].Reset();
  }
  m_gameRecord.SetId(0);
  for (int i = 0; i < kNewBushouCount; ++i) {
    m_newBushou[i].SetId(i);
    m_newBushou[i].Clear();
  }
  for (int i = 0; i < kNewItemCount; ++i) {
    m_newItem[i].SetId(i);
    m_newItem[i].Clear();
  }
  for (int i = 0; i < kHistoryCount; ++i) {
    m_history[i].SetId(i);
    m_history[i].Clear();
  }
  return TRUE;
}

// A force slot is free when it has no valid ruler, and the lowest such slot is returned. Nothing
// is reserved: until a ruler is set, another call returns the same slot. The none force means that
// all slots are taken.
CKunshu* CGameData::FindFreeKunshu() {
  for (int i = 0; i < kKunshuCount; ++i)
    if (!IsValidBushou(m_kunshu[i].GetRuler())) return &m_kunshu[i];
  return NoneKunshu();
}

// There are eight player slots, 0-7: a ninth slot asked of it (some callers
// walk 0-8) is a bad number and gives the none officer, as any other does.
CBushou* CGameData::GetPlayerBushou(int slot) {
  CPlayer* p = GetPlayer(slot);
  return IsValidPlayer(p) ? p->GetBushou() : NoneBushou();
}

// Takes the document's current officer, or its second one if the first is not valid. He is
// returned only if he belongs to one of the player slots; otherwise the answer is the none
// officer.
CBushou* CGameData::GetCurrentPlayerBushou() {
  CGameDocLink* doc = GetGameDoc();
  if (!doc) return NoneBushou();
  CBushou* b = doc->GetCurrentBushou();
  if (!IsValidBushou(b)) b = doc->GetSecondBushou();
  if (!b) return NoneBushou();
  for (int i = 0; i < kPlayerCount; ++i)
    if (GetPlayerBushou(i) == b) return b;
  return NoneBushou();
}

// An empty or bad slot yields the none officer, which is turned into the none city here without
// asking him for one.
CToshi* CGameData::GetPlayerToshi(int slot) {
  CBushou* b = GetPlayerBushou(slot);
  return IsValidBushou(b) ? b->GetToshi() : NoneToshi();
}

CToshi* CGameData::GetCurrentPlayerToshi() {
  CBushou* b = GetCurrentPlayerBushou();
  return IsValidBushou(b) ? b->GetToshi() : NoneToshi();
}

CKunshu* CGameData::GetPlayerKunshu(int slot) {
  CBushou* b = GetPlayerBushou(slot);
  return IsValidBushou(b) ? b->GetKunshu() : NoneKunshu();
}

CKunshu* CGameData::GetCurrentPlayerKunshu() {
  CBushou* b = GetCurrentPlayerBushou();
  return IsValidBushou(b) ? b->GetKunshu() : NoneKunshu();
}

// Recomputes what follows from the records, so the officers, forces, cities and neighbour links
// must all be in place before this runs.
void CGameData::RebuildAfterLoad() {
  // Covers the regular officers only; the extra ones behind them in the table are not touched.
  for (int i = 0; i < kBushouCount; ++i) {
    if (!IsValidBushou(&m_bushou[i])) continue;
    m_bushou[i].RefreshAbilities();
    // Open troop kinds are derived from equipment, so they are worked out again from what was
    // loaded.
    m_bushou[i].RecomputeHeikaFlags();
  }
  RecomputeToshiGroups();
  ComputeToshiDistances();
  AssignShuuToToshi();
  // City relations cached before the load no longer match the new map, so each valid force is
  // marked for recomputing.
  CToshiRelationCache cache;
  for (int i = 0; i < kKunshuCount; ++i) {
    if (!IsValidKunshu(&m_kunshu[i])) continue;
    m_kunshu[i].FindGunshi();
    cache.MarkDirty(&m_kunshu[i]);
  }
}

// Converters: the record's own answer is the record's concern.
#define TAVO_CONVERT(Name, Type, Getter, Call) \
  BOOL CGameData::Name(Type r, int i) {        \
    auto* e = Getter(i);                       \
    (void)e->Call(r);                          \
    return TRUE;                               \
  }
// Each line defines one converter. The method is passed as an argument because record classes name
// their extended-layout methods differently, such as ReadSaveExRecord and ReadSaveRecordEx. A bad
// index hands the buffer to the none object, and the answer is still TRUE, so a caller cannot
// detect a failed record from it.
TAVO_CONVERT(ReadShuuSave, const BYTE*, GetShuu, ReadSaveRecord)
TAVO_CONVERT(ReadShuuScenario, const BYTE*, GetShuu, ReadScenarioRecord)
TAVO_CONVERT(WriteShuuSave, BYTE*, GetShuu, WriteSaveRecord)
TAVO_CONVERT(ReadBushouSave, const BYTE*, GetBushou, ReadSaveRecord)
TAVO_CONVERT(ReadBushouScenario, const BYTE*, GetBushou, ReadScenarioRecord)
TAVO_CONVERT(WriteBushouSave, BYTE*, GetBushou, WriteSaveRecord)
TAVO_CONVERT(ReadBushouSaveEx, const BYTE*, GetBushou, ReadSaveExRecord)
TAVO_CONVERT(WriteBushouSaveEx, BYTE*, GetBushou, WriteSaveExRecord)
TAVO_CONVERT(ReadKouteiSave, const BYTE*, GetKoutei, ReadSaveRecord)
TAVO_CONVERT(ReadKouteiScenario, const BYTE*, GetKoutei, ReadScenarioRecord)
TAVO_CONVERT(WriteKouteiSave, BYTE*, GetKoutei, WriteSaveRecord)
TAVO_CONVERT(ReadKouteiSaveEx, const BYTE*, GetKoutei, ReadSaveExRecord)
TAVO_CONVERT(WriteKouteiSaveEx, BYTE*, GetKoutei, WriteSaveExRecord)
TAVO_CONVERT(ReadItemSave, const BYTE*, GetItem, ReadSaveRecord)
TAVO_CONVERT(ReadItemScenario, const BYTE*, GetItem, ReadScenarioRecord)
TAVO_CONVERT(WriteItemSave, BYTE*, GetItem, WriteSaveRecord)
TAVO_CONVERT(ReadItemSaveEx, const BYTE*, GetItem, ReadSaveExRecord)
TAVO_CONVERT(WriteItemSaveEx, BYTE*, GetItem, WriteSaveExRecord)
TAVO_CONVERT(ReadKunshuSave, const BYTE*, GetKunshu, ReadSaveRecord)
TAVO_CONVERT(ReadKunshuScenario, const BYTE*, GetKunshu, ReadScenarioRecord)
TAVO_CONVERT(WriteKunshuSave, BYTE*, GetKunshu, WriteSaveRecord)
TAVO_CONVERT(ReadKunshuSaveEx, const BYTE*, GetKunshu, ReadSaveExRecord)
TAVO_CONVERT(WriteKunshuSaveEx, BYTE*, GetKunshu, WriteSaveExRecord)
TAVO_CONVERT(ReadRankSave, const BYTE*, GetRank, ReadSaveRecord)
TAVO_CONVERT(ReadRankScenario, const BYTE*, GetRank, ReadScenarioRecord)
TAVO_CONVERT(WriteRankSave, BYTE*, GetRank, WriteSaveRecord)
TAVO_CONVERT(ReadRankSaveEx, const BYTE*, GetRank, ReadSaveExRecord)
TAVO_CONVERT(WriteRankSaveEx, BYTE*, GetRank, WriteSaveExRecord)
TAVO_CONVERT(ReadSpotScenario, const BYTE*, GetSpot, ReadScenarioRecord)
TAVO_CONVERT(ReadShougunSave, const BYTE*, GetShougun, ReadSaveRecord)
TAVO_CONVERT(ReadShougunScenario, const BYTE*, GetShougun, ReadScenarioRecord)
TAVO_CONVERT(WriteShougunSave, BYTE*, GetShougun, WriteSaveRecord)
TAVO_CONVERT(ReadShougunSaveEx, const BYTE*, GetShougun, ReadSaveRecordEx)
TAVO_CONVERT(WriteShougunSaveEx, BYTE*, GetShougun, WriteSaveRecordEx)
TAVO_CONVERT(ReadToshiSave, const BYTE*, GetToshi, ReadSaveRecord)
TAVO_CONVERT(WriteToshiSave, BYTE*, GetToshi, WriteSaveRecord)
TAVO_CONVERT(ReadPlayerSave, const BYTE*, GetPlayer, ReadSaveRecord)
TAVO_CONVERT(ReadPlayerScenario, const BYTE*, GetPlayer, ReadScenarioRecord)
TAVO_CONVERT(WritePlayerSave, BYTE*, GetPlayer, WriteSaveRecord)
TAVO_CONVERT(ReadPlayerSaveEx, const BYTE*, GetPlayer, ReadSaveRecordEx)
TAVO_CONVERT(WritePlayerSaveEx, BYTE*, GetPlayer, WriteSaveRecordEx)
TAVO_CONVERT(ReadGameRecordSave, const BYTE*, GetGameRecord, ReadSaveRecord)
TAVO_CONVERT(ReadGameRecordScenario, const BYTE*, GetGameRecord, ReadScenarioRecord)
TAVO_CONVERT(WriteGameRecordSave, BYTE*, GetGameRecord, WriteSaveRecord)
TAVO_CONVERT(ReadGameRecordSaveEx, const BYTE*, GetGameRecord, ReadSaveRecordEx)
TAVO_CONVERT(WriteGameRecordSaveEx, BYTE*, GetGameRecord, WriteSaveRecordEx)
TAVO_CONVERT(ReadNewBushouSaveEx, const BYTE*, GetNewBushou, ReadSaveRecord)
TAVO_CONVERT(WriteNewBushouSaveEx, BYTE*, GetNewBushou, WriteSaveRecord)
TAVO_CONVERT(ReadNewItemSaveEx, const BYTE*, GetNewItem, ReadSaveRecord)
TAVO_CONVERT(WriteNewItemSaveEx, BYTE*, GetNewItem, WriteSaveRecord)
TAVO_CONVERT(ReadHistorySaveEx, const BYTE*, GetHistory, ReadSaveExRecord)
TAVO_CONVERT(WriteHistorySaveEx, BYTE*, GetHistory, WriteSaveExRecord)
#undef TAVO_CONVERT

BOOL CGameData::ResetItem(int i) {
  // A bad index sends the call to the none item, and the answer is TRUE all the same.
  GetItem(i)->Clear();
  return TRUE;
}

// Scenario city records also carry the city's six neighbour slots.
BOOL CGameData::ReadToshiScenario(const BYTE* r, int i) {
  CToshi* t = GetToshi(i);
  t->ReadScenarioRecord(r);
  // The neighbour table is indexed directly, unlike the city lookup above, so the index needs its
  // own range check. A null record leaves the links as they were.
  if (r && i >= 0 && i < kToshiCount) {
    for (int s = 0; s < kNeighbourSlots; ++s) {
      // The slots are stored as three runs of six bytes: neighbours from 50, routes from 56 and
      // spots from 62. Slot 2 therefore reads bytes 52, 58 and 64.
      unsigned n = GetU8(r, 50 + s), route = GetU8(r, 56 + s), spot = GetU8(r, 62 + s);
      // An id that names no city ends the row like an empty slot, so that
      // no table is ever indexed with it.
      m_links[i][s].neighbour = n < static_cast<unsigned>(kToshiCount) ? static_cast<int>(n) : -1;
      m_links[i][s].route = static_cast<int>(route);
      // A stored 255 means no spot and becomes -1; the route is kept exactly as read.
      m_links[i][s].spot = spot == 255 ? -1 : static_cast<int>(spot);
    }
  }
  return TRUE;
}

// Two cases lead to the none object: without a document the wrapper supplies it, and with one the
// table accessor does so for a bad index. None is passed as a function name and called only in the
// first case.
#define TAVO_DOC_GETTER(Fn, Type, Getter, None) \
  Type* Fn(int i) {                             \
    CGameData* d = GetGameDataOfDoc();          \
    return d ? d->Getter(i) : None();           \
  }
TAVO_DOC_GETTER(DocShuu, CShuu, GetShuu, NoneShuu)
TAVO_DOC_GETTER(DocBushou, CBushou, GetBushou, NoneBushou)
TAVO_DOC_GETTER(DocExtraBushou, CBushou, GetExtraBushou, NoneBushou)
TAVO_DOC_GETTER(DocKoutei, CKoutei, GetKoutei, NoneKoutei)
TAVO_DOC_GETTER(DocItem, CItem, GetItem, NoneItem)
TAVO_DOC_GETTER(DocKunshu, CKunshu, GetKunshu, NoneKunshu)
TAVO_DOC_GETTER(DocRank, CRank, GetRank, NoneRank)
TAVO_DOC_GETTER(DocSpot, CSpot, GetSpot, NoneSpot)
TAVO_DOC_GETTER(DocShougun, CShougun, GetShougun, NoneShougun)
TAVO_DOC_GETTER(DocToshi, CToshi, GetToshi, NoneToshi)
TAVO_DOC_GETTER(DocPlayer, CPlayer, GetPlayer, NonePlayer)
TAVO_DOC_GETTER(DocGameRecord, CGameRecord, GetGameRecord, NoneGameRecord)
TAVO_DOC_GETTER(DocSoubi, CSoubi, GetSoubi, NoneSoubi)
TAVO_DOC_GETTER(DocMeishou, CMeishou, GetMeishou, NoneMeishou)
TAVO_DOC_GETTER(DocShougou, CShougou, GetShougou, NoneShougou)
TAVO_DOC_GETTER(DocNewBushou, CNewBushou, GetNewBushou, NoneNewBushou)
TAVO_DOC_GETTER(DocNewItem, CNewItem, GetNewItem, NoneNewItem)
TAVO_DOC_GETTER(DocNenpyou, CNenpyou, GetNenpyou, NoneNenpyou)
TAVO_DOC_GETTER(DocSenjutsuBattle, CSenjutsuBattle, GetSenjutsuBattle, NoneSenjutsuBattle)
TAVO_DOC_GETTER(DocHistory, CHistory, GetHistory, NoneHistory)
#undef TAVO_DOC_GETTER

int CurrentGameYear() {
  // The index defaults to 0, the single game record. Without a document the record is the none
  // object, fails the validity test and gives year 0.
  CGameRecord* r = DocGameRecord();
  return IsValidGameRecord(r) ? r->GetYear() : 0;
}

// Month 0 likewise means that there is no valid record, so callers should not use it as an index
// before checking.
int CurrentGameMonth() {
  CGameRecord* r = DocGameRecord();
  return IsValidGameRecord(r) ? r->GetMonth() : 0;
}
