/*
 * Lists the scenario files and reads the information record at the front of one without loading
 * the rest of its body. Read clears the old values, checks the save header, unscrambles just the
 * leading bytes and copies fixed offsets into the members; IsValid then decides by the magic
 * whether the result counts. A file that cannot be opened or has a bad header is reported to the
 * player, while a wrong magic only returns FALSE.
 */
#include "world/ScenarioInfo.h"

#include <cstring>

#include "engine/GameFile.h"
#include "platform/sys/Files.h"
#include "world/RecordIo.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

namespace {
// The reader's two failure messages go to the shell's message box.
void Report(const char* format, const char* fileName) {
  CString text;
  text.Format(format, fileName);
  WorldServices().shell->ShowScenarioMessage(text);
}
}  // namespace

std::vector<CString> FindScenarioFiles() {
  std::vector<CString> names;
  for (const std::string& path : tavo::sys::FindDataFiles("D_Sn???.gd")) names.emplace_back(path.c_str());
  return names;
}

CScenarioInfo::CScenarioInfo(const char* fileName) : m_fileName(fileName ? fileName : "") {}
CScenarioInfo::CScenarioInfo(int scenarioNumber) : m_fileName(FormatScenarioFileName(scenarioNumber)) {}

void CScenarioInfo::Clear() {
  std::memset(m_magic, 0, sizeof m_magic);
  std::memset(m_title, 0, sizeof m_title);
  std::memset(m_description, 0, sizeof m_description);
  m_number = m_startYear = m_startMonth = 0;
  m_record.clear();
}

BOOL CScenarioInfo::Read() {
  Clear();
  CGameFile file;
  if (!file.Open(m_fileName, CGameFile::modeRead)) {
    Report("無法打開%s檔案。",
           m_fileName);  // 無法打開%s檔案。
    return FALSE;
  }
  CSaveHeader header;
  if (!header.Read(file)) {
    // 該劇本數據無法使用。\n%s
    Report("該劇本數據無法使用。\n%s", m_fileName);
    return FALSE;
  }
  // The reserved bytes and the record, unscrambled as the loader would: the
  // transform works byte by byte, so a prefix reads the same.
  BYTE front[kBodyReservedSize + kScenarioInfoSize] = {};
  file.ReadAt(kSaveHeaderSize, front, sizeof front);
  UnscrambleBody(kBodyKeyText, front, sizeof front);
  const BYTE* rec = front + kBodyReservedSize;
  m_record.assign(rec, rec + kScenarioInfoSize);
  // The members are filled before the magic is checked, so the number and date may be meaningless
  // after a FALSE return; GetTitle and GetDescription hide theirs behind IsValid.
  m_number = static_cast<int>(GetU16(rec, 0));
  m_startYear = static_cast<int>(GetU16(rec, 2));
  m_startMonth = static_cast<int>(GetU16(rec, 4));
  std::memcpy(m_magic, rec + 6, 24);
  // Each text array is one byte longer than the copy, so the zero left by Clear ends it: 25 bytes
  // into 26, then 201 into 202.
  std::memcpy(m_title, rec + 30, 25);
  std::memcpy(m_description, rec + 56, 201);
  return IsValid();
}

BOOL CScenarioInfo::IsValid() const { return std::memcmp(m_magic, kScenarioInfoMagic, sizeof kScenarioInfoMagic) == 0; }
