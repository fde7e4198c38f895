/*
 * Lets the player register, edit and delete treasures of his own, choose their pictures, and pick
 * an already seen event to replay. Each dialog is a startup page that ends by calling Answer with
 * a code and sometimes a value, and whoever runs the pages decides what comes next. The edit page
 * hands its unsaved state over in a NewItemEditRecord when it leaves for the picture chooser and
 * can be rebuilt from such a record. Saving and deleting write straight into the game data, under
 * the rules in namespace newitem that the list and the edit share.
 */
#include "editor/NewItemDlgs.h"

#include <cstring>
#include <vector>

#include "app/GameDoc.h"
#include "app/TavoDoc.h"
#include "app/VOCtrl.h"
#include "editor/EditSubDlgs.h"
#include "editor/ExchangeFiles.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "events/Event.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/text/Big5.h"
#include "resources/NewItemDialogTemplates.h"
#include "startup/StartupServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/NewBushou.h"

namespace {

// Any id outside the item table gives nullptr, so the -1 of FirstFreeSlot may be passed in
// unchecked.
CItem* ItemOf(int id) {
  CGameData* data = GetGameDataOfDoc();
  return data && id >= 0 && id < newitem::kFirst + newitem::kCount ? data->GetItem(id) : nullptr;
}

bool IsTextLead(unsigned char c) { return c >= 0xA1 && c <= 0xF9; }
// A double-byte character of the text range: its lead in 0xA1-0xF9 and a
// trail byte that completes it.
bool IsTextCharacter(const unsigned char* p) { return IsTextLead(p[0]) && text::IsBig5Trail(p[1]); }

// 種類 武力 智力 政治 魅力 忠誠 武將
constexpr BYTE kNewItemColumns[] = {2, 8, 9, 10, 11, 4, 6};

// Label picture of each kind's button, in the order of the buttons.
constexpr int kKindImages[10] = {3570, 3563, 3564, 3567, 3569, 3565, 3568, 3572, 3571, 3566};

// Doubles as the test for a known kind: -1 means no button stands for it.
int KindIndex(int kind) {
  for (int i = 0; i < 10; ++i)
    if (newitem::kKinds[i] == kind) return i;
  return -1;
}

// The typed text as the edit box shows it: every line break as CR LF.
CString ShownText(const char* stored) {
  std::string shown;
  for (const char* p = stored; p && *p; ++p) {
    // A CR is added only where it is missing: "a\nb" becomes "a\r\nb", and text that already has
    // CR LF stays as it is. The test against `stored` keeps p[-1] from reading before the first
    // byte.
    if (*p == '\n' && (p == stored || p[-1] != '\r')) shown += '\r';
    shown += *p;
  }
  return CString(shown.c_str());
}

CString WindowText(CWnd& w) {
  CString text;
  if (w.m_hWnd) w.GetWindowText(text);
  return text;
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace newitem {

// Ability indexes 0-3 carry an effect value. For other kinds the edit page locks the slider at 0
// and Store writes 0.
bool KindHasEffect(int kind) { return GetItemAbilityIndex(kind) < 4; }

// Index 3 and the kinds without an effect share the default picture.
int KindCategoryImage(int kind) {
  switch (GetItemAbilityIndex(kind)) {
    case 0: return 2971;
    case 1: return 2972;
    case 2: return 2974;
    default: return 2973;
  }
}

// Store turns this into the treasure's tradable mark, so changing a treasure's kind may also
// change whether it can be traded.
bool KindIsTraded(int kind) { return kind != 2 && kind != 3 && kind != 4 && kind != 9; }

// Ids below 520 may hold a treasure even when dead; from 520 on a dead record is a free slot and
// cannot.
bool IsHolderCandidate(const CBushou* b) { return IsValidBushou(b) && (b->GetId() < 520 || !b->IsDead()); }

// An empty result means the name passes, otherwise it is the text to show. An empty name passes as
// well; Store turns that away before it asks.
CString CheckName(const char* name, int self) {
  const std::size_t length = name ? std::strlen(name) : 0;
  if (length > 13) return FormatMessageText("寶物名無效：%s ( %d bytes).\n", {name, static_cast<int>(length)});
  // Stepping by two cannot jump over the terminator: a lone last byte is paired with the 0 and
  // refused. So although 13 bytes pass the length test, the longest name accepted is 12 bytes, six
  // characters.
  for (const auto* p = reinterpret_cast<const unsigned char*>(name ? name : ""); *p; p += 2)
    if (!IsTextCharacter(p)) return CString("名稱只能使用中文字。");
  CGameData* data = GetGameDataOfDoc();
  for (int id = 0; data && id < kFirst + kCount; ++id) {
    CItem* other = data->GetItem(id);
    // `self` is left out so that a treasure can be saved under the name it already has; -1 matches
    // no id and compares a new one with all.
    if (id == self || !IsValidItem(other) || std::strcmp(other->GetName(), name ? name : "") != 0) continue;
    return FormatMessageText("在%s中，有同名寶物。", {id < kFirst ? "史實寶物" : "登錄寶物"});
  }
  return CString();
}

// The typed text is laid out first and the characters are checked in the result, since that is the
// form Store saves. An empty result means it passes.
CString CheckDescription(const char* typed) {
  CString laidOut;
  switch (ReflowDescription(typed, laidOut)) {
    case Reflow::TooManyLines: return CString("說明最多四行。");
    case Reflow::Invalid: return CString("說明只能使用中文字。");
    case Reflow::Ok: break;
  }
  for (const auto* p = reinterpret_cast<const unsigned char*>(laidOut.GetString()); *p;) {
    // A line break is one byte, so it is stepped over alone; taking it as half of a pair would
    // misalign the rest.
    if (*p == '\n') {
      ++p;
      continue;
    }
    if (!IsTextCharacter(p)) return CString("說明只能使用中文字。");
    p += 2;
  }
  return CString();
}

int CountInUse() {
  int n = 0;
  for (int id = kFirst; id < kFirst + kCount; ++id) n += IsValidItem(ItemOf(id)) ? 1 : 0;
  return n;
}

// A free slot is a real record that holds no valid treasure. The none item also fails the validity
// test but is no slot to write to, hence the separate comparison.
int FirstFreeSlot() {
  for (int id = kFirst; id < kFirst + kCount; ++id)
    if (CItem* item = ItemOf(id); item && item != NoneItem() && !IsValidItem(item)) return id;
  return -1;
}

}  // namespace newitem

// ---------------------------------------------------------------- the list

CNewItemListDlg::CNewItemListDlg(int* changed, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, 0x2000, kIDD, parent), m_changed(changed) {}

CNewItemListDlg::~CNewItemListDlg() = default;

const ControlLayout* CNewItemListDlg::GetControlLayout() {
  // Inside the middle 800 x 600 of the page, which is what 800 x 600 play shows.
  static const ControlLayout kLayout[] = {
      {kCounter, 136, 108, 200, 24}, {kList, 136, 140, 752, 468}, {kNew, 136, 628, 76, 36},
      {kEdit, 220, 628, 76, 36},     {kDelete, 304, 628, 76, 36}, {kOk, 724, 628, 76, 36},
      {kCancel, 812, 628, 76, 36}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

// Any id not named here falls to the cancel button, so a new button needs its own case.
CDIBButton& CNewItemListDlg::GetButton(int id) {
  switch (id) {
    case kNew: return m_new;
    case kEdit: return m_edit;
    case kDelete: return m_delete;
    case kOk: return m_ok;
    default: return m_cancel;
  }
}

BOOL CNewItemListDlg::OnInitDialog() {
  m_list.SetCustomTab(kNewItemColumns, 7, "");
  m_list.SubclassDlgItem(kList, this);
  m_list.PrepareWindow();
  static constexpr struct {
    int id, image;
  } kButtons[] = {{kNew, 3067}, {kEdit, 2992}, {kDelete, 3048}, {kOk, 3041}, {kCancel, 2981}};
  // The buttons are bound to their windows before the base class initialises and get their
  // pictures afterwards, an order the four dialogs here share.
  for (const auto& b : kButtons) GetButton(b.id).SubclassDlgItem(b.id, this);
  CStartupDlg::OnInitDialog();
  for (const auto& b : kButtons) {
    GetButton(b.id).SetImage(b.image, FALSE);
    GetButton(b.id).SetRegionMode(1, FALSE);
  }
  SetupPanel(kCounter, 0, CreateImageDIB16(2970, true, kOwnPalette));
  Refill();
  // Restoring the place needs the rows that Refill has just put in.
  TakeListPlace(m_list);
  UpdateButtons();
  return TRUE;
}

// Rebuilds the rows and the counter from the game data, so it must follow every change to the
// records. It ends with UpdateButtons because the treasure chosen before may be gone.
void CNewItemListDlg::Refill() {
  CItemList listed(10);
  for (int id = newitem::kFirst; id < newitem::kFirst + newitem::kCount; ++id)
    if (CItem* item = ItemOf(id); IsValidItem(item)) listed.AddTail(item);
  // Redrawing is switched off while the rows are replaced, which avoids flicker; the Invalidate
  // below then paints the finished list once.
  m_list.SendMessage(WM_SETREDRAW, 0, 0);
  m_list.SetObjectList(listed, 1, nullptr, CGameListCtrl::kCustomTab);
  m_list.SendMessage(WM_SETREDRAW, 1, 0);
  m_list.Invalidate();
  ClearPanel(kCounter);
  AddPanelText(kCounter, FormatMessageText("%3d/%3d", {newitem::CountInUse(), newitem::kCount}), 138, 4, 56,
               DT_LEFT);
  UpdateButtons();
}

// Gives a treasure only when exactly one row is checked; none or several give nullptr, which also
// disables edit and delete.
CItem* CNewItemListDlg::GetChosen() {
  CItemList chosen(10);
  if (!m_list.m_hWnd || m_list.GetCheckedObjects(chosen) != 1) return nullptr;
  auto* item = static_cast<CItem*>(chosen.GetHead());
  return IsValidItem(item) && item->GetId() >= newitem::kFirst ? item : nullptr;
}

void CNewItemListDlg::UpdateButtons() {
  const bool one = GetChosen() != nullptr;
  m_edit.EnableWindow(one ? TRUE : FALSE);
  m_delete.EnableWindow(one ? TRUE : FALSE);
  m_new.EnableWindow(newitem::CountInUse() < newitem::kCount ? TRUE : FALSE);
}

// Takes effect in the game data at once, without a question. The holder drops the treasure first,
// while its holder and next link are still set; only then are they cleared and the texts emptied.
void CNewItemListDlg::Delete() {
  CItem* item = GetChosen();
  if (!item) return;
  if (CBushou* holder = item->GetHolder(); IsValidBushou(holder)) holder->DropItem(item);
  item->SetHolder(nullptr);
  item->SetNextItem(nullptr);
  item->SetDescription("");
  item->SetName("");
  // Tells OnCmdMsg to ask before leaving. The flag belongs to the caller and may be null.
  if (m_changed) *m_changed = 1;
  Refill();
}

// Answers 0 for OK, 1 for cancel, 2 for a new treasure and 3 with the id for an edit. Each
// button's enabled state or the choice is tested again here, because OnNotify also calls this
// directly.
BOOL CNewItemListDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  switch (static_cast<int>(id)) {
    case kNew:
      if (m_new.IsWindowEnabled()) Answer(2, 0);
      return TRUE;
    case kEdit:
      if (CItem* item = GetChosen(); item && m_edit.IsWindowEnabled()) Answer(3, item->GetId());
      return TRUE;
    case kDelete:
      if (m_delete.IsWindowEnabled()) Delete();
      return TRUE;
    case kOk:
      if (m_changed && *m_changed && !StartupServices().editorQuestions->Ask("更新數據，可以嗎？")) return TRUE;
      Answer(0);
      return TRUE;
    case kCancel:
      // Asked only after a change; a no keeps the page open. Answering 1 restores nothing by
      // itself, as deletions have already been written.
      if (m_changed && *m_changed && !StartupServices().editorQuestions->Ask("取消登錄新寶物，可以嗎？")) return TRUE;
      Answer(1);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

BOOL CNewItemListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kList) {
    if (hdr->code == LVN_ITEMCHANGED) UpdateButtons();
    if (hdr->code == NM_DBLCLK) {
      // Brings the buttons up to date with the present choice, since their enabled state decides
      // below what the double click does.
      UpdateButtons();
      // The chosen treasure's edit, else a new one while a slot is free.
      if (m_edit.IsWindowEnabled())
        OnCmdMsg(kEdit, BN_CLICKED);
      else if (m_new.IsWindowEnabled())
        OnCmdMsg(kNew, BN_CLICKED);
    }
    if (result) *result = 0;
    return TRUE;
  }
  return CStartupDlg::OnNotify(wParam, lParam, result);
}

// ---------------------------------------------------------------- the edit

CNewItemEditDlg::CNewItemEditDlg(int item, const NewItemEditRecord* record, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, 0x2000, kIDD, parent) {
  // Three sources in order of preference: a filled record from an edit in progress, a stored
  // treasure by id, or the defaults for a new one.
  NewItemEditRecord& r = m_start;
  if (record && record->filled) {
    r = *record;
    CItem* it = r.isNew ? nullptr : ItemOf(r.item);
    // A record whose treasure is no longer valid keeps its typed values but goes on as a new
    // treasure.
    m_item = IsValidItem(it) && r.item >= newitem::kFirst ? it : nullptr;
  } else if (CItem* it = ItemOf(item); IsValidItem(it) && item >= newitem::kFirst) {
    m_item = it;
    r.name = it->GetName();
    r.item = item;
    r.picture = it->GetPicture();
    r.kind = it->GetKind();
    r.loyalty = it->GetLoyaltyValue();
    r.effect = it->GetEffect();
    r.skills = static_cast<std::int32_t>(it->GetSkills());
    CBushou* holder = it->GetHolder();
    r.holder = IsValidBushou(holder) ? holder->GetId() : newitem::kNoHolder;
    it->GetDescription(r.description);
  } else {
    r.kind = 0;
    r.picture = exchange::NewItemPictureAt(0, 0);
    r.loyalty = 1;
  }
  // m_item alone decides between new and existing, and the record is brought into line with it
  // whichever source was used.
  r.filled = 1;
  r.isNew = m_item ? 0 : 1;
  r.item = m_item ? m_item->GetId() : -1;
  m_picture = r.picture;
  m_holder = r.holder;
}

CNewItemEditDlg::~CNewItemEditDlg() = default;

const ControlLayout* CNewItemEditDlg::GetControlLayout() {
  // Built once and kept for the life of the program, so the pointer returned stays good. Kinds
  // stand five to a row: index 7 lands at x 280 + 2 x 80 = 440, y 148 + 38 = 186. Skills stand
  // seven to a row: bit 31 lands at x 376, y 580. The -1 entry ends the table and must stay last.
  static const std::vector<ControlLayout> kLayout = [] {
    std::vector<ControlLayout> l = {
        {kPicture, 136, 116, 120, 120},     {kPictureButton, 158, 244, 76, 36}, {kName, 336, 114, 120, 20},
        {kCategory, 712, 108, 64, 24},      {kKindText, 712, 140, 176, 64},     {kLoyalty, 336, 232, 184, 24},
        {kEffect, 608, 232, 184, 24},       {kHolderName, 352, 280, 96, 16},    {kHolderButton, 456, 270, 76, 36},
        {kNoHolderButton, 540, 270, 76, 36}, {kDescription, 712, 316, 176, 76}, {kOk, 724, 628, 76, 36},
        {kCancel, 812, 628, 76, 36}};
    for (int i = 0; i < 10; ++i) l.push_back({kFirstKind + i, 280 + (i % 5) * 80, 148 + (i / 5) * 38, 72, 32});
    for (int b = 0; b < 32; ++b) l.push_back({kFirstSkill + b, 136 + (b % 7) * 80, 420 + (b / 7) * 40, 72, 32});
    l.push_back({-1, 0, 0, 0, 0});
    return l;
  }();
  return kLayout.data();
}

CDIBButton& CNewItemEditDlg::GetButton(int id) {
  switch (id) {
    case kPictureButton: return m_pictureButton;
    case kHolderButton: return m_holderButton;
    case kNoHolderButton: return m_noHolderButton;
    case kOk: return m_ok;
    default: return m_cancel;
  }
}

BOOL CNewItemEditDlg::OnInitDialog() {
  m_name.SubclassDlgItem(kName, this);
  m_description.SubclassDlgItem(kDescription, this);
  for (int i = 0; i < 10; ++i) m_kinds[i].SubclassDlgItem(kFirstKind + i, this);
  for (int b = 0; b < 32; ++b) m_skills[b].SubclassDlgItem(kFirstSkill + b, this);
  static constexpr struct {
    int id, image;
  } kButtons[] = {{kPictureButton, 2992}, {kHolderButton, 3074}, {kNoHolderButton, 3078}, {kOk, 3041},
                  {kCancel, 2981}};
  for (const auto& b : kButtons) GetButton(b.id).SubclassDlgItem(b.id, this);
  m_pictureStatic.SubclassDlgItem(kPicture, this);
  m_category.SubclassDlgItem(kCategory, this);
  CStartupDlg::OnInitDialog();
  // The sliders get their ranges before any SetPos, so that the positions set further down are
  // measured against the right limits.
  m_loyalty.AttachDlgItem(kLoyalty, this);
  m_effect.AttachDlgItem(kEffect, this);
  m_loyalty.SetRange(1, 50);
  m_effect.SetRange(0, 10);
  for (const auto& b : kButtons) {
    GetButton(b.id).SetImage(b.image, FALSE);
    GetButton(b.id).SetRegionMode(1, FALSE);
  }
  for (int i = 0; i < 10; ++i) {
    m_kinds[i].SetImage(kKindImages[i], FALSE);
    m_kinds[i].SetRegionMode(1, FALSE);
  }
  for (int b = 0; b < 32; ++b) {
    m_skills[b].SetImage(SkillLabelImage(b), FALSE);
    m_skills[b].SetRegionMode(1, FALSE);
  }
  m_pictureStatic.SetDrawMode(1, FALSE);
  m_category.SetDrawMode(1, FALSE);
  m_name.AttachImeContext();
  // The same 13 bytes that CheckName allows, so the box stops the typing before the check has to
  // refuse the length.
  m_name.SetLimitText(13);
  m_description.AttachImeContext();
  m_description.SetLimitText(84);
  const NewItemEditRecord& r = m_start;
  m_name.SetWindowText(r.name);
  m_description.SetWindowText(ShownText(r.description.GetString()));
  m_loyalty.SetPos(r.loyalty);
  m_effect.SetPos(r.effect);
  // Shifted as an unsigned value, so bit 31 is read like the others although the record stores a
  // signed number.
  for (int b = 0; b < 32; ++b) m_skills[b].SetCheck((static_cast<std::uint32_t>(r.skills) >> b) & 1 ? 1 : 0, FALSE);
  // Forced, because m_kind may already equal this kind and the early return would then leave the
  // buttons, note and picture unset.
  SelectKind(r.kind, true);
  if (newitem::KindHasEffect(m_kind)) m_effect.SetPos(r.effect);
  SetHolder(m_holder);
  UpdateOk();
  return TRUE;
}

// An unknown kind is treated as 0. Besides the button marks, the choice settles the note, the
// category picture, whether the effect slider may be used, and the treasure's picture.
void CNewItemEditDlg::SelectKind(int kind, bool force) {
  if (KindIndex(kind) < 0) kind = 0;
  if (kind == m_kind && !force) return;
  m_kind = kind;
  for (int i = 0; i < 10; ++i) m_kinds[i].SetCheck(newitem::kKinds[i] == kind ? 1 : 0, TRUE);
  const int note = GetItemKindNoteId(kind);
  if (CWnd* w = GetDlgItem(kKindText)) w->SetWindowText(note >= 0 ? GetMessageText(static_cast<DWORD>(note), 0) : "");
  m_category.SetImageId(newitem::KindCategoryImage(kind), 1, 5);
  if (!newitem::KindHasEffect(kind)) {
    // The old effect is not kept: switching to a kind without one and back leaves the slider at 0.
    m_effect.SetPos(0);
    m_effect.EnableWindow(FALSE);
  } else {
    m_effect.EnableWindow(TRUE);
  }
  // The picture changes only when it does not belong to the new kind, so opening a stored treasure
  // keeps the one it has.
  if (!exchange::IsNewItemPicture(kind, m_picture)) m_picture = exchange::NewItemPictureAt(kind, 0);
  m_pictureStatic.SetImageId(3088 + m_picture, 1, 5);
}

// Every id that is no candidate, kNoHolder included, ends as kNoHolder. The officer's name is read
// only after that test, so a missing record is not touched.
void CNewItemEditDlg::SetHolder(int officer) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data && officer >= 0 && officer < 620 ? data->GetBushou(officer) : nullptr;
  m_holder = newitem::IsHolderCandidate(b) ? officer : newitem::kNoHolder;
  if (CWnd* w = GetDlgItem(kHolderName)) w->SetWindowText(m_holder != newitem::kNoHolder ? b->GetName() : "");
  m_noHolderButton.EnableWindow(m_holder != newitem::kNoHolder ? TRUE : FALSE);
}

std::uint32_t CNewItemEditDlg::GetSkillBits() {
  std::uint32_t bits = 0;
  for (int b = 0; b < 32; ++b)
    if (m_skills[b].GetCheck() == 1) bits |= 1u << b;
  return bits;
}

// The new state is read before the loop, which rewrites every button. Clicking the marked skill
// therefore clears them all, and clicking another moves the mark to it.
void CNewItemEditDlg::ToggleSkill(int bit) {
  // A treasure carries one skill at most.
  const bool on = m_skills[bit].GetCheck() != 1;
  for (int b = 0; b < 32; ++b) m_skills[b].SetCheck(b == bit && on ? 1 : 0, TRUE);
}

// Only an empty name blocks the button; the remaining rules are applied by Store, which can say
// what is wrong.
void CNewItemEditDlg::UpdateOk() { m_ok.EnableWindow(WindowText(m_name).IsEmpty() ? FALSE : TRUE); }

// Selects the whole text, so the next key typed replaces what was refused.
void CNewItemEditDlg::Refuse(CImeEdit& box, const CString& reason) {
  ShowStartupText(reason);
  box.SetFocus();
  box.SetSel(0, -1);
}

// Takes the controls as they stand, without any check, so a half-finished edit survives the trip
// to the picture chooser. The record is a member because its address goes out with Answer and must
// outlast the handler.
void CNewItemEditDlg::FillRecord() {
  m_record = NewItemEditRecord{};
  m_record.filled = 1;
  m_record.isNew = m_item ? 0 : 1;
  m_record.name = WindowText(m_name);
  m_record.item = m_item ? m_item->GetId() : -1;
  m_record.picture = m_picture;
  m_record.kind = m_kind;
  m_record.loyalty = m_loyalty.GetPos();
  m_record.effect = m_effect.GetPos();
  m_record.skills = static_cast<std::int32_t>(GetSkillBits());
  m_record.holder = m_holder;
  m_record.description = WindowText(m_description);
}

// Expects the description as laid out for storing, not as typed; line breaks in the edit box's
// form would make an untouched text look changed. A new treasure never counts as unchanged.
bool CNewItemEditDlg::IsUnchanged(const CString& name, const CString& description) {
  CItem* it = m_item;
  if (!it) return false;
  CBushou* holder = it->GetHolder();
  const int held = IsValidBushou(holder) ? holder->GetId() : newitem::kNoHolder;
  CString stored;
  it->GetDescription(stored);
  return name == it->GetName() && m_picture == it->GetPicture() && m_kind == it->GetKind() &&
         m_loyalty.GetPos() == it->GetLoyaltyValue() && m_effect.GetPos() == it->GetEffect() &&
         GetSkillBits() == it->GetSkills() && m_holder == held && description == stored;
}

// Nothing is written until the name and description pass, the player agrees to an update and a
// slot is found. A refusal leaves the dialog open with the faulty box selected.
void CNewItemEditDlg::Store() {
  const CString name = WindowText(m_name);
  if (name.IsEmpty()) return;
  // May be nullptr for a new treasure when all slots are taken; that is tested further down,
  // before the first write.
  CItem* target = m_item ? m_item : ItemOf(newitem::FirstFreeSlot());
  if (const CString reason = newitem::CheckName(name, m_item ? m_item->GetId() : -1); !reason.IsEmpty()) {
    Refuse(m_name, reason);
    return;
  }
  const CString typed = WindowText(m_description);
  if (const CString reason = newitem::CheckDescription(typed); !reason.IsEmpty()) {
    Refuse(m_description, reason);
    return;
  }
  CString description;
  // Laid out a second time because CheckDescription keeps its result to itself; it has just
  // passed, so the return value needs no test.
  newitem::ReflowDescription(typed, description);
  if (m_item) {
    if (IsUnchanged(name, description)) {
      // With nothing to save the page closes as if cancelled, and no question is asked.
      Answer(1);
      return;
    }
    if (!StartupServices().editorQuestions->Ask("更新登錄寶物數據，\n可以嗎？")) return;
  }
  // Every slot taken (the list offers no new treasure then, but a slot may
  // have filled while this edit was open): nothing is stored.
  if (!target) {
    ShowStartupText(GetMessageText(42944, 0));
    Answer(1);
    return;
  }
  // From here on OnCmdMsg ignores the command buttons, so a second OK cannot store the treasure
  // twice.
  EnableWindow(FALSE);
  CBushou* oldHolder = target->GetHolder();
  if (!m_item) {
    target->Clear();
    target->SetHolder(nullptr);
    target->SetNextItem(nullptr);
    // Whatever holder the free slot still named is forgotten, so the new treasure is not dropped
    // from a chain it was never in.
    oldHolder = nullptr;
  }
  target->SetName(name);
  target->SetPicture(m_picture);
  target->SetKind(m_kind);
  if (newitem::KindIsTraded(m_kind))
    target->SetTradable();
  else
    target->ClearTradable();
  target->SetLoyaltyValue(m_loyalty.GetPos());
  target->SetEffect(newitem::KindHasEffect(m_kind) ? m_effect.GetPos() : 0);
  // The old skills are removed first, or one taken off in the dialog would remain beside the new
  // one.
  target->RemoveSkills(0xFFFFFFFFu);
  target->AddSkills(GetSkillBits());
  // The holders' chains follow at once, so that a later deletion drops the
  // treasure from the chain that really holds it.
  CGameData* data = GetGameDataOfDoc();
  CBushou* newHolder = data && m_holder != newitem::kNoHolder ? data->GetBushou(m_holder) : nullptr;
  // With the holder unchanged the chain is left alone. Otherwise the old holder drops the treasure
  // while its links are intact, the links are cleared, and only then does the new holder receive
  // it.
  if (oldHolder != newHolder) {
    if (IsValidBushou(oldHolder)) oldHolder->DropItem(target);
    target->SetHolder(nullptr);
    target->SetNextItem(nullptr);
    if (IsValidBushou(newHolder)) newHolder->ReceiveItem(target);
  }
  target->SetDescription(description);
  Answer(0);
}

BOOL CNewItemEditDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  if (n == kName && code == EN_CHANGE) {
    UpdateOk();
    return TRUE;
  }
  // Kind and skill buttons take a double click as another click, so quick clicking on a skill
  // toggles it every time. The command buttons below act on single clicks only.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if (!click) return CStartupDlg::OnCmdMsg(id, code);
  if (n >= kFirstKind && n < kFirstKind + 10) {
    SelectKind(newitem::kKinds[n - kFirstKind]);
    return TRUE;
  }
  if (n >= kFirstSkill && n < kFirstSkill + 32) {
    ToggleSkill(n - kFirstSkill);
    return TRUE;
  }
  if (code != BN_CLICKED || !IsWindowEnabled()) return TRUE;
  switch (n) {
    case kOk:
      if (m_ok.IsWindowEnabled()) Store();
      return TRUE;
    case kCancel:
      Answer(1);
      return TRUE;
    case kPictureButton:
      FillRecord();
      Answer(2, reinterpret_cast<LPARAM>(&m_record));
      return TRUE;
    case kHolderButton:
      // A negative answer means no officer was chosen and the present holder stays.
      if (const int chosen = StartupServices().editorQuestions->ChooseHolder(); chosen >= 0) SetHolder(chosen);
      return TRUE;
    case kNoHolderButton:
      SetHolder(newitem::kNoHolder);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

// ---------------------------------------------------------------- the chooser

CNewItemPictureDlg::CNewItemPictureDlg(int kind, int current, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, 0x2000, kIDD, parent), m_kind(kind) {
  m_table.fill(-1);
  for (int i = 0; i < 72; ++i) {
    const int picture = exchange::NewItemPictureAt(kind, i);
    // The first negative picture ends the list, so the entries are filled without gaps and m_count
    // is their number; the rest of the table stays -1.
    if (picture < 0) break;
    m_table[i] = picture;
    m_count = i + 1;
  }
  m_chosen = current;
  int index = -1;
  for (int i = 0; i < m_count; ++i)
    if (m_table[i] == current) index = i;
  // Whole division rounds down to the first entry of the page that shows the current picture. A
  // picture not in the table opens the first page, where OK is disabled because the choice is not
  // on show.
  m_first = index >= 0 ? index / kPerPage * kPerPage : 0;
}

CNewItemPictureDlg::~CNewItemPictureDlg() = default;

const ControlLayout* CNewItemPictureDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {kArea, 176, 176, 680, 408}, {kLabel, 176, 128, 96, 24},  {kCounter, 280, 128, 112, 24},
      {kPrev, 176, 600, 76, 36},   {kNext, 260, 600, 76, 36},   {kOk, 696, 600, 76, 36},
      {kCancel, 780, 600, 76, 36}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

CDIBButton& CNewItemPictureDlg::GetButton(int id) {
  switch (id) {
    case kPrev: return m_prev;
    case kNext: return m_next;
    case kOk: return m_ok;
    default: return m_cancel;
  }
}

BOOL CNewItemPictureDlg::OnInitDialog() {
  static constexpr struct {
    int id, image;
  } kButtons[] = {{kPrev, 2977}, {kNext, 3038}, {kOk, 3041}, {kCancel, 2981}};
  for (const auto& b : kButtons) GetButton(b.id).SubclassDlgItem(b.id, this);
  m_label.SubclassDlgItem(kLabel, this);
  CStartupDlg::OnInitDialog();
  for (const auto& b : kButtons) {
    GetButton(b.id).SetImage(b.image, FALSE);
    GetButton(b.id).SetRegionMode(1, FALSE);
  }
  // Enter confirms the picture chosen.
  SetDefID(kOk);
  m_label.SetDrawMode(1, FALSE);
  m_label.SetImageId(2950, 1, 5);
  // The panel's background is cut from the frame at the place the layout gives kArea; if one
  // rectangle moves, the other must follow.
  SetupPanel(kArea, 0, CropStartupImage(kFrameImage, 176, 176, 680, 408));
  SetupPanel(kCounter, 1, CreateImageDIB16(2962, true, kOwnPalette));
  DrawPage();
  // A kind without pictures has nothing to choose from: the chooser
  // answers cancel as soon as the step waits for it.
  if (m_count == 0) PostMessage(WM_COMMAND, MAKEWPARAM(kCancel, BN_CLICKED), 0);
  return TRUE;
}

// The number of pages is rounded up, so a last page that is only partly filled still counts.
CString CNewItemPictureDlg::GetCounterText() const {
  // A kind without pictures shows no page 1 of 0: the chooser leaves at once.
  const int pages = (m_count + kPerPage - 1) / kPerPage;
  return FormatMessageText("%d/%d", {m_count > 0 ? m_first / kPerPage + 1 : 0, pages});
}

// The test for a negative choice matters: after paging m_chosen is -1, which would otherwise match
// an empty place on the last page.
bool CNewItemPictureDlg::IsChosenShown() const {
  for (int k = 0; k < kPerPage; ++k)
    if (m_chosen >= 0 && GetEntry(m_first + k) == m_chosen) return true;
  return false;
}

// Draws the page anew after every change of page or choice. Empty places are skipped, the chosen
// picture gets a second frame, and OK is enabled only while the choice is on this page.
void CNewItemPictureDlg::DrawPage() {
  ClearPanel(kArea);
  for (int k = 0; k < kPerPage; ++k) {
    const int picture = GetEntry(m_first + k);
    if (picture < 0) continue;
    const POINT at = PlaceOf(k);
    if (CVisualObject* o = MakeVO(CreateImageSprite(3088 + picture, true, kOwnPalette), 17, kPictureFlag, at.x, at.y)) {
      o->SetKey(picture, 0);
      AddPanelObject(kArea, o);
    }
    AddPanelObject(kArea, MakeVO(CreateImageSprite(2951, true, kOwnPalette), 13, 0, at.x - 7, at.y - 7));
    if (picture == m_chosen)
      AddPanelObject(kArea, MakeVO(CreateImageSprite(2952, true, kOwnPalette), 15, 0, at.x - 7, at.y - 7));
  }
  ClearPanel(kCounter);
  AddPanelText(kCounter, GetCounterText(), 58, 4, 48, DT_LEFT);
  m_ok.EnableWindow(IsChosenShown() ? TRUE : FALSE);
}

// Past the last page it goes round to the first. Paging drops the choice, so OK stays disabled
// until a picture is clicked.
void CNewItemPictureDlg::NextPage() {
  m_first = m_first + kPerPage < m_count ? m_first + kPerPage : 0;
  m_chosen = -1;
  DrawPage();
}

void CNewItemPictureDlg::PrevPage() {
  // From the first page it goes round to the last. With two exactly full pages the division gives
  // m_count itself, one page too far, which the next step takes back.
  m_first = m_first - kPerPage >= 0 ? m_first - kPerPage : m_count / kPerPage * kPerPage;
  // A count that fills its last page exactly has no page past it.
  if (m_first >= m_count && m_count > 0) m_first -= kPerPage;
  m_chosen = -1;
  DrawPage();
}

// The position is measured in the panel, as PlaceOf gives it, and each picture answers in a square
// of 120 from its corner. Presses between pictures or on an empty place find -1 and change
// nothing.
void CNewItemPictureDlg::PressAt(int x, int y, bool doubleClick) {
  int picture = -1;
  for (int k = 0; k < kPerPage; ++k) {
    const POINT at = PlaceOf(k);
    if (x >= at.x && x < at.x + 120 && y >= at.y && y < at.y + 120) picture = GetEntry(m_first + k);
  }
  if (picture < 0 || !IsWindowEnabled()) return;
  m_chosen = picture;
  DrawPage();
  if (doubleClick) Answer(0, m_chosen);
}

BOOL CNewItemPictureDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(LOWORD(wParam)) != kArea) return CStartupDlg::OnCommand(wParam, lParam);
  const int code = HIWORD(wParam);
  // The casts through short keep a negative coordinate negative instead of turning it into a large
  // positive one.
  const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) PressAt(pt.x, pt.y, code == CVOCtrl::kLButtonDblClk);
  return TRUE;
}

BOOL CNewItemPictureDlg::OnCmdMsg(UINT id, int code) {
  // Double clicks count for the page buttons, so quick clicking turns a page each time; OK and
  // cancel accept only the single click.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if (!click) return CStartupDlg::OnCmdMsg(id, code);
  if (!IsWindowEnabled()) return TRUE;
  switch (static_cast<int>(id)) {
    case kPrev: PrevPage(); return TRUE;
    case kNext: NextPage(); return TRUE;
    case kOk:
      if (code == BN_CLICKED && m_ok.IsWindowEnabled()) Answer(0, m_chosen);
      return TRUE;
    case kCancel:
      if (code == BN_CLICKED) Answer(1, -1);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

// ---------------------------------------------------------------- the replay list

CEventReplayDlg::CEventReplayDlg(int preselect, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, 0x2000, kIDD, parent), m_preselect(preselect) {}

CEventReplayDlg::~CEventReplayDlg() = default;

const ControlLayout* CEventReplayDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {kReplay, 520, 596, 76, 36}, {kCancel, 600, 596, 76, 36}, {kList, 352, 172, 320, 404}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CEventReplayDlg::OnInitDialog() {
  m_replay.SubclassDlgItem(kReplay, this);
  m_cancel.SubclassDlgItem(kCancel, this);
  m_list.SubclassDlgItem(kList, this);
  CStartupDlg::OnInitDialog();
  m_replay.SetImage(3041, FALSE);
  m_replay.SetRegionMode(1, FALSE);
  m_cancel.SetImage(2981, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  int selected = -1;
  // The table ends at its terminator; it never has more than its 34 rows.
  for (int i = 0; i < 34 && kEventTitles[i].title; ++i) {
    const EventTitle& t = kEventTitles[i];
    // Events not yet seen are left out, so a row number does not match the position in the table.
    // The event's number is therefore kept as the row's data and read back from there.
    if (!CTavoDoc::IsEventSeen(t.number)) continue;
    const int row = m_list.AddString(t.title);
    if (row < 0) continue;
    m_list.SetItemData(row, static_cast<DWORD_PTR>(t.number));
    if (t.number == m_preselect) selected = row;
  }
  if (selected >= 0) m_list.SetCurSel(selected);
  // Without a preselected event that has been seen, the button waits for the player to choose a
  // row.
  m_replay.EnableWindow(selected >= 0 ? TRUE : FALSE);
  return TRUE;
}

BOOL CEventReplayDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  if (n == kList) {
    if (code == LBN_SELCHANGE) m_replay.EnableWindow(m_list.GetCurSel() >= 0 ? TRUE : FALSE);
    return TRUE;
  }
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  if (!IsWindowEnabled()) return TRUE;
  if (n == kReplay) {
    const int row = m_list.GetCurSel();
    // The row is tested again because GetCurSel gives a negative value when nothing is selected,
    // and there would be no event number to read.
    if (row >= 0) Answer(0, static_cast<LPARAM>(m_list.GetItemData(row)));
    return TRUE;
  }
  if (n == kCancel) {
    Answer(1, 0);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

// ---------------------------------------------------------------- pages

namespace {
// Run by each page maker before it creates its dialog, so the templates are there whichever of the
// pages is opened first.
void RegisterNewItemTemplates() {
  RegisterDialogTemplates(resources::kNewItemDialogTemplates, resources::kNewItemDialogTemplateCount);
}
CStartupDlg* MakeNewItemListPage(const StartupPageArgs& args) {
  RegisterNewItemTemplates();
  // The caller's flag is handed over as a pointer, so a deletion is known outside the dialog and
  // outlasts it.
  auto* dialog = new CNewItemListDlg(args.modified, nullptr);
  dialog->SetListPlace(args.listPlace);
  return dialog;
}
CStartupDlg* MakeNewItemEditPage(const StartupPageArgs& args) {
  RegisterNewItemTemplates();
  // Both the id and the record are passed on; the constructor prefers the record when it is
  // filled.
  return new CNewItemEditDlg(args.editId, args.newItemRecord, nullptr);
}
CStartupDlg* MakeNewItemPicturePage(const StartupPageArgs& args) {
  RegisterNewItemTemplates();
  return new CNewItemPictureDlg(args.chooserKind, args.chooserCurrent, nullptr);
}
CStartupDlg* MakeEventReplayPage(const StartupPageArgs& args) {
  RegisterNewItemTemplates();
  return new CEventReplayDlg(args.eventNumber, nullptr);
}
}  // namespace

// Only the makers are entered here; a dialog is created when its maker is called. A page added to
// this group needs its maker entered here as well.
void AddNewItemPages(CStartupPages& pages) {
  pages.Set(StartupPage::NewItemList, &MakeNewItemListPage)
      .Set(StartupPage::NewItemEdit, &MakeNewItemEditPage)
      .Set(StartupPage::NewItemPicture, &MakeNewItemPicturePage)
      .Set(StartupPage::EventReplay, &MakeEventReplayPage);
}
