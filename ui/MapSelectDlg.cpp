/*
 * Lets the player pick a force or a city on a map, with a side panel describing one entry at a
 * time. The map control reports through OnNotify: code 5 refreshes the panel, while code 3 for
 * forces or 1 for cities sets m_chosen and ends in OnOK or OnCancel. m_chosen starts as the none
 * object and returns to it on cancel, so its validity tells whether a pick was made. The force
 * dialog also animates a flag by timer, whose visual objects sit in a document list under the
 * control's id. CMapChooser wraps both dialogs and turns the none object into null.
 */
#include "ui/MapSelectDlg.h"

#include "app/GameDoc.h"
#include "app/TavoDoc.h"
#include "engine/AnimationVO.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CKunshuFlagVOCtrl, CImageVOCtrl)
IMPLEMENT_DYNAMIC(CMapSelectDlgBase, CTavoDlg)
IMPLEMENT_DYNAMIC(CKunshuSelectDlg, CMapSelectDlgBase)
IMPLEMENT_DYNAMIC(CToshiSelectDlg, CMapSelectDlgBase)

namespace {

constexpr int kStyle = kDlgHelpLine | kDlgSkin | kDlgTitleBar | kDlgTitleButtons;
constexpr int kCancelImage = 3513;
constexpr int kCancelHelp = 29006;

// Null when no document is active; the callers test for it and treat the entry as invalid.
CGameData* Data() {
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc ? doc->GetGameData() : nullptr;
}

// A null object gives an empty text. The result is a CString by value, so a caller may pass it
// straight on as a const char* for the length of that call.
CString Column(const CGameObject* object, int column) {
  CString text;
  if (object) object->GetColumnText(column, text);
  return text;
}

}  // namespace

// ---- the flag ----

BOOL CKunshuFlagVOCtrl::Attach(int id, CWnd* dialog, CGameDoc* doc) {
  CDIB* background = CreateImageDIB16(84, true, kOwnPalette);
  if (!background) return FALSE;
  // The background is released here just when attaching fails. m_doc is still null then, which
  // makes SetKunshu return at once.
  if (!AttachToDialogItem(doc, background, id, dialog, 0)) {
    background->Release();
    return FALSE;
  }
  m_doc = doc;
  m_id = id;
  if (doc)
    if (CVisualObjectList* list = doc->GetOrCreateVOList(id)) {
      // The list now points at a member of this control, so Release has to take the owner away
      // before the control goes.
      list->SetOwner(&m_notify);
      m_notify.SetWindow(this);
    }
  return TRUE;
}

void CKunshuFlagVOCtrl::SetKunshu(CKunshu* force) {
  if (!m_hWnd || !m_doc) return;
  m_force = force;
  CVisualObjectList* list = m_doc->GetOrCreateVOList(m_id);
  if (!list) return;
  BeginUpdate();
  // The picture is rebuilt from nothing for each force, and m_flag is replaced below because its
  // old object has just left the list. The update bracket covers the whole exchange.
  list->RemoveAll(true);
  m_flagImage = IsValidKunshu(force) ? 685 + force->GetFlagNumber() : 739;
  // A flag number of 10 gives picture 695. A number of 60 would give 745 and -1 would give 684;
  // both lie outside the range and fall back to 739, the picture for no force.
  if (m_flagImage < 685 || m_flagImage > 739) m_flagImage = 739;
  m_flag = new CAnimationVO;
  m_flag->SetPhasedImage(m_flagImage, 1, 3, 60, 4);
  m_flag->SetZ(2);
  m_flag->SetInterval(250);
  list->Add(m_flag);
  // Without the pole's sprite the flag is still shown, just without a pole.
  if (CSprite* pole = CreateImageSprite(2830, true, kOwnPalette)) {
    auto* object = new CVisualObject;
    object->SetImage(pole);
    object->SetPosition(0, 4);
    object->SetZ(1);
    list->Add(object);
  }
  EndUpdate();
  Invalidate(FALSE);
}

// Runs from OnDestroy and again from the destructor; m_doc is null the second time, so the list is
// left alone. GetVOList is used because the creating variant could make a new list during
// teardown. Clearing m_flag makes a late Step do nothing.
void CKunshuFlagVOCtrl::Release() {
  // The document keeps nothing of the flag once its window is gone.
  if (m_doc) {
    if (CVisualObjectList* list = m_doc->GetVOList(m_id)) list->SetOwner(nullptr);
    DetachVOControl(m_doc, m_id);
  }
  m_doc = nullptr;
  m_flag = nullptr;
}

CKunshuFlagVOCtrl::~CKunshuFlagVOCtrl() { Release(); }

void CKunshuFlagVOCtrl::OnDestroy() {
  Release();
  CImageVOCtrl::OnDestroy();
}

void CKunshuFlagVOCtrl::Step() {
  // There is no flag to move until SetKunshu has built one, nor after Release.
  if (!m_hWnd || !m_flag) return;
  BeginUpdate();
  m_flag->Step();
  EndUpdate();
}

LRESULT CKunshuFlagVOCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Messages are offered to the dialog first, and its result is returned when PassMouseMessage
  // takes them; the rest go the usual way.
  if (CWnd* parent = GetParent(); parent && PassMouseMessage(this, parent, msg, wParam, lParam, &result))
    return result;
  return CImageVOCtrl::WindowProc(msg, wParam, lParam);
}

// ---- the shared part ----

CMapSelectDlgBase::CMapSelectDlgBase(int frameImage, int titleImage, UINT idd, CWnd* parent)
    : CTavoDlg(frameImage, titleImage, kStyle, idd, parent) {}

// Answers the former setting, so a caller can put it back later.
int CMapSelectDlgBase::SetCancelAllowed(int allowed) {
  const int old = m_cancelAllowed;
  m_cancelAllowed = allowed;
  return old;
}

BOOL CMapSelectDlgBase::GetControlHelpText(int id, CString& text) {
  if (id == IDCANCEL) {
    text = GetMessageText(kCancelHelp, 0);
    return TRUE;
  }
  // The dialog's own id asks for help on the dialog itself, and the caption serves as that text.
  // With an empty caption the base class answers.
  if (id == static_cast<int>(GetIDD()) && !m_caption.IsEmpty()) {
    text = m_caption;
    return TRUE;
  }
  return CTavoDlg::GetControlHelpText(id, text);
}

BOOL CMapSelectDlgBase::OnInitDialog() {
  m_cancelButton.SubclassDlgItem(IDCANCEL, this);
  CTavoDlg::OnInitDialog();
  m_cancelButton.SetImage(kCancelImage, FALSE, TRUE);
  return TRUE;
}

CString CMapSelectDlgBase::GetStaticText(int id) {
  CString text;
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text;
}

void CMapSelectDlgBase::OnCancel() {
  // Without the permission the player has to choose.
  if (!m_cancelAllowed) return;
  // Wiped before the dialog ends, so GetChosen gives the none object afterwards. The call is
  // virtual because each derived class holds m_chosen in its own type.
  ClearChoice();
  CTavoDlg::OnCancel();
}

// ---- forces ----

CKunshuSelectDlg::CKunshuSelectDlg(const CKunshuList& candidates, CWnd* parent)
    : CMapSelectDlgBase(85, 109, kIDD, parent), m_chosen(NoneKunshu()) {
  // The list is copied because the map takes it later, in OnInitDialog; the caller's list need not
  // live that long.
  m_candidates.CopyFrom(&candidates);
}

const ControlLayout* CKunshuSelectDlg::GetControlLayout() {
  // Rows are id, x, y, width and height, closed by the id -1. The table is constant and shared by
  // all instances.
  static const ControlLayout kLayout[] = {
      {6600, 8, 8, 400, 360},   {6601, 472, 8, 64, 16},   {6602, 442, 296, 104, 60}, {6603, 472, 32, 64, 16},
      {6604, 472, 56, 96, 16},  {6607, 472, 88, 24, 16},  {6608, 472, 112, 24, 16}, {6609, 472, 144, 72, 16},
      {6610, 472, 168, 72, 16}, {6612, 472, 192, 72, 16}, {6605, 504, 224, 24, 16}, {6606, 504, 248, 24, 16},
      {IDCANCEL, 496, 384, 72, 32}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CKunshuSelectDlg::OnInitDialog() {
  // Item i of m_statics belongs to id i of kStaticIds. The count of 10 is also the number of texts
  // in ShowKunshu, so the three have to change together.
  for (int i = 0; i < 10; ++i) m_statics[i].SubclassDlgItem(kStaticIds[i], this);
  CMapSelectDlgBase::OnInitDialog();
  m_map.AttachDlgItem(kMapId, this);
  m_map.EnableKunshuList(m_candidates);
  m_flag.Attach(kFlagId, this, GetDocument());
  SetTimer(kFlagTimer, 100);
  // Starts with an empty panel and the flag for no force. It comes after the flag's Attach, since
  // SetKunshu does nothing without a window and a document.
  ShowKunshu(-1);
  return TRUE;
}

void CKunshuSelectDlg::OnTimer(UINT_PTR id) {
  if (id == kFlagTimer) {
    m_flag.Step();
    return;
  }
  CMapSelectDlgBase::OnTimer(id);
}

void CKunshuSelectDlg::OnDestroy() {
  // The timer is stopped before the base class takes the window down, so no further Step is asked
  // for.
  KillTimer(kFlagTimer);
  CMapSelectDlgBase::OnDestroy();
}

void CKunshuSelectDlg::ShowKunshu(int force) {
  CGameData* data = Data();
  // Numbers 0 to 53 are looked up; -1, 54 or a missing document give null, and the branch below
  // then empties the panel.
  CKunshu* k = data && force >= 0 && force < 54 ? data->GetKunshu(force) : nullptr;
  if (!IsValidKunshu(k)) {
    m_flag.SetKunshu(nullptr);
    for (CColorStatic& s : m_statics)
      if (s.m_hWnd) s.SetText("");
    return;
  }
  m_flag.SetKunshu(k);
  // Filled just to be counted for the sixth text.
  CToshiList cities(10);
  k->GetToshiList(cities);
  CBushou* ruler = k->GetRulerBushou();
  const char* rank = k->GetRankName();
  // Text i goes to the item kStaticIds[i], which is not the order down the panel: the sixth text,
  // the number of cities, lands in 6607, above 6605 with the fourth.
  const CString texts[10] = {IsValidBushou(ruler) ? CString(ruler->GetName()) : CString(),
                             CString(rank ? rank : ""),
                             CString(k->GetDisplayName()),
                             Column(k, 16),
                             [&] {
                               CString n;
                               n.Format("%d", k->GetCourtContribution());
                               return n;
                             }(),
                             [&] {
                               CString n;
                               n.Format("%d", cities.GetCount());
                               return n;
                             }(),
                             Column(k, 34),
                             Column(k, 35),
                             Column(k, 36),
                             Column(k, 37)};
  for (int i = 0; i < 10; ++i)
    if (m_statics[i].m_hWnd) m_statics[i].SetText(texts[i]);
}

BOOL CKunshuSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* n = reinterpret_cast<MiddleMapNotify*>(lParam);
  // wParam holds the sender's control id. The map structure is read only after this test, because
  // other controls send other structures.
  if (static_cast<int>(wParam) != kMapId || !n) return CMapSelectDlgBase::OnNotify(wParam, lParam, result);
  if (n->hdr.code == 5) ShowKunshu(n->value);
  if (n->hdr.code == 3) {
    CGameData* data = Data();
    // A pick of 54 gives null here, so the none object is stored and the pick becomes a cancel. If
    // cancelling is not allowed, the dialog stays open.
    CKunshu* k = data && n->value >= 0 && n->value < 54 ? data->GetKunshu(n->value) : nullptr;
    m_chosen = IsValidKunshu(k) ? k : NoneKunshu();
    if (IsValidKunshu(m_chosen))
      OnOK();
    else
      OnCancel();
  }
  return TRUE;
}

void CKunshuSelectDlg::OnOK() {
  // An OK without a valid choice keeps the dialog open, wherever the command came from.
  if (IsValidKunshu(m_chosen)) CMapSelectDlgBase::OnOK();
}

void CKunshuSelectDlg::ClearChoice() { m_chosen = NoneKunshu(); }

// ---- cities ----

CToshiSelectDlg::CToshiSelectDlg(const CToshiList& candidates, CWnd* parent)
    : CMapSelectDlgBase(88, 120, kIDD, parent), m_chosen(NoneToshi()) {
  m_candidates.CopyFrom(&candidates);
}

const ControlLayout* CToshiSelectDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {6630, 8, 8, 400, 360},   {6631, 424, 12, 32, 16},  {6633, 464, 4, 32, 32},   {6634, 472, 48, 64, 16},
      {6635, 472, 72, 64, 16},  {6636, 520, 96, 24, 16},  {6637, 472, 128, 72, 16}, {6638, 472, 152, 72, 16},
      // The values below are wide enough for the eight dashes of an unknown
      // city's soldiers, clear of their captions on the left.
      {6639, 472, 176, 72, 16}, {6641, 472, 200, 72, 16}, {6640, 472, 224, 72, 16}, {6642, 488, 256, 64, 16},
      {6643, 488, 280, 64, 16}, {6644, 488, 304, 64, 16}, {6645, 488, 328, 64, 16}, {6646, 488, 352, 64, 16},
      {IDCANCEL, 472, 384, 72, 32}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CToshiSelectDlg::OnInitDialog() {
  // The count of 14 must match kStaticIds and m_statics. ShowToshi reaches these items by id
  // instead of by index.
  for (int i = 0; i < 14; ++i) m_statics[i].SubclassDlgItem(kStaticIds[i], this);
  m_feature.SubclassDlgItem(kFeatureId, this);
  // The feature pictures are 32 pixels square with a see-through ground:
  // their slot beside the name is as big and lets the panel show round them.
  m_feature.SetDrawMode(1, FALSE);
  CMapSelectDlgBase::OnInitDialog();
  m_map.AttachDlgItem(kMapId, this);
  m_map.EnableToshiList(m_candidates);
  ShowToshi(-1);
  return TRUE;
}

// Works from the candidates copied by the constructor, so it can be called before DoModal, as
// ChooseOnMap does. FALSE changes nothing and does not take marks back.
void CToshiSelectDlg::MarkUngoverned(BOOL on) {
  if (!on) return;
  CToshiList ungoverned(10);
  for (int i = 0; i < m_candidates.GetCount(); ++i)
    if (auto* c = static_cast<CToshi*>(m_candidates.GetAt(i)); IsValidToshi(c) && !IsValidBushou(c->GetTaishu()))
      ungoverned.AddTail(c);
  m_map.SetToshiListImages(ungoverned, 250, 252, 254, 256);
}

void CToshiSelectDlg::ShowToshi(int city) {
  CGameData* data = Data();
  CToshi* c = data && city >= 0 && city < 54 ? data->GetToshi(city) : nullptr;
  // Cleared before the city is tested, so an invalid number leaves a blank panel instead of the
  // last city's values.
  for (CColorStatic& s : m_statics)
    if (s.m_hWnd) s.SetText("");
  m_featureImage = -1;
  if (!IsValidToshi(c)) {
    if (m_feature.m_hWnd) m_feature.SetImage(nullptr);
    return;
  }
  m_featureImage = GetFeatureIconImage(c->GetFeature());
  // A negative picture number means there is none. The slot is emptied then, or the former city's
  // picture would remain.
  if (m_feature.m_hWnd) {
    if (m_featureImage >= 0)
      m_feature.SetImageId(m_featureImage, 1, 5);
    else
      m_feature.SetImage(nullptr);
  }
  // An id without a window is skipped. A temporary CString passed as text lives until the call
  // returns.
  auto set = [&](int id, const char* text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
  };
  CKunshu* owner = c->GetKunshu();
  CBushou* governor = c->GetTaishu();
  set(6631, c->GetName());
  set(6634, IsValidKunshu(owner) ? owner->GetName() : "");
  set(6635, IsValidBushou(governor) ? governor->GetName() : "");
  set(6636, Column(c, 70));
  // The two columns are passed as a pair, the value and what it is measured against. The rows of
  // kOutOf below have a fixed second number instead: item 6639 gets column 67 with "100".
  SetFractionStrings(GetDlgItem(6637), Column(c, 65), Column(c, 73), 4, 4);
  SetFractionStrings(GetDlgItem(6638), Column(c, 66), Column(c, 74), 4, 4);
  // Public order out of 100, defence and technology out of 1000.
  const struct {
    int id, column, most;
  } kOutOf[] = {{6639, 67, 100}, {6640, 68, 1000}, {6641, 69, 1000}};
  // The fixed maximum is turned into text because SetFractionStrings is given strings; 16
  // characters hold any int here.
  for (const auto& row : kOutOf) {
    char most[16];
    std::snprintf(most, sizeof most, "%d", row.most);
    SetFractionStrings(GetDlgItem(row.id), Column(c, row.column), most, 4, 4);
  }
  const int kValues[5][2] = {{6642, 62}, {6643, 63}, {6644, 75}, {6645, 64}, {6646, 72}};
  for (const auto& row : kValues) set(row[0], Column(c, row[1]));
}

BOOL CToshiSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* n = reinterpret_cast<MiddleMapNotify*>(lParam);
  if (static_cast<int>(wParam) != kMapId || !n) return CMapSelectDlgBase::OnNotify(wParam, lParam, result);
  if (n->hdr.code == 5) ShowToshi(n->value);
  // Cities are picked with code 1, where the force dialog waits for 3. The number is checked in
  // the same way, and an invalid one ends in OnCancel.
  if (n->hdr.code == 1) {
    CGameData* data = Data();
    CToshi* c = data && n->value >= 0 && n->value < 54 ? data->GetToshi(n->value) : nullptr;
    m_chosen = IsValidToshi(c) ? c : NoneToshi();
    if (IsValidToshi(m_chosen))
      OnOK();
    else
      OnCancel();
  }
  return TRUE;
}

void CToshiSelectDlg::OnOK() {
  // Same rule as for forces: without a valid city the dialog stays open.
  if (IsValidToshi(m_chosen)) CMapSelectDlgBase::OnOK();
}

void CToshiSelectDlg::ClearChoice() { m_chosen = NoneToshi(); }

// ---- the document's choosers ----

namespace {

class CMapChooser : public CDocMapChooser {
 public:
  // The list's type code picks the dialog, and another type gives null without opening one.
  // DoModal's result is not needed, because m_chosen already tells a pick from a cancel. The
  // object returned comes from the game data and not from the dialog, so it outlives dlg.
  CGameObject* ChooseOnMap(const CGameObjectList& list, const char* caption, CWnd* parent, int options) override {
    if (list.GetTypeCode() == TYPE_KUNSHU) {
      CKunshuList forces(10);
      forces.CopyFrom(&list);
      CKunshuSelectDlg dlg(forces, parent);
      dlg.SetCaption(caption);
      // The option can just switch the animation on; without the bit the map keeps its own
      // setting.
      if (options & kMapAnimate) dlg.SetMapAnimation(TRUE);
      dlg.DoModal();
      return IsValidKunshu(dlg.GetChosen()) ? dlg.GetChosen() : nullptr;
    }
    if (list.GetTypeCode() == TYPE_TOSHI) {
      CToshiList cities(10);
      cities.CopyFrom(&list);
      CToshiSelectDlg dlg(cities, parent);
      dlg.SetCaption(caption);
      if (options & kMapAnimate) dlg.SetMapAnimation(TRUE);
      // Read for cities alone; a force list ignores this bit.
      if (options & kMapMarkUngoverned) dlg.MarkUngoverned(TRUE);
      dlg.DoModal();
      return IsValidToshi(dlg.GetChosen()) ? dlg.GetChosen() : nullptr;
    }
    return nullptr;
  }
};
// One object serves all callers: it holds no state, and each call builds its own dialog on the
// stack.
CMapChooser g_mapChooser;

}  // namespace

CDocMapChooser& GameMapChooser() { return g_mapChooser; }
