/*
 * Shows the treasures and the landmarks a player has collected, page by page, with the share
 * collected. One base dialog does all the work; a constant record for each collection gives it the
 * control ids, pictures, text positions and the functions that look up an entry, while the derived
 * classes add only their control layouts. Opening sets up the panels and the percentage, then
 * draws the first page. The page buttons move the index of the page's first entry and draw again
 * from it.
 */
#include "startup/CollectionPages.h"

#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageFormat.h"
#include "engine/Sprite.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Rank.h"

IMPLEMENT_DYNAMIC(CStartupCollectionDlg, CStartupDlg)
IMPLEMENT_DYNAMIC(CStartupItemCollectionDlg, CStartupCollectionDlg)
IMPLEMENT_DYNAMIC(CStartupMeishouCollectionDlg, CStartupCollectionDlg)

namespace {
constexpr int kClose = 2;
constexpr const char* kUnknown = "？？？";
// These slots lie beyond those of the entry panels, which are numbered from 0 and reach 7 at most,
// on the treasure page.
constexpr int kPageSlot = 10, kPercentSlot = 11;

// Null when no document is active, so the lookups below test for it before they read an entry.
CItem* ItemAt(int index) {
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc ? doc->GetItem(index) : nullptr;
}
CMeishou* MeishouAt(int index) {
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc ? doc->GetMeishou(index) : nullptr;
}
int ItemValid(int index) { return IsValidItem(ItemAt(index)) ? 1 : 0; }
int MeishouValid(int index) { return IsValidMeishou(MeishouAt(index)) ? 1 : 0; }
int ItemCollected(int index) { return CTavoDoc::IsItemCollected(ItemAt(index)) ? 1 : 0; }
int MeishouCollected(int index) { return CTavoDoc::IsMeishouSeen(MeishouAt(index)) ? 1 : 0; }
// ShowEntry takes -1 as no picture and then shows the entry as not collected.
int ItemImage(int index) {
  CItem* item = ItemAt(index);
  return item ? item->GetImageId() : -1;
}
int MeishouImage(int index) {
  CMeishou* m = MeishouAt(index);
  return m ? m->GetImageId() : -1;
}
// An empty name shows as one space.
CString NameOr(const char* name) { return name && *name ? CString(name) : CString(" "); }
CString ItemName(int index) {
  CItem* item = ItemAt(index);
  return NameOr(item ? item->GetName() : nullptr);
}
CString MeishouName(int index) {
  CMeishou* m = MeishouAt(index);
  return NameOr(m ? m->GetName() : nullptr);
}
CString ItemDescription(int index) {
  CString text;
  if (CItem* item = ItemAt(index)) item->GetDescription(text);
  return text;
}
// A landmark's description is the text a visit shows (its second text).
CString MeishouDescription(int index) {
  CString text;
  if (CMeishou* m = MeishouAt(index)) m->GetSecondText(text);
  return text;
}
// The page's own picture under a treasure panel, with the panel's frame keyed over it.
CDIB* ItemPanelBackground(int k) {
  // The crop must match the panel's place in the treasure layout for the page picture to run on
  // unbroken beneath it. Panel 5 is odd, so x is 512, and y is 92 + 136 * 2 = 364, the place of
  // control 4713.
  CDIB* background = CropStartupImage(2937, k % 2 ? 512 : 208, 92 + 136 * (k / 2), 304, 136);
  if (!background) return nullptr;
  // Without the frame the plain crop is still returned. The frame is only needed for this one
  // drawing and is released here, while the finished background goes to the caller.
  if (CSprite* frame = CreateImageSprite(2949, true, kOwnPalette)) {
    frame->LockBits();
    frame->Blit(background, 0, 0, 304, 136, 0, 0, -1);
    frame->Release();
  }
  return background;
}
CDIB* MeishouPanelBackground(int) { return CropStartupImage(2961, 0, 0, 356, 412); }

// The values go by position, so their order must follow the fields of Kind. 72 entries at 8 a page
// make 9 pages, which is why one digit is enough in the page text; the 30 landmarks at 2 a page
// make 15 and need two.
const CStartupCollectionDlg::Kind kItemKind{
    277, 4716, 4717, 4708, 4718, 4719, 72, 8, 2994, 2995, 2947, 2948,
    &ItemCollected, &ItemImage, &ItemName, &ItemDescription, &ItemPanelBackground,
    {8, 8}, {136, 8}, {132, 40}, 168, 96, "%1d/%1d", {62, 4}, 24, &ItemValid};
const CStartupCollectionDlg::Kind kMeishouKind{
    286, 4725, 4724, 4722, 4726, 4727, 30, 2, 3029, 3030, 2959, 2960,
    &MeishouCollected, &MeishouImage, &MeishouName, &MeishouDescription, &MeishouPanelBackground,
    {36, 32}, {36, 264}, {44, 296}, 36, 280, "%2d/%2d", {50, 4}, 40, &MeishouValid};
}  // namespace

int CollectionPercent(int count, int (*collected)(int index)) {
  // An empty collection is 0 percent, which also keeps the division below from dividing by zero.
  if (count <= 0) return 0;
  int n = 0;
  for (int i = 0; i < count; ++i) n += collected(i) ? 1 : 0;
  // Rounds down, so 100 appears only when nothing is missing: 71 of 72 gives 98.
  return n * 100 / count;
}

// ====================================================== CStartupCollectionDlg

CStartupCollectionDlg::CStartupCollectionDlg(const Kind& kind, CWnd* parent)
    : CStartupDlg(2937, -1, 0x2000, kind.idd, parent), m_kind(kind) {}

CStartupCollectionDlg::~CStartupCollectionDlg() = default;

BOOL CStartupCollectionDlg::OnInitDialog() {
  m_previous.SubclassDlgItem(m_kind.previous, this);
  m_next.SubclassDlgItem(m_kind.next, this);
  m_close.SubclassDlgItem(kClose, this);
  CStartupDlg::OnInitDialog();
  m_previous.SetImage(m_kind.previousImage, FALSE);
  m_next.SetImage(m_kind.nextImage, FALSE);
  m_close.SetImage(2981, FALSE);
  for (CDIBButton* b : {&m_previous, &m_next, &m_close}) b->SetRegionMode(1, FALSE);
  // Each panel gets its background once, here; ShowPage later clears and refills only what lies on
  // it.
  for (int k = 0; k < m_kind.perPage; ++k) SetupPanel(GetPanelId(k), k, m_kind.panelBackground(k));
  SetupPanel(m_kind.pageControl, kPageSlot, CreateImageDIB16(m_kind.pageBackground, true, kOwnPalette));
  SetupPanel(m_kind.percentControl, kPercentSlot, CreateImageDIB16(m_kind.percentBackground, true, kOwnPalette));
  // Counted over the whole collection once at opening; turning pages leaves it as it is.
  m_percent = CollectionPercent(m_kind.entries, m_kind.collected);
  AddPanelText(m_kind.percentControl, FormatMessageText("%3d%%", {m_percent}), 53, 4, 32, DT_CENTER);
  m_start = 0;
  ShowPage();
  return TRUE;
}

BOOL CStartupCollectionDlg::IsPanelShown(int k) {
  CWnd* panel = GetDlgItem(GetPanelId(k));
  // Reads the panel's own style bit, so the answer does not depend on whether the dialog around it
  // is visible.
  return panel && (panel->GetStyle() & WS_VISIBLE) != 0;
}

// Only adds to the panel, so ShowPage must clear it first or the last page's texts would stay.
void CStartupCollectionDlg::ShowEntry(int k, int index) {
  const int panel = GetPanelId(k);
  // An entry without a picture is treated as not collected, so its name and description stay
  // hidden as well.
  const bool collected = m_kind.collected(index) && m_kind.imageId(index) != -1;
  if (collected) AddPanelPicture(panel, m_kind.imageId(index), m_kind.picture.x, m_kind.picture.y);
  // Entries count from 0 but are numbered from 1 on the page.
  AddPanelText(panel, FormatMessageText("%d", {index + 1}), m_kind.number.x, m_kind.number.y, 32, DT_CENTER, 24);
  // An entry not yet collected keeps its secret: its number and ？？？ only.
  AddPanelText(panel, collected ? m_kind.name(index) : CString(kUnknown), m_kind.nameX, m_kind.number.y,
               m_kind.nameWidth, DT_CENTER, 24);
  if (collected) AddPanelFreeText(panel, m_kind.description(index), m_kind.text.x, m_kind.text.y);
}

void CStartupCollectionDlg::ShowPage() {
  for (int k = 0; k < m_kind.perPage; ++k) {
    const int index = m_start + k;
    CWnd* panel = GetDlgItem(GetPanelId(k));
    // Past the last entry, or an entry the data leaves empty, is the none
    // entry: its panel goes rather than show a number with nothing behind it.
    if (index >= m_kind.entries || !m_kind.valid(index)) {
      if (panel) panel->ShowWindow(SW_HIDE);
      continue;
    }
    // A panel hidden on an earlier page has to be shown again, as the panels are reused from page
    // to page.
    if (panel) panel->ShowWindow(SW_SHOW);
    ClearPanel(GetPanelId(k));
    ShowEntry(k, index);
  }
  // Rounds up, so a part-filled last page would count. The current page comes from the first
  // entry's index: with 8 a page, index 16 is page 3.
  const int pages = (m_kind.entries + m_kind.perPage - 1) / m_kind.perPage;
  ClearPanel(m_kind.pageControl);
  AddPanelText(m_kind.pageControl, FormatMessageText(m_kind.pageFormat, {m_start / m_kind.perPage + 1, pages}),
               m_kind.pageText.x, m_kind.pageText.y, m_kind.pageTextWidth, DT_CENTER);
}

BOOL CStartupCollectionDlg::OnCmdMsg(UINT id, int code) {
  const int cid = static_cast<int>(id);
  // The second press of a quick pair arrives as a double click; taking it as a click lets fast
  // pressing turn a page each time.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  // The first index of the last page, 64 for the treasures and 28 for the landmarks. This holds
  // only while the number of entries is a multiple of the page size; otherwise going back from the
  // first page would land between pages.
  const int last = m_kind.entries - m_kind.perPage;
  if (click && (cid == m_kind.previous || cid == m_kind.next)) {
    // A disabled page swallows the click and stays where it is.
    if (!IsWindowEnabled()) return TRUE;
    // The pages wrap both ways.
    if (cid == m_kind.next)
      m_start = m_start >= last ? 0 : m_start + m_kind.perPage;
    else
      m_start = m_start - m_kind.perPage < 0 ? last : m_start - m_kind.perPage;
    ShowPage();
    return TRUE;
  }
  if (cid == kClose && code == BN_CLICKED) {
    if (IsWindowEnabled()) Answer(0);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

CStartupItemCollectionDlg::CStartupItemCollectionDlg(CWnd* parent) : CStartupCollectionDlg(kItemKind, parent) {}

const ControlLayout* CStartupItemCollectionDlg::GetControlLayout() {
  // The eight treasure panels stand in two columns of 304 by 136; ItemPanelBackground computes the
  // same places, so a change here needs the same change there.
  static const ControlLayout kLayout[] = {
      {4708, 208, 92, 304, 136},  {4709, 512, 92, 304, 136},  {4710, 208, 228, 304, 136},
      {4711, 512, 228, 304, 136}, {4712, 208, 364, 304, 136}, {4713, 512, 364, 304, 136},
      {4714, 208, 500, 304, 136}, {4715, 512, 500, 304, 136}, {4718, 513, 645, 96, 24},
      {4719, 613, 645, 112, 24},  {4716, 208, 644, 76, 32},   {4717, 288, 644, 76, 32},
      {kClose, 744, 640, 76, 36}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

CStartupMeishouCollectionDlg::CStartupMeishouCollectionDlg(CWnd* parent)
    : CStartupCollectionDlg(kMeishouKind, parent) {}

const ControlLayout* CStartupMeishouCollectionDlg::GetControlLayout() {
  // Both panels have the size of the crop that MeishouPanelBackground makes, 356 by 412.
  static const ControlLayout kLayout[] = {
      {4722, 144, 148, 356, 412}, {4723, 528, 148, 356, 412}, {4726, 530, 566, 96, 24},
      {4727, 630, 566, 112, 24},  {4725, 145, 565, 76, 32},   {4724, 225, 565, 76, 32},
      {kClose, 809, 563, 76, 36}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

// The page is made without a parent window and takes nothing from the arguments; the caller
// receives the new object.
CStartupDlg* MakeItemCollectionPage(const StartupPageArgs&) { return new CStartupItemCollectionDlg(nullptr); }
CStartupDlg* MakeMeishouCollectionPage(const StartupPageArgs&) { return new CStartupMeishouCollectionDlg(nullptr); }
