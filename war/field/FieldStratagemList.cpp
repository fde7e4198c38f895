// The stratagem list of the field battle: the player's dialog and the
// computer's try lists.
#include "war/field/FieldStratagemList.h"

#include "engine/Random.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldDivination.h"
#include "war/field/FieldOffensiveStratagems.h"
#include "war/field/FieldSupportStratagems.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"

namespace {

// The kinds of the dialog's results 100-113 (110 is 修復, never in the
// field: a cancel).
constexpr int kResultKinds[14] = {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 0, 27, 28, 29};

// 叛變 22, 埋伏 23, 混亂 15, 挑撥 18, 內訌 16, 滅火 19, 回復 24, 治療 27,
// 占卜 28, 召喚 29, 困敵 17, 伏兵 21, 火計 14. An attacker tries neither
// 困敵, 伏兵 nor 火計.
constexpr int kTryLists[2][2][kTryListLength] = {
    {{22, 23, 15, 18, 16, 19, 24, 27, 28, 29, 0, 0, 0, 0, 0, 0},
     {22, 24, 27, 19, 29, 28, 23, 18, 15, 16, 0, 0, 0, 0, 0, 0}},
    {{22, 23, 15, 16, 18, 17, 21, 14, 19, 24, 27, 28, 29, 0, 0, 0},
     {22, 24, 27, 19, 29, 28, 21, 23, 15, 14, 16, 17, 18, 0, 0, 0}},
};

int RunStratagemDialog(CWarButai* unit) { return WarServices().fieldDialogs->ChooseStratagem(unit); }

// Asked before a list opens and, for the computer, again after each try that did not use up the
// turn.
bool IsStillAbleToPlot(const CWarButai* u) {
  return u && !u->TestMark(kMarkForcedMarch) && !u->TestMark(kMarkEvading);
}

// After a stratagem was carried out the unit stays where it is and shows
// no highlight.
void EndActedUnit(CWarButai* u) {
  u->SetMobility(0);
  u->ClearReachSet();
  u->ClearTargetSet();
}

}  // namespace

int GetStratagemRange(const CWarButai* unit) {
  const CWarManager* war = GetWarManager();
  if (!war || !unit) return 0;
  // The reach of a stratagem is the sight radius at the unit's own cell, so it can change with
  // where the unit stands.
  return war->GetSightRadius(unit, unit->GetPos().x, unit->GetPos().y);
}

int ComputeStratagemCells(const CWarButai* unit, int range, int filter, CWarMapNodeList& out) {
  // Emptied first, so a missing unit or an invalid position leaves the caller with an empty list
  // and not an old one.
  out.RemoveAll();
  if (!unit || !unit->GetPos().IsValid()) return 0;
  CWarIdouGrid grid;
  return grid.GetTargetSet(out, unit, range, filter);
}

// Puts the view back after a stratagem was dropped:
void RestoreOrdinarySets(CWarButai* unit) {
  if (!unit) return;
  fieldview::SetHoverInfo(true);
  unit->UpdateReachSet();
  unit->UpdateTargetSet(unit->GetAttackRange(), kTargetEnemy);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, unit);
}

const int* GetStratagemTryList(bool defender, bool cautious) { return kTryLists[defender ? 1 : 0][cautious ? 1 : 0]; }

// ---- the player's list ----

CWarYasenKeibouCommand::CWarYasenKeibouCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldStratagem, unit) {}

bool CWarYasenKeibouCommand::Check(int) { return IsStillAbleToPlot(m_unit); }

// Returns 0 for a cancel, for the unused 110 and for anything outside 100 to 113. For example 106
// gives 21 and 111 gives 27, so result and kind do not run in step.
int CWarYasenKeibouCommand::KindOfResult(int result) {
  return (result >= 100 && result <= 113) ? kResultKinds[result - 100] : 0;
}

void CWarYasenKeibouCommand::Run() {
  if (m_state == kStart) {
    m_state = kAsked;
    const int result = RunStratagemDialog(m_unit);
    fieldview::SetHoverInfo(true);
    m_kind = KindOfResult(result);
    if (m_kind == 0) {
      RestoreOrdinarySets(m_unit);
      m_state = 2;
    } else {
      // One state per front-end (1008 and 1013 are never used).
      m_state = result <= 105 ? kFirstFrontEnd + result - 100 : kFirstFrontEnd + 1 + result - 100;
      return;
    }
  }
  if (m_state >= kFirstFrontEnd && m_state <= kLastFrontEnd) {
    // The kind picks the command; the numbered state only shows that a choice was made. If no
    // command exists, the code falls through and restores the ordinary sets in the same call.
    CWarCommand* front = MakeWarCommand(kWarBattleField, m_kind, this, m_unit, 0);
    m_state = kAfterFrontEnd;
    if (front) {
      SetNext(front, 1);
      return;
    }
  }
  if (m_state == kAfterFrontEnd) {
    // The acted mark tells the outcomes apart: plots set it when they pay, so a cancelled pick
    // leaves it unset and the unit can still move and attack.
    if (m_unit->HasActed())
      EndActedUnit(m_unit);
    else
      RestoreOrdinarySets(m_unit);  // dropped, cancelled or refused: the turn goes on
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the computer's list ----

CWarYasenAutoKeibouCommand::CWarYasenAutoKeibouCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldStratagem, unit) {}

bool CWarYasenAutoKeibouCommand::Check(int) { return IsStillAbleToPlot(m_unit); }

int CWarYasenAutoKeibouCommand::ChooseNext() {
  if (m_position < 0 || m_position >= kTryListLength) m_position = 0;
  bool cautious = false;
  if (m_unit && m_unit->HasBushou()) {
    // Timid officers and women mostly read the second row of the table, others always the first.
    const CBushou* b = m_unit->GetBushou();
    // Drawn anew for every entry: one position walks both lists.
    if (b->GetBravery() < 5 || b->IsFemale()) cautious = RandomPercent(90);
  }
  // Position 6 for an attacker is 24 in one row and 23 in the other, so a mixed walk can repeat or
  // miss a kind. Both rows of a side hold equally many entries, 10 for attackers and 13 for
  // defenders, so the end falls at the same place.
  const int* list = GetStratagemTryList(m_unit && !m_unit->IsAttacker(), cautious);
  return list[m_position++];
}

void CWarYasenAutoKeibouCommand::Run() {
  // Each entry is tried at most once, so the walk ends within a list.
  for (int guard = 0; guard <= 2 * kTryListLength + 2; ++guard) {
    // An entry can take two passes, one to choose and one to judge the result, which is why the
    // bound is twice the list length.
    if (m_state <= 2 || !m_unit) break;
    if (m_state == kAfterTry) {
      if (m_tried) WarServices().fieldWatch->OnStratagem(m_unit, m_tried, m_unit->HasActed());
      m_tried = 0;
      // The unit may have been lost during its own try, so that ends the walk just as a completed
      // stratagem does.
      if (!m_unit->IsActive() || m_unit->HasActed()) {
        EndActedUnit(m_unit);
        m_state = 2;
      } else {
        m_state = IsStillAbleToPlot(m_unit) ? kChooseNext : 2;
      }
      continue;
    }
    const int kind = ChooseNext();
    if (kind == kTryListEnd) {
      m_state = 2;
      continue;
    }
    // Set before the command is made: a pushed command resumes here at the judging step, and a
    // missing one reaches it on the next pass and moves on to the next entry.
    m_state = kAfterTry;
    m_tried = kind;
    if (CWarCommand* c = MakeWarCommand(kWarBattleField, kind, this, m_unit, kYasenAutoForm)) {
      SetNext(c, 1);
      return;
    }
  }
  SetNext(GetParent(), 0);
}

// ---- the makers ----

namespace {


// One maker serves both sides of a kind; the flag given to MakeWarCommand selects the computer's
// form or the player's.
template <class Player, class Computer>
CWarCommand* MakeEither(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new Computer(p, u);
  return new Player(p, u);
}

}  // namespace

void AddFieldStratagemMakers(CWarCommandMakers& makers) {
  // The numbers registered below must agree with the kinds in the dialog results and the try
  // lists, since both look commands up by them.
  makers.Set(kWarBattleField, kFieldStratagem, &MakeEither<CWarYasenKeibouCommand, CWarYasenAutoKeibouCommand>);
  makers.Set(kWarBattleField, 14, &MakeEither<CWarYasenKakeiSelectCommand, CWarYasenAutoKakeiCommand>);
  makers.Set(kWarBattleField, 15, &MakeEither<CWarYasenKonranSelectCommand, CWarYasenAutoKonranCommand>);
  makers.Set(kWarBattleField, 16, &MakeEither<CWarYasenNaikouSelectCommand, CWarYasenAutoNaikouCommand>);
  makers.Set(kWarBattleField, 17, &MakeEither<CWarYasenKontekiSelectCommand, CWarYasenAutoKontekiCommand>);
  makers.Set(kWarBattleField, 18, &MakeEither<CWarYasenChouhatsuSelectCommand, CWarYasenAutoChouhatsuCommand>);
  makers.Set(kWarBattleField, 22, &MakeEither<CWarYasenHanpenSelectCommand, CWarYasenAutoHanpenCommand>);
  makers.Set(kWarBattleField, 23, &MakeEither<CWarYasenMaifukuSelectCommand, CWarYasenAutoMaifukuCommand>);
  makers.Set(kWarBattleField, 24, &MakeEither<CWarYasenKaifukuSelectCommand, CWarYasenAutoKaifukuCommand>);
  makers.Set(kWarBattleField, 27, &MakeEither<CWarYasenChiryouSelectCommand, CWarYasenAutoChiryouCommand>);
  // Kinds 28 and 29 register the player's command itself, with no cell selection in front.
  makers.Set(kWarBattleField, 28, &MakeEither<CWarYasenSenbokuCommand, CWarYasenAutoSenbokuCommand>);
  makers.Set(kWarBattleField, 29, &MakeEither<CWarYasenShoukanCommand, CWarYasenAutoShoukanCommand>);
}
