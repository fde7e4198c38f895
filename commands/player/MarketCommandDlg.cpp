/*
 * Runs the trade of a city's gold against its food, with one officer as the dealer and a slider
 * for the amount. The base dialog holds the executor and the amount and keeps them consistent with
 * the controls; the buying and selling classes supply price, maximum and resulting gold by asking
 * the matching market action. The maximum depends on the executor, so a change of officer passes
 * through the amount step of UpdateContents too. The slider leads once it is attached: its
 * position is read back into the amount on notifications, on updates and again on OK.
 */
#include "commands/player/MarketCommandDlg.h"

#include <algorithm>

#include "commands/actions/MarketActions.h"
#include "commands/player/PlayerCommand.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Upper bound for what a trade may leave in the city: its food when buying, its gold when selling.
constexpr int kCap = 3000000;

constexpr ControlLayout kLayout[] = {
    {CMarketCommandDlg::kChooseId, 8, 80, 72, 24},   {CMarketCommandDlg::kNameId, 88, 84, 64, 16},
    {CMarketCommandDlg::kSkillId, 248, 84, 16, 16},  {CMarketCommandDlg::kSliderId, 88, 112, 192, 24},
    {CMarketCommandDlg::kGoldId, 88, 144, 128, 16},  {CMarketCommandDlg::kInfoId, 288, 144, 16, 16},
    {-1, 0, 0, 0, 0},
};

// Sellers: the least deserving first, so the merit of the great is spared
// the haggling; buyers: by force, city, rank, then the lower number.
long long CandidateKey(int index, const CBushou* b) {
  // The ruler's 60001 places him behind officers of lower merit, as sellers are sorted upwards:
  // merits 300 and 1200 come before him in that order.
  if (index == CMD_MARKET_SELL) return b->IsKunshu() ? 60001 : (b->IsServing() ? b->GetMerit() : -1);
  return BushouPlaceKey(b);
}

// An invalid city counts as having nothing, so the limits and the gold display can be computed
// without a further check.
int CityGold(const CToshi* city) { return IsValidToshi(city) ? city->GetGold() : 0; }
int CityFood(const CToshi* city) { return IsValidToshi(city) ? city->GetFood() : 0; }

}  // namespace

// Without a given amount the dialog opens at 0, which keeps the execute button disabled until the
// slider is moved.
CMarketCommandDlg::CMarketCommandDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates,
                                     int frameImage, int titleImage, CWnd* parent)
    : CMarketCommandDlg(index, officer, city, candidates, 0, frameImage, titleImage, parent) {}

CMarketCommandDlg::CMarketCommandDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates,
                                     int amount, int frameImage, int titleImage, CWnd* parent)
    : CCityCommandDlg(index, officer, city, frameImage, titleImage, kIDD, parent),
      m_executor(NoneBushou()),
      m_amount(amount) {
  m_candidates.Assign(candidates);
}

const ControlLayout* CMarketCommandDlg::GetControlLayout() { return kLayout; }

void CMarketCommandDlg::SortCandidates() {
  std::vector<CBushou*> sorted;
  for (int i = 0; i < m_candidates.GetCount(); ++i) sorted.push_back(m_candidates.GetAt(i));
  const int index = m_command;
  // The list is taken out into a vector, sorted and written back. Officers with equal keys keep
  // their former order, and the comparison must stay strict for the sort to be valid.
  std::stable_sort(sorted.begin(), sorted.end(), [index](CBushou* a, CBushou* b) {
    const long long ka = CandidateKey(index, a), kb = CandidateKey(index, b);
    return index == CMD_MARKET_SELL ? ka < kb : ka > kb;
  });
  m_candidates.RemoveAll();
  for (CBushou* b : sorted) m_candidates.AddTail(b);
}

void CMarketCommandDlg::InitChoice() {
  SortCandidates();
  // The executor has to be set before the amount, because SetAmount clamps to a maximum priced for
  // him.
  m_executor = PickOfficer(nullptr, nullptr, m_candidates, TRUE);
  SetAmount(m_amount);
}

void CMarketCommandDlg::SetExecutor(CBushou* officer) {
  if (!IsValidBushou(officer) || !m_candidates.Contains(officer)) return;
  m_executor = officer;
  SetAmount(m_amount);
}

void CMarketCommandDlg::SetAmount(int amount) {
  // The inner MaxInt keeps the upper bound from falling below the lower one. With a maximum of
  // 400, a request for 900 becomes 400 and one for -5 becomes 0.
  m_amount = ClampInt(amount, 0, MaxInt(GetMaxAmount(), 0));
  // The amount can be set before the slider has a window; m_amount then carries it until
  // OnInitDialog attaches the control.
  if (m_slider.m_hWnd) m_slider.SetPos(m_amount);
}

BOOL CMarketCommandDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", LayoutRect(kChooseId), kChooseId, 3381);
  CreateStatic(m_name, "", LayoutRect(kNameId), kNameId);
  CreateStatic(m_skill, "", LayoutRect(kSkillId), kSkillId);
  m_skill.ModifyStyle(0, SS_CENTER);
  CreateStatic(m_gold, "", LayoutRect(kGoldId), kGoldId);
  CreateStatic(m_info, "", LayoutRect(kInfoId), kInfoId);
  InitChoice();
  ShowOfficerName(&m_choose, &m_name, m_candidates, TRUE);
  // The approver of a proposal (mode 2) sees the proposer's officer: the
  // approval reads nothing back from the dialog, so he cannot change him.
  if (GetMode() == 2) m_choose.EnableWindow(FALSE);
  // InitChoice has already clamped the amount, so this is the starting position. It is kept in a
  // local because the slider gets its range first and its position second, and m_amount is then
  // read back from it.
  const int start = MaxInt(m_amount, 0);
  if (m_slider.AttachDlgItem(kSliderId, this)) {
    m_slider.MoveWindow(LayoutRect(kSliderId), FALSE);
    m_slider.SetRange(0, MaxInt(GetMaxAmount(), 0), FALSE);
    m_slider.SetPos(start);
    m_slider.EnableWindow(GetMode() != 2);
  }
  m_amount = m_slider.m_hWnd ? m_slider.GetPos() : start;
  CString rate;
  rate.Format("%d", GetInfoNumber());
  m_info.SetText(rate);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CMarketCommandDlg::OnCmdMsg(UINT id, int code) {
  // In mode 2 the click falls through to the base class, matching the disabled button.
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId && GetMode() != 2) {
    const std::vector<BYTE> columns = GetChooserColumns();
    CString title;
    GetChooserTitle(title);
    CBushou* chosen = ChooseOne(m_candidates, title, columns.data(), static_cast<int>(columns.size()), 5);
    // A chooser left without a valid officer, or with the same one, changes nothing. The amount is
    // not clamped here: the executor flag makes UpdateContents do that.
    if (IsValidBushou(chosen) && chosen != m_executor) {
      m_executor = chosen;
      RequestUpdate(kUpdateExecutor, FALSE);
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

BOOL CMarketCommandDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && static_cast<int>(wParam) == kSliderId && hdr->code == 1) {
    // The position is taken over first, since the update computes the gold from it; the officer's
    // name, skill and cost need no redrawing.
    m_amount = m_slider.GetPos();
    RequestUpdate(kUpdateAmount, FALSE);
    return TRUE;
  }
  return CCityCommandDlg::OnNotify(wParam, lParam, result);
}

void CMarketCommandDlg::UpdateContents(int flags) {
  const bool valid = IsValidBushou(m_executor);
  if (flags & kUpdateExecutor) {
    m_name.SetText(valid ? m_executor->GetName() : "");
    CString skill;
    if (valid) m_executor->GetColumnText(72, skill);
    m_skill.SetText(skill);
    ShowCostFor(m_executor);
  }
  // Another executor can mean another price and so another maximum, hence both flags lead here. If
  // the slider stands at 500 and the new maximum is 400, the amount becomes 400 and the gold is
  // shown for 400.
  if (flags & (kUpdateExecutor | kUpdateAmount)) {
    const int maximum = MaxInt(GetMaxAmount(), 0);
    if (m_slider.m_hWnd) {
      // The position is read before the bounds change, so the amount is worked out from what the
      // player had set.
      const int amount = MinInt(m_slider.GetPos(), maximum);
      LimitSlider(maximum);
      m_slider.SetPos(amount);
      m_amount = m_slider.GetPos();
    } else {
      m_amount = MinInt(m_amount, maximum);
    }
    const int gold = CityGold(GetCity());
    SetChangeText(&m_gold, gold, GoldAfter(AmountToGold(m_amount)), 7, 7);
  }
  // Outside the flag tests, so the button follows the executor and amount whatever part was
  // updated.
  GetExecuteButton().EnableWindow(CanExecute());
}

void CMarketCommandDlg::OnOK() {
  // Takes the final position, in case the last movement has not reached m_amount through a
  // notification.
  if (m_slider.m_hWnd) m_amount = m_slider.GetPos();
  CCityCommandDlg::OnOK();
}

void CMarketCommandDlg::OnCancel() {
  // After a cancel CanExecute is false and a caller reads amount 0 and the none officer.
  m_amount = 0;
  m_executor = NoneBushou();
  CCityCommandDlg::OnCancel();
}

// ---- buying ----

CMarketBuyDlg::CMarketBuyDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent)
    : CMarketCommandDlg(CMD_MARKET_BUY, officer, city, candidates, 15, 166, parent) {}
CMarketBuyDlg::CMarketBuyDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, int amount, CWnd* parent)
    : CMarketCommandDlg(CMD_MARKET_BUY, officer, city, candidates, amount, 15, 166, parent) {}

BOOL CMarketBuyDlg::GetChooserTitle(CString& title) {
  title = FormatWorldMessage(29083, {GetCity()});
  return TRUE;
}
// A temporary action does the pricing, so the dialog holds no price formula of its own. The
// executor is passed along as part of the calculation.
int CMarketBuyDlg::AmountToGold(int amount) { return CMarketBuyAction(m_pDocument).GetPrice(amount, m_executor); }
int CMarketBuyDlg::GoldToAmount(int gold) { return CMarketBuyAction(m_pDocument).GetAmountForGold(gold, m_executor); }
int CMarketBuyDlg::GetInfoNumber() { return CMarketBuyAction(m_pDocument).GetRate(); }
int CMarketBuyDlg::GetMaxAmount() {
  // Limited by what the city's gold buys and by the room for food below kCap. With 2999500 food in
  // store, at most 500 can be bought however much gold there is.
  return MinInt(GoldToAmount(CityGold(GetCity())), MaxInt(kCap - CityFood(GetCity()), 0));
}
// Moves the end of the slider itself, so its full length stands for what can be bought.
void CMarketBuyDlg::LimitSlider(int maximum) { m_slider.SetRange(0, maximum, FALSE); }
int CMarketBuyDlg::GoldAfter(int gold) { return MaxInt(CityGold(GetCity()) - gold, 0); }

BOOL CMarketBuyDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      text = FormatWorldMessage(29080);
      return TRUE;
    case kChooseId:
      text = FormatWorldMessageEx(29081, {}, {m_candidates.GetCount()});
      return TRUE;
    case kSliderId:
      text = FormatWorldMessage(29082);
      return TRUE;
    default:
      return CMarketCommandDlg::GetControlHelpText(id, text);
  }
}

// ---- selling ----

CMarketSellDlg::CMarketSellDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, int amount,
                               CWnd* parent)
    : CMarketCommandDlg(CMD_MARKET_SELL, officer, city, candidates, amount, 0, 145, parent) {}

BOOL CMarketSellDlg::GetChooserTitle(CString& title) {
  title = FormatWorldMessage(29087, {GetCity()});
  return TRUE;
}
int CMarketSellDlg::AmountToGold(int amount) { return CMarketSellAction(m_pDocument).GetPrice(amount, m_executor); }
int CMarketSellDlg::GoldToAmount(int gold) {
  return CMarketSellAction(m_pDocument).GetAmountForGold(gold, m_executor);
}
int CMarketSellDlg::GetInfoNumber() { return CMarketSellAction(m_pDocument).GetRate(); }
int CMarketSellDlg::GetMaxAmount() {
  // Limited by the food in store and by the amount whose proceeds still fit below kCap. With
  // 2990000 gold, the second limit is the amount that 10000 gold corresponds to.
  return MinInt(CityFood(GetCity()), GoldToAmount(MaxInt(kCap - CityGold(GetCity()), 0)));
}
// Marks the permitted part and leaves the range from OnInitDialog in place; UpdateContents itself
// holds the position down to the maximum.
void CMarketSellDlg::LimitSlider(int maximum) { m_slider.SetSelRange(0, maximum, FALSE); }
// Proceeds above the cap are not shown: 2999900 gold plus 300 gives 3000000.
int CMarketSellDlg::GoldAfter(int gold) { return MinInt(CityGold(GetCity()) + gold, kCap); }

BOOL CMarketSellDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      text = FormatWorldMessage(29084);
      return TRUE;
    case kChooseId:
      text = FormatWorldMessageEx(29085, {}, {m_candidates.GetCount()});
      return TRUE;
    case kSliderId:
      text = FormatWorldMessage(29086);
      return TRUE;
    default:
      return CMarketCommandDlg::GetControlHelpText(id, text);
  }
}
