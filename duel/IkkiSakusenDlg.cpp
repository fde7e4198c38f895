#include "duel/IkkiSakusenDlg.h"

#include "app/TavoDoc.h"
#include "duel/IkkiBushou.h"
#include "engine/MessageFormat.h"
#include "platform/mfc/DialogTemplate.h"
#include "ui/ColorCtrl.h"

IMPLEMENT_DYNCREATE(CIkkiSakusenDlg, CInfoDlg)

namespace {

// The buttons from the top: the cunning, the reckless, the plain, the
// defensive and the cautious plan.
const CInfoDlg::Control kControls[] = {
    {CIkkiSakusenDlg::kPrompt, 'T', 16, 16, 184, 16, -1},
    {2030, 'B', 16, 48, 184, 24, 3531},
    {2031, 'B', 16, 80, 184, 24, 3530},
    {2032, 'B', 16, 112, 184, 24, 3528},
    {2033, 'B', 16, 144, 184, 24, 3532},
    {2034, 'B', 16, 176, 184, 24, 3529},
    {-1, 0, 0, 0, 0, 0, -1},
};

constexpr DialogTemplate kTemplates[] = {
    {CIkkiSakusenDlg::kIDD, 0, 0, 216, 216, WS_POPUP, "細明體", 16, "", nullptr, 0},
};

}  // namespace

CIkkiSakusenDlg::CIkkiSakusenDlg() : CInfoDlg(kFrameImage, -1, 0, kIDD, nullptr), m_duelist(NoneIkkiBushou()) {}

const CInfoDlg::Control* CIkkiSakusenDlg::GetControls() const { return kControls; }

BOOL CIkkiSakusenDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  if (auto* prompt = dynamic_cast<CColorStatic*>(GetDlgItem(kPrompt))) {
    // Light on a dark band, so it reads over any frame; centred in the band,
    // as wide as the buttons under it, rather than against its edge.
    prompt->SetTextColor(RGB(248, 248, 248), FALSE);
    prompt->SetBkColor(RGB(72, 40, 24), FALSE);
    prompt->ModifyStyle(0x3, SS_CENTER | SS_CENTERIMAGE);
  }
  if (IsValidIkkiBushou(m_duelist)) ShowPrompt();
  return TRUE;
}

void CIkkiSakusenDlg::ShowPrompt() {
  const CString text = FormatMessageText("選擇%s的方針", {MessageArg(m_duelist->GetName())});
  SetItemText(kPrompt, text.GetString());
}

void CIkkiSakusenDlg::SetTargetObject(CGameObject* target) {
  CIkkiBushou* d = target && target->GetTypeCode() == TYPE_IKKIBUSHOU ? static_cast<CIkkiBushou*>(target) : nullptr;
  m_duelist = d ? d : NoneIkkiBushou();
  if (m_hWnd && IsValidIkkiBushou(m_duelist)) ShowPrompt();
}

BOOL CIkkiSakusenDlg::OnCmdMsg(UINT id, int code) {
  if (id >= kFirstButton && id < kFirstButton + 5 && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
    if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(0, static_cast<LPARAM>(id - kFirstButton), 0);
    return TRUE;
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

void RegisterIkkiDialogs() {
  RegisterDialogTemplates(kTemplates, 1);
  static CRuntimeClass* const kClasses[] = {RUNTIME_CLASS(CIkkiSakusenDlg)};
  (void)kClasses;
}
