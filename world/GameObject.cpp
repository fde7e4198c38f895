#include "world/GameObject.h"

#include <atomic>

namespace {
bool g_recordLoading = false;
std::atomic<PreselectPredicate> g_preselect{nullptr};
CString g_columnText;
}  // namespace

const char* const kTextYes = "\xA1\xB3";                            // ○
const char* const kTextNo = "\xA2\xAE";                             // ╳
const char* const kTextDone = "\xA7\xB9";                           // 完
const char* const kTextUndone = "\xA5\xBC";                         // 未
const char* const kTextMale = "\xA8k";                              // 男
const char* const kTextFemale = "\xA4k";                            // 女
const char* const kTextDash1 = "\xA1\xD0";                          // －
const char* const kTextDash2 = "\xA1\xD0\xA1\xD0";                  // －－
const char* const kTextDash4 = "\xA1\xD0\xA1\xD0\xA1\xD0\xA1\xD0";  // －－－－

int CGameObject::GetColumnName(int, CString& text) const {
  text.Empty();
  return 0;
}

const char* CGameObject::GetColumnTextPtr(int column) const {
  g_columnText.Empty();
  GetColumnText(column, g_columnText);
  return g_columnText.GetString();
}

BOOL CGameObject::IsPreselected() const {
  PreselectPredicate p = g_preselect.load();
  return p ? (p(this) != 0) : FALSE;
}

PreselectPredicate SetPreselectPredicate(PreselectPredicate predicate) { return g_preselect.exchange(predicate); }

void BeginRecordLoad() { g_recordLoading = true; }
void EndRecordLoad() { g_recordLoading = false; }
bool IsRecordLoading() { return g_recordLoading; }
