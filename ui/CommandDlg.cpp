#include "ui/CommandDlg.h"

#include <algorithm>
#include <cstdio>

#include "app/GameDoc.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "engine/PhasedImage.h"
#include "turn/CommandTable.h"
#include "ui/CommandBushouListDlg.h"
#include "ui/DialogHost.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CMainCommandDlg, CTavoDlg)
IMPLEMENT_DYNAMIC(CCityCommandDlg, CMainCommandDlg)

namespace {

constexpr int kExecuteImage = 3543;
constexpr int kCancelImage = 3513;

// A message used as a format whose two arguments are the command's name.
CString CommandHelp(int messageId, const CString& name) {
  return GetCompletedMessageText({name, name}, static_cast<DWORD>(messageId), 0);
}

// An exception out of a redraw is let through, not swallowed: the game's
// code throws only on a programming fault (a bad list index), and a dialog
// that went on would show stale values with no trace of why.
void CALLBACK_UpdateTimer(HWND hwnd, UINT, UINT_PTR, DWORD) {
  if (auto* dlg = dynamic_cast<CMainCommandDlg*>(CWnd::FromHandlePermanent(hwnd))) dlg->DeliverPendingUpdates();
}

HFONT AppFont(CWnd* dialog) {
  CFont* font = GetDialogHost().GetAppFont(0);
  return font ? static_cast<HFONT>(*font) : dialog->GetFont();
}

// No object is the kind's none object, as everywhere in the game, so callers
// test validity and never meet a null pointer. The name is taken only when
// the kind's own validity test passes: a none record (the none equipment)
// may pass the object's plain IsValid and would show its name as a choice.
template <class T>
T* Pick(int* choosable, CString* name, const CGameObjectList& list, BOOL allowFirst, T* none,
        BOOL (*valid)(const T*)) {
  T* object = none;
  if (list.GetCount() < 2) {
    if (choosable) *choosable = 0;
    if (list.GetCount() == 1) object = static_cast<T*>(list.GetHead());
  } else {
    if (choosable) *choosable = 1;
    if (allowFirst) object = static_cast<T*>(list.GetHead());
  }
  if (!object) object = none;
  if (valid(object) && name) *name = object->GetName();
  return object;
}

template <class T>
T* ShowPicked(CMainCommandDlg* dlg, T* (CMainCommandDlg::*pick)(int*, CString*, const CGameObjectList&, BOOL),
              CWnd* button, CWnd* nameStatic, const CGameObjectList& list, BOOL allowFirst) {
  int choosable = 0;
  CString name;
  T* object = (dlg->*pick)(&choosable, &name, list, allowFirst);
  if (button && button->m_hWnd) button->EnableWindow(choosable != 0);
  if (nameStatic && nameStatic->m_hWnd) nameStatic->SetWindowText(name);
  return object;
}

int SortKey(ListArg* block, int x) {
  const CBushou* b = ListElement<CBushou>(block);
  return (620 - b->GetId()) + 620 * x;
}

int PlaceTerms(const CBushou* b) {
  CToshi* city = b->GetToshi();
  const int cityTerm = IsValidToshi(city) ? city->GetId() + 1 : 0;
  return std::max(8 - b->GetStatus(), 0) + 8 * cityTerm;
}

}  // namespace

// ------------------------------------------------------------------ CMainCommandDlg

CMainCommandDlg::CMainCommandDlg(int command, CBushou* subject, int frameImage, int titleImage,
                                 BOOL withUpdateTimer, UINT idd, CWnd* parent)
    : CTavoDlg(frameImage, titleImage, kDefaultStyle, idd, parent),
      m_updateTimerId(withUpdateTimer ? ((idd & 0xFFFF) | 0x10000) : 0),
      m_command(command),
      m_pSubject(subject ? subject : NoneBushou()) {}

CMainCommandDlg::~CMainCommandDlg() = default;

CString CMainCommandDlg::GetCommandName() {
  const char* name = ::GetCommandName(m_command);
  return CString(name ? name : "");
}

void CMainCommandDlg::RequestUpdate(int flags, BOOL now) {
  m_pendingFlags |= flags;
  if (!now) return;
  const int all = m_pendingFlags;
  m_pendingFlags = 0;
  UpdateContents(all);
}

void CMainCommandDlg::DeliverPendingUpdates() {
  if (m_pendingFlags == 0) return;
  const int flags = m_pendingFlags;
  m_pendingFlags = 0;
  UpdateContents(flags);
}

// A click, a key or the wheel acts on what the dialog shows: whatever an
// earlier input changed and left for the next tick is shown first. A click
// on a row's slider straight after a scroll then acts on the officer the
// row shows, from his own figures, not on the one the tick would show. The
// rows are delivered as the input comes, before it is taken, so that they
// are painted and on the screen when it acts.
LRESULT CMainCommandDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INPUTCOMING) {
    if (m_pendingFlags > 0) DeliverPendingUpdates();
    return 0;
  }
  return CTavoDlg::WindowProc(msg, wParam, lParam);
}

// An input taken while the dialog's own earlier input was still waiting
// was not announced: its rows come here, as the last chance before it acts.
BOOL CMainCommandDlg::PreTranslateMessage(MSG* msg) {
  const bool input = (msg->message >= WM_KEYDOWN && msg->message <= WM_SYSKEYUP) ||
                     (msg->message >= WM_MOUSEMOVE && msg->message <= WM_MOUSEWHEEL);
  if (input && m_pendingFlags > 0 && m_hWnd && (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd)))
    DeliverPendingUpdates();
  return CTavoDlg::PreTranslateMessage(msg);
}

CKunshu* CMainCommandDlg::GetSubjectForce() const {
  return IsValidBushou(m_pSubject) ? m_pSubject->GetKunshu() : NoneKunshu();
}
CToshi* CMainCommandDlg::GetSubjectCity() const {
  return IsValidBushou(m_pSubject) ? m_pSubject->GetToshi() : NoneToshi();
}

// The help line takes what comes before the line break and the tooltip
// what follows it, as in every dialog (SplitHelpText in GameDlg.cpp): one
// split serves them all, and messages 29000-29005 are written so, a
// sentence for the help line over a two-word tooltip ("執行%s"). Read the
// other way round, the button's tooltip would be the whole sentence and
// the help line two words.
BOOL CMainCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == IDOK || id == IDCANCEL) {
    text = CommandHelp(id == IDOK ? 29000 : 29001, GetCommandName());
    return TRUE;
  }
  return CTavoDlg::GetControlHelpText(id, text);
}

CRect CMainCommandDlg::GetInnerArea() {
  CRect area;
  GetClientArea(&area, m_style);
  area.DeflateRect(8, 8);
  return area;
}

BOOL CMainCommandDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  CRect area = GetInnerArea();
  const auto buttonRect = [&area](int image) {
    SIZE s{};
    GetImageSize(&s, image);
    CRect r(0, 0, std::max<int>(s.cx / 4, 1), std::max<int>(s.cy, 1));
    AlignRect(&r, &area, 10);
    return r;
  };
  const CRect cancel = buttonRect(kCancelImage);
  area.right -= cancel.Width() + 8;
  const CRect execute = buttonRect(kExecuteImage);
  CreateButton(m_execute, "執行", execute, IDOK, kExecuteImage);
  CreateButton(m_cancel, "取消", cancel, IDCANCEL, kCancelImage);
  // The flag the subclasses pass starts the timer that delivers the updates
  // they collect; the help line under the cursor runs on the base dialog's
  // own timer whatever the flag, so no dialog loses its help line by it.
  if (m_updateTimerId) ::SetTimer(m_hWnd, m_updateTimerId, 100, &CALLBACK_UpdateTimer);
  m_pendingFlags = 0;
  return TRUE;
}

void CMainCommandDlg::OnOK() { CGameDlg::OnOK(); }
void CMainCommandDlg::OnCancel() { CGameDlg::OnCancel(); }

void CMainCommandDlg::OnPaint() {
  // The frame picture is drawn by the erase step: let it run for what needs
  // painting before the area is taken as done.
  RECT dirty;
  ::GetUpdateRect(m_hWnd, &dirty, TRUE);
  CTavoDlg::OnPaint();
}

void CMainCommandDlg::OnDestroy() {
  if (m_updateTimerId) ::KillTimer(m_hWnd, m_updateTimerId);
  CTavoDlg::OnDestroy();
}

BOOL CMainCommandDlg::CreateStatic(CColorStatic& s, const char* text, const RECT& rect, int id) {
  if (!s.CreateStatic(text, WS_VISIBLE | SS_CENTERIMAGE, rect, this, static_cast<UINT>(id))) return FALSE;
  if (HFONT font = AppFont(this)) s.SetFont(font, FALSE);
  // Values stand on the frame picture itself.
  s.SetBkMode(TRANSPARENT, FALSE);
  s.SetTextColor(RGB(248, 248, 248), FALSE);
  return TRUE;
}

BOOL CMainCommandDlg::CreateButton(CDIBButton& b, const char* text, const RECT& rect, int id, int image) {
  if (!b.CreateButton(text, WS_VISIBLE | WS_TABSTOP, rect, this, static_cast<UINT>(id))) return FALSE;
  if (HFONT font = AppFont(this)) b.SetFont(font, FALSE);
  // The plain faces carry no words, so the button writes its own; the
  // proposal and approval faces that replace them later carry theirs.
  b.SetImage(image, FALSE, TRUE);
  return TRUE;
}

BOOL CMainCommandDlg::CreatePictureStatic(CDIBStatic& s, const char* text, const RECT& rect, int id, int image,
                                          int columns) {
  if (!s.Create("Static", text, WS_CHILD | WS_VISIBLE, rect, this, static_cast<UINT>(id))) return FALSE;
  s.SetImageId(image, columns, 5);
  return TRUE;
}

BOOL CMainCommandDlg::CreatePictureView(CVOCtrl& v, const char* text, const RECT& rect, int id, int image) {
  if (!v.Create(kVOCtrlClassName, text, WS_CHILD | WS_VISIBLE, rect, this, static_cast<UINT>(id))) return FALSE;
  v.SetViewKey(id);
  CDIB* copy = CreateImageDIB16(image, true, 216);
  if (m_pDocument) {
    m_pDocument->RegisterWindow(&v, id);
    // The document keeps the copy, drawn or not, until the view goes.
    if (copy) m_pDocument->SetBackground(copy, id);
  } else if (copy) {
    copy->Release();
  }
  return TRUE;
}

void CMainCommandDlg::SetButtonImageText(CDIBButton& b, int image, int messageId) {
  b.SetImage(image, FALSE, FALSE);
  if (messageId > 0 && b.m_hWnd) b.SetWindowText(GetMessageText(static_cast<DWORD>(messageId), 0));
}

void CMainCommandDlg::ShowWithBonus(CWnd* wnd, int value, int bonus) {
  char buf[32];
  if (bonus < 1)
    std::snprintf(buf, sizeof buf, "%3d(   )", value);
  else
    std::snprintf(buf, sizeof buf, "%3d(+%2d)", value + bonus, bonus);
  if (wnd) wnd->SetWindowText(buf);
}

void CMainCommandDlg::ShowFullBonus(CWnd* wnd) {
  if (wnd) wnd->SetWindowText("100(100)");
}

// A treasure's effect is named by the ability it raises ("魅力 100" for the
// seal), as the title and trade dialogs show it: the kind's name would only
// repeat the kind the row already shows and hide what the treasure does.
void CMainCommandDlg::ShowItemText(CWnd* wnd, CItem* item) {
  if (wnd) wnd->SetWindowText(GetItemEffectText(item));
}

void CMainCommandDlg::SetChangeText(CWnd* wnd, int before, int after, int width1, int width2) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*d→%*d" /* → */, width1, before, width2, after);
  if (wnd) wnd->SetWindowText(buf);
}

CBushou* CMainCommandDlg::PickOfficer(int* c, CString* n, const CGameObjectList& l, BOOL f) {
  return Pick<CBushou>(c, n, l, f, NoneBushou(), &IsValidBushou);
}
CToshi* CMainCommandDlg::PickCity(int* c, CString* n, const CGameObjectList& l, BOOL f) {
  return Pick<CToshi>(c, n, l, f, NoneToshi(), &IsValidToshi);
}
CKunshu* CMainCommandDlg::PickKunshu(int* c, CString* n, const CGameObjectList& l, BOOL f) {
  return Pick<CKunshu>(c, n, l, f, NoneKunshu(), &IsValidKunshu);
}
CItem* CMainCommandDlg::PickItem(int* c, CString* n, const CGameObjectList& l, BOOL f) {
  return Pick<CItem>(c, n, l, f, NoneItem(), &IsValidItem);
}
CSoubi* CMainCommandDlg::PickSoubi(int* c, CString* n, const CGameObjectList& l, BOOL f) {
  return Pick<CSoubi>(c, n, l, f, NoneSoubi(), &IsValidSoubi);
}

CBushou* CMainCommandDlg::ShowOfficerName(CWnd* b, CWnd* s, const CGameObjectList& l, BOOL f) {
  return ShowPicked<CBushou>(this, &CMainCommandDlg::PickOfficer, b, s, l, f);
}
CToshi* CMainCommandDlg::ShowCityName(CWnd* b, CWnd* s, const CGameObjectList& l, BOOL f) {
  return ShowPicked<CToshi>(this, &CMainCommandDlg::PickCity, b, s, l, f);
}
CKunshu* CMainCommandDlg::ShowKunshuName(CWnd* b, CWnd* s, const CGameObjectList& l, BOOL f) {
  return ShowPicked<CKunshu>(this, &CMainCommandDlg::PickKunshu, b, s, l, f);
}
CItem* CMainCommandDlg::ShowItemName(CWnd* b, CWnd* s, const CGameObjectList& l, BOOL f) {
  return ShowPicked<CItem>(this, &CMainCommandDlg::PickItem, b, s, l, f);
}

CKunshu* CMainCommandDlg::SelectKunshu(const CKunshuList& candidates, const char* prompt, int type) {
  return ::SelectKunshu(candidates, prompt, type, m_pSubject, dynamic_cast<CTavoDoc*>(m_pDocument), this);
}
CKunshu* CMainCommandDlg::SelectKunshu(const CKunshuList& candidates, int promptId) {
  CString prompt = promptId == -1 ? CString("") : CString(GetMessageText(static_cast<DWORD>(promptId), 0));
  return SelectKunshu(candidates, prompt, 5);
}
CToshi* CMainCommandDlg::SelectToshi(const CToshiList& candidates, const char* prompt, int type) {
  return ::SelectToshi(candidates, prompt, type, m_pSubject, dynamic_cast<CTavoDoc*>(m_pDocument), this);
}
CToshi* CMainCommandDlg::SelectToshi(const CToshiList& candidates, int promptId) {
  CString prompt = promptId == -1 ? CString("") : CString(GetMessageText(static_cast<DWORD>(promptId), 0));
  return SelectToshi(candidates, prompt, 5);
}

BOOL CMainCommandDlg::ChooseOfficers(CBushouList& result, const CBushouList& candidates, int maximum,
                                     const char* prompt, const BYTE* tabIds, int tabCount, int mode) {
  const CString name = GetCommandName();
  BOOL ok = FALSE;
  if (mode != 4) {
    ok = SelectBushouList(result, candidates, maximum, prompt, tabIds, tabCount, name, mode, this) ? TRUE : FALSE;
  } else {
    maximum = std::min(GetCommandCount(m_command, m_pSubject), maximum);
    // Without a single command's worth of points nothing may be chosen; the
    // list would read a maximum of 0 as a single choice.
    if (maximum < 1) return FALSE;
    CCommandBushouListDlg dlg(m_pSubject, &candidates, maximum, this);
    if (prompt && *prompt) dlg.SetCaptionBase(prompt, FALSE);
    if (tabIds && tabCount > 0) dlg.SetCustomTab(tabIds, tabCount, name);
    if (dlg.DoModal() != 1) return FALSE;
    dlg.GetSelection(result);
    ok = TRUE;
  }
  // The command spends its points on what comes back: whatever a chooser
  // hands back past the maximum is cut, never paid for.
  if (ok) result.Truncate(std::min(kChosenCapacity, std::max(maximum, 1)));
  return ok;
}

BOOL CMainCommandDlg::ChooseOfficers(CBushouList& result, const CBushouList& candidates, int maximum,
                                     int promptId, const BYTE* tabIds, int tabCount) {
  CString prompt = promptId == -1 ? CString("") : CString(GetMessageText(static_cast<DWORD>(promptId), 0));
  return ChooseOfficers(result, candidates, maximum, prompt, tabIds, tabCount, 5);
}

CBushou* CMainCommandDlg::ChooseOne(const CBushouList& candidates, const char* prompt, const BYTE* tabIds,
                                    int tabCount, int mode) {
  CBushouList chosen(kChosenCapacity);
  if (ChooseOfficers(chosen, candidates, 1, prompt, tabIds, tabCount, mode) && !chosen.IsEmpty())
    return chosen.GetHead();
  return NoneBushou();
}

CBushou* CMainCommandDlg::ChooseOne(const CBushouList& candidates, int promptId, const BYTE* tabIds, int tabCount) {
  CString prompt = promptId == -1 ? CString("") : CString(GetMessageText(static_cast<DWORD>(promptId), 0));
  return ChooseOne(candidates, prompt, tabIds, tabCount, 5);
}

int SortKeyWar(ListArg* b) { return SortKey(b, ListElement<CBushou>(b)->GetWar()); }
int SortKeyIntelligence(ListArg* b) { return SortKey(b, ListElement<CBushou>(b)->GetIntelligence()); }
int SortKeyPolitics(ListArg* b) { return SortKey(b, ListElement<CBushou>(b)->GetPolitics()); }
int SortKeyCharisma(ListArg* b) { return SortKey(b, ListElement<CBushou>(b)->GetCharisma()); }
int SortKeyPlace(ListArg* b) {
  const CBushou* o = ListElement<CBushou>(b);
  CKunshu* force = o->GetKunshu();
  return SortKey(b, PlaceTerms(o) + 440 * (IsValidKunshu(force) ? force->GetId() + 1 : 0));
}
int SortKeyLoyalty(ListArg* b) {
  const CBushou* o = ListElement<CBushou>(b);
  return SortKey(b, PlaceTerms(o) + 440 * std::max(100 - o->GetLoyalty(), 0));
}

// ------------------------------------------------------------------ CCityCommandDlg

CCityCommandDlg::CCityCommandDlg(int command, CBushou* subject, CToshi* city, int frameImage, int titleImage,
                                 UINT idd, CWnd* parent)
    : CMainCommandDlg(command, subject, frameImage, titleImage, TRUE, idd, parent),
      m_pCity(city ? city : NoneToshi()) {}

CBushou* CCityCommandDlg::GetCommander() const { return GetCityCommander(m_command, m_pSubject, m_pCity); }

CBushou* CCityCommandDlg::GetPayer() const { return GetMode() == 2 ? GetCommander() : m_pSubject; }

void CCityCommandDlg::ShowCost(int cost) {
  CBushou* payer = GetPayer();
  if (!m_cost.m_hWnd) return;
  if (IsValidBushou(payer)) {
    SetFractionText(&m_cost, cost, payer->GetActionPoints(), 3, 3);
  } else {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", cost);
    SetFractionStrings(&m_cost, buf, "???", 3, 3);
  }
}

int CCityCommandDlg::CostFor(CBushou* officer) const {
  if (!IsValidBushou(officer)) return 0;
  if (GetMode() == 2) return officer == GetCommander() ? 50 : 0;
  return officer == m_pSubject ? 50 : 10;
}

int CCityCommandDlg::CostForList(const CGameObjectList& officers) const {
  if (officers.IsEmpty()) return 0;
  if (GetMode() == 2) return officers.Contains(GetCommander()) ? 50 : 0;
  return 10 * officers.GetCount() + (officers.Contains(m_pSubject) ? 40 : 0);
}

bool CCityCommandDlg::CanPayForList(const CGameObjectList& officers) const {
  CBushou* payer = GetPayer();
  return IsValidBushou(payer) && CostForList(officers) <= payer->GetActionPoints();
}

void CCityCommandDlg::ShowCostFor(CBushou* officer) { ShowCost(CostFor(officer)); }
void CCityCommandDlg::ShowCostForList(const CGameObjectList& officers) { ShowCost(CostForList(officers)); }

BOOL CCityCommandDlg::GetControlHelpText(int id, CString& text) {
  const int mode = GetMode();
  if (mode != 0 && (id == IDOK || id == IDCANCEL)) {
    const int message = id == IDOK ? (mode == 1 ? 29002 : 29004) : (mode == 1 ? 29003 : 29005);
    text = CommandHelp(message, GetCommandName());
    return TRUE;
  }
  // The badge says how the city's standing orders meet this command.
  if (id == kBadgeId && m_badgeImage != -1 && IsValidToshi(m_pCity)) {
    text.Format(m_badgeImage == 3210 ? "此令合於本城方針「%s」" : "此令不合本城方針「%s」",
                m_pCity->GetDelegationName());
    return TRUE;
  }
  return CMainCommandDlg::GetControlHelpText(id, text);
}

BOOL CCityCommandDlg::OnInitDialog() {
  CMainCommandDlg::OnInitDialog();
  CRect client;
  GetClientArea(&client, m_style);
  const CPoint at = client.TopLeft();
  const auto moved = [&at](int l, int t, int r, int b) { return CRect(l + at.x, t + at.y, r + at.x, b + at.y); };
  CreateStatic(m_cityName, IsValidToshi(m_pCity) ? m_pCity->GetName() : "", moved(92, 20, 124, 36), kCityNameId);
  CreateStatic(m_officerName, IsValidBushou(m_pSubject) ? m_pSubject->GetName() : "", moved(92, 44, 156, 60),
               kOfficerNameId);
  CreateStatic(m_cost, "", moved(260, 44, 316, 60), kCostId);
  ShowCost(0);
  // Only a governor's or an officer's city command can fall under the
  // city's delegation; rulers and strategists decide for themselves.
  m_badgeImage = -1;
  if (IsValidBushou(m_pSubject) && m_pSubject->IsStatusIn(10) && IsValidToshi(m_pCity)) {
    const int delegation = m_pCity->GetDelegation();
    if (IsFavouredByDelegation(delegation, m_command))
      m_badgeImage = 3210;
    else if (IsOpposedByDelegation(delegation, m_command))
      m_badgeImage = 3209;
  }
  if (m_badgeImage != -1 && IsValidImageId(m_badgeImage)) {
    SIZE s{};
    GetImageSize(&s, m_badgeImage);
    CRect r(0, 0, s.cx, s.cy);
    AlignRect(&r, &client, 6);
    // Left of the help and close buttons, above the cost line.
    r.OffsetRect(-76, 20);
    CreatePictureStatic(m_badge, "", r, kBadgeId, m_badgeImage, 1);
  } else {
    m_badgeImage = -1;
  }
  const int picture = GetMode() != 0 ? 28 : 19;
  SIZE s{};
  GetImageSize(&s, picture);
  CreatePictureView(m_picture, "", moved(16, 40, 16 + s.cx, 40 + s.cy), kPictureId, picture);
  if (GetMode() == 1) {
    m_execute.SetImage(3557, FALSE, FALSE);
  } else if (GetMode() == 2) {
    m_execute.SetImage(3553, FALSE, FALSE);
    m_cancel.SetImage(3537, FALSE, FALSE);
  }
  return TRUE;
}

void CCityCommandDlg::OnDestroy() {
  if (m_pDocument && m_picture.m_hWnd) {
    m_pDocument->UnregisterWindow(kPictureId);
    m_pDocument->ReleaseViewStores(kPictureId);
  }
  CMainCommandDlg::OnDestroy();
}
