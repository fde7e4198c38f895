#pragma once
// The one game-data container: every entity table of the world, the
// accessors that answer a bad index with the none object, the player
// queries, the rebuild after a load and the record converters.
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/NewBushou.h"
#include "world/Player.h"
#include "world/Rank.h"
#include "world/Shougou.h"
#include "world/Shuu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

class CGameData : public CTypedObject {
 public:
  CGameData();
  ~CGameData() override;
  CGameData(const CGameData&) = delete;
  CGameData& operator=(const CGameData&) = delete;

  BOOL InitRecordIds();

  CShuu* GetShuu(int i) { return Pick(m_shuu, kShuuCount, i, NoneShuu()); }
  CBushou* GetBushou(int i) { return Pick(m_bushou, kBushouCount, i, NoneBushou()); }
  CBushou* GetExtraBushou(int i) { return Pick(m_bushou + kBushouCount, kExtraBushouCount, i, NoneBushou()); }
  CKoutei* GetKoutei(int i) { return Pick(&m_koutei, 1, i, NoneKoutei()); }
  CItem* GetItem(int i) { return Pick(m_item, kItemCount, i, NoneItem()); }
  CKunshu* GetKunshu(int i) { return Pick(m_kunshu, kKunshuCount, i, NoneKunshu()); }
  CRank* GetRank(int i) { return Pick(m_rank, kRankCount, i, NoneRank()); }
  CSpot* GetSpot(int i) { return Pick(m_spot, kSpotCount, i, NoneSpot()); }
  CShougun* GetShougun(int i) { return Pick(m_shougun, kShougunCount, i, NoneShougun()); }
  CToshi* GetToshi(int i) { return Pick(m_toshi, kToshiCount, i, NoneToshi()); }
  CPlayer* GetPlayer(int i) { return Pick(m_player, kPlayerCount, i, NonePlayer()); }
  CGameRecord* GetGameRecord(int i = 0) { return Pick(&m_gameRecord, 1, i, NoneGameRecord()); }
  CSoubi* GetSoubi(int i) { return m_soubi.GetAt(i); }
  CMeishou* GetMeishou(int i) { return m_meishou.GetAt(i); }
  CShougou* GetShougou(int i) { return m_shougou.GetAt(i); }
  CNewBushou* GetNewBushou(int i) { return Pick(m_newBushou, kNewBushouCount, i, NoneNewBushou()); }
  CNewItem* GetNewItem(int i) { return Pick(m_newItem, kNewItemCount, i, NoneNewItem()); }
  CNenpyou* GetNenpyou(int i) { return m_nenpyou.GetAt(i); }
  CSenjutsuBattle* GetSenjutsuBattle(int i) { return m_senjutsu.GetAt(i); }
  CHistory* GetHistory(int i) { return Pick(m_history, kHistoryCount, i, NoneHistory()); }

  // The neighbour table of the city map (6 slots per city), filled from
  // scenario records.
  ToshiLink* GetToshiLinks(int toshiId) { return (toshiId >= 0 && toshiId < kToshiCount) ? m_links[toshiId] : nullptr; }

  // Tables derived from the city map: steps between cities (-1 where one
  // cannot reach the other), the territory group of every city, and the
  // rows of the city relation cache (word 0 of a row: stale).
  void ComputeToshiDistances();
  int GetToshiDistance(int a, int b) const;
  void SetToshiDistance(int a, int b, int value);
  void GetOwnerTable(std::int32_t* owner) const;
  void ComputeToshiGroups(const std::int32_t* owner, std::int32_t* group) const;
  void ComputeToshiGroupsMerged(int value, int forceId, std::int32_t* group) const;
  void RecomputeToshiGroups();
  int GetToshiGroup(int city) const { return (city >= 0 && city < kToshiCount) ? m_groups[city] : -1; }
  void SetToshiGroup(int city, int group) {
    if (city >= 0 && city < kToshiCount) m_groups[city] = group;
  }
  const std::int32_t* GetToshiGroups() const { return m_groups; }
  void AssignShuuToToshi();
  std::int32_t* GetRelationRow(int forceId) {
    return (forceId >= 0 && forceId < kKunshuCount) ? m_relationRows[forceId] : nullptr;
  }

  CKunshu* FindFreeKunshu();
  CBushou* GetPlayerBushou(int slot);
  CBushou* GetCurrentPlayerBushou();
  CToshi* GetPlayerToshi(int slot);
  CToshi* GetCurrentPlayerToshi();
  CKunshu* GetPlayerKunshu(int slot);
  CKunshu* GetCurrentPlayerKunshu();

  void RebuildAfterLoad();

  // Record converters, one member per table and body layout: (A) read a
  // base-layout save record, (B) read a scenario record, (C) write a
  // base-layout record, (D) read an extended-layout record, (E) write one.
  // Each hands the buffer to the record at the index and answers TRUE.
  BOOL ReadShuuSave(const BYTE* r, int i);
  BOOL ReadShuuScenario(const BYTE* r, int i);
  BOOL WriteShuuSave(BYTE* r, int i);
  BOOL ReadShuuSaveEx(const BYTE* r, int i) { return ReadShuuSave(r, i); }
  BOOL WriteShuuSaveEx(BYTE* r, int i) { return WriteShuuSave(r, i); }
  BOOL ReadBushouSave(const BYTE* r, int i);
  BOOL ReadBushouScenario(const BYTE* r, int i);
  BOOL WriteBushouSave(BYTE* r, int i);
  BOOL ReadBushouSaveEx(const BYTE* r, int i);
  BOOL WriteBushouSaveEx(BYTE* r, int i);
  BOOL ReadKouteiSave(const BYTE* r, int i);
  BOOL ReadKouteiScenario(const BYTE* r, int i);
  BOOL WriteKouteiSave(BYTE* r, int i);
  BOOL ReadKouteiSaveEx(const BYTE* r, int i);
  BOOL WriteKouteiSaveEx(BYTE* r, int i);
  BOOL ReadItemSave(const BYTE* r, int i);
  BOOL ReadItemScenario(const BYTE* r, int i);
  BOOL WriteItemSave(BYTE* r, int i);
  BOOL ReadItemSaveEx(const BYTE* r, int i);
  BOOL WriteItemSaveEx(BYTE* r, int i);
  BOOL ResetItem(int i);
  BOOL ReadKunshuSave(const BYTE* r, int i);
  BOOL ReadKunshuScenario(const BYTE* r, int i);
  BOOL WriteKunshuSave(BYTE* r, int i);
  BOOL ReadKunshuSaveEx(const BYTE* r, int i);
  BOOL WriteKunshuSaveEx(BYTE* r, int i);
  BOOL ReadRankSave(const BYTE* r, int i);
  BOOL ReadRankScenario(const BYTE* r, int i);
  BOOL WriteRankSave(BYTE* r, int i);
  BOOL ReadRankSaveEx(const BYTE* r, int i);
  BOOL WriteRankSaveEx(BYTE* r, int i);
  BOOL ReadSpotSave(const BYTE*, int) { return TRUE; }
  BOOL ReadSpotScenario(const BYTE* r, int i);
  BOOL ReadSpotSaveEx(const BYTE*, int) { return TRUE; }
  BOOL WriteSpotSaveEx(BYTE*, int) { return TRUE; }
  BOOL ReadShougunSave(const BYTE* r, int i);
  BOOL ReadShougunScenario(const BYTE* r, int i);
  BOOL WriteShougunSave(BYTE* r, int i);
  BOOL ReadShougunSaveEx(const BYTE* r, int i);
  BOOL WriteShougunSaveEx(BYTE* r, int i);
  BOOL ReadToshiSave(const BYTE* r, int i);
  BOOL ReadToshiScenario(const BYTE* r, int i);
  BOOL WriteToshiSave(BYTE* r, int i);
  BOOL ReadToshiSaveEx(const BYTE* r, int i) { return ReadToshiSave(r, i); }
  BOOL WriteToshiSaveEx(BYTE* r, int i) { return WriteToshiSave(r, i); }
  BOOL ReadPlayerSave(const BYTE* r, int i);
  BOOL ReadPlayerScenario(const BYTE* r, int i);
  BOOL WritePlayerSave(BYTE* r, int i);
  BOOL ReadPlayerSaveEx(const BYTE* r, int i);
  BOOL WritePlayerSaveEx(BYTE* r, int i);
  BOOL ReadGameRecordSave(const BYTE* r, int i);
  BOOL ReadGameRecordScenario(const BYTE* r, int i);
  BOOL WriteGameRecordSave(BYTE* r, int i);
  BOOL ReadGameRecordSaveEx(const BYTE* r, int i);
  BOOL WriteGameRecordSaveEx(BYTE* r, int i);
  BOOL ReadNewBushouSaveEx(const BYTE* r, int i);
  BOOL WriteNewBushouSaveEx(BYTE* r, int i);
  BOOL ReadNewItemSaveEx(const BYTE* r, int i);
  BOOL WriteNewItemSaveEx(BYTE* r, int i);
  BOOL ReadHistorySaveEx(const BYTE* r, int i);
  BOOL WriteHistorySaveEx(BYTE* r, int i);

 private:
  template <class T>
  static T* Pick(T* table, int count, int i, T* none) {
    return (i >= 0 && i < count) ? &table[i] : none;
  }

  CShuu m_shuu[kShuuCount];
  CBushou m_bushou[kBushouCount + kExtraBushouCount];
  CKoutei m_koutei;
  CItem m_item[kItemCount];
  CKunshu m_kunshu[kKunshuCount];
  CRank m_rank[kRankCount];
  CSpot m_spot[kSpotCount];
  CShougun m_shougun[kShougunCount];
  CToshi m_toshi[kToshiCount];
  CPlayer m_player[kPlayerCount];
  CGameRecord m_gameRecord;
  CSoubiHolder m_soubi;
  CMeishouHolder m_meishou;
  CShougouHolder m_shougou;
  CNewBushou m_newBushou[kNewBushouCount];
  CNewItem m_newItem[kNewItemCount];
  CNenpyouHolder m_nenpyou;
  CSenjutsuBattleHolder m_senjutsu;
  CHistory m_history[kHistoryCount];
  ToshiLink m_links[kToshiCount][kNeighbourSlots];
  std::int8_t m_distance[kToshiCount][kToshiCount];
  std::int32_t m_groups[kToshiCount];
  std::int32_t m_relationRows[kKunshuCount][kToshiCount + 1];
};

// The document's table accessors as entity code uses them: the none object
// without a document or for a bad index.
CShuu* DocShuu(int i);
CBushou* DocBushou(int i);
CBushou* DocExtraBushou(int i);
CKoutei* DocKoutei(int i = 0);
CItem* DocItem(int i);
CKunshu* DocKunshu(int i);
CRank* DocRank(int i);
CSpot* DocSpot(int i);
CShougun* DocShougun(int i);
CToshi* DocToshi(int i);
CPlayer* DocPlayer(int i);
CGameRecord* DocGameRecord(int i = 0);
// The game's current year and month; 0 without a valid game record.
int CurrentGameYear();
int CurrentGameMonth();
CSoubi* DocSoubi(int i);
CMeishou* DocMeishou(int i);
CShougou* DocShougou(int i);
CNewBushou* DocNewBushou(int i);
CNewItem* DocNewItem(int i);
CNenpyou* DocNenpyou(int i);
CSenjutsuBattle* DocSenjutsuBattle(int i);
CHistory* DocHistory(int i);
