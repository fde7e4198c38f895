/*
 * Declares the two windows as CInfoDlg subclasses that differ in their dialog template, control
 * table and target type, and that take the object to show through SetTargetObject.
 */
#pragma once
// The information windows of one treasure and of one equipment kind. They
// show the manager's focus treasure or equipment.
#include <memory>

#include "ui/InfoDlg.h"
#include "world/SkillIconRow.h"

class CItem;
class CSoubi;

class CItemInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CItemInfoDlg)
 public:
  static constexpr UINT kIDD = 282;
  CItemInfoDlg();
  ~CItemInfoDlg() override;
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 4; }
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;

 protected:
  const Control* GetControls() const override;

 private:
  // Holds plain pointers to the places below. Members are destroyed in reverse order, so the
  // places go first, and the destructor has to unbind them beforehand.
  CSkillIconRow m_skills;
  std::unique_ptr<CSkillIconPlace> m_places[CSkillIconRow::kPlaces];
};

class CSoubiInfoDlg : public CInfoDlg {
  DECLARE_DYNCREATE(CSoubiInfoDlg)
 public:
  static constexpr UINT kIDD = 283;
  CSoubiInfoDlg();
  void SetTargetObject(CGameObject* target) override;
  int GetTargetType() override { return 15; }
  BOOL OnInitDialog() override;

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;
};
