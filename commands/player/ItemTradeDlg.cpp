/*
 * Runs the dialogs in which an officer buys or sells a treasure. Buying shows the offer in a
 * picture strip; selling picks from a list chooser. Both keep the current treasure in m_chosen,
 * and a shared base shows how abilities and gold would stand after the trade. A press on the strip
 * first moves its own selection and is then forwarded to the dialog, which reads the selection
 * back and refreshes. The strip draws into a visual object list owned by the document, so it must
 * detach from that list before it goes away.
 */
#include "commands/player/ItemTradeDlg.h"

#include "app/TavoDoc.h"
#include "commands/actions/PersonalAction.h"
#include "commands/actions/PropertyActions.h"
#include "commands/player/CommandLayout.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageManager.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Item.h"

namespace {

constexpr COLORREF kPickerText = RGB(248, 248, 248);
// Tags on the strip's visual objects. They let DrawFrame replace the selection frame without
// touching pictures, names and prices.
constexpr DWORD kFrameFlag = 1, kTreasureFlag = 2;

constexpr ControlLayout kBuyLayout[] = {
    {6220, 8, 56, 424, 200},  {6222, 492, 72, 64, 16},  {6223, 492, 96, 64, 16},  {6224, 492, 120, 64, 16},
    {6225, 492, 144, 64, 16}, {6221, 440, 224, 128, 16}, {6235, 24, 276, 144, 64}, {6226, 184, 288, 32, 16},
    {6227, 224, 288, 64, 16}, {6228, 304, 284, 40, 24}, {6229, 344, 284, 40, 24}, {6230, 384, 284, 40, 24},
    {6231, 424, 284, 40, 24}, {6232, 464, 284, 40, 24}, {6233, 504, 284, 40, 24}, {6234, 184, 316, 360, 16},
    {-1, 0, 0, 0, 0},
};

// The treasure's name (6061) is 112 wide, not 96: a name at the full width
// its record keeps is 14 half-width columns, and at 96 its last character
// was cut off. Nothing lies to its right on its row before the gold (6065).
constexpr ControlLayout kSellLayout[] = {
    {6060, 8, 56, 72, 24},    {6061, 88, 60, 112, 16},   {6064, 176, 120, 56, 16}, {6065, 288, 60, 128, 16},
    {6062, 8, 88, 120, 120},  {6063, 136, 144, 144, 64}, {6066, 340, 104, 64, 16}, {6067, 340, 128, 64, 16},
    {6068, 340, 152, 64, 16}, {6069, 340, 176, 64, 16},  {6070, 24, 232, 32, 16},  {6071, 64, 232, 64, 16},
    {6072, 144, 228, 40, 24}, {6073, 184, 228, 40, 24},  {6074, 224, 228, 40, 24}, {6075, 264, 228, 40, 24},
    {6076, 304, 228, 40, 24}, {6077, 344, 228, 40, 24},  {6078, 24, 260, 376, 16}, {-1, 0, 0, 0, 0},
};

// An invalid officer counts as ability 0, so the texts can still be built.
int BaseAbility(const CBushou* b, int i) { return IsValidBushou(b) ? b->GetBaseAbility(i) : 0; }

}  // namespace

// ---- the picker ----

CItemPickerVOCtrl::~CItemPickerVOCtrl() { Release(); }

// Attaches a background to the dialog item and registers for notices from its object list. When
// attaching fails, the background is still ours and is released here. m_created is set last, and
// until then Redraw and DrawFrame do nothing.
BOOL CItemPickerVOCtrl::Create(int id, CWnd* dialog, CGameDoc* doc, CBushou* buyer) {
  CDIB* background = CreateImageDIB16(48, true, kOwnPalette);
  if (!background) return FALSE;
  if (!AttachToDialogItem(doc, background, id, dialog, 0)) {
    background->Release();
    return FALSE;
  }
  m_doc = doc;
  m_id = id;
  m_buyer = buyer;
  if (doc)
    if (CVisualObjectList* list = doc->GetOrCreateVOList(id)) {
      list->SetOwner(&m_notify);
      m_notify.SetWindow(this);
    }
  m_created = true;
  return TRUE;
}

// Takes at most kSlots treasures from the front of the list; any further ones are not shown.
void CItemPickerVOCtrl::SetItems(const CItemList& list) {
  BeginUpdate();
  m_items.RemoveAll();
  m_items.AppendFirst(list, kSlots);
  Redraw();
  EndUpdate();
}

// Slots are 136 wide and touch each other: slot 0 covers x 8 to 144, slot 1 x 144 to 280. PtInRect
// leaves out the right edge, so x 144 belongs to slot 1 alone.
CRect CItemPickerVOCtrl::SlotRect(int slot) { return CRect(8 + 136 * slot, 8, 8 + 136 * slot + 136, 8 + 184); }

// Only slots that hold a treasure are tested, so a press on an empty slot gives -1.
int CItemPickerVOCtrl::SlotAt(CPoint pt) const {
  for (int i = 0; i < m_items.GetCount(); ++i)
    if (SlotRect(i).PtInRect(pt)) return i;
  return -1;
}

void CItemPickerVOCtrl::SelectItem(CItem* item, BOOL redraw) {
  // A treasure not in the list selects nothing, rather than the empty slot
  // after the last treasure.
  int slot = -1;
  for (int i = 0; i < m_items.GetCount(); ++i)
    if (m_items.GetAt(i) == item) slot = i;
  if (redraw) Select(slot);
}

// A slot out of range clears the selection and removes the frame. Selecting the current slot again
// returns early, without any drawing.
void CItemPickerVOCtrl::Select(int slot) {
  if (slot < 0 || slot >= kSlots) {
    m_slot = -1;
    DrawFrame();
    return;
  }
  if (slot == m_slot) return;
  m_slot = slot;
  BeginUpdate();
  DrawFrame();
  EndUpdate();
}

// The slot is checked against the present count, because SetItems can shorten the list while
// m_slot keeps its old value.
CItem* CItemPickerVOCtrl::GetSelected() const {
  return (m_slot >= 0 && m_slot < m_items.GetCount()) ? m_items.GetAt(m_slot) : NoneItem();
}

// Removes every old frame before adding the new one, so at most one is shown. With no valid slot
// it stops after the removal, which is how a selection disappears from view.
void CItemPickerVOCtrl::DrawFrame() {
  if (!m_created || !m_doc) return;
  CVisualObjectList* list = m_doc->GetOrCreateVOList(m_id);
  if (!list) return;
  while (CVisualObject* old = FindVOByFlags(list, kFrameFlag)) list->Remove(old, true);
  if (m_slot < 0 || m_slot >= m_items.GetCount()) return;
  const CRect r = SlotRect(m_slot);
  if (CVisualObject* frame = MakeVO(CreateImageSprite(3175, true, kOwnPalette), 3, kFrameFlag, r.left, r.top))
    list->Add(frame);
}

void CItemPickerVOCtrl::Redraw() {
  if (!m_created || !m_doc) return;
  CVisualObjectList* list = m_doc->GetOrCreateVOList(m_id);
  if (!list) return;
  list->RemoveAll(true);
  // The spacing comes from the width of image 3088, or 120 if it can't be loaded. With 120 the
  // pictures start at x 16, 152, 288, each 8 inside its slot from SlotRect; another width would
  // shift them against the frames and the press areas.
  int step = 120;
  if (CSprite* probe = CreateImageSprite(3088, true, kOwnPalette)) {
    step = probe->GetWidth();
    probe->Release();
  }
  int x = 16;
  for (int i = 0; i < m_items.GetCount(); ++i) {
    CItem* it = m_items.GetAt(i);
    if (CVisualObject* picture = MakeVO(CreateImageSprite(it->GetImageId(), true, kOwnPalette), 1, kTreasureFlag, x, 16))
      list->Add(picture);
    if (CVisualObject* name = MakeVO(CreateMessageDIBSized(kNameWidth, 16, it->GetName(), kPickerText, kNoShadow,
                                                           DT_LEFT | DT_SINGLELINE, nullptr),
                                     2, kTreasureFlag, x + kNameLeft, 144))
      list->Add(name);
    CString price;
    // The price depends on the buyer as well as the treasure, which is why Create is given the
    // officer.
    price.Format("%d", GetItemBuyPrice(it, m_buyer));
    if (CVisualObject* p = MakeVO(
            CreateMessageDIBSized(56, 16, price, kPickerText, kNoShadow, DT_RIGHT | DT_SINGLELINE, nullptr), 2,
            kTreasureFlag, x + 52, 168))
      list->Add(p);
    x += step + 16;
  }
  // RemoveAll above took the frame away too, so it is drawn again after the treasures.
  DrawFrame();
  Invalidate(FALSE);
  NotifyParentChanged();
}

LRESULT CItemPickerVOCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The second press of a quick pair comes as a double click, which means
  // nothing of its own here: it chooses the treasure under it as a press
  // does, and reaches the dialog as a press.
  if (msg == WM_LBUTTONDBLCLK) msg = WM_LBUTTONDOWN;
  if (msg == WM_LBUTTONDOWN) {
    // The casts to short keep the sign of coordinates, which can be negative when the mouse is
    // outside the window.
    const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    const int slot = SlotAt(pt);
    // The selection changes before the press is forwarded, since the buying dialog reads
    // GetSelected while handling it. A press beside the treasures keeps the selection but is
    // forwarded all the same.
    if (slot >= 0) Select(slot);
    if (CWnd* parent = GetParent()) {
      // The parent expects the point in its own client coordinates, so it is converted before
      // sending.
      POINT p{pt.x, pt.y};
      ::MapWindowPoints(m_hWnd, parent->m_hWnd, &p, 1);
      return parent->SendMessage(msg, wParam, MAKELPARAM(p.x, p.y));
    }
  }
  return CImageVOCtrl::WindowProc(msg, wParam, lParam);
}

// Reached from both OnDestroy and the destructor; clearing m_doc makes the second call harmless.
// The list loses its owner first, because it would otherwise keep pointing at m_notify inside this
// control. GetVOList is used so that no list is created just to be detached.
void CItemPickerVOCtrl::Release() {
  if (m_doc) {
    if (CVisualObjectList* list = m_doc->GetVOList(m_id)) list->SetOwner(nullptr);
    DetachVOControl(m_doc, m_id);
  }
  m_doc = nullptr;
  m_created = false;
}

void CItemPickerVOCtrl::OnDestroy() {
  Release();
  CImageVOCtrl::OnDestroy();
}

// ---- what both dialogs share ----

CItemTradeDlg::CItemTradeDlg(int index, CBushou* officer, const CItemList& items, int frameImage, int titleImage,
                             UINT idd, CWnd* parent)
    : CCommandReportDlg(index, officer, frameImage, titleImage, TRUE, idd, parent), m_chosen(NoneItem()) {
  m_items.Assign(items);
}

// Works out an ability as it would be after the trade, on a local list of the officer's treasures:
// the chosen one is added when WithChosen holds and taken out otherwise. A base of 70 with a bonus
// of 5 reads " 75(+ 5)"; without a bonus the brackets stay blank at the same width.
CString CItemTradeDlg::GetAbilityText(int ability) const {
  CBushou* b = m_pSubject;
  CItemList items(10);
  if (IsValidBushou(b)) b->CollectItems(items);
  const bool chosen = IsValidItem(m_chosen);
  if (WithChosen()) {
    // A treasure the officer already holds isn't added again, or its bonus would count twice.
    if (chosen && !items.Contains(m_chosen)) items.AddTail(m_chosen);
  } else if (chosen) {
    items.Remove(m_chosen);
  }
  CString text;
  if (ability == 3) {
    // Ability 3, charisma, is fixed at 100 while a seal is held after the trade. When the chosen
    // treasure is leaving, a seal counts only if it isn't that treasure.
    const bool seal = WithChosen() ? ((chosen && m_chosen->IsGyokuji()) || (IsValidBushou(b) && b->HasGyokuji()))
                                   : (IsValidBushou(b) && b->HasGyokuji() && !(chosen && m_chosen->IsGyokuji()));
    if (seal) return CString("100(100)");
  }
  ItemBonusRecord bonus;
  SumItemBonuses(bonus, items);
  // The order must match the ability numbers passed to GetBaseAbility and the four consecutive
  // controls starting at kWarId.
  const int bonuses[4] = {bonus.war, bonus.intelligence, bonus.politics, bonus.charisma};
  const int base = BaseAbility(b, ability);
  if (bonuses[ability] > 0)
    text.Format("%3d(+%2d)", base + bonuses[ability], bonuses[ability]);
  else
    text.Format("%3d(   )", base);
  return text;
}

CString CItemTradeDlg::GetEffectText() const { return GetItemEffectText(m_chosen); }

BOOL CItemTradeDlg::GetControlHelpText(int id, CString& text) {
  // The skill icons answer first; ids they don't know go on to the base class.
  if (m_skills.GetTipText(id, text)) return TRUE;
  return CCommandReportDlg::GetControlHelpText(id, text);
}

void CItemTradeDlg::BindSkillIcons(int firstId, int /*left*/, int /*top*/) { m_skills.Create(*this, firstId); }

// Fills the controls both dialogs have in common. The caller passes them in because each dialog
// owns its own; abilities must point to four statics.
void CItemTradeDlg::ShowTreasure(CColorStatic& kind, CColorStatic& effect, CColorStatic& special, CColorStatic& gold,
                                 CColorStatic* abilities) {
  const bool valid = IsValidItem(m_chosen);
  m_skills.SetItem(valid ? m_chosen : NoneItem());
  kind.SetText(valid ? m_chosen->GetKindName() : "");
  effect.SetText(GetEffectText());
  const int note = valid ? m_chosen->GetKindNoteId() : -1;
  special.SetText(note >= 0 ? FormatWorldMessage(note) : CString(""));
  const int before = IsValidBushou(m_pSubject) ? m_pSubject->GetGold() : 0;
  // Without a valid treasure the present gold is passed on both sides, so no change is shown.
  SetChangeText(&gold, before, valid ? GetGoldAfter() : before, 7, 7);
  for (int i = 0; i < 4; ++i) abilities[i].SetText(GetAbilityText(i));
}

// ---- buying ----

CBuyItemDlg::CBuyItemDlg(CBushou* officer, const CItemList& offer, CWnd* parent)
    : CItemTradeDlg(CMD_BUY_ITEM, officer, offer, 47, 130, kIDD, parent) {}

// The strip gets its treasures first, since SelectItem searches the strip's own list. The first
// treasure on offer is preselected; an empty offer leaves NoneItem.
void CBuyItemDlg::InitChoice() {
  m_picker.SetItems(m_items);
  if (!m_items.IsEmpty()) {
    m_chosen = m_items.GetAt(0);
    m_picker.SelectItem(m_chosen, TRUE);
  }
}

// Reads the choice back from the strip, so a treasure that isn't on offer ends as NoneItem and
// strip and dialog stay in step.
void CBuyItemDlg::SetChosen(CItem* item) {
  m_picker.SelectItem(item, TRUE);
  m_chosen = m_picker.GetSelected();
}

// Builds the buying action only to run its check, so the button follows the same conditions as the
// purchase itself. The probe is never carried out.
bool CBuyItemDlg::CanExecute() const {
  CBuyItemAction probe(nullptr, m_pSubject, m_chosen);
  return probe.RunCheck(-1);
}

// Never below 0: with 300 gold and a price of 500 it gives 0, not -200.
int CBuyItemDlg::GetGoldAfter() const {
  const int gold = IsValidBushou(m_pSubject) ? m_pSubject->GetGold() : 0;
  return MaxInt(gold - GetItemBuyPrice(m_chosen, m_pSubject), 0);
}

const ControlLayout* CBuyItemDlg::GetControlLayout() { return kBuyLayout; }

BOOL CBuyItemDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33034);
    return TRUE;
  }
  return CItemTradeDlg::GetControlHelpText(id, text);
}

BOOL CBuyItemDlg::OnInitDialog() {
  CItemTradeDlg::OnInitDialog();
  m_picker.Create(kPickerId, this, m_pDocument, m_pSubject);
  // The control takes its place from the layout table, provided that its window exists.
  if (m_picker.m_hWnd) m_picker.MoveWindow(CommandLayoutRect(*this, kPickerId), FALSE);
  CreateStatic(m_gold, "", CommandLayoutRect(*this, kGoldId), kGoldId);
  // The four ability statics use consecutive ids from kWarId, in the order of the ability numbers.
  for (int i = 0; i < 4; ++i) CreateStatic(m_abilities[i], "", CommandLayoutRect(*this, kWarId + i), kWarId + i);
  CreateStatic(m_kind, "", CommandLayoutRect(*this, kKindId), kKindId);
  CreateStatic(m_effect, "", CommandLayoutRect(*this, kEffectId), kEffectId);
  CreateStatic(m_special, "", CommandLayoutRect(*this, kSpecialId), kSpecialId);
  CreateStatic(m_text, "", CommandLayoutRect(*this, kTextId), kTextId);
  m_text.ModifyStyle(SS_CENTERIMAGE, 0);  // the description wraps in its box
  BindSkillIcons(kFirstIconId, 304, 284);
  InitChoice();
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

// The strip has already moved its selection when a forwarded press arrives here. Comparing it with
// m_chosen avoids a refresh when the press changed nothing.
void CBuyItemDlg::OnLButtonDown(UINT flags, CPoint pt) {
  CItem* picked = m_picker.GetSelected();
  if (picked != m_chosen) {
    m_chosen = picked;
    RequestUpdate(4, TRUE);
  }
  CItemTradeDlg::OnLButtonDown(flags, pt);
}

// Refreshes everything whatever the flags say, and asks CanExecute again because another treasure
// may have another price.
void CBuyItemDlg::UpdateContents(int /*flags*/) {
  ShowTreasure(m_kind, m_effect, m_special, m_gold, m_abilities);
  CString description;
  if (IsValidItem(m_chosen)) m_chosen->GetDescription(description);
  m_text.SetText(description);
  GetExecuteButton().EnableWindow(CanExecute());
}

// Clears the choice so that nothing remains selected after a cancel.
void CBuyItemDlg::OnCancel() {
  m_chosen = NoneItem();
  CItemTradeDlg::OnCancel();
}

// ---- selling ----

CSellItemDlg::CSellItemDlg(CBushou* officer, const CItemList& items, CWnd* parent)
    : CItemTradeDlg(CMD_SELL_ITEM, officer, items, 56, 140, kIDD, parent) {}

// Preselects only when there is a single treasure. With several the choice starts empty, which
// keeps the execute button disabled until the player picks one.
void CSellItemDlg::InitChoice() {
  m_chosen = m_items.GetCount() == 1 ? m_items.GetAt(0) : NoneItem();
  // The chooser's 賣價 column reads the price from the treasure's slot.
  for (int i = 0; i < m_items.GetCount(); ++i)
    m_items.GetAt(i)->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(GetItemSellPrice(m_items.GetAt(i)))));
}

// Unlike the buying dialog, a treasure that isn't in the list leaves the earlier choice in place.
void CSellItemDlg::SetChosen(CItem* item) {
  if (IsValidItem(item) && m_items.Contains(item)) m_chosen = item;
}

bool CSellItemDlg::CanExecute() const { return IsValidItem(m_chosen); }

// Held at kGoldCap, so the preview doesn't promise gold beyond the cap.
int CSellItemDlg::GetGoldAfter() const {
  const int gold = IsValidBushou(m_pSubject) ? m_pSubject->GetGold() : 0;
  return MinInt(gold + GetItemSellPrice(m_chosen), kGoldCap);
}

const ControlLayout* CSellItemDlg::GetControlLayout() { return kSellLayout; }

BOOL CSellItemDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33035);
    return TRUE;
  }
  if (id == kChooseId) {
    // The help text is given the number of treasures the officer can choose from.
    text = FormatWorldMessageEx(33036, {}, {m_items.GetCount()});
    return TRUE;
  }
  return CItemTradeDlg::GetControlHelpText(id, text);
}

BOOL CSellItemDlg::OnInitDialog() {
  CItemTradeDlg::OnInitDialog();
  // The treasure face carries its word (寶物): the button writes none over it.
  CreateButton(m_choose, "", CommandLayoutRect(*this, kChooseId), kChooseId, 3379);
  CreateStatic(m_name, "", CommandLayoutRect(*this, kNameId), kNameId);
  m_picture.Create("Static", "", WS_CHILD | WS_VISIBLE, CommandLayoutRect(*this, kPictureId), this, kPictureId);
  CreateStatic(m_text, "", CommandLayoutRect(*this, kTextId), kTextId);
  m_text.ModifyStyle(SS_CENTERIMAGE, 0);  // the description wraps in its box
  CreateStatic(m_price, "", CommandLayoutRect(*this, kPriceId), kPriceId);
  CreateStatic(m_gold, "", CommandLayoutRect(*this, kGoldId), kGoldId);
  for (int i = 0; i < 4; ++i) CreateStatic(m_abilities[i], "", CommandLayoutRect(*this, kWarId + i), kWarId + i);
  CreateStatic(m_kind, "", CommandLayoutRect(*this, kKindId), kKindId);
  CreateStatic(m_effect, "", CommandLayoutRect(*this, kEffectId), kEffectId);
  CreateStatic(m_special, "", CommandLayoutRect(*this, kSpecialId), kSpecialId);
  BindSkillIcons(kFirstIconId, 144, 228);
  // Needs the controls above; the update that follows displays the choice it sets.
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CSellItemDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId) {
    static const BYTE kColumns[6] = {48, 2, 8, 9, 10, 11};
    CItem* picked = SelectItemFromList(m_items, FormatWorldMessage(33037), kColumns, 6, GetCommandName(), this);
    // An invalid pick or the same treasure again changes nothing, and the click still counts as
    // handled.
    if (IsValidItem(picked) && picked != m_chosen) {
      SetChosen(picked);
      RequestUpdate(4, FALSE);
    }
    return TRUE;
  }
  return CItemTradeDlg::OnCmdMsg(id, code);
}

void CSellItemDlg::UpdateContents(int /*flags*/) {
  const bool valid = IsValidItem(m_chosen);
  m_name.SetText(valid ? m_chosen->GetName() : "");
  // The picture is hidden when nothing is chosen, since its last image would otherwise stay on
  // show.
  if (m_picture.m_hWnd) {
    if (valid) m_picture.SetImageId(m_chosen->GetImageId(), 1, 5);
    m_picture.ShowWindow(valid ? SW_SHOW : SW_HIDE);
    m_picture.Invalidate(FALSE);
  }
  // Both strings stay empty without a valid treasure, which blanks the two fields.
  CString description, price;
  if (valid) {
    m_chosen->GetDescription(description);
    price.Format("%d", GetItemSellPrice(m_chosen));
  }
  m_text.SetText(description);
  m_price.SetText(price);
  ShowTreasure(m_kind, m_effect, m_special, m_gold, m_abilities);
  GetExecuteButton().EnableWindow(CanExecute());
}

// Clears the choice, which also makes CanExecute false after a cancel.
void CSellItemDlg::OnCancel() {
  m_chosen = NoneItem();
  CItemTradeDlg::OnCancel();
}
