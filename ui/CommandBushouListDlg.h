#pragma once
// The officer chooser of a command led by a commanding officer: while the
// player checks officers the caption shows what the choice costs in action
// points against the commander's, and OK is refused while he cannot pay.
#include "ui/BushouListDlg.h"

class CBushou;

// An argument record of the command classes: one object.
class CObjectArg {
 public:
  CObjectArg() = default;
  explicit CObjectArg(CGameObject* object) : m_pObject(object) {}
  void Clear() { m_pObject = nullptr; }
  CGameObject* m_pObject = nullptr;
};

class CCommandBushouListDlg : public CBushouListDlg {
  DECLARE_DYNAMIC(CCommandBushouListDlg)
 public:
  static constexpr UINT_PTR kCostTimerId = 0x10083;

  CCommandBushouListDlg(CBushou* commander, const CGameObjectList* source, int maxSelection, CWnd* parent);

  void SetCaptionBase(const char* text, BOOL show);
  // What a choice costs: 10 a head, 40 more with the commander himself.
  static int CostOf(const CGameObjectList& chosen, const CBushou* commander);
  // One tick of the cost check.
  void UpdateCost();
  // The caption with the cost: the prompt, then the cost against the
  // commander's points, and why OK is grey when he cannot pay.
  CString CostLine(int cost, int points) const;

  BOOL IsOkAllowed() const { return m_okAllowed; }
  int GetLastCost() const { return m_lastCost; }
  const CString& GetCaptionText() const { return m_captionText; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 protected:
  CBushou* m_pCommander;
  BOOL m_okAllowed = TRUE;
  int m_lastCost = 0;
  CString m_captionBase;
};
