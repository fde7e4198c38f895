// The shown field battle's main process.
#include "war/field/YasenMainProcess.h"

#include <algorithm>
#include <vector>

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldScreen.h"
#include "war/field/FieldView.h"
#include "war/field/SenjutsuEnding.h"
#include "war/field/YasenButaiTurn.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

constexpr int kLayerTurnEnd = 0x10000;

void ConfuseArmy(int armyKind) {
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->GetArmyKind() == armyKind && u->HasBushou()) u->SetMark(kMarkConfused);
  }
}

}  // namespace

CTask* MakeShownFieldBattle(CTask* parent) { return new CWarYasenProcess(parent); }

CWarYasenProcess::~CWarYasenProcess() = default;

bool CWarYasenProcess::Start() {
  CWarManager* war = GetWarManager();
  if (!war) return false;
  const int kind = war->IsAttackerPlayerArmy() ? 0 : 3;
  const std::vector<CWarButai*> units = WarButaiWhere(ArmyKindFilter(kind), ActionOrderKey, 1);
  // A battle without a unit on the player's side cannot be fought.
  if (units.empty()) return false;
  war->SetSelectedButai(units.front());
  if (CWarYasenMap* map = GetWarYasenMap()) map->UpdateButaiSideSight(units.front());
  // Headless there is no screen to switch to and the battle runs on.
  return WarServices().fieldScreen->Show();
}

int CWarYasenProcess::ChooseBattleMusic() {
  CWarManager* war = GetWarManager();
  if (!war) return 16;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->GetArmyKind() == 3 && u->HasBushou() && u->GetBushou()->GetId() == 515) return 14;
  }
  const CKunshu* force = war->GetDefenderKunshu();
  const CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : nullptr;
  if (IsValidBushou(ruler)) {
    switch (ruler->GetBloodline()) {
      case 271:
        return 11;
      case 281:
        return 12;
      case 493:
        return 13;
      default:
        break;
    }
    if (ruler->IsNewBushou()) return 15;
  }
  const CToshi* city = war->GetDefenceCity();
  return IsValidToshi(city) && city->GetId() >= 0 && city->GetId() <= 25 ? 16 : 17;
}

bool CWarYasenProcess::IsPlayed() const { return IsFieldBattlePlayed(); }

void CWarYasenProcess::SenseTraps() {
  CWarManager* war = GetWarManager();
  CWarButai* staffUnit = war ? war->GetAttackerSangunButai() : nullptr;
  if (!staffUnit || !staffUnit->IsActive() || !war->IsAttackerPlayerArmy()) return;
  int traps = 0;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r->IsValid() && r->GetKind() < 5) ++traps;
  }
  if (traps == 0) return;
  CBushou* staff = staffUnit->GetBushou();
  CBushou* chief = war->GetAttackerSoudaishou();
  const int wits = staff->GetIntelligence();
  const int a = staff->HasSkill(kSkillSpy) ? 5 : 1;
  const int b = staff->HasSkill(kSkillScout) ? 5 : 1;
  // The bonus is the player's officer knowing the city. The operations'
  // staff estimates also grant it when the side has no player officer (a
  // tactics-campaign army); here the staff of such a side senses on his
  // own wits, as nobody lends him what he knows of the place.
  const CBushou* side = GetPlayerSideOfficer();
  const int bonus = IsValidBushou(side) && side->KnowsToshi(war->GetDefenceCity()) ? 30 : 0;
  if (!RandomPercent(2 * wits / 5 + bonus + a * b)) return;
  if (RandomPercent(wits * 9 / 10)) {
    ShowBushouSpeech(staff, FormatWorldMessageWith(19070, {staff, chief}, {traps}).GetString());
  } else {
    ShowBushouSpeech(staff, FormatWorldMessage(19071, {staff, chief}).GetString());
  }
}

void CWarYasenProcess::SurpriseSucceeds() {
  CWarManager* war = GetWarManager();
  CBushou* attacker = war->GetAttackerSoudaishou();
  CBushou* defender = war->GetDefenderSoudaishou();
  CKunshu* defForce = war->GetDefenderKunshu();
  CKunshu* attForce = war->GetAttackerKunshu();
  CBushou* defRuler = IsValidKunshu(defForce) ? defForce->GetRuler() : nullptr;
  CBushou* attRuler = IsValidKunshu(attForce) ? attForce->GetRuler() : nullptr;
  if (IsValidBushou(attacker)) ShowBushouSpeech(attacker, FormatWorldMessage(32000, {attacker, defRuler}).GetString());
  ShowMessage(FormatWorldMessage(32001, {defRuler, attRuler}).GetString(), 27);
  war->SubAttackerMorale(40);
  if (IsValidBushou(defender)) ShowBushouSpeech(defender, FormatWorldMessage(32002, {defender, attRuler}).GetString());
  ConfuseArmy(0);
  // A slot without an officer holds no unit, and its merit is never read.
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->GetArmyKind() == 3 && u->HasBushou()) u->AddMerit(10);
}

void CWarYasenProcess::SurpriseFails() {
  CWarManager* war = GetWarManager();
  CBushou* attacker = war->GetAttackerSoudaishou();
  CBushou* defender = war->GetDefenderSoudaishou();
  CKunshu* defForce = war->GetDefenderKunshu();
  CKunshu* attForce = war->GetAttackerKunshu();
  CBushou* defRuler = IsValidKunshu(defForce) ? defForce->GetRuler() : nullptr;
  CBushou* attRuler = IsValidKunshu(attForce) ? attForce->GetRuler() : nullptr;
  if (IsValidBushou(attacker)) ShowBushouSpeech(attacker, FormatWorldMessage(32003, {attacker, defRuler}).GetString());
  ShowMessage(FormatWorldMessage(32004, {defRuler, attRuler}).GetString(), -1);
  war->AddAttackerMorale(40);
  war->SubDefenderMorale(40);
  if (IsValidBushou(defender)) ShowBushouSpeech(defender, FormatWorldMessage(32005, {defender, attRuler}).GetString());
  ConfuseArmy(3);
}

void CWarYasenProcess::EndTurnOfSurprise() {
  // The war manager keeps nothing for the surprise's turn to close (no unit
  // has acted, no day has passed), so ending it is showing what it left:
  // the confusion and morale the surprise left show at once.
  GetFieldView()->UpdateView(kFieldUpdateAll, nullptr, nullptr);
}

void CWarYasenProcess::Run() {
  CWarManager* war = GetWarManager();
  if (!war) m_state = kYasenTaskEnd;
  for (;;) {
    switch (m_state) {
      case kOpen:
        // The track that played before is kept for the war's end, unless
        // an earlier phase of the war kept one already.
        if (CGameDocLink* doc = GetGameDoc()) war->SaveMusic(doc->ChangeBGM(ChooseBattleMusic()));
        fieldview::OpenPanels();
        war->SetFlag(kWarFieldShown);
        RecordFieldBattleHistory();
        // The view keeps no running counts from one battle to the next: its
        // flags start clear when its panels open, so nothing else is reset.
        m_state = war->IsCampaignBattle() ? kBattleName : kSenseTraps;
        return;
      case kSenseTraps:
        SenseTraps();
        m_state = kSurpriseRoll;
        continue;
      case kSurpriseRoll:
        if (war->GetDefencePlan() == kPlanAmbush)
          m_state = RandomPercent(GetSurpriseAttackChance()) ? kSurpriseSucceeds : kSurpriseFails;
        else
          m_state = kDayMessage;
        return;
      case kSurpriseSucceeds:
        SurpriseSucceeds();
        m_state = kEndSurprise;
        return;
      case kSurpriseFails:
        SurpriseFails();
        EndTurnOfSurprise();
        m_state = kDayMessage;
        continue;
      case kEndSurprise:
        EndTurnOfSurprise();
        m_state = kDayMessage;
        continue;
      case kDayMessage: {
        const CString format = FormatWorldMessage(19083);
        ShowMessage(FormatMessageText(format.GetString(), {31 - war->GetDaysLeft()}).GetString(), -1);
        m_state = kUnitTurns;
        continue;
      }
      case kUnitTurns:
        m_state = kAfterUnitTurns;
        SetNext(new CWarYasenButaiTurnProcess(this), 1);
        return;
      case kAfterUnitTurns:
        if (war->GetResult() != kWarUndecided) {
          m_state = kYasenTaskEnd;
          break;
        }
        if (IsPlayed()) {
          m_state = kDayEnd;
          return;
        }
        if (war->IsCampaignBattle()) {
          // 沒有可以操作的部隊\n玩家失敗
          ShowMessage(
              "沒有可以操作的部隊\n"
              "玩家失敗",
              -1);
          m_state = kYasenTaskEnd;
          break;
        }
        // No side is left to a player: the automatic field battle goes on
        // from the day reached.
        GetFieldView()->UpdateView(kFieldUpdateAll, nullptr, nullptr);
        war->SetFlag(kWarFieldHandOver);
        PostRequest(CWarSequenceProcess::kTypeCode, CWarSequenceProcess::kRequestAutoField);
        m_state = kYasenTaskEnd;
        break;
      case kBattleName:
        // A campaign battle opens with its name over the darkened field,
        // which stays still (no edge scrolling) until the name is gone.
        GetFieldView()->ShowVeil();
        GetFieldView()->UpdateView(kFieldUpdateVeil, nullptr, nullptr);
        GetFieldView()->ShowBattleName();
        m_state = kBattleNameShowing;
        return;
      case kBattleNameShowing:
        if (GetFieldView()->IsBattleNameDone()) m_state = kRemoveBattleName;
        return;
      case kRemoveBattleName:
        GetFieldView()->RemoveBattleName();
        GetFieldView()->HideVeil();
        GetFieldView()->UpdateView(kFieldUpdateVeil, nullptr, nullptr);
        m_state = kSenseTraps;
        return;
      case kScenes:
        // A campaign battle's scenes after the day end; repeated while
        // scenes play, never more often than there are scenes.
        m_state = kAfterScenes;
        m_resultFlag = 0;
        if (m_sceneRuns >= kSceneRunLimit) continue;
        if (CTask* check = WarServices().fieldHooks->MakeSceneCheck(this, 2, &m_resultFlag, nullptr, nullptr)) {
          SetNext(check, 1);
          return;
        }
        continue;
      case kAfterScenes:
        if (m_resultFlag == 0) {
          m_sceneRuns = 0;
          m_state = kUnitTurns;
          return;
        }
        ++m_sceneRuns;
        GetFieldView()->UpdateView(kFieldUpdateAll, nullptr, nullptr);
        m_state = (war->DecideResult() != 0 || !IsPlayed()) ? kYasenTaskEnd : kScenes;
        if (m_state == kYasenTaskEnd) break;
        return;
      case kDayEnd:
        m_state = kAfterDayEnd;
        SetNext(new CWarYasenTurnProcess(this, 1, 0), 1);
        return;
      case kAfterDayEnd:
        ++m_days;
        GetFieldView()->UpdateView(kLayerTurnEnd, nullptr, nullptr);
        m_state = war->GetResult() == kWarUndecided ? kScenes : kYasenTaskEnd;
        if (m_state == kYasenTaskEnd) break;
        return;
      default:
        m_state = kYasenTaskEnd;
        break;
    }
    break;
  }
  Finish();
}

void CWarYasenProcess::Finish() {
  if (!m_finished) {
    m_finished = true;
    if (CWarManager* war = GetWarManager(); war && war->IsCampaignBattle()) AnnounceCampaignEnd(*this);
    fieldview::ClosePanels();
    if (CWarManager* war = GetWarManager()) {
      war->SetFieldResult(war->GetResult());
      war->ClearFlag(kWarFieldShown);
    }
  }
  if (GetParent()) SetNext(GetParent(), 0);
}
