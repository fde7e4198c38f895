#include "commands/player/SkillIconStatics.h"

#include "commands/player/CommandLayout.h"
#include "ui/CommandDlg.h"

namespace {

// A place of the row: a picture static of the dialog.
class CIconPlace : public CSkillIconPlace {
 public:
  CIconPlace(CDIBStatic* icon, int id) : m_icon(icon) { controlId = id; }
  // One column, whatever the row asks: our skill icons are single 40 x 24
  // pictures, and a treasure's row shows only skills it grants, so there is
  // no second (not held) phase to cut the picture into.
  BOOL SetImageId(int image, int sprite, int mode) override {
    CSkillIconPlace::SetImageId(image, sprite, mode);
    return m_icon->m_hWnd && image >= 0 && m_icon->SetImageId(image, 1, mode);
  }
  void Enable(BOOL on) override {
    CSkillIconPlace::Enable(on);
    if (m_icon->m_hWnd) m_icon->EnableWindow(on);
  }
  void ClearImage(int mode) override {
    CSkillIconPlace::ClearImage(mode);
    if (m_icon->m_hWnd) m_icon->SetImage(nullptr);
  }
  void Show(BOOL on) override {
    CSkillIconPlace::Show(on);
    if (m_icon->m_hWnd) m_icon->ShowWindow(on ? SW_SHOWNA : SW_HIDE);
  }
  void SetNotify(BOOL on) override {
    CSkillIconPlace::SetNotify(on);
    if (m_icon->m_hWnd) m_icon->EnableNotify(on);
  }

 private:
  CDIBStatic* m_icon;
};

}  // namespace

CSkillIconStatics::~CSkillIconStatics() {
  for (int i = 0; i < CSkillIconRow::kPlaces; ++i) m_row.Bind(i, nullptr);
}

void CSkillIconStatics::Create(CMainCommandDlg& dlg, int firstId) {
  m_firstId = firstId;
  for (int i = 0; i < CSkillIconRow::kPlaces; ++i) {
    const int id = firstId + i;
    m_icons[i].Create("Static", "", WS_CHILD | WS_VISIBLE, CommandLayoutRect(dlg, id), &dlg, id);
    m_places[i] = std::make_unique<CIconPlace>(&m_icons[i], id);
    m_row.Bind(i, m_places[i].get());
  }
  m_row.SetNotify(TRUE);
}

BOOL CSkillIconStatics::GetTipText(int id, CString& text) const {
  if (m_firstId < 0 || id < m_firstId || id >= m_firstId + CSkillIconRow::kPlaces) return FALSE;
  return m_row.GetTipText(id, text);
}
