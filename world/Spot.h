/*
 * Declares three kinds of game object that are looked up by id. A route place carries its own
 * state and is filled from a scenario record, while battles and chronicle entries store just an id
 * and answer their getters through a private Row(), backed by constant tables defined elsewhere.
 * SetId therefore decides which battle or entry such an object describes, and it has to come
 * before the getters. The holder aliases at the end tie both table-backed types to the same counts
 * that size their tables.
 */
#pragma once
// Places on the routes between cities, campaign battles and chronicle
// entries.
#include "world/GameObject.h"
#include "world/Holder.h"
#include "world/RecordIo.h"

constexpr int kSpotCount = 192;
constexpr int kSpotRecordSize = 10;
constexpr int kSenjutsuBattleCount = 20;
constexpr int kNenpyouCount = 245;

class CSpot : public CGameObject {
 public:
  CSpot() { Clear(); }
  int GetTypeCode() const override { return TYPE_SPOT; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  const char* GetName() const { return m_name.Get(); }
  const char* SetName(const char* text);
  int GetFieldNumber() const { return m_fieldNumber; }
  void SetFieldNumber(int n) { m_fieldNumber = n; }
  int GetLayoutNumber() const { return m_layoutNumber; }
  void SetLayoutNumber(int n) {
    // A number outside 0 to 6 is ignored and the old one stays, so the starting value -1 cannot be
    // put back through this setter.
    if (n >= 0 && n <= 6) m_layoutNumber = n;
  }
  CToshi* GetToshi() const;
  CString GetDisplayName() const;

  BOOL ReadScenarioRecord(const BYTE* rec);

 private:
  int m_id = 0;
  CTextField<6> m_name;
  int m_fieldNumber = 0;
  int m_layoutNumber = -1;
};

struct SenjutsuBattleRow {
  int year;
  int month;
  const char* battleName;
  const char* placeName;
  int descriptionId;
  int clearedId;
  int imageId;
  int prerequisite;
  const char* scriptFile;
  int scenario;
};
extern const SenjutsuBattleRow SenjutsuBattleTable[kSenjutsuBattleCount];

class CSenjutsuBattle : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_SENJUTSUBATTLE; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  // Column 0 is the id and other columns give -1, which is also what column 0 gives before an id
  // is set.
  int GetColumnValue(int column) const override { return column == 0 ? m_id : -1; }
  int GetColumnText(int column, CString& text) const override;

  int GetYear() const { return Row().year; }
  int GetMonth() const { return Row().month; }
  const char* GetBattleName() const { return Row().battleName; }
  const char* GetPlaceName() const { return Row().placeName; }
  int GetDescriptionId() const { return Row().descriptionId; }
  void GetDescription(CString& text) const;
  int GetClearedMessageId() const { return Row().clearedId; }
  int GetImageId() const { return Row().imageId; }
  int GetPrerequisite() const { return Row().prerequisite; }
  const char* GetScriptFile() const { return Row().scriptFile; }
  int GetScenarioNumber() const { return Row().scenario; }

 private:
  const SenjutsuBattleRow& Row() const;
  int m_id = -1;
};

struct NenpyouRow {
  int year;
  int month;
  int messageId;
};
extern const NenpyouRow NenpyouTable[kNenpyouCount];

class CNenpyou : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_NENPYOU; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  int GetYear() const { return Row().year; }
  int GetMonth() const { return Row().month; }
  int GetMessageId() const { return Row().messageId; }
  void GetText(CString& text) const;
  // Months 1 to 12 stay below the factor 13, so keys sort by year and then by month: year 200
  // month 12 gives 2612, year 201 month 1 gives 2614.
  int GetDateKey() const { return GetMonth() + GetYear() * 13; }

 private:
  NenpyouRow Row() const;
  int m_id = -1;
};

using CSenjutsuBattleHolder = CEntityHolder<CSenjutsuBattle, kSenjutsuBattleCount, NoneSenjutsuBattle>;
using CNenpyouHolder = CEntityHolder<CNenpyou, kNenpyouCount, NoneNenpyou>;
