#include "startup/senjutsu/SenjutsuCampaign.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/GameFile.h"
#include "engine/MessageFormat.h"
#include "engine/SoundManager.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/sys/Files.h"
#include "startup/StartupController.h"
#include "startup/StartupServices.h"
#include "startup/StartupView.h"
#include "startup/senjutsu/SenjutsuCampaignDlg.h"
#include "war/SenjutsuMapData.h"
#include "war/SenjutsuScript.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/field/SenjutsuEnding.h"
#include "war/field/YasenMainProcess.h"
#include "war/operations/OperationsScreen.h"
#include "war/operations/SakusenLoop.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Shuu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {

constexpr int kMusicTitle = 0;
constexpr int kMusicOperations = 7;
constexpr int kBackgroundImage = 2931;
constexpr int kQuitCommand = 33204;

CGameData* Data() { return GetGameDataOfDoc(); }

CSenjutsuBattle* Battle(int b) {
  CGameData* data = Data();
  return data && b >= 0 && b < kSenjutsuBattleCount ? data->GetSenjutsuBattle(b) : nullptr;
}

// The text script beside the compiled file the battle names.
std::string TextScriptName(const char* compiled) {
  std::string name = compiled ? compiled : "";
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name + ".txt";
}

// Back to the start-up screen from the war's; `background` is the picture it
// comes back on (-1: its own).
void SwitchToStartupView(int background) {
  CMainFrame* frame = GetMainFrame();
  if (!frame) return;
  CTavoDoc* doc = GetActiveTavoDoc();
  if (doc && dynamic_cast<CStartupView*>(doc->GetMainView())) return;
  if (background != -1) SetNextStartupBackground(background);
  frame->SwitchView(RUNTIME_CLASS(CStartupView));
}

void RecreateWar() {
  DestroyWarYasenMap();
  DestroyWarManager();
  CreateWarYasenMap();
  CreateWarManager();
}

// The battle's officer carries the treasure he had in history. The scenario
// may have put it in other hands (or none): he takes it from whoever holds
// it, so the battle is fought as written whatever the scenario dealt.
void MoveItem(int item, int from, int to) {
  CGameData* data = Data();
  if (!data) return;
  CItem* it = data->GetItem(item);
  CBushou* holder = data->GetBushou(from);
  CBushou* taker = data->GetBushou(to);
  if (!IsValidItem(it) || !IsValidBushou(taker)) return;
  if (IsValidBushou(holder) && holder->HoldsItem(it)) holder->DropItem(it);
  taker->ReceiveItem(it);  // from any other holder too; both refresh their abilities
}

// The equipment a troop kind needs to take the field.
unsigned TroopEquipment(int heika) {
  switch (heika) {
    case 1: return 0x2;                 // 藤甲兵
    case 2: return 0x4;                 // 騎兵
    case 3: return 0x4 | 0x8 | 0x10;    // 鐵騎兵
    case 4: return 0x20;                // 弩兵
    case 5: return 0x80;                // 井闌
    case 6: return 0x100;               // 霹靂車
    case 7: return 0x400;               // 象兵
    default: return 0;                  // 步兵
  }
}

bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

void AddForce(std::vector<CKunshu*>& forces, CKunshu* k) {
  if (IsValidKunshu(k)) forces.push_back(k);
}

// Every serving officer goes free where he is, then the ruler, with no
// troops, and the force is gone.
void DissolveForce(CKunshu* force) {
  if (!IsValidKunshu(force)) return;
  CGameData* data = Data();
  CBushou* ruler = force->GetRuler();
  for (int i = 0; data && i < kBushouCount; ++i) {
    CBushou* b = data->GetBushou(i);
    if (!IsValidBushou(b) || b == ruler || b->GetKunshu() != force || !b->IsServing()) continue;
    if (IsValidToshi(b->GetToshi())) b->BecomeZaiyaIn(b->GetToshi());
  }
  CToshi* city = IsValidBushou(ruler) ? ruler->GetToshi() : nullptr;
  if (IsValidBushou(ruler)) {
    ruler->SetSoldiers(0);
    ruler->SetTraining(0);
  }
  force->Dissolve();
  if (IsValidBushou(ruler)) {
    if (IsValidToshi(city))
      ruler->BecomeZaiyaIn(city);
    else
      ruler->SetStatusZaiya();
    ruler->SetKunshu(NoneKunshu());
  }
}

// The ruler founds his force anew in the city; the none force when he
// cannot.
CKunshu* Found(CBushou* ruler, CToshi* city) {
  if (!IsValidBushou(ruler) || !IsValidToshi(city)) return NoneKunshu();
  if (ruler->GetToshi() != city) ruler->MoveZaiyaTo(city);
  CKunshu* force = ruler->BecomeIndependent(city);
  if (!IsValidKunshu(force)) return NoneKunshu();
  ruler->SetStatusKunshu();
  ResetForceFriendship(force);
  return force;
}

void JoinCity(CToshi* city, CKunshu* force) {
  if (IsValidToshi(city) && IsValidKunshu(force) && city->GetKunshu() != force) city->SetKunshu(force);
}

// Opening dialogue rows: officer -1 narrates; style 0 the plain speech
// window, 1 and 2 the framed ones.
struct OpeningLine {
  int officer;
  int message;
  int style;
};
const std::vector<OpeningLine>& Opening(int battle) {
  static const std::vector<OpeningLine> kOpenings[kSenjutsuBattleCount] = {
      {{-1, 41245, 0}, {-1, 41246, 0}, {-1, 41247, 0}, {271, 41248, 1}, {213, 41249, 2}, {271, 41250, 1}},
      {{-1, 41256, 0}, {-1, 41257, 0}, {271, 41258, 1}, {213, 41259, 2}, {271, 41260, 1}},
      {{-1, 41274, 0}, {-1, 41275, 0}, {271, 41276, 0}, {271, 41277, 0}, {271, 41278, 0}},
      {{-1, 41305, 0}, {-1, 41306, 0}, {271, 41307, 1}, {48, 41308, 2}, {271, 41309, 1}},
      {{-1, 41329, 0}, {-1, 41330, 0}, {271, 41331, 1}, {182, 41332, 2}, {271, 41333, 1}},
      {{-1, 45000, 0}, {-1, 45001, 0}, {292, 45002, 1}},
      {{-1, 45030, 0}, {-1, 45031, 0}, {-1, 45032, 0}, {290, 45033, 1}, {201, 45034, 2}},
      {{-1, 45063, 0}, {290, 45064, 1}},
      {{-1, 45078, 0}, {-1, 45079, 0}, {516, 45080, 1}},
      {{-1, 45107, 0}, {-1, 45108, 0}, {-1, 45109, 0}, {290, 45110, 1}, {473, 45111, 2}},
      {{-1, 44126, 0}, {-1, 44127, 0}, {493, 44128, 1}},
      {{-1, 44132, 0},
       {-1, 44133, 0},
       {-1, 44134, 0},
       {233, 44135, 2},
       {493, 44136, 1},
       {233, 44137, 2},
       {-1, 44138, 0},
       {-1, 44139, 0},
       {233, 44140, 2},
       {-1, 44141, 0}},
      {{-1, 44147, 0}, {233, 44148, 1}},
      {{-1, 44179, 0}, {438, 44180, 1}},
      {{-1, 44193, 0}, {-1, 44194, 0}, {149, 44195, 1}},
      {{-1, 45140, 0}, {-1, 45141, 0}, {387, 45142, 1}},
      {{-1, 45161, 0}, {-1, 45162, 0}, {-1, 45163, 0}, {515, 45164, 1}},
      {{-1, 45167, 0}, {-1, 45168, 0}, {-1, 45169, 0}, {348, 45170, 2}, {-1, 45171, 0}},
      {{-1, 45181, 0}, {-1, 45182, 0}, {-1, 45183, 0}, {348, 45184, 2}, {515, 45185, 1}},
      {{-1, 45195, 0},
       {-1, 45196, 0},
       {348, 45197, 2},
       {515, 45198, 1},
       {348, 45199, 2},
       {515, 45200, 1},
       {-1, 45201, 0}},
  };
  static const std::vector<OpeningLine> kNone;
  return battle >= 0 && battle < kSenjutsuBattleCount ? kOpenings[battle] : kNone;
}

}  // namespace

// ============================================================ set-up

namespace {
// Whether `copy` holds exactly what the battle's text, as the game reads it,
// compiles to: then it was compiled from this data set's text.
bool CompiledFromText(const std::string& copy, const char* compiled) {
  CSenjutsuScript script;
  if (!script.ReadFile(TextScriptName(compiled).c_str())) return false;
  std::vector<std::uint8_t> code;
  if (!script.CompileText(script.GetBuffer().data(), script.GetBuffer().size(), code)) return false;
  return script.ReadFile(copy.c_str()) && script.GetBuffer() == code;
}

// Runs a battle's compiled script into the record: the one the campaign page
// compiled into the user folder when it was compiled from this data set's
// text and loads, else the data's own. A copy in the user folder that is
// not used (damaged, stale, or another data set's) is told of once, with
// the file used in its place. `used` receives the file that ran (empty when
// none did).
bool LoadCompiledScript(CSenjutsuMapData& record, const char* compiled, std::string& used) {
  used.clear();
  const auto copy = tavo::sys::FindFileNoCase(tavo::sys::UserFolder(), compiled);
  if (!copy) {
    if (!record.LoadAndRun(compiled)) return false;
    used = ResolveGameFileName(compiled, false);
    return true;
  }
  const bool fromText = CompiledFromText(*copy, compiled);
  if (fromText && record.LoadAndRun(copy->c_str())) {
    used = *copy;
    return true;
  }
  const auto data = tavo::sys::FindFileNoCase(tavo::sys::DataFolder(), compiled);
  const bool ok = data && record.LoadAndRun(data->c_str());
  if (ok) used = *data;
  static std::set<std::string> told;
  if (told.insert(*copy).second)
    std::fprintf(stderr, "tavo: %s is not used (%s); %s\n", copy->c_str(),
                 fromText ? "it cannot be read" : "it was not compiled from this data set's text",
                 ok ? ("the data's " + used + " is used instead").c_str()
                    : "the data has no compiled script to use instead");
  return ok;
}
}  // namespace

bool LoadSenjutsuBattle(CSenjutsuMapData& record, int battle) {
  CSenjutsuBattle* b = Battle(battle);
  if (!b) return false;
  // The text is what a player edits; the compiled file stands in when the
  // data has no text. Nothing is written.
  if (record.LoadAndRun(TextScriptName(b->GetScriptFile()).c_str())) return true;
  std::string used;
  return LoadCompiledScript(record, b->GetScriptFile(), used);
}

bool CompileAndLoadSenjutsuBattle(CSenjutsuMapData& record, int battle) {
  CSenjutsuBattle* b = Battle(battle);
  if (!b) return false;
  const char* compiled = b->GetScriptFile();
  const std::string text = TextScriptName(compiled);
  const std::string textPath = ResolveGameFileName(text.c_str(), false);
  std::error_code error;
  std::string used;
  if (!std::filesystem::is_regular_file(textPath, error)) return LoadCompiledScript(record, compiled, used);
  // The data folder is only read (an install may not be written at all): the
  // compiled file goes to the user folder, where the reader looks first.
  const std::string target = tavo::sys::UserFilePath(compiled);
  std::string reason;
  if (record.Compile(target.c_str(), textPath.c_str(), &reason)) return record.LoadAndRun(target.c_str());
  // A text that does not parse leaves the data's compiled file to run; one
  // that does, but could not be written, runs compiled in memory.
  const bool inMemory = record.LoadAndRun(textPath.c_str());
  const bool ok = inMemory || LoadCompiledScript(record, compiled, used);
  // The page compiles every time it opens: each text is told of once.
  static std::set<std::string> told;
  if (!told.insert(textPath).second) return ok;
  const std::string said = inMemory ? std::string("the text is run as it stands")
                           : ok     ? "the compiled " + used + " is used"
                                    : std::string("the battle cannot be set up");
  std::fprintf(stderr, "tavo: %s is not compiled (%s); %s\n", textPath.c_str(), reason.c_str(), said.c_str());
  return ok;
}

bool CanStartSenjutsuBattle(const CSenjutsuMapData& record, const CBushou* officer) {
  if (!IsValidBushou(officer)) return false;
  const int entry = record.FindButai(officer->GetId());
  if (entry < 0) return false;
  const int kind = record.GetButaiArmyKind(entry);
  return kind == 0 || kind == 3;
}

void ApplySenjutsuBattleAdjustments(int battle) {
  switch (battle) {
    case 0:
      MoveItem(0, 515, 80);
      break;
    case 5:
      MoveItem(54, 292, 15);
      break;
    case 6:
    case 12:
      MoveItem(7, 63, 311);
      break;
    case 7:
      if (CGameData* data = Data(); data && IsValidBushou(data->GetBushou(516)))
        data->GetBushou(516)->SetRaisedIntelligence(86);
      break;
    case 9:
      MoveItem(9, 80, 412);
      break;
    default:
      break;
  }
}

void FreeSenjutsuBushou(CBushou* b) {
  if (!IsValidBushou(b)) return;
  // A hidden officer comes out where he hides: made free in no city he
  // would leave his city's chain and still be hidden, and could join no
  // force for the battle.
  if (b->IsUndiscovered()) {
    b->UndiscoveredBecomesZaiya(b->GetToshi());
  } else if (b->GetStatus() == STATUS_WAITING || b->GetStatus() == STATUS_DEAD) {
    if (b->GetStatus() == STATUS_DEAD) b->SetStatusWaiting();
    b->BecomeZaiyaInOrRandom(b->GetToshi());
  }
}

bool SetupSenjutsuWar(int b, CBushou* o) {
  CGameData* data = Data();
  CSenjutsuBattle* battle = Battle(b);
  CWarManager* war = GetWarManager();
  if (!data || !battle || !war) return false;
  CSenjutsuMapData r;
  // A battle whose script does not run, or that gives the player no unit
  // to lead, cannot be fought.
  if (!LoadSenjutsuBattle(r, b) || !CanStartSenjutsuBattle(r, o)) return false;

  CGameRecord* record = data->GetGameRecord();
  record->SetYear(battle->GetYear());
  record->SetMonth(battle->GetMonth());

  // The forces involved go, and every officer of the battle is free.
  std::vector<CKunshu*> forces;
  for (int i = 0; i < kSenjutsuUnits; ++i) {
    if (!r.IsButaiUsed(i)) continue;
    CBushou* x = r.GetButaiBushou(i);
    if (!IsValidBushou(x)) continue;
    AddForce(forces, x->GetKunshu());
    FreeSenjutsuBushou(x);
  }
  for (int s = 0; s < 4; ++s)
    if (CBushou* ruler = r.GetKunshuBushou(s); IsValidBushou(ruler)) AddForce(forces, ruler->GetKunshu());
  for (int k = 0; k < 6; ++k)
    if (CToshi* city = r.GetArmyToshi(k); IsValidToshi(city)) AddForce(forces, city->GetKunshu());
  for (CKunshu* force : forces)
    if (IsValidKunshu(force)) DissolveForce(force);

  // The emperor keeps out of the battle's cities.
  if (CKoutei* emperor = data->GetKoutei(0); IsValidKoutei(emperor)) {
    for (int t = 0; t < kToshiCount; ++t) {
      CToshi* city = data->GetToshi(t);
      bool army = false;
      for (int k = 0; k < 6; ++k) army |= r.GetArmyToshi(k) == city;
      if (!army && IsValidToshi(city)) {
        emperor->SetToshi(city);
        break;
      }
    }
  }

  // The forces anew: the attackers' (with their reinforcements' city), the
  // attackers' ally, the defenders' (with their rescue army's city) and
  // the defenders' ally.
  CKunshu* founded[4] = {NoneKunshu(), NoneKunshu(), NoneKunshu(), NoneKunshu()};
  if (IsValidToshi(r.GetArmyToshi(0))) {
    founded[0] = Found(r.GetKunshuBushou(0), r.GetArmyToshi(0));
    JoinCity(r.GetArmyToshi(1), founded[0]);
  }
  if (IsValidToshi(r.GetArmyToshi(2))) founded[1] = Found(r.GetKunshuBushou(1), r.GetArmyToshi(2));
  if (IsValidToshi(r.GetArmyToshi(3))) {
    founded[2] = Found(r.GetKunshuBushou(2), r.GetArmyToshi(3));
    JoinCity(r.GetArmyToshi(4), founded[2]);
  }
  if (IsValidToshi(r.GetArmyToshi(5))) founded[3] = Found(r.GetKunshuBushou(3), r.GetArmyToshi(5));
  static constexpr int kForceOfKind[6] = {0, 0, 1, 2, 2, 3};

  for (int i = 0; i < kSenjutsuUnits; ++i) {
    if (!r.IsButaiUsed(i)) continue;
    CBushou* x = r.GetButaiBushou(i);
    if (!IsValidBushou(x)) continue;
    const int k = r.GetButaiArmyKind(i);
    CToshi* city = k >= 0 && k < 6 ? r.GetArmyToshi(k) : NoneToshi();
    CKunshu* force = k >= 0 && k < 6 ? founded[kForceOfKind[k]] : NoneKunshu();
    if (x->GetStatus() == STATUS_ZAIYA && IsValidKunshu(force) && IsValidToshi(city)) {
      if (x->GetToshi() != city) x->MoveZaiyaTo(city);
      x->JoinKunshu(force, city, 0);
    }
    if (!x->IsKunshu()) {
      x->SetMerit(60000);
      x->SetGrade(4);
    }
    x->ClearWarCommander();
    x->ClearWarAdvisor();
    x->SetSoldiers(r.GetButaiHeishi(i));
    x->SetTraining(r.GetButaiKunren(i));
    x->SetHeika(r.GetButaiHeika(i));
    x->AddSoubi(static_cast<unsigned>(r.GetButaiAddSoubi(i)));
    x->RemoveSoubi(static_cast<unsigned>(r.GetButaiRemoveSoubi(i)));
    x->AddSoubi(TroopEquipment(r.GetButaiHeika(i)));
    if (CShougun* title = r.GetButaiShougun(i); IsValidShougun(title)) x->SetShougun(title);
  }

  // The player plays the one officer.
  CPlayer* player = data->GetPlayer(0);
  player->ReleaseSlot();
  player->SetBushou(o);
  player->ResetForOfficer();

  war->SetCampaignBattle(b);
  war->ClearCampaignEvents();
  war->SetCampaignPair(0, 0);
  // The defended city first: a later army's entry cells are counted among
  // its neighbours when that army's city is set, and with the defended city
  // still unset the reinforcements and the attackers' ally would have none
  // and never enter the field.
  war->SetArmyToshi(3, r.GetArmyToshi(3));
  for (int k = 0; k < 6; ++k)
    if (k != 3) war->SetArmyToshi(k, r.GetArmyToshi(k));
  war->SetArmyBushou(0, r.GetKunshuBushou(0));
  war->SetArmyBushou(1, IsValidToshi(r.GetArmyToshi(1)) ? r.GetKunshuBushou(0) : NoneBushou());
  war->SetArmyBushou(2, r.GetKunshuBushou(1));
  war->SetArmyBushou(3, r.GetKunshuBushou(2));
  war->SetArmyBushou(4, IsValidToshi(r.GetArmyToshi(4)) ? r.GetKunshuBushou(2) : NoneBushou());
  war->SetArmyBushou(5, r.GetKunshuBushou(3));
  CToshi* defended = r.GetArmyToshi(3);
  CSpot* spot = IsValidToshi(defended) ? defended->GetSpotTo(r.GetArmyToshi(0)) : nullptr;
  war->SetBattlefieldNumber(spot && spot->IsValid() ? spot->GetId() : -1);
  CWarYasenMap* map = GetWarYasenMap() ? GetWarYasenMap() : CreateWarYasenMap();
  if (map) map->Load();
  war->SetCastleDefence(IsValidToshi(defended) ? defended->GetDefence() : 0);
  war->SetDaysLeft(30);
  war->GetWeather()->SetWeather(0);
  war->GetWeather()->SetWind(8);
  war->SetAttackerMorale(r.GetOffShiki());
  war->SetDefenderMorale(r.GetDefShiki());
  war->SetAttackPlan(r.GetOffSakusen());
  war->SetDefencePlan(r.GetDefSakusen());
  if (IsValidToshi(r.GetArmyToshi(0))) r.GetArmyToshi(0)->SetFood(r.GetOffKome());
  if (IsValidToshi(defended)) defended->SetFood(r.GetDefKome());
  for (int i = 0; i < kWarButaiSlots; ++i) war->GetButai(i)->Reset();
  war->ClearAllSakuryaku();

  if (CBushou* c = r.GetOffSoudaishou(); IsValidBushou(c)) c->SetWarCommander();
  if (CBushou* c = r.GetDefSoudaishou(); IsValidBushou(c)) c->SetWarCommander();
  if (CBushou* a = r.GetOffSangun(); IsValidBushou(a)) a->SetWarAdvisor();
  if (CBushou* a = r.GetDefSangun(); IsValidBushou(a)) a->SetWarAdvisor();

  for (int i = 0; i < kSenjutsuUnits; ++i)
    if (r.IsButaiUsed(i) && IsValidBushou(r.GetButaiBushou(i)))
      war->AddButai(r.GetButaiBushou(i), r.GetButaiArmyKind(i));

  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->HasBushou()) continue;
    const int entry = r.FindButai(u->GetBushou()->GetId());
    const int k = u->GetArmyKind();
    if (k == 0 || k == 3) {
      u->SetArrivalDay(30);
      if (entry >= 0) war->PlaceArrivingButai(u, r.GetButaiX(entry), r.GetButaiY(entry));
    } else {
      u->SetArrivalDay(r.GetArrivalTurn(k));
    }
    war->MarkPlayerUnit(u);
    if (u->GetBushou() == o) war->SetSelectedButai(u);
  }

  // The computer's sides bring their stratagems; a side the player leads
  // or advises prepares its own.
  int attackPool = war->SumAttackerLeaderStratagemPoints();
  int defencePool = war->SumDefenderLeaderStratagemPoints();
  const auto computerSide = [](CBushou* commander, CBushou* advisor) {
    return IsValidBushou(commander) && !IsPlayerOfficer(commander) && !IsPlayerOfficer(advisor);
  };
  if (computerSide(r.GetOffSoudaishou(), r.GetOffSangun()))
    for (int i = 0; i < kSenjutsuStrategies; ++i)
      if (const int kind = r.GetOffSakuryaku(i); kind >= 0) {
        war->AddSakuryaku(kind, 0, -1, -1);
        attackPool -= CWarSakuryaku::GetSakuryakuCost(kind);
      }
  if (computerSide(r.GetDefSoudaishou(), r.GetDefSangun()))
    for (int i = 0; i < kSenjutsuStrategies; ++i)
      if (const int kind = r.GetDefSakuryaku(i); kind >= 0) {
        war->AddSakuryaku(kind, 3, -1, -1);
        defencePool -= CWarSakuryaku::GetSakuryakuCost(kind);
      }
  if (CBushou* advisor = r.GetDefSangun(); IsValidBushou(advisor) && !IsPlayerOfficer(advisor))
    for (int i = 0; i < kSenjutsuTraps; ++i)
      if (const int kind = r.GetWanaKind(i); kind >= 0) {
        war->AddSakuryaku(kind, 3, r.GetWanaX(i), r.GetWanaY(i));
        defencePool -= CWarSakuryaku::GetSakuryakuCost(kind);
      }
  war->SetAttackerBudget(std::max(attackPool, 0));
  war->SetDefenderBudget(std::max(defencePool, 0));
  war->AssignActionOrder();
  return true;
}

int NextSenjutsuBattle(int cleared) {
  for (int b = 0; b < kSenjutsuBattleCount; ++b)
    if (CSenjutsuBattle* battle = Battle(b); battle && battle->GetPrerequisite() == cleared) return b;
  return cleared;
}

bool IsSenjutsuVictory(bool attackerPlayed, bool defenderPlayed, int result) {
  if (attackerPlayed && CWarManager::IsAttackerVictory(result)) return true;
  return defenderPlayed && CWarManager::IsDefenderVictory(result) && result != 9;
}

// ============================================================ the campaign

CSenjutsuCampaignProcess::CSenjutsuCampaignProcess(CTask* parent) : CGameProcess(parent), m_bushou(NoneBushou()) {}

CSenjutsuCampaignProcess::~CSenjutsuCampaignProcess() {
  DestroyWarYasenMap();
  DestroyWarManager();
  ClearFocus();
}

// The information windows must not look at a war made anew or gone, nor at
// the officers, forces and cities of the world a battle replaces. The
// document's own turn officer and city go as well, as at every restart of
// the start-up: a campaign battle has no turn.
void CSenjutsuCampaignProcess::ClearFocus() {
  CTavoDoc* doc = GetDocument();
  if (!doc) return;
  doc->FocusInfoWindow(TYPE_BUSHOU, NoneBushou(), nullptr);
  doc->FocusInfoWindow(TYPE_KUNSHU, NoneKunshu(), nullptr);
  doc->FocusInfoWindow(TYPE_TOSHI, NoneToshi(), nullptr);
  CWarSequenceProcess::ResetWarFocus(doc);
  doc->SetTurnBushou(nullptr);
  doc->SetFocusToshi(nullptr);
}

bool CSenjutsuCampaignProcess::Start() {
  if (!WarYasenMapExists()) CreateWarYasenMap();
  if (!GetWarManager()) CreateWarManager();
  ClearFocus();
  if (CTavoDoc* doc = GetDocument()) doc->SetModifiedFlag(FALSE);
  return true;
}

int CSenjutsuCampaignProcess::OnEnd() {
  DestroyWarYasenMap();
  DestroyWarManager();
  ClearFocus();
  if (CTavoDoc* doc = GetDocument()) {
    doc->SetModifiedFlag(FALSE);
    doc->CloseInfoWindows(false);
  }
  return CGameProcess::OnEnd();
}

void CSenjutsuCampaignProcess::AfterBattle() {
  CWarManager* war = GetWarManager();
  if (!war || !IsSenjutsuVictory(war->IsAttackerPlayerArmy(), war->IsDefenderPlayerArmy(), war->GetResult())) {
    m_state = kChooseBattle;
    return;
  }
  const int b = war->GetCampaignBattle();
  if (CSenjutsuBattle* battle = Battle(b); battle && battle->GetClearedMessageId() != -1)
    ShowMessage(FormatWorldMessage(battle->GetClearedMessageId()).GetString(), -1);
  CTavoDoc::MarkSenjutsuCleared(b);
  if (b == 4 || b == 9 || b == 14 || b == 19) {
    m_state = kEnding;
    return;
  }
  m_battle = NextSenjutsuBattle(m_battle);
  m_state = kChooseBattle;
}

void CSenjutsuCampaignProcess::Run() {
  const int result = GetChildResult();
  switch (m_state) {
    case kStart:
      m_state = kChooseBattle;
      return;
    case kChooseBattle:
      ::ChangeBGM(kMusicTitle, SOUND_LOOP);
      // The selection page after a battle stands on the campaign's picture.
      SwitchToStartupView(kBackgroundImage);
      RecreateWar();
      ClearFocus();
      m_state = kBattleChosen;
      SetNext(new CCampaignChoiceStep(this, &m_battle, &m_bushou), 1);
      return;
    case kBattleChosen:
      if (result == 12 && Battle(m_battle)) {
        m_state = kLoadScenario;
      } else {
        m_state = 2;
        break;
      }
      return;
    case kLoadScenario:
      m_state = kSetUpWar;
      SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, Battle(m_battle)->GetScenarioNumber()), 1);
      return;
    case kSetUpWar:
      ApplySenjutsuBattleAdjustments(m_battle);
      // A battle that cannot be set up goes back to the selection.
      m_state = SetupSenjutsuWar(m_battle, m_bushou) ? kOperations : kChooseBattle;
      return;
    case kOperations:
      m_state = kFieldBattle;
      SetNext(new CSenjutsuSakusenProcess(this), 1);
      return;
    case kFieldBattle:
      m_state = kAfterBattle;
      SetNext(new CWarYasenProcess(this), 1);
      return;
    case kAfterBattle:
      AfterBattle();
      return;
    case kEnding:
      m_state = 2;
      SetNext(new CWarSenjutsuEndingProcess(this), 1);
      return;
    default:
      m_state = 2;
      break;
  }
  // The editor menu that follows stands on the start-up's own picture.
  SwitchToStartupView(-1);
  if (GetParent()) SetNext(GetParent(), 0);
}

// ============================================================ operations

CSenjutsuSakusenProcess::CSenjutsuSakusenProcess(CTask* parent) : CWarSakusenProcess(-1, parent) {}

namespace {
// A line whose text the data set lacks is told of, once: the opening would
// only be shorter, and the missing text would go unnoticed.
void TellMissingText(int message, const CString& text) {
  static std::set<int> told;
  if (text.IsEmpty() && told.insert(message).second)
    std::fprintf(stderr, "tavo: message %d of a campaign opening has no text in the data\n", message);
}
}  // namespace

void CSenjutsuSakusenProcess::PlayOpening(int battle) {
  CGameData* data = Data();
  for (const OpeningLine& line : Opening(battle)) {
    if (line.officer < 0) {
      const CString text = FormatWorldMessage(line.message);
      TellMissingText(line.message, text);
      ShowMessage(text.GetString(), -1);
      continue;
    }
    CBushou* officer = data ? data->GetBushou(line.officer) : nullptr;
    if (!IsValidBushou(officer)) continue;
    const CString text = FormatWorldMessage(line.message, {officer});
    TellMissingText(line.message, text);
    if (line.style == 0)
      ShowBushouSpeech(officer, text.GetString());
    else
      ShowBushouSpeechEx(officer, text.GetString(), line.style);
  }
}

void CSenjutsuSakusenProcess::Finish() {
  if (CWarManager* war = GetWarManager()) war->ClearFlag(kWarOperations);
  if (GetParent()) SetNext(GetParent(), 0);
}

void CSenjutsuSakusenProcess::Run() {
  CWarManager* war = GetWarManager();
  if (!war) m_state = 2;
  switch (m_state) {
    case kBegin:
      war->SetFlag(kWarOperations);
      m_state = kSelectPlayerArmy;
      return;
    case kSelectPlayerArmy:
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (u->HasBushou() && u->GetBushou()->IsPlayer()) {
          war->SetSelectedButai(u);
          break;
        }
      }
      m_state = kArriveArmies;
      return;
    case kArriveArmies:
      for (int k : {1, 2, 4, 5}) war->ArriveWaitingButai(k, true, true);
      m_state = kShowOperations;
      return;
    case kShowOperations:
      if (war->GetSelectedButai()) {
        if (CTavoApp* app = GetTavoApp(); app && app->m_screenSize == 1) war->SetFlag(kWarInfoPageBattle);
        WarServices().operationsScreen->Show();
        war->SaveMusic(::ChangeBGM(kMusicOperations, SOUND_LOOP));
      }
      m_state = kOpeningDialogue;
      return;
    case kOpeningDialogue: {
      PlayOpening(war->GetCampaignBattle());
      CWarButai* u = war->GetSelectedButai();
      war->ClearCampaignMark(0x1);
      const bool staff = u && (u->GetRole() == kRoleSoudaishou || u->GetRole() == kRoleSangun);
      if (staff)
        war->SetCampaignMark(0x2);
      else
        war->ClearCampaignMark(0x2);
      if (u && u->IsAttacker()) {
        war->ClearCampaignMark(0x4);
        m_state = kAttackerPlans;
      } else {
        if (u && u->GetRole() == kRoleSangun)
          war->SetCampaignMark(0x4);
        else
          war->ClearCampaignMark(0x4);
        m_state = kDefenderPlans;
      }
      return;
    }
    case kAttackerPlans:
    case kDefenderPlans: {
      const int side = m_state == kAttackerPlans ? 0 : 3;
      m_state = kSendArmiesBack;
      // The player's own phase, from the operations screen; a game without
      // that screen (headless) keeps the record's plans. A campaign battle's
      // phase ends without the questions about unprepared strategies and
      // traps left behind (confirmation 0).
      if (CTask* phase = WarServices().operationsScreen->MakePlayerPhase(this, side, 0)) SetNext(phase, 1);
      return;
    }
    case kSendArmiesBack:
      // The player's phase closed its plan, command, information and page
      // panels as it ended; the information windows follow the armies sent back.
      for (int k : {1, 2, 4, 5}) war->SendArmyBack(k);
      RefreshView(sakusen::kRefreshInfoWindows);
      m_state = 2;
      break;
    case kQuitToStartup:
      m_state = kQuitting;
      ReplaceChain(new CMainSequenceRequest(sequence::kStartup), 1);
      return;
    default:
      m_state = 2;
      break;
  }
  Finish();
}

int CSenjutsuSakusenProcess::OnCommand(int a, LPARAM b, LPARAM c) {
  if (a == kQuitCommand) {
    if (AskConfirm()) m_state = kQuitToStartup;
    return 1;
  }
  return CWarSakusenProcess::OnCommand(a, b, c);
}

void CSenjutsuSakusenProcess::OnParam(int a) {
  if (a == kQuitCommand) {
    if (AskConfirm()) m_state = kQuitToStartup;
    return;
  }
  CWarSakusenProcess::OnParam(a);
}

// ============================================================ the step

bool CCampaignChoiceStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.campaignBattle = m_battle;
  args.campaignOfficer = m_officer;
  return view.ShowPage(StartupPage::Campaign, args);
}

void CCampaignChoiceStep::Run() {
  switch (m_state) {
    case kLoadOfficerScenario:
      m_state = kChooseOfficer;
      SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, m_scenario), 1);
      return;
    case kChooseOfficer:
      m_state = kAwaitAnswer;
      if (CStartupView* view = GetStartupView()) view->RefreshCampaignDlg();
      return;
    default:
      CSimpleStartupStep::Run();
      return;
  }
}

void CCampaignChoiceStep::OnNotify(int code, LPARAM a, LPARAM) {
  switch (code) {
    case 0:
      Answer(12);
      break;
    case 1:
      Answer(11);
      break;
    case 2:
      m_scenario = static_cast<int>(a);
      m_state = kLoadOfficerScenario;
      break;
    default:
      break;
  }
}

// ============================================================ install

CTask* MakeSenjutsuCampaign(CTask* parent) { return new CSenjutsuCampaignProcess(parent); }

void AddCampaignPage(CStartupPages& pages) { pages.Set(StartupPage::Campaign, &MakeSenjutsuCampaignPage); }

CStartupCampaign& GameSenjutsuCampaign() {
  class CCampaign final : public CStartupCampaign {
   public:
    CTask* Make(CTask* parent) override { return MakeSenjutsuCampaign(parent); }
  };
  static CCampaign campaign;
  return campaign;
}
