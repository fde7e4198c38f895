/*
 * Fills a fixed row of icon places from the skill bits of an item and finds the help text that
 * belongs to a control. SetItem clears the row and hands each set bit to AddIcon, which takes the
 * next free place and stores the message beside it; GetTipText later looks the place up by control
 * id. The work goes through m_places, which point to the row's own places until Bind puts a
 * dialog's there, so Bind must come before SetItem for the icons to reach the dialog.
 */
#include "world/SkillIconRow.h"

#include "world/GameDocLink.h"
#include "world/Item.h"

namespace {
// Icon image of each skill bit; its help message is 34014 + bit.
constexpr int kSkillIconImages[32] = {3197, 3204, 3198, 3256, 3245, 3203, 3261, 3265, 3244, 3269, 3213,
                                      3238, 3260, 3263, 3207, 3246, 3254, 3255, 3237, 3268, 3241, 3229,
                                      3195, 3225, 3227, 3250, 3231, 3264, 3212, 3253, 3211, 3201};
}  // namespace

int GetSkillIconImage(int bit) { return (bit >= 0 && bit < 32) ? kSkillIconImages[bit] : -1; }
int GetSkillIconMessage(int bit) { return (bit >= 0 && bit < 32) ? 34014 + bit : -1; }

BOOL CSkillIconPlace::SetImageId(int id, int, int mode) {
  imageId = id;
  drawMode = mode;
  return id >= 0;
}

void CSkillIconPlace::ClearImage(int mode) {
  imageId = -1;
  drawMode = mode;
}

CSkillIconRow::CSkillIconRow() {
  for (int i = 0; i < kPlaces; ++i) {
    m_places[i] = &m_own[i];
    m_messageIds[i] = -1;
  }
}

void CSkillIconRow::Bind(int index, CSkillIconPlace* place) {
  // The row does not own a bound place, which must outlive its use here.
  if (index >= 0 && index < kPlaces) m_places[index] = place ? place : &m_own[index];
}

CSkillIconPlace* CSkillIconRow::GetPlace(int index) const {
  return (index >= 0 && index < kPlaces) ? m_places[index] : nullptr;
}

void CSkillIconRow::Clear() {
  for (int i = 0; i < kPlaces; ++i) {
    m_places[i]->ClearImage(kDrawMode);
    m_places[i]->Enable(FALSE);
    m_places[i]->Show(FALSE);
    m_messageIds[i] = -1;
  }
  m_count = 0;
}

int CSkillIconRow::SetItem(const CItem* item) {
  Clear();
  if (!IsValidItem(item)) return 0;
  int granted = 0;
  for (int bit = 0; bit < 32; ++bit) {
    if (!(item->GetSkills() & (1u << bit))) continue;
    AddIcon(bit);
    ++granted;
  }
  // Counts past the six places: an item with eight skills shows its lowest six bits and returns 8.
  return granted;
}

void CSkillIconRow::AddIcon(int bit) {
  if (m_count >= kPlaces) return;
  CSkillIconPlace* place = m_places[m_count];
  if (place->SetImageId(GetSkillIconImage(bit), kSprite, kDrawMode)) {
    place->Enable(TRUE);
    place->Show(TRUE);
  }
  // The place is used up even when its image could not be set, which keeps messages and places in
  // step.
  m_messageIds[m_count] = GetSkillIconMessage(bit);
  ++m_count;
}

void CSkillIconRow::SetNotify(BOOL on) {
  for (CSkillIconPlace* p : m_places) p->SetNotify(on);
}

BOOL CSkillIconRow::GetTipText(int controlId, CString& text) const {
  text.Empty();
  for (int i = 0; i < kPlaces; ++i) {
    if (m_places[i]->GetControlId() != controlId) continue;
    // A place without an icon has no help text.
    if (m_messageIds[i] >= 0) text = FormatWorldMessage(m_messageIds[i]);
    return m_messageIds[i] >= 0;
  }
  return FALSE;
}
