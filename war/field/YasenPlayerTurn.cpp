// The player's unit turn: clicks on the field view become the path, the
// walk, the attack or the command palette; the command runs as a child and
// the turn goes on while the unit still has something to do.
#include "war/field/YasenPlayerTurn.h"

#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "turn/TurnDisplay.h"
#include "war/WarCommand.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "war/field/YasenButaiTurn.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

int RunPalette(CWarButai* unit, int cancelFlag) { return WarServices().fieldDialogs->ChooseCommand(unit, cancelFlag); }

// Palette result 100-108: the command's kind, the state that pushes it and
// the state the turn resumes in when it ends.
struct PaletteRow {
  int kind, state, after;
};
using Turn = CWarYasenButaiProcess;
constexpr PaletteRow kPalette[] = {
    {kFieldEvade, Turn::kEvade, Turn::kAfterCommand},              // 規避
    {kFieldForcedMarch, Turn::kForcedMarch, Turn::kAfterCommand},  // 強行
    {13, Turn::kStratagem, Turn::kAfterCommand},                   // 計謀
    {kFieldStandBy, Turn::kStandBy, Turn::kAfterCommand},          // 待命
    {kFieldWithdraw, Turn::kWithdraw, Turn::kAfterCommand},        // 撤退
    {32, Turn::kStrategy, Turn::kAfterCommand},                    // 策略
    {kFieldInstruct, Turn::kInstruct, Turn::kWaitState},           // 指示: acts on other units, the turn stays open
    {kFieldDelegate, Turn::kDelegate, Turn::kWaitState},           // 委任: likewise
    {kFieldOccupy, Turn::kOccupy, Turn::kAfterCommand},            // 佔領
};

const PaletteRow* RowOfState(int state) {
  for (const PaletteRow& r : kPalette)
    if (r.state == state) return &r;
  return nullptr;
}

}  // namespace

CWarYasenButaiProcess::CWarYasenButaiProcess(CTask* parent, CWarButai* unit)
    : CWarYasenBaseProcess(parent), m_unit(unit) {}

void CWarYasenButaiProcess::HideHover() {
  fieldview::SetHoverInfo(false);
  fieldview::HideHoverPanels();
  m_unit->ClearReachSet();
  m_unit->ClearTargetSet();
}

void CWarYasenButaiProcess::RestoreSets() {
  fieldview::SetHoverInfo(true);
  m_unit->UpdateReachSet();
  m_unit->UpdateTargetSet(m_unit->GetAttackRange(), kTargetEnemy);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
}

void CWarYasenButaiProcess::Step() {
  switch (m_state) {
    case kShowName:
      // The turn waits for a click on the map: a list of the status plate
      // left open while the other units acted goes.
      GetFieldView()->CloseMenuList();
      fieldview::SetHoverInfo(true);
      GetFieldView()->ShowButaiName(m_unit);
      ReportOrder();
      m_state = kWaitState;
      break;
    case kReportOrder:
      ReportOrder();
      m_state = kWaitState;
      break;
    case kWaitState:
      break;
    case kWalk:
      PushCommand(kFieldMove, 0, kAfterCommand);
      break;
    case kAttack:
      PushCommand(kFieldAttack, 0, kAfterCommand);
      break;
    case kOpenPalette:
    case kReopenPalette:
      OpenPalette(m_state == kOpenPalette ? 1 : 0);
      break;
    case kStandBy:
      if (m_unit->HasActed()) {
        m_state = kYasenTaskEnd;
        break;
      }
      PushCommand(kFieldStandBy, 0, kAfterCommand);
      break;
    case kBackToWait:
      m_state = kWaitState;
      break;
    case kAfterCommand:
      AfterCommand();
      break;
    case kQuitState:
      // Every task of the battle ends at the root's next switch; this task
      // is not deleted under its own call.
      ReplaceChain(new CMainSequenceRequest(sequence::kStartup), 1);
      return;
    default:
      if (const PaletteRow* row = RowOfState(m_state)) {
        PushCommand(row->kind, 0, row->after);
        break;
      }
      m_state = kYasenTaskEnd;
      break;
  }
  if (m_state >= 0 && m_state <= kYasenTaskEnd) SetNext(GetParent(), 0);
}

void CWarYasenButaiProcess::PushCommand(int kind, int flag, int after) {
  CWarCommand* child = MakeWarCommand(kWarBattleField, kind, this, m_unit, flag);
  if (!child) {
    // A command this battle cannot make is a cancelled choice.
    RestoreSets();
    m_state = kWaitState;
    return;
  }
  m_state = after;
  SetNext(child, 1);
}

void CWarYasenButaiProcess::OpenPalette(int cancelFlag) {
  // The palette names no unit: the acting one is the unit under the marker,
  // redrawn here with its marks cleared, and its name rose over it as its
  // turn began. The hover panels go, so that none names another unit.
  HideHover();
  CWarMapNodeList none(50);
  fieldview::UpdateView(fieldview::kUpdateUnit, &none, m_unit);
  const int r = RunPalette(m_unit, (cancelFlag == 1 || !m_unit->TestMark(kMarkMoved)) ? 1 : 0);
  if (r >= 100 && r <= 108) {
    m_state = kPalette[r - 100].state;
    return;
  }
  RestoreSets();
  m_state = kWaitState;
}

bool CWarYasenButaiProcess::ProbeCommand(int kind) { return IsWarCommandAvailable(kWarBattleField, kind, m_unit); }

void CWarYasenButaiProcess::AfterCommand() {
  CWarManager* war = GetWarManager();
  if (!war || war->DecideResult() != 0 || !m_unit->IsActive() || m_unit->HasActed()) {
    m_state = kYasenTaskEnd;
    return;
  }
  if (!m_unit->TestMark(kMarkMoved)) {
    m_state = kWaitState;
    return;
  }
  if (m_unit->HasReachCells() || m_unit->HasTargets()) {
    fieldview::SetHoverInfo(true);
    m_state = kWaitState;
    return;
  }
  if (HasUsableStratagem(m_unit) || ProbeCommand(kFieldWithdraw) || ProbeCommand(kFieldOccupy)) {
    m_state = kReopenPalette;
    return;
  }
  m_unit->SetMark(kMarkActed);
  m_state = kStandBy;
}

void CWarYasenButaiProcess::OnNotify(int code, LPARAM a, LPARAM b) {
  if (m_state != kWaitState) return;
  if (code == 0) LeftClick(static_cast<int>(a), static_cast<int>(b));
  if (code == 1) RightClick();
}

void CWarYasenButaiProcess::LeftClick(int x, int y) {
  const CWarMapPos cell(x, y);
  if (!cell.IsValid()) return;
  CWarManager* war = GetWarManager();
  if (!war) return;
  const CWarMapPos old = m_unit->GetTargetPos();
  if (old.x != x || old.y != y) m_unit->ClearPath();
  m_unit->SetTargetPos(x, y);
  CWarButai* there = war->GetButaiAt(x, y);
  if (there && there->IsVisibleToKind(m_unit->GetArmyKind())) {
    if (there == m_unit)
      m_state = kOpenPalette;
    else if (CWarManager::AreEnemies(m_unit, there))
      m_state = kAttack;
    return;
  }
  if (m_unit->IsInReachSet(x, y)) {
    if (!m_unit->GetPath().IsEmpty()) {
      m_state = kWalk;
      return;
    }
    m_unit->UpdatePath(x, y, 1);
  }
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
}

void CWarYasenButaiProcess::RightClick() {
  HideHover();
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
  m_state = kOpenPalette;
}

int CWarYasenButaiProcess::OnCommand(int id, LPARAM b, LPARAM c) {
  if (id != 33204) return CWarYasenBaseProcess::OnCommand(id, b, c);
  // The battle's own question, as the siege asks it.
  const bool yes = AskConfirm();
  if (yes) m_state = kQuitState;
  return yes ? 1 : 0;
}

void CWarYasenButaiProcess::OnParam(int id) {
  // Only while the turn waits for the player's click: a command that runs
  // or a palette that is open keeps the battle's state its own.
  if (id == 33204 && m_state == kWaitState)
    OnCommand(id, 0, 0);
  else if (id != 33204)
    CWarYasenBaseProcess::OnParam(id);
}

void CWarYasenButaiProcess::GetCommandState(int id, int& enabled, CString& text) {
  CWarYasenBaseProcess::GetCommandState(id, enabled, text);
  if (id == 34000 || id == 34001) enabled = 1;
}

void CWarYasenButaiProcess::ReportOrder() {
  const int r = m_unit->GetReportedOrder();
  const int s = m_unit->GetOrderState();
  m_unit->SetPreviousReportedOrder(r);
  m_unit->SetReportedOrder(s);
  if (s == r || s == 0 || !m_unit->HasBushou()) return;
  CBushou* officer = m_unit->GetBushou();
  CWarManager* war = GetWarManager();
  if (!war || !officer->IsPlayer() || officer->IsWarCommander()) return;
  const CBushou* lead = war->GetArmyBushou(m_unit->GetArmyKind());
  if (IsValidBushou(lead) && lead->IsPlayer()) return;
  CBushou* chief = m_unit->IsAttacker() ? war->GetAttackerSoudaishou() : war->GetDefenderSoudaishou();
  const CWarMapPos cell = m_unit->GetOrderPos();
  if (!IsValidBushou(chief) || !cell.IsValid()) return;
  const CWarYasenMap* map = GetWarYasenMap();
  const char* cellName = map ? map->GetCell(cell.x, cell.y)->GetName() : "";
  CString text;
  switch (s) {
    case 1: {
      CWarButai* enemy = war->GetButaiAt(cell.x, cell.y);
      if (!enemy || !enemy->IsActive()) return;
      text = FormatWorldMessage(22027, {chief, officer, enemy->GetBushou()});
      break;
    }
    case 2:
    case 3:
    case 5: {
      const int id = s == 2 ? 22030 : s == 3 ? 22033 : 22039;
      text = FormatWorldMessageWith(id, {chief, officer}, {cellName});
      break;
    }
    case 4:
      text = FormatWorldMessage(22036, {chief, officer});
      break;
    default:
      return;
  }
  if (!text.IsEmpty()) ShowBushouSpeech(chief, text.GetString());
}

CTask* MakeYasenPlayerTurn(CTask* parent, CWarButai* unit) { return new CWarYasenButaiProcess(parent, unit); }
