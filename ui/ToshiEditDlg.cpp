/*
 * Lets the player change a city's values: the dialog copies them from the city into sliders and
 * state buttons and copies them back only in OnOK, so until then an edit lives in the controls
 * alone. The development and commerce sliders have no fixed top but take the position of their cap
 * slider, at the start and, through OnNotify and FollowCap, when a cap moves. EditToshi runs the
 * dialog for one city; RunToshiEditor alternates between the city list and that dialog and marks
 * the document after each confirmed edit.
 */
#include "ui/ToshiEditDlg.h"

#include <algorithm>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/PhasedImage.h"
#include "ui/EntityListDlg.h"
#include "world/GameObjectList.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

constexpr int kPopulationSteps = 30000;  // hundreds of people
// One slider step is 100 people, so the top of the range is 30000 * 100 = 3,000,000. OnInitDialog
// divides by this factor and OnOK multiplies by it.
constexpr int kPopulationFactor = 100;

// Each slider: control, range when it is fixed (the value sliders take
// their cap's position as the top).
constexpr struct {
  int id, low, high;
} kRanges[] = {{CToshiEditDlg::kDevelopmentCap, 100, 1000},
               {CToshiEditDlg::kCommerceCap, 100, 1000},
               {CToshiEditDlg::kOrder, 0, 100},
               {CToshiEditDlg::kTechnology, 0, 1000},
               {CToshiEditDlg::kDefence, 1, 1000},
               {CToshiEditDlg::kGold, 0, kResourceCap},
               {CToshiEditDlg::kFood, 0, kResourceCap},
               {CToshiEditDlg::kPopulation, 1, kPopulationSteps},
               {CToshiEditDlg::kReserve, 0, kResourceCap}};

// The slider ids 7010 to 7020 must stay consecutive: GetSlider subtracts kDevelopment to get the
// array index, so that 7012 is slider 2.
const CInfoDlg::Control kControls[] = {{CToshiEditDlg::kName, 'T', 20, 20, 32, 16, -1},
                                       {CToshiEditDlg::kReading, 'T', 60, 20, 56, 16, -1},
                                       {CToshiEditDlg::kProvince, 'T', 132, 20, 104, 16, -1},
                                       {CToshiEditDlg::kForce, 'T', 352, 20, 64, 16, -1},
                                       {CToshiEditDlg::kGovernor, 'T', 472, 20, 64, 16, -1},
                                       {7010, 'X', 92, 68, 184, 24, -1},
                                       {7011, 'X', 92, 100, 184, 24, -1},
                                       {7012, 'X', 92, 132, 184, 24, -1},
                                       {7013, 'X', 92, 164, 184, 24, -1},
                                       {7014, 'X', 92, 196, 184, 24, -1},
                                       {7015, 'X', 92, 228, 184, 24, -1},
                                       {7016, 'X', 92, 260, 184, 24, -1},
                                       {7017, 'X', 364, 68, 184, 24, -1},
                                       {7018, 'X', 364, 100, 184, 24, -1},
                                       {7019, 'X', 364, 132, 184, 24, -1},
                                       {7020, 'X', 364, 164, 184, 24, -1},
                                       {CToshiEditDlg::kSpecialty, 'X', 348, 224, 72, 24, -1},
                                       {CToshiEditDlg::kFeature, 'X', 348, 256, 72, 24, -1},
                                       {CToshiEditDlg::kMerchant, 'X', 476, 224, 72, 24, -1},
                                       {IDOK, 'B', 408, 312, 72, 32, 3543},
                                       {IDCANCEL, 'B', 488, 312, 72, 32, 3513},
                                       {-1, 0, 0, 0, 0, 0, -1}};

const CInfoDlg::Caption kCaptions[] = {
    {312, 20, "勢力"},     {432, 20, "太守"},  {20, 72, "開發"},     {20, 104, "開發上限"}, {20, 136, "商業"},
    {20, 168, "商業上限"}, {20, 200, "治安"},  {20, 232, "技術"},    {20, 264, "防禦"},     {292, 72, "金"},
    {292, 104, "軍糧"},    {292, 136, "人口"}, {292, 168, "儲備軍"}, {300, 228, "特產"},    {300, 260, "特徵"},
    {432, 228, "商人"},    {0, 0, nullptr}};

}  // namespace

// ---------------------------------------------------------------- state button

CPhasedSprite* CStateButton::LoadImage(int imageId) {
  // The grid gets at least one row, whatever count the button was given, and four columns for the
  // looks.
  return CreatePhasedSprite(imageId, std::max(1, m_states), 4, true, kOwnPalette);
}

// The base call fills in both values; the column it found is kept unless the state is out of
// range. With flag rows state 1 takes row 0 and state 0 takes row 1; otherwise the row is the
// state itself.
BOOL CStateButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  CDIBButton::GetStatePhase(item, row, column);
  if (!IsInRange()) {
    // A damaged value has no row of its own: the first row's disabled look.
    *row = 0;
    *column = 3;
  } else {
    *row = m_flagRows ? (m_state ? 0 : 1) : m_state;
  }
  return TRUE;
}

void CStateButton::SetState(int state) {
  // The value is stored unchecked: one outside the grid is drawn disabled, and GetState still
  // returns it as it came. The repaint needs a window, so it is left out before the button is
  // created.
  m_state = state;
  if (m_hWnd) Invalidate(TRUE);
}

// With 8 states 3 goes to 4 and 7 goes back to 0; a value outside the range, such as -1 or 9, also
// goes to 0.
void CStateButton::Advance() { SetState(m_state >= 0 && m_state < m_states - 1 ? m_state + 1 : 0); }

// ---------------------------------------------------------------- the dialog

CToshiEditDlg::CToshiEditDlg(CToshi* city, CWnd* parent)
    : CInfoDlg(79, 118, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, kIDD, parent), m_city(city) {}

const CInfoDlg::Control* CToshiEditDlg::GetControls() const { return kControls; }
const CInfoDlg::Caption* CToshiEditDlg::GetCaptions() const { return kCaptions; }

CStateButton& CToshiEditDlg::GetStateButton(int id) {
  // Any id but the first two yields the merchant button, so a caller has to make sure that it
  // holds a state button's id.
  return id == kSpecialty ? m_specialty : id == kFeature ? m_feature : m_merchant;
}

BOOL CToshiEditDlg::OnInitDialog() {
  // Modal: centred by the framework rather than cascaded.
  CTavoDlg::OnInitDialog();
  static constexpr struct { int id, image; } kStates[] = {{kSpecialty, 3373}, {kFeature, 3372}, {kMerchant, 3371}};
  for (const auto& s : kStates) {
    CStateButton& button = GetStateButton(s.id);
    // The state buttons are created here, while the sliders below attach to controls that the
    // dialog already has and are only moved to their layout place.
    if (button.CreateButton("", WS_VISIBLE | WS_TABSTOP, LayoutRect(s.id), this, static_cast<UINT>(s.id)))
      button.SetImage(s.image, FALSE);
  }
  for (int i = 0; i < kSliderCount; ++i) {
    const int id = kDevelopment + i;
    if (m_sliders[i].AttachDlgItem(id, this)) m_sliders[i].MoveWindow(LayoutRect(id), FALSE);
  }
  CToshi* city = m_city;
  // Without a valid city the window still opens, but with no ranges or values set; OnOK then
  // writes nothing.
  if (!IsValidToshi(city)) return TRUE;
  // The ranges go in before any position. The development and commerce sliders are not in the
  // table, as their top is known only once their cap has its position.
  for (const auto& r : kRanges) GetSlider(r.id).SetRange(r.low, r.high);
  GetSlider(kPopulation).SetDisplayScale(kPopulationFactor);
  SetItemText(kName, city->GetColumnTextPtr(1));
  SetItemText(kReading, city->GetColumnTextPtr(2));
  CShuu* province = city->GetShuu();
  if (IsValidShuu(province))
    SetItemFormat(kProvince, "(%s)", province->GetName());
  else
    SetItemText(kProvince, "------");
  SetItemText(kForce, city->GetColumnTextPtr(3));
  SetItemText(kGovernor, city->GetColumnTextPtr(35));
  GetSlider(kDevelopmentCap).SetPos(city->GetDevelopmentMax());
  // The top is read back from the cap slider, not from the city, so that the two sliders agree
  // from the start, just as FollowCap keeps them later.
  GetSlider(kDevelopment).SetRange(0, GetSlider(kDevelopmentCap).GetPos());
  GetSlider(kDevelopment).SetPos(city->GetDevelopment());
  GetSlider(kCommerceCap).SetPos(city->GetCommerceMax());
  GetSlider(kCommerce).SetRange(0, GetSlider(kCommerceCap).GetPos());
  GetSlider(kCommerce).SetPos(city->GetCommerce());
  GetSlider(kOrder).SetPos(city->GetPublicOrder());
  GetSlider(kTechnology).SetPos(city->GetTechnology());
  GetSlider(kDefence).SetPos(city->GetDefence());
  GetSlider(kGold).SetPos(city->GetGold());
  GetSlider(kFood).SetPos(city->GetFood());
  // Whole hundreds only: 123,456 people become position 1234, which OnOK writes back as 123,400.
  // Fewer than 100 people would give 0 and are raised to 1, the slider's lowest position.
  GetSlider(kPopulation).SetPos(std::clamp(city->GetPopulation() / kPopulationFactor, 1, kPopulationSteps));
  GetSlider(kReserve).SetPos(city->GetReserveTroops());
  m_specialty.SetState(city->GetTokusan());
  m_feature.SetState(city->GetFeature());
  m_merchant.SetState((city->GetMoreFlags() & kMerchantBit) ? 1 : 0);
  return TRUE;
}

BOOL CToshiEditDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  // A quick second click arrives as a double click; counting it too makes each click step the
  // button once.
  if ((n == kSpecialty || n == kFeature || n == kMerchant) && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
    GetStateButton(n).Advance();
    return TRUE;
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

void CToshiEditDlg::FollowCap(int valueId, int capId) {
  CCustomSlider& value = GetSlider(valueId);
  const int cap = GetSlider(capId).GetPos();
  // The position comes down before the range shrinks, so it does not lie above the new top. With
  // the value at 800, a cap of 600 pulls it to 600, while a cap of 900 leaves it at 800 and only
  // widens the range.
  if (value.GetPos() > cap) value.SetPos(cap);
  value.SetRange(0, cap, TRUE);
}

BOOL CToshiEditDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && hdr->code == 1) {
    // wParam carries the id of the sending control. Only the two caps need work here; what the
    // other sliders send goes to the base class.
    const int id = static_cast<int>(wParam);
    if (id == kDevelopmentCap) {
      FollowCap(kDevelopment, kDevelopmentCap);
      return TRUE;
    }
    if (id == kCommerceCap) {
      FollowCap(kCommerce, kCommerceCap);
      return TRUE;
    }
  }
  return CInfoDlg::OnNotify(wParam, lParam, result);
}

void CToshiEditDlg::OnOK() {
  // An invalid city is skipped, but the base class's OnOK below still runs.
  if (CToshi* city = m_city; IsValidToshi(city)) {
    // The caps first, so that each value is measured against its new cap.
    city->SetDevelopmentMax(GetSlider(kDevelopmentCap).GetPos());
    city->SetDevelopment(GetSlider(kDevelopment).GetPos());
    city->SetCommerceMax(GetSlider(kCommerceCap).GetPos());
    city->SetCommerce(GetSlider(kCommerce).GetPos());
    city->SetPublicOrder(GetSlider(kOrder).GetPos());
    city->SetTechnology(GetSlider(kTechnology).GetPos());
    city->SetDefence(GetSlider(kDefence).GetPos());
    city->SetReserveTroops(GetSlider(kReserve).GetPos());
    city->SetPopulation(GetSlider(kPopulation).GetPos() * kPopulationFactor);
    city->SetGold(GetSlider(kGold).GetPos());
    city->SetFood(GetSlider(kFood).GetPos());
    const unsigned flags = city->GetMoreFlags();
    // Only the merchant bit changes and the other flags are kept: clearing it turns 0x8001 into
    // 0x0001.
    city->SetMoreFlagWord(m_merchant.GetState() ? (flags | kMerchantBit) : (flags & ~kMerchantBit));
    city->SetFeature(m_feature.GetState());
    city->SetTokusan(m_specialty.GetState());
  }
  CInfoDlg::OnOK();
}

int CToshiEditDlg::GetHelpMessage(int id) {
  // Slider help messages run parallel to the ids: 7010 gives 42029 and 7020 gives 42039. A new id
  // within the run would shift the ones after it.
  if (id >= kDevelopment && id <= kReserve) return id - kDevelopment + 42029;
  switch (id) {
    case IDOK:
      return 37000;
    case IDCANCEL:
      return 37002;
    case kSpecialty:
      return 42040;
    case kFeature:
      return 42041;
    case kMerchant:
      return 42042;
    default:
      return -1;
  }
}

int EditToshi(CToshi* city, CWnd* parent) {
  // Returns 0 without opening anything when windows are not shown or the city is invalid, which a
  // caller cannot tell from a cancelled edit.
  if (!AppServices().display->ShowsWindows() || !IsValidToshi(city)) return 0;
  CToshiEditDlg dlg(city, parent);
  return dlg.DoModal() == IDOK ? 1 : 0;
}

int RunToshiEditor(CTavoDoc* doc, CWnd* parent) {
  if (!doc || !AppServices().display->ShowsWindows()) return 0;
  CToshiList cities(10);
  cities.SetAll();
  int edited = 0;
  // One city after another until the player closes the list.
  for (;;) {
    // A new list window is built on each round over the same list of cities.
    CToshiListDlg list(&cities, 1, parent);
    if (list.DoModal() != IDOK) break;
    auto* city = static_cast<CToshi*>(list.GetSelectedObject());
    if (!IsValidToshi(city)) break;
    // A cancelled edit goes back to the list without marking the document.
    if (!EditToshi(city, parent)) continue;
    // Counts confirmed edits, so a city edited twice counts twice.
    ++edited;
    doc->SetModifiedFlag(TRUE);
    doc->SetInfoChanged(26, 0);
    doc->SetInfoChanged(TYPE_TOSHI, 1);
  }
  return edited;
}
