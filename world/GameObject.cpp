// Texts are written as they read: the build compiles them as Big5.
#include "world/GameObject.h"

#include <atomic>

namespace world_state {
bool recordLoading = false;
}

namespace {
std::atomic<PreselectPredicate> g_preselect{nullptr};
CString g_columnText;
}  // namespace

const char* const kTextYes = "○";
const char* const kTextNo = "╳";
const char* const kTextDone = "完";
const char* const kTextUndone = "未";
const char* const kTextMale = "男";
const char* const kTextFemale = "女";
const char* const kTextDash1 = "－";
const char* const kTextDash2 = "－－";
const char* const kTextDash4 = "－－－－";

int CGameObject::GetColumnName(int, CString& text) const {
  text.Empty();
  return 0;
}

// The buffer is emptied first, so a column that writes nothing gives an empty text and not the
// previous caller's.
const char* CGameObject::GetColumnTextPtr(int column) const {
  g_columnText.Empty();
  GetColumnText(column, g_columnText);
  return g_columnText.GetString();
}

BOOL CGameObject::IsPreselected() const {
  // Loaded once, so the null test and the call use the same pointer even if it is swapped in
  // between.
  PreselectPredicate p = g_preselect.load();
  return p ? (p(this) != 0) : FALSE;
}

// Answers the previous predicate, so a caller can put it back.
PreselectPredicate SetPreselectPredicate(PreselectPredicate predicate) { return g_preselect.exchange(predicate); }

// A flag, not a counter: one EndRecordLoad ends the state however many begins came before.
void BeginRecordLoad() { world_state::recordLoading = true; }
void EndRecordLoad() { world_state::recordLoading = false; }
