#pragma once
// A treasure's skill icons on a command dialog: six picture statics with
// consecutive ids, one icon per granted skill, each with its help text.
#include <memory>

#include "ui/DIBButton.h"
#include "world/SkillIconRow.h"

class CMainCommandDlg;

class CSkillIconStatics {
 public:
  CSkillIconStatics() = default;
  CSkillIconStatics(const CSkillIconStatics&) = delete;
  CSkillIconStatics& operator=(const CSkillIconStatics&) = delete;
  ~CSkillIconStatics();

  // Creates the statics at their places in the dialog's control layout.
  void Create(CMainCommandDlg& dlg, int firstId);
  void SetItem(const CItem* item) { m_row.SetItem(item); }
  // The skill's help for one of the icons; FALSE for another control.
  BOOL GetTipText(int id, CString& text) const;
  const CSkillIconRow& GetRow() const { return m_row; }

 private:
  int m_firstId = -1;
  CSkillIconRow m_row;
  std::unique_ptr<CSkillIconPlace> m_places[CSkillIconRow::kPlaces];
  CDIBStatic m_icons[CSkillIconRow::kPlaces];
};
