#pragma once
// Choosing a force or a city on the middle map: the ruler dialog shows the
// force under the mouse beside the map (its flag waving, ruler, rank,
// friendship, cities and strength), the city dialog the city under the
// mouse (name, feature, owner, governor and its values). Clicking an
// allowed entry closes the dialog with that choice.
#include "app/VOCtrl.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"
#include "ui/MiddleMapCtrl.h"
#include "ui/VOCtrlDlg.h"
#include "world/GameObjectList.h"

class CAnimationVO;
class CKunshu;
class CToshi;

// The waving flag of a force on its pole.
class CKunshuFlagVOCtrl : public CImageVOCtrl {
  DECLARE_DYNAMIC(CKunshuFlagVOCtrl)
 public:
  ~CKunshuFlagVOCtrl() override;
  BOOL Attach(int id, CWnd* dialog, CGameDoc* doc);
  void SetKunshu(CKunshu* force);
  void Step();
  CKunshu* GetKunshu() const { return m_force; }
  // The flag picture shown: 685 + the force's flag number, 739 for none.
  int GetFlagImage() const { return m_flagImage; }
  // The dialog's mouse handling goes on over the flag.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void Release();
  CGameDoc* m_doc = nullptr;
  CVOWindowNotify m_notify;  // redraws the flag as its objects change
  int m_id = -1;
  CKunshu* m_force = nullptr;
  CAnimationVO* m_flag = nullptr;
  int m_flagImage = -1;
};

// What the two choosers share: the caption shown as the dialog's own help,
// the permission to cancel and the Cancel button.
class CMapSelectDlgBase : public CTavoDlg {
  DECLARE_DYNAMIC(CMapSelectDlgBase)
 public:
  CMapSelectDlgBase(int frameImage, int titleImage, UINT idd, CWnd* parent);
  void SetCaption(const char* text) { m_caption = text ? text : ""; }
  int SetCancelAllowed(int allowed);
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  // The text a panel item shows.
  CString GetStaticText(int id);

 protected:
  // The choice becomes the none object.
  virtual void ClearChoice() = 0;
  CDIBButton m_cancelButton;
  CString m_caption;
  int m_cancelAllowed = 1;
};

class CKunshuSelectDlg : public CMapSelectDlgBase {
  DECLARE_DYNAMIC(CKunshuSelectDlg)
 public:
  static constexpr UINT kIDD = 394;
  static constexpr int kMapId = 6600;
  static constexpr int kFlagId = 6602;
  static constexpr UINT_PTR kFlagTimer = 0x1018A;
  CKunshuSelectDlg(const CKunshuList& candidates, CWnd* parent);

  void SetMapAnimation(BOOL on) { m_map.SetAnimation(on ? 0 : 1); }
  CKunshu* GetChosen() const { return m_chosen; }
  CMiddleMapKunshuCtrl& GetMap() { return m_map; }
  CKunshuFlagVOCtrl& GetFlag() { return m_flag; }
  // The panel shows the force of a map notification value.
  void ShowKunshu(int force);

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 protected:
  void ClearChoice() override;
  static constexpr int kStaticIds[10] = {6601, 6603, 6604, 6605, 6606, 6607, 6608, 6609, 6610, 6612};
  CColorStatic m_statics[10];
  CMiddleMapKunshuCtrl m_map;
  CKunshuFlagVOCtrl m_flag;
  CKunshuList m_candidates{10};
  CKunshu* m_chosen;
};

class CToshiSelectDlg : public CMapSelectDlgBase {
  DECLARE_DYNAMIC(CToshiSelectDlg)
 public:
  static constexpr UINT kIDD = 395;
  static constexpr int kMapId = 6630;
  static constexpr int kFeatureId = 6633;
  CToshiSelectDlg(const CToshiList& candidates, CWnd* parent);

  void SetMapAnimation(BOOL on) { m_map.SetAnimation(on ? 0 : 1); }
  // Candidates without a governor get the hollow marks.
  void MarkUngoverned(BOOL on);
  CToshi* GetChosen() const { return m_chosen; }
  CMiddleMapToshiCtrl& GetMap() { return m_map; }
  void ShowToshi(int city);
  int GetFeatureImage() const { return m_featureImage; }

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  void ClearChoice() override;
  static constexpr int kStaticIds[14] = {6631, 6634, 6635, 6636, 6637, 6638, 6639,
                                         6640, 6641, 6642, 6643, 6644, 6645, 6646};
  CColorStatic m_statics[14];
  CDIBStatic m_feature;
  int m_featureImage = -1;
  CMiddleMapToshiCtrl m_map;
  CToshiList m_candidates{10};
  CToshi* m_chosen;
};

// The two dialogs as the document's middle-map choosers.
class CDocMapChooser;
CDocMapChooser& GameMapChooser();
