/*
 * Decides whether a battle command can be picked now, answering 1 or 0 for a command id.
 * QueryAvailable looks in a table of ids and kinds first, then at one run of consecutive ids, then
 * at a switch for ids with rules of their own. Ids that open a further choice ask about a range of
 * other ids through AnyAvailable, which calls QueryAvailable again. The acting unit, the field
 * mode and the side are fixed when the dialog is made, while plans, budgets and traps are read
 * from the war manager at each question.
 */
#include "war/WarCommandDlg.h"

#include "app/TavoDoc.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

IMPLEMENT_DYNAMIC(CWarCommandDlg, CTavoDlg)

namespace {

constexpr int kCancelId = 2;
constexpr int kTrapLimit = 30;

// Command ids whose answer is the command of a kind; guarded ones answer 0
// outside a field battle without making anything.
struct IdKind {
  int id, kind;
  bool guarded;
};
// These ids are settled before the switch in QueryAvailable is reached, so a case added there for
// one of them would never run.
constexpr IdKind kIdKinds[] = {
    {3002, 31, false}, {3005, 61, false}, {3006, 62, false}, {3007, 20, true}, {3008, 25, true}, {3009, 5, true},
    {3010, 6, true},   {3011, 7, true},   {3012, 8, true},   {3013, 9, true},  {3014, 10, true}, {3017, 14, true},
    {3018, 15, true},  {3019, 16, true},  {3020, 17, true},  {3021, 18, true}, {3022, 19, true}, {3023, 21, true},
    {3024, 22, true},  {3025, 23, true},  {3026, 24, true},  {3028, 27, true}, {3029, 28, true}, {3030, 29, true},
};

// Kinds 0 to 4 are the traps, the same numbers that ids 3076 to 3080 yield below.
bool IsLiveTrap(const CWarSakuryaku* s) { return s && s->IsValid() && s->GetKind() <= 4; }

int CountLiveTraps(CWarManager& war) {
  int n = 0;
  for (int i = 0; i < kWarSakuryakuSlots; ++i)
    if (IsLiveTrap(war.GetSakuryaku(i))) ++n;
  return n;
}

// Counts live entries of any kind, traps included, which is why 3108 compares the result with the
// trap count.
int CountLiveOwnedBy(CWarManager& war, int owner) {
  int n = 0;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* s = war.GetSakuryaku(i);
    if (s && s->IsValid() && s->GetOwner() == owner) ++n;
  }
  return n;
}

}  // namespace

// The unit may be null, as the weather and wind pickers pass it, so code here tests it before use.
CWarCommandDlg::CWarCommandDlg(int frameImage, int titleImage, int style, UINT idd, CWarButai* unit, int fieldMode,
                               int attackerSide, CWnd* parent, int cancelAllowed)
    : CTavoDlg(frameImage, titleImage, style, idd, parent),
      m_unit(unit),
      m_fieldMode(fieldMode),
      m_attackerSide(attackerSide),
      m_cancelAllowed(cancelAllowed) {
  // A dialog with a title bar draws it from the war's own pieces.
  if (style & kDlgTitleBar) SetTitleBarImages(210, 211, 212, 213);
}

bool CWarCommandDlg::IsStaffTrapTime() const {
  if (!m_unit || !m_unit->HasBushou() || !WarManagerExists()) return false;
  const CBushou* officer = m_unit->GetBushou();
  if (!officer || !officer->IsPlayer() || m_unit->GetRole() != kRoleSangun) return false;
  const int plan = GetWarManager()->GetDefencePlan();
  return plan == kPlanIntercept || plan == kPlanAmbush;
}

// A true answer also means that the war manager exists; 3081 relies on this when it calls
// GetWarManager without a test of its own.
bool CWarCommandDlg::TrapGate() const {
  if (!WarManagerExists()) return false;
  CWarManager* war = GetWarManager();
  return war->IsCampaignBattle() ? war->TestCampaignMark(0x4) : IsStaffTrapTime();
}

// The question is put for a field battle whatever m_fieldMode holds, so commands that belong only
// there must be held back by the caller, as the guarded rows are.
bool CWarCommandDlg::AskCommand(int kind) { return IsWarCommandAvailable(kWarBattleField, kind, m_unit); }

// Both ends of the range are included. Since this calls back into QueryAvailable, a range must not
// lead back to the id that asked, or the calls would never end.
bool CWarCommandDlg::AnyAvailable(int first, int last) {
  for (int id = first; id <= last; ++id)
    if (QueryAvailable(id)) return true;
  return false;
}

int CWarCommandDlg::QueryAvailable(int id) {
  for (const IdKind& k : kIdKinds)
    if (k.id == id) return (k.guarded && m_fieldMode != 1) ? 0 : (AskCommand(k.kind) ? 1 : 0);
  // The kinds run in step with the ids: 3031 asks kind 33 and 3045 asks kind 47.
  if (id >= 3031 && id <= 3045) return m_fieldMode == 1 && AskCommand(33 + id - 3031) ? 1 : 0;

  switch (id) {
    case kCancelId:
      if (m_cancelAllowed) return 1;
      // Even where cancelling is not allowed, a unit that has not moved yet may still back out.
      return m_unit && !m_unit->TestMark(kMarkMoved) ? 1 : 0;
    case 3000:
      return AskCommand(13) && AnyAvailable(3017, 3030) ? 1 : 0;
    case 3001:
      return 1;
    case 3072:
    case 3073:
    case 3074:
    case 3075:
      // A beast's button stands for the treasure that calls it.
      return CWarShoukanCommand::CanSummonBeast(nullptr, m_unit, 1, id - 3072) ? 1 : 0;
    case 3003:
      // The range reaches 3057, but 3046 and above answer 0, so one of 3031 to 3045 has to be
      // available.
      return AskCommand(32) && AnyAvailable(3031, 3057) ? 1 : 0;
    case 3004: {
      if (!WarManagerExists()) return 0;
      CWarManager* war = GetWarManager();
      bool delegated = false;
      for (int i = 0; i < kWarButaiSlots && !delegated; ++i) {
        const CWarButai* u = war->GetButai(i);
        delegated = u && u->IsActive() && u->TestMark(kMarkDelegated);
      }
      return delegated && AskCommand(60) ? 1 : 0;
    }
    case 3076:
    case 3077:
    case 3078:
    case 3079:
    case 3080: {
      if (!TrapGate() || !WarYasenMapExists()) return 0;
      const int kind = id - 3076;
      // A budget equal to the cost is enough. This test comes first, so the map is not searched
      // for a trap that cannot be paid for.
      if (GetWarManager()->GetDefenderBudget() < CWarSakuryaku::GetSakuryakuCost(kind)) return 0;
      // The list is filled just for its count and dropped on return.
      CWarMapNodeList sites;
      return GetWarYasenMap()->CollectTrapSites(sites, kind) > 0 ? 1 : 0;
    }
    case 3081:
      return TrapGate() && CountLiveTraps(*GetWarManager()) > 0 ? 1 : 0;
    case 3082:
    case 3107: {
      if (m_attackerSide || !WarManagerExists()) return 0;
      CWarManager* war = GetWarManager();
      const int plan = war->GetDefencePlan();
      if (plan != kPlanIntercept && plan != kPlanAmbush) return 0;
      // With 29 live traps the question goes on to the trap ids; with 30 it ends here.
      if (CountLiveTraps(*war) >= kTrapLimit) return 0;
      return AnyAvailable(3076, 3081) ? 1 : 0;
    }
    case 3108: {
      if (!WarManagerExists()) return 0;
      CWarManager* war = GetWarManager();
      // The attacker's side is asked as 0 and the defender's as 3, the same 3 that is used as
      // owner below.
      const int side = m_attackerSide ? 0 : 3;
      if (!war->GetSideSangunButai(side, true)) return 0;
      if ((m_attackerSide ? war->GetAttackerBudget() : war->GetDefenderBudget()) >= 10) return 1;
      if (m_attackerSide) return war->SumAttackerLeaderStratagemPoints() >= 10 ? 1 : 0;
      // With a budget under 10 the defender needs 10 leader points and also more live entries of
      // owner 3 than there are live traps: 5 against 4 passes, 4 against 4 does not.
      return war->SumDefenderLeaderStratagemPoints() >= 10 && CountLiveOwnedBy(*war, 3) > CountLiveTraps(*war) ? 1 : 0;
    }
    case 3109:
      if (!WarManagerExists()) return 0;
      return (m_attackerSide ? GetWarManager()->GetAttackPlan() : GetWarManager()->GetDefencePlan()) != kPlanNone ? 1
                                                                                                                  : 0;
    default:
      // 3015, 3016, 3027 and 3046-3057 are never offered in the field;
      // the rest are no unit commands.
      return 0;
  }
}
