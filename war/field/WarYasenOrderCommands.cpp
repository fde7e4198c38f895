// Stand by, withdraw, ambush, put out fire, occupy, delegate and instruct.
#include "war/field/WarYasenOrderCommands.h"

#include <algorithm>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldMemory.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

constexpr int kAmbushCost = 20;
constexpr int kAmbushMerit = 50;
constexpr int kFireCost = 5;
constexpr int kFireMerit = 100;
constexpr int kNothingEntrustedMessage = 33187;  // the delegate panel closed with no ally clicked

CWarMapCell* CellOf(const CWarButai* u) {
  CWarYasenMap* map = GetWarYasenMap();
  return map && u && u->GetPos().IsValid() ? map->GetCell(u->GetPos().x, u->GetPos().y) : nullptr;
}
// The missile reach of the unit and the enemies it sees there.
void RefreshSets(CWarButai* u) {
  u->UpdateReachSet();
  u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy);
}
void ClearSets(CWarButai* u) {
  u->ClearReachSet();
  u->ClearTargetSet();
  u->ClearPath();
}
}  // namespace

// ---- 待命 ----

CWarYasenTaimeiCommand::CWarYasenTaimeiCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldStandBy, unit) {}

void CWarYasenTaimeiCommand::Rest() {
  CWarButai* u = m_unit;
  if (u->TestMark(kMarkMoved)) {
    u->SetMobility(0);
  } else {
    u->SetMark(kMarkWaited);
    if (u->TestMark(kMarkPlayer) && u->GetMobility() < 15 && u->IsPlayerSide()) {
      if (u->TestMark(kMarkHeld))
        ShowMessage(FormatWorldMessage(20002, {ButaiOfficerOrNone(u)}), -1);
      else
        ShowMessage(FormatWorldMessageWith(20003, {ButaiOfficerOrNone(u)}, {u->GetMobility() + 1}), -1);
    }
    SetLastStandBy(u);
  }
  u->SetMark(kMarkActed);
  ClearSets(u);
}

void CWarYasenTaimeiCommand::Run() {
  if (m_unit) Rest();
  SetNext(GetParent(), 0);
}

// ---- 撤退 ----

CWarYasenTettaiCommand::CWarYasenTettaiCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldWithdraw, unit) {}

CToshi* CWarYasenTettaiCommand::FloorCity() const {
  const CWarManager* war = GetWarManager();
  const CWarMapCell* c = CellOf(m_unit);
  if (!war || !c) return NoneToshi();
  const int floor = c->GetEntryNumber();
  if (floor == -1 || floor == 0) return NoneToshi();
  return war->GetEntryToshi(floor);
}

bool CWarYasenTettaiCommand::Check(int) {
  const CWarManager* war = GetWarManager();
  if (!war || !m_unit) return false;
  const CToshi* c = FloorCity();
  if (!IsValidToshi(c) || !IsValidKunshu(c->GetKunshu())) return false;
  const CToshi* own = war->GetButaiCity(m_unit);
  return IsValidToshi(own) && own->GetKunshu() == c->GetKunshu();
}

bool CWarYasenTettaiCommand::Confirm() {
  if (!m_unit->CanTakePlayerCommand()) return true;
  CToshi* c = FloorCity();
  if (!IsValidToshi(c)) return false;
  const CWarManager* war = GetWarManager();
  CBushou* o = ButaiOfficerOrNone(m_unit);
  CString question;
  if (war && c == war->GetButaiCity(m_unit))
    question = FormatWorldMessage(22000, {o, c});
  else if (o->GetStatus() == STATUS_KUNSHU && IsValidBushou(c->GetTaishu()))
    question = FormatWorldMessage(22002, {o, c->GetTaishu(), c});
  else
    question = FormatWorldMessage(o->GetStatus() == STATUS_TAISHU ? 22001 : 22000, {o, c});
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskYesNo(question.GetString());
}

void CWarYasenTettaiCommand::Run() {
  if (m_state == kStart || m_state == kAsk) {
    m_state = kWithdraw;
    if (!Confirm()) {
      fieldview::SetHoverInfo(true);
      RefreshSets(m_unit);
      fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
      m_state = 1;
    }
    if (m_state == kWithdraw) return;
  } else if (m_state == kWithdraw) {
    DefeatButai(nullptr, m_unit, FloorCity(), 1, 1, 1, 0);
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- 伏兵 ----

CWarYasenFukuheiCommand::CWarYasenFukuheiCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldAmbush, unit) {}

bool CWarYasenFukuheiCommand::Check(int) {
  const CWarMapCell* c = CellOf(m_unit);
  if (!c || !m_unit->HasBushou()) return false;
  const int t = c->GetTerrain();
  if ((t != kTerrainForest && t != kTerrainMountain) || c->GetObjectiveIndex() != -1) return false;
  if (HasAdjacentEnemy(false)) return false;
  const int k = m_unit->GetHeika();
  if (k != 0 && k != 1 && k != 5 && k != 6) return false;
  return m_unit->GetStratagemPoints() >= kAmbushCost && !m_unit->IsAmbushing();
}

int CWarYasenFukuheiCommand::GetChance() const {
  const CBushou* b = ButaiOfficerOrNone(m_unit);
  return b->GetIntelligence() / 3 + std::max(b->GetTraining() - 50, 0);
}

void CWarYasenFukuheiCommand::Run() {
  if (m_state == kStart) m_state = kTry;
  if (m_state == kTry) {
    m_state = RandomPercent(GetChance()) ? kHidden : kFailed;
    if (m_state == kHidden) {
      m_unit->SetMark(kMarkAmbush);
      if (m_unit->IsPlayerSide())
        ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20065, {ButaiOfficerOrNone(m_unit)}));
      m_unit->AddMerit(kAmbushMerit);
      RaiseChiryoku(ButaiOfficerOrNone(m_unit), 1, 0);
      m_state = kPay;
      return;
    }
    if (m_unit->IsPlayerSide())
      ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20064, {ButaiOfficerOrNone(m_unit)}));
    m_state = kPay;
  }
  if (m_state == kPay) {
    m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - kAmbushCost);
    m_unit->SetMark(kMarkActed);
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

bool CWarYasenAutoFukuheiCommand::Start() {
  return CWarCommand::Start() && m_unit && !m_unit->IsAttacker() && GetChance() >= 40;
}

void CWarYasenAutoFukuheiCommand::Run() {
  if (m_autoState == kStart) {
    m_autoState = 2;
    SetNext(new CWarYasenFukuheiCommand(this, m_unit), 1);
    return;
  }
  SetNext(GetParent(), 0);
}

// ---- 滅火 ----

CWarYasenMekkaCommand::CWarYasenMekkaCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldPutOutFire, unit) {}

bool CWarYasenMekkaCommand::Check(int) {
  const CWarManager* war = GetWarManager();
  if (!war || !m_unit) return false;
  m_unit->UpdateTargetSet(1, 1);
  CWarMapNodeList around(50), burning(50);
  m_unit->CopyTargetSet(around);
  for (CGameObject* o : around) {
    const CWarMapPos p = static_cast<CWarMapNode*>(o)->GetPos();
    const CWarMapCell* c = FieldCellAt(p.x, p.y);
    const CWarButai* v = war->GetButaiAt(p.x, p.y);
    if (c && (c->IsBurning() || (c->IsWater() && v && v->TestMark(kMarkBurning)))) burning.AddPos(p.x, p.y);
  }
  m_unit->SetTargetSet(burning);
  return burning.GetCount() > 0 && m_unit->GetStratagemPoints() >= kFireCost;
}

int CWarYasenMekkaCommand::GetChance(int x, int y) const {
  const CWarManager* war = GetWarManager();
  int p = ButaiOfficerOrNone(m_unit)->GetIntelligence() * 3 / 4;
  p += (m_unit->GetPos() == CWarMapPos(x, y)) ? 10 : -5;
  if (const CWarButai* v = war ? war->GetButaiAt(x, y) : nullptr) p += 2 * ButaiOfficerOrNone(v)->GetCalm();
  const int w = war ? war->GetWeather()->GetWeather() : kWeatherFair;
  if (w == kWeatherRain) p += 10;
  if (w == kWeatherSnow) p += 5;
  return std::max(p, 0);
}

void CWarYasenMekkaCommand::Decide() {
  CWarMapNodeList cells(50), done(50);
  m_unit->CopyTargetSet(cells);
  for (CGameObject* o : cells) {
    const CWarMapPos p = static_cast<CWarMapNode*>(o)->GetPos();
    if (RandomPercent(GetChance(p.x, p.y))) done.AddPos(p.x, p.y);
  }
  m_unit->SetTargetSet(done);
  m_state = done.GetCount() > 0 ? kPutOut : kFailed;
}

void CWarYasenMekkaCommand::Extinguish() {
  CWarManager* war = GetWarManager();
  CWarMapNodeList cells(50);
  m_unit->CopyTargetSet(cells);
  for (CGameObject* o : cells) {
    const CWarMapPos p = static_cast<CWarMapNode*>(o)->GetPos();
    CWarMapCell* c = FieldCellAt(p.x, p.y);
    if (!c) continue;
    if (c->IsWater()) {
      if (CWarButai* v = war ? war->GetButaiAt(p.x, p.y) : nullptr) v->ClearMark(kMarkBurning);
    } else if (c->IsBurning()) {
      c->ClearBurning();
    }
  }
  fieldview::UpdateView(fieldview::kUpdateFire, nullptr, nullptr);
  if (m_unit->IsShownOnMap())
    ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20058, {ButaiOfficerOrNone(m_unit)}));
  m_unit->AddMerit(kFireMerit);
  RaiseChiryoku(ButaiOfficerOrNone(m_unit), 1, 0);
}

void CWarYasenMekkaCommand::Run() {
  if (m_state == kStart) m_state = kTry;
  if (m_state == kTry) Decide();
  if (m_state == kPutOut) {
    Extinguish();
    m_state = kPay;
    return;
  }
  if (m_state == kFailed) {
    if (m_unit->IsShownOnMap())
      ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20057, {ButaiOfficerOrNone(m_unit)}));
    m_state = kPay;
  }
  if (m_state == kPay) {
    m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - kFireCost);
    m_unit->SetMark(kMarkActed);
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

int CWarYasenAutoMekkaCommand::CollectTargets() {
  const CWarManager* war = GetWarManager();
  m_candidates.RemoveAll();
  if (!war) return 0;
  const CWarMapPos p = m_unit->GetPos();
  m_unit->UpdateTargetSet(war->GetSightRadius(m_unit, p.x, p.y), kTargetEnemy);
  m_unit->CopyTargetSet(m_candidates);
  if (m_candidates.IsEmpty()) return 0;
  const CWarMapPos first = m_candidates.GetHeadPos();
  const CWarMapCell* own = CellOf(m_unit);
  const bool pressing = m_unit->TestMark(kMarkBurning) || (own && own->IsBurning()) || m_candidates.GetCount() >= 4;
  if (GetChance(first.x, first.y) < 40 || !pressing) m_candidates.RemoveAll();
  return m_candidates.GetCount();
}

bool CWarYasenAutoMekkaCommand::Start() { return CWarCommand::Start() && CollectTargets() > 0; }

void CWarYasenAutoMekkaCommand::Run() {
  if (m_autoState == kStart) {
    m_autoState = 2;
    // The candidates (enemies' cells in sight) only decide whether to try:
    // the fires put out are the burning cells beside the unit, which the
    // child collects as it starts. Handing it the enemies' cells would put
    // out the fires burning the enemy.
    SetNext(new CWarYasenMekkaCommand(this, m_unit), 1);
    return;
  }
  SetNext(GetParent(), 0);
}

// ---- 委任 ----

CWarYasenIninCommand::CWarYasenIninCommand(CTask* parent, CWarButai* unit, int mode)
    : CWarCommand(parent, kFieldDelegate, unit), m_mode(mode) {}

bool CWarYasenIninCommand::Check(int) {
  if (m_mode == 1) return true;
  return m_unit && m_unit->GetRole() == kRoleSoudaishou && !m_unit->TestMark(kMarkMoved);
}

// A click on an ally is answered by the next step; a click or 結束 that comes
// before it is held until the ally has been entrusted (CHeldNotices), or
// 結束 would end the mode on "nothing entrusted" with the ally clicked.
void CWarYasenIninCommand::OnNotify(int code, LPARAM a, LPARAM b) {
  if (m_state < kPickAlly || m_state == kTellNothingState) return;
  if (m_state != kPickAlly) {
    m_held.Hold(code, a, b);
    return;
  }
  TakeNotice(code, a, b);
}

void CWarYasenIninCommand::TakeNotice(int code, LPARAM a, LPARAM b) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  if (code == 0) {
    const int x = static_cast<int>(a), y = static_cast<int>(b);
    if (!CWarMapPos(x, y).IsValid() || !war->IsAllyAt(x, y, m_unit)) return;
    m_chosen = war->GetButaiAt(x, y);
    const CBushou* o = ButaiOfficerOrNone(m_chosen);
    if (m_chosen->TestMark(kMarkPlayer) && !o->IsWarCommander() && !o->IsPlayer()) m_state = kToggleAlly;
  } else if (code == 2) {
    if (m_mode == 1) {
      bool any = false;
      for (int i = 0; i < kWarButaiSlots && !any; ++i)
        any = war->GetButai(i)->IsActive() && war->GetButai(i)->IsDelegated();
      CTavoDoc* doc = GetDocument();
      // Asked at once, inside the button's click (or the step that takes
      // it held): the question's box is modal and runs its own loop, so it
      // shows over the field from here, unlike the empty delegation's
      // message window below, said from the next step.
      if (any && doc && !Services().presenter->AskYesNo(FormatWorldMessage(22019).GetString())) return;
    } else {
      RefreshSets(m_unit);
      fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
    }
    fieldview::ShowDelegatePanel(false);
    fieldview::SetHoverInfo(true);
    fieldview::SetAllyMarks(false);
    fieldview::UpdateView(fieldview::kUpdateAllyMarks, nullptr, nullptr);
    // Closed from the palette without a click: the next step says so, or the
    // player takes the silence for a delegation made. Said from the step,
    // not from inside the panel button's click, where its box never shows.
    m_state = m_mode == 0 && !m_changed ? kTellNothingState : 2;
  }
}

void CWarYasenIninCommand::Run() {
  Step();
  m_held.TakeWhile([this] { return m_state == kPickAlly; },
                   [this](int code, LPARAM a, LPARAM b) { TakeNotice(code, a, b); });
}

void CWarYasenIninCommand::Step() {
  if (m_state == kOpenPanel) {
    // The view's own notes have the delegate panel (結束) stand for giving
    // standing orders and the select panel for choosing a target; the
    // commands themselves put 委任 on the delegate panel and 指示 on the
    // select panel, and the commands are followed: it is they that open and
    // close the panels and read their button.
    fieldview::ShowDelegatePanel(true);
    fieldview::SetHoverInfo(true);
    fieldview::SetAllyMarks(true);
    fieldview::UpdateView(fieldview::kUpdateAllyMarks, nullptr, nullptr);
    m_state = kPickAlly;
    return;
  }
  if (m_state == kToggleAlly) {
    if (m_chosen->IsDelegated()) {
      m_chosen->ClearMark(kMarkDelegated | kMarkInstructed);
      m_chosen->ClearOrderPos();
    } else {
      m_chosen->SetMark(kMarkDelegated);
    }
    m_changed = true;
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_chosen);
    m_state = kPickAlly;
    return;
  }
  if (m_state == kTellNothingState) {
    ShowMessage(FormatWorldMessage(kNothingEntrustedMessage), -1);
    m_state = 2;
    return;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- 指示 ----

CWarYasenShijiCommand::CWarYasenShijiCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldInstruct, unit) {}

bool CWarYasenShijiCommand::Check(int) {
  return m_unit && m_unit->GetRole() == kRoleSoudaishou && !m_unit->TestMark(kMarkMoved);
}

// A click is answered by the next step; a click or 取消 that comes before
// it is held until that step has run (CHeldNotices): 取消 straight after the
// click that confirms a cell would otherwise close with the order never
// given.
void CWarYasenShijiCommand::OnNotify(int code, LPARAM a, LPARAM b) {
  if (m_state < kAskUnit || m_state == kClose) return;
  if (m_state != kPickUnit && m_state != kPickCell) {
    m_held.Hold(code, a, b);
    return;
  }
  TakeNotice(code, a, b);
}

void CWarYasenShijiCommand::TakeNotice(int code, LPARAM a, LPARAM b) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  if (code == 2) {
    if (fieldview::IsOrderPreview()) fieldview::SetOrderPreview(false);
    m_state = kClose;
    return;
  }
  if (code != 0) return;
  const int x = static_cast<int>(a), y = static_cast<int>(b);
  if (m_state == kPickUnit) {
    m_cell.Set(x, y);
    if (CWarMapPos(x, y).IsValid() && war->IsAllyAt(x, y, m_unit) && war->GetButaiAt(x, y)->IsDelegated()) {
      m_chosen = war->GetButaiAt(x, y);
      m_state = kUnitPicked;
    }
  } else if (m_state == kPickCell) {
    const CWarMapCell* c = FieldCellAt(x, y);
    if (!c || c->GetTerrain() == kTerrainPeak) return;
    if (m_cell == CWarMapPos(x, y)) {
      m_state = kGiveOrder;
    } else {
      m_cell.Set(x, y);
      m_chosen->ClearPath();
      m_state = kCellPicked;
    }
  }
}

void CWarYasenShijiCommand::GiveOrder() {
  CWarManager* war = GetWarManager();
  CBushou* o = ButaiOfficerOrNone(m_chosen);
  const CWarMapCell* c = FieldCellAt(m_cell.x, m_cell.y);
  const char* name = c ? c->GetName() : "";
  CWarButai* there = war ? war->GetButaiAt(m_cell.x, m_cell.y) : nullptr;
  if (there && there->IsShownOnMap() && CWarManager::AreEnemies(there, m_chosen)) {
    // The unit its computer turn pursues and strikes.
    m_chosen->SetOrderUnit(there);
    ShowMessage(FormatWorldMessage(22022, {o, ButaiOfficerOrNone(there)}), -1);
  } else if (c && c->GetObjectiveIndex() == -1) {
    if (m_cell == m_chosen->GetPos())
      ShowMessage(FormatWorldMessage(22025, {o}), -1);
    else
      ShowMessage(FormatWorldMessageWith(22026, {o}, {name}), -1);
  } else if (c) {
    const CWarObjective* obj = GetWarYasenMap()->GetObjective(c->GetObjectiveIndex());
    const int own = m_chosen->IsAttacker() ? 0 : 1;
    const int holder = obj ? obj->GetOwner() : -1;
    if (holder == own)
      ShowMessage(FormatWorldMessageWith(22023, {o}, {name}), -1);
    else if (holder == 1 - own)
      ShowMessage(FormatWorldMessageWith(22024, {o}, {name}), -1);
  }
  ClearSets(m_chosen);
  m_chosen->SetMark(kMarkInstructed);
  m_chosen->SetOrderPos(m_cell.x, m_cell.y);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_chosen);
}

void CWarYasenShijiCommand::Run() {
  Step();
  m_held.TakeWhile([this] { return m_state == kPickUnit || m_state == kPickCell; },
                   [this](int code, LPARAM a, LPARAM b) { TakeNotice(code, a, b); });
}

void CWarYasenShijiCommand::Step() {
  if (m_state == kStart) {
    // The select panel, whose button reads 取消, as for a target: pressing
    // it ends the choosing, and the orders given so far stand, each having
    // been confirmed on its own with the unit's answer.
    fieldview::ShowSelectPanel(true);
    m_state = kAskUnit;
  }
  if (m_state == kAskUnit) {
    m_held.Forget(0);  // clicked before the unit was asked for
    ShowMessage(FormatWorldMessage(22020), -1);
    fieldview::SetHoverInfo(true);
    fieldview::SetOrderPreview(true);
    m_state = kPickUnit;
    return;
  }
  if (m_state == kUnitPicked) {
    m_held.Forget(0);  // clicked before the cell was asked for
    fieldview::SetOrderPreview(false);
    ShowMessage(FormatWorldMessage(22021, {ButaiOfficerOrNone(m_chosen)}), -1);
    m_state = kPickCell;
    return;
  }
  if (m_state == kCellPicked) {
    m_chosen->ClearReachSet();
    m_chosen->ClearTargetSet();
    m_chosen->UpdatePath(m_cell.x, m_cell.y, 1);
    m_chosen->SetTargetPos(m_cell.x, m_cell.y);
    fieldview::UpdateView(fieldview::kUpdateOrderPath, nullptr, m_chosen);
    m_state = kPickCell;
    return;
  }
  if (m_state == kGiveOrder) {
    GiveOrder();
    m_state = kAskUnit;
    return;
  }
  if (m_state == kClose) {
    fieldview::ShowSelectPanel(false);
    fieldview::SetHoverInfo(true);
    RefreshSets(m_unit);
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- 佔領 ----

CWarYasenSenryouCommand::CWarYasenSenryouCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldOccupy, unit) {}

bool CWarYasenSenryouCommand::Check(int) {
  const CWarMapCell* c = CellOf(m_unit);
  if (!c || !m_unit->IsAttacker() || c->GetObjectiveIndex() < 0) return false;
  const CWarObjective* o = GetWarYasenMap()->GetObjective(c->GetObjectiveIndex());
  return o && o->GetOwner() == 1;
}

int CWarYasenSenryouCommand::ComputePower(const CWarButai* unit) {
  const CBushou* b = ButaiOfficerOrNone(unit);
  // The power is the occupying unit's own, the unit this command is made
  // for: its side's steady allies beside it, those it sees, lend a hand.
  CWarButaiList allies(4);
  const int n = unit && unit == m_unit ? CollectAdjacentVisibleAllies(allies, true) : 0;
  m_power = (b->GetSoldiers() / 200 + std::max(b->GetIntelligence(), b->GetWar())) / 3 + (n + 1) * 100 / 5 + 30;
  return m_power;
}

void CWarYasenSenryouCommand::Strike() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  CWarMapCell* c = CellOf(m_unit);
  CWarObjective* obj = map->GetObjective(c->GetObjectiveIndex());
  fieldview::ScrollToButai(m_unit);
  ComputePower(m_unit);
  const int v = obj->GetDurability();
  const int left = std::max(v - m_power, 0);
  ShowMessage(FormatMessageText(FormatWorldMessage(22005).GetString(), {v, left}), -1);
  obj->SetDurability(left);
  if (left != 0) return;
  obj->SetOwner(0);
  const int merit = c->GetCaptureMerit();
  int morale = c->GetCaptureMorale();
  if (obj->IsPlanTarget()) {
    war->AddAttackerMorale(morale);
    war->SubDefenderMorale(morale);
    m_unit->AddMerit(2 * merit);
  } else {
    m_unit->AddMerit(merit);
    morale = 0;
  }
  fieldview::UpdateView(fieldview::kUpdateObjectives, nullptr, nullptr);
  CBushou* o = ButaiOfficerOrNone(m_unit);
  if (morale < 1)
    ShowMessage(FormatWorldMessage(22007, {o}), 1);
  else
    ShowMessage(FormatWorldMessageWith(22006, {o}, {war->GetDefenderMorale()}), 1);
}

void CWarYasenSenryouCommand::Secure() {
  CWarManager* war = GetWarManager();
  if (CheckPlanObjectives(1)) m_unit->AddMerit(1000);
  RaiseBuryoku(ButaiOfficerOrNone(m_unit), 1, 0);
  m_unit->SetMark(kMarkActed);
  m_unit->ClearMark(kMarkAmbush);
  m_unit->SetMobility(0);
  ClearSets(m_unit);
  if (CWarYasenMap* map = GetWarYasenMap()) {
    map->UpdateSideSight(0);
    map->UpdateSideSight(3);
  }
  if (m_unit->IsAttacker())
    war->RevealAroundForAttacker(m_unit);
  else
    war->RevealAroundForDefender(m_unit);
  // The fog lifts over the cells just revealed around the unit: its own
  // range, which a scout keeps in rain and snow.
  CWarIdouGrid grid;
  CWarMapNodeList area(kWarMapCells);
  grid.GetSightSet(area, m_unit);
  fieldview::UpdateView(fieldview::kUpdateArea, &area, m_unit);
}

void CWarYasenSenryouCommand::Run() {
  if (m_state == kStart && m_unit && CellOf(m_unit) && CellOf(m_unit)->GetObjectiveIndex() >= 0) {
    Strike();
    Secure();
  }
  m_state = 2;
  SetNext(GetParent(), 0);
}
