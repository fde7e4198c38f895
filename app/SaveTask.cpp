#include "app/SaveTask.h"

#include <new>

#include "app/ApplicationServices.h"
#include "engine/GameFile.h"
#include "platform/sys/Files.h"
#include "platform/win/Window.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {

// 無法打開「%s」檔案。
const char kLoadOpenFailed[] = "無法打開「%s」檔案。";
// 這個儲存數據無法使用。
const char kLoadUnusable[] = "這個儲存數據無法使用。";
// 記憶體無法確保。
const char kLoadNoMemory[] = "記憶體無法確保。";
// 有可能數據資料損壞了，\n如果重新安裝後，還是出現同樣問題，\n請與本公司企業服務部連絡。
const char kLoadDamaged[] =
    "有可能數據資料損壞了，\n"
    "如果重新安裝後，還是出現同樣問題，\n"
    "請與本公司企業服務部連絡。";
// 無法打開[%s]檔案。
const char kScenarioOpenFailed[] = "無法打開[%s]檔案。";
// 無法確保記憶體。
const char kScenarioNoMemory[] = "無法確保記憶體。";
// 該劇本數據無法使用\n%s檔案。
const char kScenarioUnusable[] = "該劇本數據無法使用\n%s檔案。";
// 有可能是數據損壞了，\n如果再次安裝後還是出現相同的問題，\n請與本公司企業服務部連絡。
const char kScenarioDamaged[] =
    "有可能是數據損壞了，\n"
    "如果再次安裝後還是出現相同的問題，\n"
    "請與本公司企業服務部連絡。";
// 劇本序號不同。
const char kScenarioNumberDiffers[] = "劇本序號不同。";
// 無法製作「%s」檔案。
const char kSaveCreateFailed[] = "無法製作「%s」檔案。";
// 儲存結束。
const char kSaveDone[] = "儲存結束。";
// 讀取「%s」檔案時發生錯誤。
const char kReadError[] = "讀取「%s」檔案時發生錯誤。";

// A slot load deletes this leftover; nothing of ours writes it.
const char kSaveTempName[] = "SaveTemp.GD";
constexpr int kMessageBufferSize = 512;
// An error's text is cut to 500 characters, whatever it holds.
constexpr int kMessageLimit = 500;

bool g_fileOpOk = false;

class CHeadlessSaveTaskShell : public CSaveTaskShell {
 public:
  void ShowMessage(const char* text, int) override { ::MessageBox(nullptr, text, nullptr, MB_OK); }
  bool EnableClose(bool) override { return true; }
};

void ShowMessage(const char* text, int waitCode) { AppServices().saveShell->ShowMessage(text, waitCode); }

// Puts a failure text into the slot task's buffer, cut to its size; a
// reason, when there is one, follows on its own line.
void PutMessage(CTask* parent, const char* format, const char* fileName, const char* reason = nullptr) {
  CString* buffer = GetTaskMessageBuffer(parent);
  if (!buffer) return;
  CString text;
  text.Format(format, fileName);
  if (reason && *reason) {
    text += "\n";
    text += reason;
  }
  char cut[kMessageBufferSize] = {};
  StoreBig5(cut, kMessageLimit, text);
  *buffer = cut;
}

int StoredScenarioNumber(const std::vector<BYTE>& body) {
  const BodyTable where = GetBodyTable(BodyLayout::Scenario, SAVE_TABLE_GAMERECORD);
  return static_cast<int>(GetU16(body.data() + where.offset, 1566));
}

// Every file task begins at the same state.
constexpr int kFirstState = 1000;
static_assert(kLoadClearHistory == kFirstState && kScenarioLoadBegin == kFirstState && kSaveBegin == kFirstState);

// One state of the framework's convention: 0 and 1 become 2, and any other
// value below the first state but 2 and 3 restarts at the first state.
int NormaliseState(int state) {
  if (state == 0 || state == 1) return 2;
  if (state < kFirstState && state != 2 && state != 3) return kFirstState;
  return state;
}

}  // namespace

CSaveTaskShell& HeadlessSaveTaskShell() {
  static CHeadlessSaveTaskShell shell;
  return shell;
}

bool IsFileOpOk() { return g_fileOpOk; }
void SetFileOpOk() { g_fileOpOk = true; }
void ClearFileOpOk() { g_fileOpOk = false; }

CString* GetTaskMessageBuffer(CTask* task) {
  auto* slot = dynamic_cast<CSaveSlotTask*>(task);
  return slot ? &slot->GetMessageBuffer() : nullptr;
}

// ---------------------------------------------------------------- slot task

CSaveSlotTask::CSaveSlotTask(CTask* parent, int operation, int index)
    : CTask(parent), m_operation(operation), m_index(index) {
  ClearFileOpOk();
  m_closeWas = AppServices().saveShell->EnableClose(false);
}

CSaveSlotTask::~CSaveSlotTask() { AppServices().saveShell->EnableClose(m_closeWas); }

void CSaveSlotTask::Run() {
  if (m_subState == 1) {
    m_subState = 2;
    ClearFileOpOk();
    m_buffer.Empty();
  }
  switch (m_operation) {
    case SLOT_LOAD:
      if (m_subState == 2) {
        m_subState = 3;
      } else if (m_subState == 3) {
        SetNext(new CLoadTask(this, FormatSaveFileName(m_index)), 1);
        m_subState = 5;
      } else if (m_subState == 5) {
        if (auto temp = tavo::sys::FindFileNoCase(tavo::sys::UserFolder(), kSaveTempName)) tavo::sys::DeleteFile(*temp);
        m_operation = SLOT_REPORT;
      }
      break;
    case SLOT_SAVE:
      if (m_subState == 2) {
        SetNext(new CSaveTask(this, FormatSaveFileName(m_index)), 1);
        m_subState = 4;
      } else if (m_subState == 4) {
        m_operation = SLOT_REPORT;
      }
      break;
    case SLOT_LOAD_SCENARIO:
      if (m_subState == 2) {
        m_subState = 3;
      } else if (m_subState == 3) {
        m_subState = 5;
        SetNext(new CScenarioLoadTask(this, FormatScenarioFileName(m_index), m_index), 1);
      } else if (m_subState == 5) {
        m_operation = SLOT_REPORT;
      }
      break;
    case SLOT_REPORT:
      // The caller may ask the task for its reason after it ended.
      SetReasonText(m_buffer.GetString());
      if (!IsFileOpOk() && !m_buffer.IsEmpty())
        ShowMessage(m_buffer, 87);
      else if (IsFileOpOk() && m_subState == 4 && !m_buffer.IsEmpty())
        ShowMessage(m_buffer, -1);
      m_subState = 1;
      SetNext(GetParent(), 0);
      break;
    default:
      m_operation = SLOT_REPORT;
      break;
  }
}

// ------------------------------------------------------------ both loaders

CBodyLoadTask::~CBodyLoadTask() {
  if (m_loading) EndRecordLoad();
}

void CBodyLoadTask::Fail(const char* text, const char* reason) {
  ClearFileOpOk();
  PutMessage(GetParent(), text, m_fileName, reason);
  m_body.clear();
}

void CBodyLoadTask::BeginLoad() {
  BeginRecordLoad();
  m_loading = true;
}

void CBodyLoadTask::EndLoad() {
  EndRecordLoad();
  m_loading = false;
  m_body.clear();
}

bool CBodyLoadTask::ReadBody(bool scenario, const Texts& texts) {
  CGameFile file;
  if (!file.Open(m_fileName, CGameFile::modeRead)) return Fail(texts.openFailed), false;
  // The header is read before the body's memory is taken, for a scenario
  // too: a save's header gives the size of its body, and one path serves
  // both. For a scenario the order only decides which failure is told when
  // the header is bad and memory short at once; the bad file is the one
  // the player can do something about.
  CSaveHeader header;
  if (!header.Read(file)) return Fail(texts.unusable), false;
  m_extended = !scenario && header.IsExtended();
  const BodyLayout layout = scenario ? BodyLayout::Scenario : m_extended ? BodyLayout::Extended : BodyLayout::Base;
  const int size = BodySize(layout);
  try {
    m_body.assign(static_cast<std::size_t>(size), 0);
  } catch (const std::bad_alloc&) {
    return Fail(texts.noMemory), false;
  }
  header.GetComment(m_comment);
  // A file of any other length is not one this program wrote.
  if (file.GetLength() != static_cast<DWORD>(kSaveHeaderSize + size)) return Fail(texts.unusable), false;
  const UINT n = file.ReadAt(kSaveHeaderSize, m_body.data(), static_cast<UINT>(size));
  // A read that failed tells the file layer's own words (the file and the
  // system's reason) under the game's line.
  if (file.HasError()) return Fail(kReadError, file.GetErrorText().c_str()), false;
  if (n != static_cast<UINT>(size)) return Fail(texts.unusable), false;
  SaveSlotInfo info;
  header.GetSlotInfo(info);
  if (!IsAcceptedScenarioValue(info.scenarioValue)) return Fail(texts.unusable), false;
  UnscrambleBody(kBodyKeyText, m_body.data(), size);
  // The whole body is checked before any table reaches the world, so a
  // refused file leaves the running game as it was.
  if (!CheckBody(layout, m_body.data())) return Fail(texts.damaged), false;
  return true;
}

// ---------------------------------------------------------------- load task

bool CLoadTask::Start() {
  if (!ReadBody(false, {kLoadOpenFailed, kLoadUnusable, kLoadNoMemory, kLoadDamaged})) return false;
  BeginLoad();
  return true;
}

void CLoadTask::Run() {
  m_state = NormaliseState(m_state);
  CGameData* data = GetGameDataOfDoc();
  const BodyLayout layout = m_extended ? BodyLayout::Extended : BodyLayout::Base;
  if (m_state == 2) {
    SetNext(GetParent(), 0);
  } else if (m_state == 3) {
    PutMessage(GetParent(), kLoadDamaged, m_fileName);
    ClearFileOpOk();
    m_state = 2;
  } else if (m_state == kLoadClearHistory) {
    if (!data) {
      m_state = 3;
      return;
    }
    data->GetGameRecord()->ClearHistory();
    m_state = kLoadFirstTable;
  } else if (m_state >= kLoadFirstTable && m_state <= kLoadLastTable) {
    const auto table = static_cast<SaveTable>(SAVE_TABLE_SHUU + (m_state - kLoadFirstTable));
    if (!data || !ReadBodyTable(*data, layout, table, m_body.data())) {
      m_state = 3;
      return;
    }
    m_state = (!m_extended && table == SAVE_TABLE_GAMERECORD) ? kLoadRebuild : m_state + 1;
  } else if (m_state == kLoadRebuild) {
    if (data) data->RebuildAfterLoad();
    SetFileOpOk();
    m_state = 2;
  } else {
    m_state = kLoadClearHistory;
  }
}

int CLoadTask::OnEnd() {
  EndLoad();
  CGameData* data = GetGameDataOfDoc();
  CGameRecord* record = data ? data->GetGameRecord() : NoneGameRecord();
  if (!m_extended && IsValidGameRecord(record))
    for (int i = 0; i < kPlayerCount; ++i)
      if (IsValidPlayer(data->GetPlayer(i))) record->WritePlayerHistory(data->GetPlayer(i)->GetBushou());
  if (IsValidGameRecord(record)) record->SetComment(m_comment);
  return 1;
}

// ------------------------------------------------------- scenario load task

bool CScenarioLoadTask::Start() {
  if (!ReadBody(true, {kScenarioOpenFailed, kScenarioUnusable, kScenarioNoMemory, kScenarioDamaged})) return false;
  // A file of another scenario is refused before it replaces the world.
  if (m_expected >= 0 && StoredScenarioNumber(m_body) != m_expected) return Fail(kScenarioNumberDiffers), false;
  BeginLoad();
  return true;
}

void CScenarioLoadTask::Run() {
  m_state = NormaliseState(m_state);
  CGameData* data = GetGameDataOfDoc();
  if (m_state == 2) {
    SetNext(GetParent(), 0);
  } else if (m_state == 3) {
    PutMessage(GetParent(), kScenarioDamaged, m_fileName);
    ClearFileOpOk();
    m_state = 2;
  } else if (m_state == kScenarioLoadBegin) {
    m_state = data ? kScenarioLoadInfo : 3;
  } else if (m_state == kScenarioLoadInfo) {
    m_state = kScenarioLoadFirstTable;  // the information record is the scenario list's
  } else if (m_state >= kScenarioLoadFirstTable && m_state <= kScenarioLoadLastTable) {
    const auto table = static_cast<SaveTable>(SAVE_TABLE_SHUU + (m_state - kScenarioLoadFirstTable));
    if (!data || !ReadBodyTable(*data, BodyLayout::Scenario, table, m_body.data())) {
      m_state = 3;
      return;
    }
    ++m_state;
  } else if (m_state == kScenarioClearNewOfficers) {
    for (int i = 0; data && i < kNewBushouCount; ++i) data->GetNewBushou(i)->Clear();
    m_state = kScenarioClearNewItems;
  } else if (m_state == kScenarioClearNewItems) {
    for (int i = 0; data && i < kNewItemCount; ++i) data->GetNewItem(i)->Clear();
    m_state = kScenarioClearHistory;
  } else if (m_state == kScenarioClearHistory) {
    for (int i = 0; data && i < kHistoryCount; ++i) data->GetHistory(i)->Clear();
    m_state = kScenarioRebuild;
  } else if (m_state == kScenarioRebuild) {
    if (data) data->RebuildAfterLoad();
    SetFileOpOk();
    m_state = 2;
  } else {
    m_state = kScenarioLoadBegin;
  }
}

int CScenarioLoadTask::OnEnd() {
  EndLoad();
  CGameData* data = GetGameDataOfDoc();
  CGameRecord* record = data ? data->GetGameRecord() : NoneGameRecord();
  if (IsValidGameRecord(record)) record->SetComment(m_comment);
  return 1;
}

// ---------------------------------------------------------------- save task

CSaveTask::CSaveTask(CTask* parent, const char* fileName) : CTask(parent), m_fileName(fileName) {}

bool CSaveTask::Start() {
  try {
    m_body.assign(kExtendedBodySize, 0);
  } catch (const std::bad_alloc&) {
    ClearFileOpOk();
    PutMessage(GetParent(), kLoadNoMemory, m_fileName);
    return false;
  }
  return true;
}

void CSaveTask::Run() {
  m_state = NormaliseState(m_state);
  CGameData* data = GetGameDataOfDoc();
  if (m_state == 2) {
    SetNext(GetParent(), 0);
  } else if (m_state == 3) {
    m_state = 2;
  } else if (m_state == kSaveBegin) {
    m_state = data ? kSaveFirstTable : 3;
  } else if (m_state >= kSaveFirstTable && m_state <= kSaveLastTable) {
    if (!data) {
      m_state = 3;
      return;
    }
    WriteBodyTable(*data, static_cast<SaveTable>(SAVE_TABLE_SHUU + (m_state - kSaveFirstTable)), m_body.data());
    ++m_state;
  } else if (m_state == kSaveWriteFile) {
    // The file is written before "done" is shown, so the player never reads
    // it for a save that did not reach the disk.
    if (WriteFile()) {
      SetFileOpOk();
      ShowMessage(kSaveDone, -1);
    }
    m_state = 2;
  } else {
    m_state = kSaveBegin;
  }
}

bool CSaveTask::WriteFile() {
  CGameFile file;
  bool ok = file.Open(m_fileName, CGameFile::modeCreate | CGameFile::modeWrite);
  if (ok) {
    CSaveHeader header;
    CString comment;
    CGameData* data = GetGameDataOfDoc();
    CGameRecord* record = data ? data->GetGameRecord() : NoneGameRecord();
    if (IsValidGameRecord(record) && record->HasComment()) record->GetComment(comment);
    header.SetComment(comment);
    ok = header.Write(file);
    ScrambleBody(kBodyKeyText, m_body.data(), static_cast<int>(m_body.size()));
    ok = ok && file.WriteBytes(m_body.data(), static_cast<UINT>(m_body.size())) == m_body.size();
    if (ok || file.HasError()) {
      ok = file.Close() && ok;  // a failed write is dropped there, with its reason
    } else {
      file.Abort();
    }
  }
  if (!ok) {
    ClearFileOpOk();
    PutMessage(GetParent(), kSaveCreateFailed, m_fileName, DescribeWriteFailure(file.GetWriteFailure()));
  }
  return ok;
}

int CSaveTask::OnEnd() {
  m_body.clear();
  return 1;
}
