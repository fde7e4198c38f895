#include "editor/EditSubDlgs.h"

#include <cstdio>

#include "app/GameDoc.h"
#include "app/TavoDoc.h"
#include "app/VOCtrl.h"
#include "engine/GraphicFactory.h"
#include "platform/mfc/DialogTemplate.h"
#include "resources/EditorDialogTemplates.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {

constexpr int kNoHolder = 620;
constexpr int kControlX = 24, kControlY = 44, kControlW = 680, kControlH = 416;
constexpr int kPortraitFlag = 4, kMarkerFlag = 2;

// Skill bit -> label n (picture 3587 + n).
constexpr int kSkillLabels[32] = {1,  5,  2,  24, 18, 4,  26, 29, 17, 31, 9, 15, 25, 27, 6, 19,
                                  22, 23, 14, 30, 16, 12, 0,  10, 11, 20, 13, 28, 8, 21, 7, 3};
constexpr int kSoubiLabels[14] = {3585, 3584, 3577, 3573, 3583, 3574, 3580, 3582, 3575, 3576, 3586, 3578, 3579, 3581};

using C = CInfoDlg;
const C::Control kKaoControls[] = {{CKaoSelectDlg::kPortraits, C::kOutside, kControlX, kControlY, kControlW, kControlH, -1},
                                   {CKaoSelectDlg::kPage, C::kText, 24, 476, 112, 16, -1},
                                   {CKaoSelectDlg::kPrev, C::kButton, 148, 468, 72, 32, 3384},
                                   {CKaoSelectDlg::kNext, C::kButton, 228, 468, 72, 32, 3385},
                                   {CKaoSelectDlg::kGroup, C::kOutside, 316, 472, 100, 24, -1},
                                   {CKaoSelectDlg::kHolder, C::kText, 428, 476, 96, 16, -1},
                                   {IDOK, C::kButton, 552, 468, 72, 32, 3543},
                                   {IDCANCEL, C::kButton, 632, 468, 72, 32, 3513},
                                   {-1, 0, 0, 0, 0, 0, -1}};

}  // namespace

int SkillLabelImage(int bit) { return bit >= 0 && bit < 32 ? 3587 + kSkillLabels[bit] : -1; }
int SoubiLabelImage(int kind) { return kind >= 0 && kind < 14 ? kSoubiLabels[kind] : -1; }

int KaoGroupSize(int group) {
  switch (group) {
    case 0: return 520;
    case 1: return 91;
    case 2: return 39;
    default: return 0;
  }
}

int KaoGroupFace(int group, int k) {
  if (k < 0 || k >= KaoGroupSize(group)) return -1;
  if (group == 0) return k;
  if (group == 1) return k < 70 ? 520 + k : 578 + k;
  return k < 30 ? 590 + k : 639 + k;
}

void KaoFacePlace(int face, int* group, int* index, bool* offered) {
  *offered = true;
  if (face >= 0 && face < 520) {
    *group = 0, *index = face;
  } else if (face >= 520 && face < 590) {
    *group = 1, *index = face - 520;
  } else if (face >= 648 && face <= 668) {
    *group = 1, *index = face - 578;
  } else if (face >= 590 && face < 620) {
    *group = 2, *index = face - 590;
  } else if (face >= 669 && face <= 677) {
    *group = 2, *index = face - 639;
  } else {
    // Not offered: the first page of the first group, not an empty page
    // past its end.
    *group = 0, *index = 0, *offered = false;
  }
}

// ---------------------------------------------------------------- portraits

CKaoSelectDlg::CKaoSelectDlg(int face, CWnd* parent)
    : CInfoDlg(kFrameImage, kTitleImage, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, kIDD, parent) {
  bool offered = false;
  int index = 0;
  KaoFacePlace(face, &m_group, &index, &offered);
  // The officer's face stays chosen even when it is not offered, so that
  // OK keeps it (OK asks for a face of 0-677).
  m_selected = face;
  m_first = index / kPerPage * kPerPage;
  m_holders.fill(kNoHolder);
  if (CGameData* data = GetGameDataOfDoc())
    for (int id = 0; id < 620; ++id) {
      CBushou* b = data->GetBushou(id);
      if (IsValidBushou(b) && b->GetFace() >= 0 && b->GetFace() < kKaoFaceCount) m_holders[b->GetFace()] = id;
    }
  m_pageFaces.fill(-1);
}

CKaoSelectDlg::~CKaoSelectDlg() = default;

const CInfoDlg::Control* CKaoSelectDlg::GetControls() const { return kKaoControls; }

CBushou* CKaoSelectDlg::GetFaceHolder() const {
  CGameData* data = GetGameDataOfDoc();
  if (!data || m_selected < 0 || m_selected >= kKaoFaceCount || m_holders[m_selected] == kNoHolder)
    return NoneBushou();
  return data->GetBushou(m_holders[m_selected]);
}

CVisualObjectList* CKaoSelectDlg::GetList() {
  CGameDoc* doc = GetDocument();
  return doc && m_control ? doc->GetOrCreateVOList(kPortraits) : nullptr;
}

BOOL CKaoSelectDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  if (m_groupButton.CreateButton("", WS_VISIBLE | WS_TABSTOP, LayoutRect(kGroup), this, kGroup))
    m_groupButton.SetImage(3366, FALSE);
  if (CGameDoc* doc = GetDocument()) {
    m_control = AttachVOControl(this, doc, kPortraits, &m_notify);
    if (m_control) {
      m_control->MoveWindow(LayoutRect(kPortraits), FALSE);
      // The frame's own picture under the portraits; without it the dialog
      // opens on black.
      if (CDIB* back = CreateBlankDIB16(kControlW, kControlH, RGB(0, 0, 0))) {
        if (CDIB* frame = CreateImageDIB16(kFrameImage, true, kOwnPalette)) {
          frame->Blit(back, 0, 0, kControlW, kControlH, kControlX, kControlY, -1);
          frame->Release();
        }
        doc->SetBackground(back, kPortraits);
      }
    }
  }
  DrawPage();
  return TRUE;
}

void CKaoSelectDlg::OnDestroy() {
  if (m_control) {
    if (CVisualObjectList* list = GetList()) list->RemoveAll(true);
    DetachVOControl(GetDocument(), kPortraits);
    m_control = nullptr;
  }
  CInfoDlg::OnDestroy();
}

int CKaoSelectDlg::GetMarkerSlot() const {
  for (int i = 0; i < kPerPage; ++i)
    if (m_selected >= 0 && m_pageFaces[i] == m_selected) return i;
  return -1;
}

void CKaoSelectDlg::DrawPage() {
  CVisualObjectList* list = GetList();
  if (list) list->RemoveAll(true);
  const int count = KaoGroupSize(m_group);
  for (int i = 0; i < kPerPage; ++i) {
    const int face = KaoGroupFace(m_group, m_first + i);
    m_pageFaces[i] = face;
    if (face < 0 || !list) continue;
    const int x = (i % 6) * 112 + 12, y = (i / 6) * 136 + 12;
    if (CVisualObject* o = MakeVO(CreateImageDIB(face + 3619, true, kOwnPalette), 17, kPortraitFlag, x, y)) {
      o->SetKey(face, 0);
      list->Add(o);
    }
    if (face == m_selected)
      if (CVisualObject* marker = MakeVO(CreateImageSprite(kMarkerImage, true, kOwnPalette), 15, kMarkerFlag, x - 7, y - 7))
        list->Add(marker);
  }
  char page[32];
  std::snprintf(page, sizeof page, "頁數   %2d/%2d", m_first / kPerPage + 1, (count + 17) / kPerPage);
  SetItemText(kPage, page);
  CBushou* holder = GetFaceHolder();
  SetItemText(kHolder, IsValidBushou(holder) ? holder->GetName() : "");
  EnableItem(IDOK, m_selected >= 0 && m_selected < kKaoFaceCount);
  m_groupButton.SetState(m_group);
  if (m_control) m_control->Flush();
}

void CKaoSelectDlg::Select(int face) {
  m_selected = face;
  DrawPage();
}

void CKaoSelectDlg::PressAt(int x, int y, int code) {
  CVisualObjectList* list = GetList();
  int face = -1;
  if (list) {
    CVisualObject* o = list->HitTest(x, y, nullptr);
    if (o && (o->GetFlags() & kPortraitFlag)) {
      int second = 0;
      face = o->GetKey(&second);
    }
  } else {
    // Without the control the grid alone says which slot lies there.
    const int slot = (y - 12) / 136 * 6 + (x - 12) / 112;
    if (x >= 12 && y >= 12 && (x - 12) % 112 < 96 && (y - 12) % 136 < 120 && slot < kPerPage) face = m_pageFaces[slot];
  }
  if (face < 0) return;
  Select(face);
  if (code == CVOCtrl::kLButtonDblClk) OnOK();
}

void CKaoSelectDlg::NextPage() {
  m_first += kPerPage;
  // At the end of the group, not only past it: no empty page is shown.
  if (m_first >= KaoGroupSize(m_group)) m_first = 0;
  m_selected = -1;
  DrawPage();
}

void CKaoSelectDlg::PrevPage() {
  m_first -= kPerPage;
  // The last page that holds a face, even for a group of whole pages.
  if (m_first < 0) m_first = (KaoGroupSize(m_group) - 1) / kPerPage * kPerPage;
  m_selected = -1;
  DrawPage();
}

void CKaoSelectDlg::NextGroup() {
  m_group = (m_group + 1) % kKaoGroupCount;
  m_first = 0;
  m_selected = -1;
  DrawPage();
}

BOOL CKaoSelectDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED || code == BN_DOUBLECLICKED) {
    switch (static_cast<int>(id)) {
      case kPrev: PrevPage(); return TRUE;
      case kNext: NextPage(); return TRUE;
      case kGroup: NextGroup(); return TRUE;
      default: break;
    }
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

BOOL CKaoSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(LOWORD(wParam)) != kPortraits) return CInfoDlg::OnCommand(wParam, lParam);
  const int code = HIWORD(wParam);
  const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) PressAt(pt.x, pt.y, code);
  return TRUE;
}

void CKaoSelectDlg::OnCancel() {
  m_selected = -1;
  CInfoDlg::OnCancel();
}

int CKaoSelectDlg::GetHelpMessage(int id) {
  switch (id) {
    case kGroup: return 42026;
    case kPrev: return 42027;
    case kNext: return 42028;
    case IDOK: return 37000;
    case IDCANCEL: return 37002;
    default: return -1;
  }
}

// ---------------------------------------------------------------- toggles

CEditBitsDlg::CEditBitsDlg(int frameImage, int titleImage, UINT idd, int nameId, int firstToggle, int count,
                           const char* name, std::uint32_t bits, CWnd* parent)
    : CInfoDlg(frameImage, titleImage, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, idd, parent),
      m_nameId(nameId),
      m_firstToggle(firstToggle),
      m_count(count),
      m_name(name ? name : ""),
      m_bits(bits),
      m_mask(count >= 32 ? 0xFFFFFFFFu : (1u << count) - 1) {}

BOOL CEditBitsDlg::GetToggle(int bit) const {
  auto* button = const_cast<CEditBitsDlg*>(this)->GetButton(m_firstToggle + bit);
  auto* radio = dynamic_cast<CDIBRadioButton*>(button);
  return radio && radio->GetCheck() == 1;
}

BOOL CEditBitsDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  SetItemText(m_nameId, m_name);
  for (int b = 0; b < m_count; ++b)
    if (auto* radio = dynamic_cast<CDIBRadioButton*>(GetButton(m_firstToggle + b))) {
      radio->SetRegionMode(1, FALSE);
      radio->SetCheck((m_bits >> b) & 1 ? 1 : 0, TRUE);
    }
  return TRUE;
}

BOOL CEditBitsDlg::OnCmdMsg(UINT id, int code) {
  const int bit = static_cast<int>(id) - m_firstToggle;
  if (bit >= 0 && bit < m_count && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
    if (auto* radio = dynamic_cast<CDIBRadioButton*>(GetButton(static_cast<int>(id))))
      radio->SetCheck(radio->GetCheck() == 1 ? 0 : 1, TRUE);
    return TRUE;
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

void CEditBitsDlg::OnOK() {
  std::uint32_t bits = 0;
  for (int b = 0; b < m_count; ++b)
    if (GetToggle(b)) bits |= 1u << b;
  // Bits past the toggles (the equipment word's 14 and 15) come back clear.
  m_bits = bits & m_mask;
  CInfoDlg::OnOK();
}

namespace {
// Eight toggles of 72 x 40 to a row under the name.
std::array<CInfoDlg::Control, 40> ToggleLayout(int nameId, int first, int count, bool skills) {
  std::array<CInfoDlg::Control, 40> c{};
  int n = 0;
  c[n++] = {nameId, CInfoDlg::kText, 24, 20, 160, 16, -1};
  for (int b = 0; b < count; ++b)
    c[n++] = {first + b, CInfoDlg::kRadio, 24 + (b % 8) * 80, 48 + (b / 8) * 48, 72, 32,
              skills ? SkillLabelImage(b) : SoubiLabelImage(b)};
  const int bottom = 48 + ((count + 7) / 8) * 48 + 8;
  c[n++] = {IDOK, CInfoDlg::kButton, 24 + 8 * 80 - 160, bottom, 72, 32, 3543};
  c[n++] = {IDCANCEL, CInfoDlg::kButton, 24 + 8 * 80 - 80, bottom, 72, 32, 3513};
  c[n] = {-1, 0, 0, 0, 0, 0, -1};
  return c;
}
}  // namespace

CEditFlagsDlg::CEditFlagsDlg(const char* name, std::uint32_t bits, CWnd* parent)
    : CEditBitsDlg(61, 116, kIDD, kName, kFirst, 32, name, bits, parent) {
  m_controls = ToggleLayout(kName, kFirst, 32, true);
}

int CEditFlagsDlg::GetHelpMessage(int id) {
  if (id >= kFirst && id < kFirst + 32) return 34014 + id - kFirst;
  if (id == IDOK) return 37000;
  if (id == IDCANCEL) return 37002;
  return -1;
}

CEditChoiceDlg::CEditChoiceDlg(const char* name, unsigned bits, CWnd* parent)
    : CEditBitsDlg(60, 104, kIDD, kName, kFirst, 14, name, bits, parent) {
  m_controls = ToggleLayout(kName, kFirst, 14, false);
}

int CEditChoiceDlg::GetHelpMessage(int id) {
  if (id >= kFirst && id < kFirst + 14) return 34000 + id - kFirst;
  if (id == IDOK) return 37000;
  if (id == IDCANCEL) return 37002;
  return -1;
}

void RegisterEditorTemplates() {
  RegisterDialogTemplates(resources::kEditorDialogTemplates, resources::kEditorDialogTemplateCount);
}
