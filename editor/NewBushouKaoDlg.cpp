/*
 * Shows the portraits kept for one gender as a paged grid and answers with the one picked. The
 * list of portraits and their holders' names is built once in the constructor; drawing, paging and
 * hit testing then work on it through m_first, the index of the page's first entry. A press on the
 * grid arrives as a command, is turned into a slot by its coordinates, and is refused when another
 * registered officer holds that portrait. Each page turn or accepted choice redraws the page, and
 * the redraw also decides whether OK is enabled.
 */
#include "editor/NewBushouKaoDlg.h"

#include "app/TavoDoc.h"
#include "app/VOCtrl.h"
#include "editor/NewBushouRules.h"
#include "editor/RegistTemplates.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "ui/VOCtrlDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
constexpr int kFirstPortrait = 4139;
constexpr int kPortraitPalette = 216;
constexpr DWORD kPortraitFlag = 4, kFrameFlag = 1, kMarkerFlag = 2, kVeilFlag = 8, kNameFlag = 16;
constexpr int kCellFrame = 2956, kMarker = 2957;
// The veil over a taken portrait has the size of this portrait picture.
constexpr int kVeilPicture = 4240;
// A dark shade under the names: a white one blurs white names into a smear.
constexpr COLORREF kOwnName = RGB(248, 0, 0), kHolderName = RGB(248, 248, 248), kNameShade = RGB(0, 0, 0);

// Seven cells to a row, so the 21 slots fill three rows. Slot 9 is column 2 of row 1 and starts at
// x = 8 + 2 * 112 = 232, y = 8 + 148 = 156. DrawPage and PressAt share these functions, which
// keeps the pressed area on the drawn portrait.
int CellX(int slot) { return 8 + (slot % 7) * 112; }
int CellY(int slot) { return 8 + (slot / 7) * 148; }
}  // namespace

CNewBushouKaoDlg::CNewBushouKaoDlg(int kind, int officer, int current, const char* name, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent),
      m_kind(kind),
      m_officer(officer),
      m_current(current),
      m_name(name ? name : ""),
      m_chosen(current) {
  // Every cell takes the first portrait's size and colours.
  m_usable = ::GetImagePalette(kFirstPortrait) != nullptr;
  BuildEntries();
}

CNewBushouKaoDlg::~CNewBushouKaoDlg() = default;

const ControlLayout* CNewBushouKaoDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {{kGrid, 120, 156, 788, 448}, {kCounter, 806, 124, 96, 24},
                                          {kCaption, 116, 124, 164, 24}, {kPrev, 360, 124, 76, 32},
                                          {kNext, 440, 124, 76, 32},    {kOk, 750, 613, 76, 36},
                                          {kCancel, 830, 613, 76, 36},  {-1, 0, 0, 0, 0}};
  return kLayout;
}

// An empty holder means the portrait is free. When two officers have the same portrait the higher
// id's name stays. The current portrait is named last, so it bears m_name even if another officer
// has it too.
void CNewBushouKaoDlg::BuildEntries() {
  m_entries.clear();
  // Both ends of a span belong to it. Any kind other than 2 gets the men's portraits.
  for (const NewBushouPortraitSpan& s : m_kind == 2 ? kNewBushouWomenPortraits : kNewBushouMenPortraits)
    for (int image = s.first; image <= s.last; ++image) m_entries.push_back({image, CString()});
  if (CGameData* data = GetGameDataOfDoc())
    for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id) {
      const CBushou* b = data->GetBushou(id);
      // The officer himself is skipped: if his stored portrait differs from m_current, it would
      // otherwise be veiled under his own name.
      if (id == m_officer || !IsNewBushouInUse(b) || b->GetFace() <= 0) continue;
      for (Entry& e : m_entries)
        if (e.image == b->GetFaceImageId()) e.holder = b->GetName();
    }
  for (Entry& e : m_entries)
    if (e.image == m_current) e.holder = m_name;
}

// The current portrait can be chosen again even when another officer holds it too.
bool CNewBushouKaoDlg::IsTaken(int image) const {
  for (const Entry& e : m_entries)
    if (e.image == image) return image != m_current && !e.holder.IsEmpty();
  return true;  // not offered at all
}

BOOL CNewBushouKaoDlg::OnInitDialog() {
  for (auto [button, id] : {std::pair{&m_prev, kPrev}, {&m_next, kNext}, {&m_ok, kOk}, {&m_cancel, kCancel}})
    button->SubclassDlgItem(id, this);
  m_caption.SubclassDlgItem(kCaption, this);
  CStartupDlg::OnInitDialog();
  for (auto [button, image] : {std::pair{&m_prev, 2977}, {&m_next, 3038}, {&m_ok, 3041}, {&m_cancel, 2981}}) {
    button->SetImage(image, FALSE);
    button->SetRegionMode(1, FALSE);
  }
  m_caption.SetImageId(2955, 1, 5);
  // Opens on the page of the current portrait: entry 30 gives 30 / 21 * 21 = 21, the start of the
  // second page. If it is not in the list, m_first stays 0.
  for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
    if (m_entries[i].image == m_current) m_first = i / kPerPage * kPerPage;
  // The crop repeats the grid's rectangle in GetControlLayout, so the two must be changed
  // together.
  SetupPanel(kGrid, 0, CropStartupImage(kFrameImage, 120, 156, 788, 448));
  SetupPanel(kCounter, 1, CreateImageDIB16(2962, true, kOwnPalette));
  DrawPage();
  return TRUE;
}

int CNewBushouKaoDlg::SlotImage(int slot) const {
  const int i = m_first + slot;
  return slot >= 0 && slot < kPerPage && i < static_cast<int>(m_entries.size()) ? m_entries[i].image : -1;
}

// OK is enabled only while the chosen portrait is on the page shown. Turning the page disables it
// but keeps m_chosen, and coming back enables it again.
void CNewBushouKaoDlg::DrawPage() {
  CVisualObjectList* list = GetControlList(kGrid);
  // The grid is drawn once, when the page is complete.
  CVOWindow* window = list && m_pDocument ? m_pDocument->GetWindow(kGrid) : nullptr;
  if (window) window->BeginUpdate();
  if (list) list->RemoveAll(true);
  SIZE size{0, 0}, veilSize{0, 0};
  GetImageSize(&size, kFirstPortrait);
  GetImageSize(&veilSize, kVeilPicture);
  bool chosenShown = false;
  for (int slot = 0; slot < kPerPage && list; ++slot) {
    const int i = m_first + slot;
    if (i >= static_cast<int>(m_entries.size())) break;
    const Entry& e = m_entries[i];
    const int x = CellX(slot), y = CellY(slot);
    if (CVisualObject* o = MakeVO(CreateImageDIB(e.image, true, kPortraitPalette), 17, kPortraitFlag, x, y)) {
      o->SetKey(e.image, 0);
      list->Add(o);
    }
    if (CVisualObject* o = MakeVO(CreateImageSprite(kCellFrame, true, kOwnPalette), 13, kFrameFlag, x - 7, y - 7)) {
      o->SetKey(e.image, 0);
      list->Add(o);
    }
    if (!e.holder.IsEmpty()) {
      const bool own = e.image == m_current;
      // The officer's own portrait gets his name in kOwnName but no veil, since it can still be
      // chosen.
      if (!own)
        if (CDIB* veil = CreateBlankImage(veilSize.cx, veilSize.cy, RGB(0, 0, 0))) {
          veil->m_alpha = 128;
          list->Add(MakeVO(veil, 19, kVeilFlag, x, y));
        }
      CDIB* name = CreateMessageDIBSized(104, 16, e.holder, own ? kOwnName : kHolderName, kNameShade,
                                         DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, nullptr);
      // The name is 104 wide, so starting 52 left of the portrait's middle centres it; it begins 4
      // above the portrait's lower edge.
      list->Add(MakeVO(name, 21, kNameFlag, x + size.cx / 2 - 52, y + size.cy - 4));
    }
    if (e.image == m_chosen) {
      chosenShown = true;
      list->Add(MakeVO(CreateImageSprite(kMarker, true, kOwnPalette), 15, kMarkerFlag, x - 7, y - 7));
    }
  }
  if (window) window->EndUpdate();
  // Without a control list the loop above does nothing, so the slots are searched instead. The
  // test for m_chosen >= 0 keeps the -1 of an empty slot from matching a missing choice.
  if (!list)
    for (int slot = 0; slot < kPerPage; ++slot) chosenShown = chosenShown || (m_chosen >= 0 && SlotImage(slot) == m_chosen);
  m_ok.EnableWindow(chosenShown ? TRUE : FALSE);
  ClearPanel(kCounter);
  CString counter;
  const int count = static_cast<int>(m_entries.size());
  // The page count is rounded up: 50 entries give (50 + 20) / 21 = 3, and m_first = 21 shows as
  // "2/3".
  counter.Format("%d/%d", m_first / kPerPage + 1, (count + kPerPage - 1) / kPerPage);
  AddPanelText(kCounter, counter, 58, 4, 24, DT_LEFT);
}

bool CNewBushouKaoDlg::IsOkEnabled() { return m_ok.IsWindowEnabled() != FALSE; }

void CNewBushouKaoDlg::NextPage() {
  m_first += kPerPage;
  if (m_first >= static_cast<int>(m_entries.size())) m_first = 0;
  DrawPage();
}

void CNewBushouKaoDlg::PrevPage() {
  m_first -= kPerPage;
  // The last page that holds an entry: a list of whole pages has no empty
  // page after them to wrap to.
  if (m_first < 0) m_first = (static_cast<int>(m_entries.size()) - 1) / kPerPage * kPerPage;
  DrawPage();
}

// Redrawing comes before finishing because DrawPage sets the state of OK that OnCmdMsg then
// checks.
void CNewBushouKaoDlg::Choose(int image, bool finish) {
  if (image < 0 || IsTaken(image)) return;
  m_chosen = image;
  DrawPage();
  if (finish) OnCmdMsg(kOk, BN_CLICKED);
}

// Works from the cells' geometry alone. A point in a gap between portraits or in an empty slot
// leaves image at -1, which Choose ignores.
void CNewBushouKaoDlg::PressAt(int x, int y, int code) {
  // The portrait under the point, whatever lies over it.
  int image = -1;
  SIZE size{0, 0};
  GetImageSize(&size, kFirstPortrait);
  for (int slot = 0; slot < kPerPage; ++slot)
    if (x >= CellX(slot) && y >= CellY(slot) && x < CellX(slot) + size.cx && y < CellY(slot) + size.cy)
      image = SlotImage(slot);
  Choose(image, code == CVOCtrl::kLButtonDblClk);
}

BOOL CNewBushouKaoDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED || !IsWindowEnabled()) return CStartupDlg::OnCmdMsg(id, code);
  switch (static_cast<int>(id)) {
    case kPrev:
      PrevPage();
      return TRUE;
    case kNext:
      NextPage();
      return TRUE;
    case kOk:
      // The state is checked here as well, because a double click gets here through Choose without
      // the button being pressed.
      if (m_ok.IsWindowEnabled()) Answer(0, m_chosen);
      return TRUE;
    case kCancel:
      m_chosen = -1;
      Answer(1, -1);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

BOOL CNewBushouKaoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(LOWORD(wParam)) != kGrid) return CStartupDlg::OnCommand(wParam, lParam);
  const int code = HIWORD(wParam);
  // The coordinates are packed as two 16-bit halves; the casts to short keep negative ones
  // negative.
  if ((code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) && IsWindowEnabled())
    PressAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), code);
  return TRUE;
}

namespace {
CStartupDlg* MakeKaoPage(const StartupPageArgs& args) {
  RegisterRegistTemplates();
  auto* dlg = new CNewBushouKaoDlg(args.chooserKind, args.chooserOfficer, args.chooserCurrent, args.chooserName, nullptr);
  // The dialog is never shown without the palette: it is deleted here and the caller gets null.
  if (!dlg->IsUsable()) {
    delete dlg;
    return nullptr;
  }
  return dlg;
}
}  // namespace

void AddNewBushouKaoPage(CStartupPages& pages) { pages.Set(StartupPage::NewBushouKao, &MakeKaoPage); }
