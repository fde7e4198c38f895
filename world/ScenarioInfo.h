#pragma once
// What the scenario choice lists of a scenario file without loading it: the
// number, starting date, title and description of its information record.
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/Types.h"
#include "world/SaveFile.h"

// The scenario files of the user and data folders ("D_Sn???.gd"), full
// paths sorted by name, each name once.
std::vector<CString> FindScenarioFiles();

class CScenarioInfo {
 public:
  explicit CScenarioInfo(const char* fileName);
  explicit CScenarioInfo(int scenarioNumber);

  BOOL Read();
  int GetNumber() const { return m_number; }
  int GetStartYear() const { return m_startYear; }
  int GetStartMonth() const { return m_startMonth; }
  BOOL IsValid() const;
  const char* GetTitle() const { return IsValid() ? m_title : ""; }
  const char* GetDescription() const { return IsValid() ? m_description : ""; }
  // The information record as read; empty until read.
  const std::vector<BYTE>& GetRecord() const { return m_record; }

 private:
  void Clear();

  CString m_fileName;
  char m_magic[24] = {};
  char m_title[26] = {};
  char m_description[202] = {};
  int m_number = 0;
  int m_startYear = 0;
  int m_startMonth = 0;
  std::vector<BYTE> m_record;
};
