/*
 * Holds two kinds of game object that the game finds by id. CRank keeps a name and two bounded
 * numbers, filled from a scenario or save record, and its Ex calls forward to the plain save pair
 * so that both save layouts share one record form. CMeishou stores nothing but its id, so its
 * getters have only that to work from.
 */
#pragma once
// Court ranks and landmarks.
#include "world/GameObject.h"
#include "world/Holder.h"
#include "world/RecordIo.h"

// The count and both record sizes feed kShapes in SaveFile.cpp, where the ranks take 21 * 14 = 294
// bytes of a save and 21 * 26 = 546 of a scenario. A change shifts the tables behind them.
constexpr int kRankCount = 21;
constexpr int kRankScenarioRecordSize = 26;
constexpr int kRankSaveRecordSize = 14;
constexpr int kMeishouCount = 30;

class CRank : public CGameObject {
 public:
  CRank() { Clear(); }
  int GetTypeCode() const override { return TYPE_RANK; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear() { m_fame = 0, m_titleFloor = 0; }
  const char* GetName() const { return m_name.Get(); }
  void SetName(const char* text) { m_name.Set(text); }
  int GetFame() const { return m_fame; }
  // An out-of-range value becomes 0, not the nearest bound: 60000 is kept, 60001 gives 0.
  void SetFame(int v) { m_fame = (v >= 0 && v <= 60000) ? v : 0; }
  int GetTitleFloor() const { return m_titleFloor; }
  void SetTitleFloor(int v) { m_titleFloor = (v >= 0 && v <= 49) ? v : 0; }

  BOOL ReadScenarioRecord(const BYTE* rec);
  BOOL ReadSaveRecord(const BYTE* rec);
  BOOL ReadSaveExRecord(const BYTE* rec) { return ReadSaveRecord(rec); }
  BOOL WriteSaveRecord(BYTE* rec) const;
  BOOL WriteSaveExRecord(BYTE* rec) const { return WriteSaveRecord(rec); }

 private:
  CTextField<10> m_name;
  int m_id = 0;
  int m_fame = 0;
  int m_titleFloor = 0;
};

class CMeishou : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_MEISHOU; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  const char* GetName() const;
  int GetImageId() const;
  void GetFirstText(CString& text) const;
  void GetSecondText(CString& text) const;
  // Formatted into one shared string, valid until the next such call.
  const char* GetFirstTextPtr() const;
  const char* GetSecondTextPtr() const;

 private:
  int m_id = -1;
};

using CMeishouHolder = CEntityHolder<CMeishou, kMeishouCount, NoneMeishou>;
