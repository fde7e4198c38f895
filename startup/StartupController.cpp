/*
 * Runs everything between program start and a ready world: menus, scenario loading, the choice of
 * rulers, city and options, and the finishing of a new game. Run is a state machine that stores
 * the following state before it starts a step and, on its next call, reads that step's answer in
 * the stored state. The steps write into the controller's own members, and FinishNewGame and its
 * helpers turn these into officers, items and record flags. State 2 hands control back to the
 * parent, with m_outcome telling how the start-up ended. m_marks and m_forcePass are scratch state
 * shared by the placement passes.
 */
#include "startup/StartupController.h"

#include <algorithm>
#include <functional>

#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "startup/StartupServices.h"
#include "startup/StartupView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Toshi.h"

// ============================================================ records

void ScenarioChoice::Set(const char* file, const char* title_, const char* description_, const char* label_,
                         int number_, int year, int month) {
  // A null pointer becomes an empty string, so the strings can be used without a check.
  fileName = file ? file : "";
  title = title_ ? title_ : "";
  description = description_ ? description_ : "";
  label = label_ ? label_ : "";
  number = number_;
  startYear = year;
  startMonth = month;
}

namespace {
// The upper bound is exclusive, so the none ids fail as well: -1, 620 for officers and 54 for
// cities.
bool InRange(int v, int n) { return v >= 0 && v < n; }
}  // namespace

// Fills every place with the none ids 620 and 54, the same values the getters answer for a force
// or place out of range.
void NewForceSetup::Reset() {
  for (int f = 0; f < kForces; ++f) {
    m_rulers[f] = 620;
    m_cities[f] = 54;
    for (int& o : m_officers[f]) o = 620;
  }
}
// A force number out of range is ignored, as in the two setters below.
void NewForceSetup::SetRuler(int force, int officer) {
  if (InRange(force, kForces)) m_rulers[force] = officer;
}
void NewForceSetup::SetCity(int force, int city) {
  if (InRange(force, kForces)) m_cities[force] = city;
}
void NewForceSetup::SetOfficer(int force, int place, int officer) {
  if (InRange(force, kForces) && InRange(place, kPlaces)) m_officers[force][place] = officer;
}
int NewForceSetup::GetRuler(int force) const { return InRange(force, kForces) ? m_rulers[force] : 620; }
int NewForceSetup::GetCity(int force) const { return InRange(force, kForces) ? m_cities[force] : 54; }
int NewForceSetup::GetOfficer(int force, int place) const {
  return InRange(force, kForces) && InRange(place, kPlaces) ? m_officers[force][place] : 620;
}

// ============================================================ the controller

CStartupController::CStartupController(CTask* parent) : CStartupStepTask(parent) {
  // No player slot is bound yet. FinishNewGame skips -1 just as it skips 620.
  m_players.fill(-1);
  m_cities.fill(kNoCity);
}

// Asks for the current game data first and falls back on the document's. The result can still be
// null, so callers check it.
CGameData* CStartupController::Data() const {
  if (CGameData* data = GetGameData()) return data;
  return GetGameDataOfDoc();
}

// Answers null for an invalid record as well as for a missing one, so a single null check is
// enough for callers.
CGameRecord* CStartupController::Record() const {
  CGameData* data = Data();
  CGameRecord* record = data ? data->GetGameRecord() : nullptr;
  return IsValidGameRecord(record) ? record : nullptr;
}

bool CStartupController::Start() {
  CMainFrame* frame = GetMainFrame();
  // Without the start-up screen no page could be answered: the program
  // closes instead of waiting for ever.
  if (!frame || !frame->SwitchView(RUNTIME_CLASS(CStartupView))) Fatal();
  // True even after Fatal: that has set state 1, from which Run hands control back to the parent.
  return true;
}

// Posted, not sent, so the current step runs to its end before the exit command is handled.
// Callers therefore still have to leave a valid state behind.
void CStartupController::PostExit() {
  if (CWnd* frame = GetMainFrameWnd()) frame->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
}

// Gives up the start-up. State 1 makes the next Run fall through to state 2 and return to the
// parent, and the kToTitle outcome keeps state 2 from taking this for a failed save load.
void CStartupController::Fatal() {
  ShowStartupMessage(this, 4089);
  ShowStartupMessage(this, 4092);
  if (CTavoDoc* doc = GetDocument()) doc->SetDocFlag(1);
  PostExit();
  m_outcome = sequence::kToTitle;
  m_state = 1;
}

// The state is set before the task starts, so the load's result is read in the state given as
// next. Whether a failure matters is decided there.
void CStartupController::LoadScenario(int number, int next) {
  m_state = next;
  SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, number), 1);
}

void CStartupController::Run() {
  // A step whose screen went away cannot be answered any more.
  const bool viewGone = m_state >= kQuickStartOne && m_state <= kCampaignDone && !GetStartupView();
  // kStartNewGame may go on without the view, since it works on the world alone and shows no page.
  if (viewGone && m_state != kStartNewGame) {
    Fatal();
    return;
  }
  // This is the answer of the step that ran last, so a state that judges it must directly follow
  // the one that started the step.
  const int result = GetChildResult();
  switch (m_state) {
    case 0:
    case 1:
      m_state = 2;
      [[fallthrough]];
    case 2:
      // Result 0 means a failed load only after a save slot was loaded. A new game also ends in
      // this state, with whatever result its last step left, so the outcome is tested too.
      if (m_outcome == sequence::kLoadedGame && result == 0) {
        m_state = kLoadMenu;
        break;
      }
      SetNext(GetParent(), 0);
      break;
    case kQuickStartOne:
    case kQuickStartSeveral: {
      const int n = QuickStartMenu();
      // These are the numbers QuickStartMenu can answer for a scenario; its -1 for cancel goes
      // back to the title.
      if ((n >= 0 && n <= 6) || (n >= 100 && n <= 104)) {
        m_quickScenario = n;
        LoadScenario(n, m_state == kQuickStartOne ? kQuickPickOne : kQuickPickSeveral);
      } else {
        m_state = kTitleMenu;
      }
      break;
    }
    case kQuickPickOne:
    case kQuickPickSeveral:
      if (result != 1) {
        Fatal();
        break;
      }
      // Both picking states share this code; the state itself still tells whether one or several
      // officers may be chosen.
      QuickStartPick(m_state == kQuickPickSeveral);
      break;
    case kLoadBaseWorld:
      // Scenario 0 serves as the base world behind the title menu. Here a failed load ends the
      // program, as nothing could run without a world.
      LoadScenario(0, kBaseWorldLoaded);
      break;
    case kBaseWorldLoaded:
      if (result == 1)
        m_state = kTitleMenu;
      else
        Fatal();
      break;
    case kTitleMenu:
      m_state = kTitleChosen;
      SetNext(new CTitleMenuStep(this), 1);
      break;
    case kTitleChosen:
      switch (result) {
        case 12:
          // The options outlive a visit to a menu. Without this, an earlier start from the editor
          // menu would still send a cancel back there and switch on the officer missions.
          m_options.Clear(CNewGameOptions::kFromEditor);
          m_state = kScenarioMenu;
          break;
        case 13:
          m_state = kLoadMenu;
          break;
        case 14:
          LoadScenario(0, kRegisterOfficers);
          break;
        case 15:
        case 16:
          // The next state is already the title menu, so the page's answer is ignored and closing
          // it leads back there.
          m_state = kTitleMenu;
          SetNext(new CCollectionPageStep(this, result == 15 ? 277 : 286), 1);
          break;
        case 17:
          PostExit();
          // The menu state is kept until the posted exit command takes effect.
          m_state = kTitleMenu;
          break;
        case 18:
          m_state = kQuickStartOne;
          break;
        case 19:
          m_state = kQuickStartSeveral;
          break;
        case 20:
          m_state = kEditorMenu;
          break;
        default:
          // The menu answers 12-20; any other result is the step's first one,
          // left when the menu could not be shown. No answer can come, so
          // the program closes rather than wait on an empty screen.
          Fatal();
          break;
      }
      break;
    case kLoadMenu:
      m_state = kLoadChosen;
      // The step writes the chosen slot into m_saveSlot, which kLoadChosen checks before it loads
      // anything.
      SetNext(new CStartupLoadStep(this, &m_saveSlot), 1);
      break;
    case kLoadChosen:
      // Only one of the nine save slots is loaded: a page that came back
      // with no slot chosen (or any other answer) goes back to the title.
      if (result == 12 && m_saveSlot >= 0 && m_saveSlot <= 8) {
        // The outcome is set before the load has run. State 2 checks the result and reopens the
        // load menu if it failed.
        m_outcome = sequence::kLoadedGame;
        m_state = 2;
        SetNext(new CSaveSlotTask(this, SLOT_LOAD, m_saveSlot), 1);
      } else {
        m_state = kTitleMenu;
      }
      break;
    case kScenarioMenu:
      m_state = kScenarioChosen;
      SetNext(new CScenarioChoiceStep(this, &m_scenario), 1);
      break;
    case kScenarioChosen:
      if (result == 13) {
        // Forces set up for an earlier scenario must not carry over. Going back from the city or
        // settings page to the ruler page does not pass here, so the new forces survive that.
        m_newForces.Reset();
        m_state = kRulerMenu;
      } else {
        // Cancel returns to the menu the game was begun from.
        m_state = m_options.Test(CNewGameOptions::kFromEditor) ? kEditorMenu : kTitleMenu;
      }
      break;
    case kRulerMenu:
      // Cleared each time the page opens, so no pick from an earlier visit stays in a slot.
      m_players.fill(kNoOfficer);
      m_state = kRulersChosen;
      SetNext(new CRulerChoiceStep(this, &m_players, &m_scenario, &m_newForces), 1);
      break;
    case kRulersChosen:
      if (result == 13) {
        CGameData* data = Data();
        CBushou* b = data ? data->GetBushou(m_players[0]) : nullptr;
        // The city page is shown just for a new officer who is still waiting; anyone else goes
        // straight to the settings. The first player slot alone decides this.
        const bool waitingNew = IsValidBushou(b) && !b->IsHistorical() && b->GetStatus() == STATUS_WAITING;
        m_state = waitingNew ? kCityMenu : kSettingsMenu;
      } else {
        m_state = kScenarioMenu;
      }
      break;
    case kCityMenu:
      m_state = kCityChosen;
      SetNext(new CStartupCityStep(this, &m_cities), 1);
      break;
    case kCityChosen:
      // The city and settings pages answer 12 to go on, where the scenario and ruler pages answer
      // 13.
      m_state = result == 12 ? kSettingsMenu : kRulerMenu;
      break;
    case kSettingsMenu:
      m_state = kSettingsChosen;
      SetNext(new CNewGameSettingsStep(this, &m_scenario, m_players[0], m_cities[0], &m_options, &m_historical), 1);
      break;
    case kSettingsChosen:
      // Going back leads to the ruler page even if the city page was shown, since the choice of
      // officer decides whether a city is needed.
      m_state = result == 12 ? kStartNewGame : kRulerMenu;
      break;
    case kRegisterOfficers:
      m_state = kOfficersRegistered;
      SetNext(new CNewBushouRegistStep(this), 1);
      break;
    case kOfficersRegistered:
      m_state = kTitleMenu;
      break;
    case kStartNewGame:
      if (!Record()) {
        // No world to start: the program closes rather than start an empty game.
        Fatal();
        break;
      }
      FinishNewGame();
      m_outcome = sequence::kNewGame;
      m_state = 2;
      break;
    case kItemEditor:
      m_state = kItemEditorDone;
      SetNext(new CNewItemEditorStep(this), 1);
      break;
    case kOfficerEditor:
      m_state = kOfficerEditorDone;
      SetNext(new CEditedBushouStep(this), 1);
      break;
    case kEventReplay:
      m_state = kEventReplayDone;
      SetNext(new CEventReplayStep(this), 1);
      break;
    case kCampaign:
      m_state = kCampaignDone;
      // When Make gives no task, no step starts, and the next Run passes through kCampaignDone
      // back to the editor menu.
      if (CTask* campaign = StartupServices().campaign->Make(this)) SetNext(campaign, 1);
      break;
    case kItemEditorDone:
    case kOfficerEditorDone:
    case kEventReplayDone:
    case kCampaignDone:
      // The answers of these steps are not looked at.
      m_state = kEditorMenu;
      break;
    case kEditorMenu:
      m_state = kEditorChosen;
      SetNext(new CEditorMenuStep(this), 1);
      break;
    case kEditorChosen:
      switch (result) {
        case 12:
          // Remembered until the game starts: it steers cancel on the scenario page and becomes
          // the record's mission switch in ApplyOptions.
          m_options.Set(CNewGameOptions::kFromEditor);
          m_state = kScenarioMenu;
          break;
        // Each editor, the event replay and the campaign get a fresh base
        // world, whatever its load reports.
        case 13:
          LoadScenario(0, kEventReplay);
          break;
        case 14:
          LoadScenario(0, kCampaign);
          break;
        case 15:
          LoadScenario(0, kItemEditor);
          break;
        case 16:
          LoadScenario(0, kOfficerEditor);
          break;
        case 17:
          m_state = kTitleMenu;
          break;
        case 18:
          PostExit();
          m_state = kEditorMenu;
          break;
        default:
          // As for the title menu: the editor menu could not be shown.
          Fatal();
          break;
      }
      break;
    default:
      // 1000, 3-999 and negative states: a fresh start.
      if (CTavoDoc* doc = GetDocument()) {
        doc->SetTurnBushou(nullptr);
        doc->SetFocusToshi(nullptr);
        doc->SetModifiedFlag(FALSE);
      }
      // Runs before the base world is loaded, so the defaults come from the record present at this
      // moment. With no record the options stay as they are.
      LoadOptionsFromProfile();
      ChangeBGM(0, 1);
      m_state = kLoadBaseWorld;
      break;
  }
}

// ============================================================ quick start

int CStartupController::QuickStartMenu() {
  // Answers a scenario number or -1 for cancel. Entries 0-6 of the first list count as they stand,
  // so its third entry gives 2; entry 7 opens the second list, whose entries become 100-104, so
  // its second entry gives 101.
  CQuickStartDialogs& ui = *StartupServices().quickStart;
  // 劇本１ … 劇本７, 劇本ＥＸＥＸ, 取消 (the second entry has no digit)
  static const char* const kScenarios[] = {"劇本１", "劇本",   "劇本３",       "劇本４", "劇本５",
                                           "劇本６", "劇本７", "劇本ＥＸＥＸ", "取消"};
  static const char* const kEx[] = {"劇本ＥＸ１", "劇本ＥＸ２", "劇本ＥＸ３", "劇本ＥＸ４", "劇本ＥＸ５", "取消"};
  static const char* const kSpeeds[] = {"短", "普通", "無限大"};
  int n = ui.Select("選擇劇本", kScenarios, 9);
  if (n < 0 || n >= 8) return -1;
  if (n == 7) {
    const int ex = ui.Select("調節訊息", kEx, 6);
    if (ex < 0 || ex >= 5) return -1;
    n = 100 + ex;
  }
  // Cancelling the speed list does not cancel the quick start; the speed loaded from the record
  // stays.
  switch (ui.Select("調節信息", kSpeeds, 3)) {
    case 0:
      m_options.SetSpeedShort();
      break;
    case 1:
      m_options.SetSpeedNormal();
      break;
    case 2:
      m_options.SetSpeedUnlimited();
      break;
    default:
      break;
  }
  return n;
}

void CStartupController::QuickStartPick(bool several) {
  CGameData* data = Data();
  std::vector<int> ids;
  for (int id = 0; data && id < 620; ++id) {
    CBushou* b = data->GetBushou(id);
    // Offers the valid officers whose status lies from 0 to 4; the other states cannot be picked.
    if (IsValidBushou(b) && b->GetStatus() >= 0 && b->GetStatus() <= 4) ids.push_back(id);
  }
  int picked[8] = {};
  int count = 0;
  const char* caption = several ? "請選擇擔任武將（最多8名武將）" : "請選擇擔任武將。";
  // Only cancel goes back: OK with nobody chosen starts the game with every
  // player slot empty.
  if (!StartupServices().quickStart->PickOfficers(caption, ids.data(), static_cast<int>(ids.size()), several ? 8 : 1,
                                                  picked, &count)) {
    m_state = kTitleMenu;
    return;
  }
  m_players.fill(kNoOfficer);
  // The count is cut to the limit, so a larger one cannot run past the eight slots. An id outside
  // 0-619 leaves its slot empty.
  for (int i = 0; i < std::min(count, several ? 8 : 1); ++i)
    m_players[i] = (picked[i] >= 0 && picked[i] < 620) ? picked[i] : kNoOfficer;
  m_state = kStartNewGame;
}

// ============================================================ options

void CStartupController::LoadOptionsFromProfile() {
  CGameRecord* record = Record();
  if (!record) return;
  // The record stores both chooser flags the other way round: a set flag means the option is off.
  // ApplyOptions turns them back.
  m_options.Put(CNewGameOptions::kToshiChooser, !record->IsToshiChoiceFlagSet());
  m_options.Put(CNewGameOptions::kKunshuChooser, !record->IsKunshuChoiceFlagSet());
  const int speed = record->GetMessageSpeed();
  // Just 0 and 15 have a meaning of their own; any other value counts as normal. ApplyOptions
  // writes 0, 7 or 15, so a stored 3 comes back as 7.
  if (speed == 0)
    m_options.SetSpeedShort();
  else if (speed == 15)
    m_options.SetSpeedUnlimited();
  else
    m_options.SetSpeedNormal();
  m_options.Put(CNewGameOptions::kMusic, record->IsBGMEnabled());
  m_options.Put(CNewGameOptions::kSound, record->IsSEEnabled());
  // These three and the historical data start switched on, whatever the record says.
  m_options.Set(CNewGameOptions::kHistorical);
  m_options.Set(CNewGameOptions::kLoyaltyVisible);
  m_options.Set(CNewGameOptions::kNewBushou);
  m_historical.KeepAll();
}

// Writes the options into the record and carries out those that change the world. It needs the
// officers already placed, because the fiction options may move them again.
void CStartupController::ApplyOptions() {
  CGameRecord* record = Record();
  if (!record) return;
  const CNewGameOptions& o = m_options;
  // Scenario flags: the record's option word; randomized data: its variant
  // word; state: its rule word.
  if (o.Test(CNewGameOptions::kHistorical)) {
    // Historical data clears the variant word as a whole, so no single variation of m_historical
    // applies, even if one was chosen.
    record->ClearOptionFlags(0x10);
    record->ClearVariantFlags(0xFFFF);
  } else {
    record->SetOptionFlags(0x10);
    ApplyFictionOptions();
  }
  if (o.Test(CNewGameOptions::kLoyaltyVisible))
    record->ClearValuesHidden();
  else
    record->SetValuesHidden();
  if (o.Test(CNewGameOptions::kKunshuChooser))
    record->ClearKunshuChoiceFlag();
  else
    record->SetKunshuChoiceFlag();
  if (o.Test(CNewGameOptions::kToshiChooser))
    record->ClearToshiChoiceFlag();
  else
    record->SetToshiChoiceFlag();
  // If none of the three speeds is set, the record keeps the speed it has.
  if (o.IsSpeedShort())
    record->SetMessageSpeed(0);
  else if (o.IsSpeedNormal())
    record->SetMessageSpeed(7);
  else if (o.IsSpeedUnlimited())
    record->SetMessageSpeed(15);
  if (o.Test(CNewGameOptions::kNewBushou))
    record->SetOptionFlag64();
  else
    record->ClearOptionFlag64();
  // Music and sound effects are set twice: in the record, which belongs to the game, and through
  // the global call, which acts on the sound at once.
  if (o.Test(CNewGameOptions::kMusic)) {
    record->EnableBGM();
    ::EnableBGM(TRUE);
  } else {
    record->DisableBGM();
    ::EnableBGM(FALSE);
  }
  if (o.Test(CNewGameOptions::kSound)) {
    record->EnableSE();
    ::EnableSE(TRUE);
  } else {
    record->DisableSE();
    ::EnableSE(FALSE);
  }
  // The record holds an off flag here, so switching the option on clears it.
  if (o.Test(CNewGameOptions::kBattle))
    record->ClearBattleAnimationOff();
  else
    record->SetBattleAnimationOff();
  if (o.Test(CNewGameOptions::kHiddenAbility))
    record->SetAbilityHidden();
  else
    record->ClearAbilityHidden();
  if (o.Test(CNewGameOptions::kStrictTurns))
    record->SetStateFlag4();
  else
    record->ClearStateFlag4();
  // A game begun from the editor menu is the one with officer missions: the
  // record's mission switch is this bit and nothing else, so a game begun
  // from the title's 新遊戲 runs its months without mission offers, and the
  // mission list of the menu stays grey there.
  if (o.Test(CNewGameOptions::kFromEditor))
    record->SetStateFlag8();
  else
    record->ClearStateFlag8();
}

// ============================================================ finalisation

BOOL CStartupController::IsUnknownToPlayers(CBushou* bushou) {
  // TRUE unless some player's officer has an intimacy above 0 with this one. Empty slots are
  // skipped, so with no players at all everyone counts as unknown.
  CGameData* data = Data();
  if (!data || !bushou) return TRUE;
  for (int id : m_players) {
    if (id < 0 || id >= 620) continue;
    CBushou* p = data->GetBushou(id);
    if (IsValidBushou(p) && p->GetIntimacy(bushou) > 0) return FALSE;
  }
  return TRUE;
}

CToshi* CStartupController::GetPlayerCity(CBushou* bushou) {
  CGameData* data = Data();
  if (!data || !bushou) return NoneToshi();
  // m_players and m_cities share their index: the city in slot i belongs to the officer in slot i.
  // A slot without a city gives the none city.
  for (int i = 0; i < 8; ++i)
    if (m_players[i] == bushou->GetId()) return InRange(m_cities[i], 54) ? data->GetToshi(m_cities[i]) : NoneToshi();
  return NoneToshi();
}

void CStartupController::FinishNewGame() {
  // The order matters. Players are bound first, new officers placed next, edits and item removal
  // follow, then the ability estimates are made from the base values left by these, and the
  // options come last.
  CGameData* data = Data();
  CGameRecord* record = Record();
  if (!data || !record) return;
  // Every slot with an officer id is bound (the none ids -1 and 620 are
  // left, as is anything outside the officer table).
  for (int i = 0; i < 8; ++i) {
    if (!InRange(m_players[i], 620)) continue;
    CBushou* b = data->GetBushou(m_players[i]);
    CPlayer* player = data->GetPlayer(i);
    // The slot is released before the new officer goes in, and the reset follows the binding
    // because it works for that officer.
    player->ReleaseSlot();
    player->SetBushou(b);
    player->ResetForOfficer();
    CItemList items;
    b->CollectItems(items);
    // What a player's officer holds at the start counts as collected from the first day.
    for (int k = 0; k < items.GetCount(); ++k) CTavoDoc::MarkItemCollected(static_cast<CItem*>(items.GetAt(k)));
  }
  // Covers ids 0-519; the new officers from 520 on get their treatment in PlaceNewBushou. Free
  // officers no player knows have to be discovered in the city where they are.
  for (int id = 0; id < 520; ++id) {
    CBushou* b = data->GetBushou(id);
    if (!IsValidBushou(b) || b->GetStatus() != STATUS_ZAIYA) continue;
    // A player's own officer must stay visible even if no other player knows him.
    if (std::find(m_players.begin(), m_players.end(), id) != m_players.end()) continue;
    if (IsUnknownToPlayers(b)) b->ZaiyaBecomesUndiscovered(b->GetToshi());
  }
  PlaceNewBushou(record->GetStartYear());
  if (m_options.Test(CNewGameOptions::kEditedBushou)) ApplyEditedBushouFile();
  if (!m_options.Test(CNewGameOptions::kKeepNewItems)) RemoveNewItems();
  InitAbilityKnowledge();
  for (int i = 0; i < 8; ++i) {
    CBushou* b = InRange(m_players[i], 620) ? data->GetBushou(m_players[i]) : nullptr;
    if (IsValidBushou(b)) record->WritePlayerHistory(b);
  }
  ApplyOptions();
}

void CStartupController::RunPasses(int first, int last, const std::function<bool(CBushou*)>& handle) {
  // A handler must set the officer's mark whenever it answers true, or the loop would not end.
  // Example: 530 is the child of 540. The first pass leaves 530 waiting and handles 540, the
  // second handles 530, and a third finds nothing to do and stops. The caller prepares m_marks.
  CGameData* data = Data();
  if (!data) return;
  // Officers wait for their parents pass by pass; `handle` marks whom it
  // handled and answers false for one who must wait.
  for (bool handled = true; handled;) {
    handled = false;
    for (int id = first; id < last; ++id) {
      CBushou* b = data->GetBushou(id);
      if (IsValidBushou(b) && !m_marks[id] && handle(b)) handled = true;
    }
  }
  // Parents that wait on each other: the rest are handled without the wait.
  for (int id = first; id < last; ++id) {
    CBushou* b = data->GetBushou(id);
    if (IsValidBushou(b) && !m_marks[id]) {
      // Makes ParentPending answer false, so the handler cannot refuse and its answer need not be
      // checked.
      m_forcePass = true;
      handle(b);
      m_forcePass = false;
    }
  }
}

// True while a valid parent is still unmarked, which means his final city is not known yet. With
// newOnly set, a historical parent is not waited for.
bool CStartupController::ParentPending(CBushou* b, bool newOnly) {
  if (m_forcePass) return false;
  CBushou* parent = b->GetParent();
  if (!IsValidBushou(parent)) return false;
  const int pid = parent->GetId();
  if (!InRange(pid, 620)) return false;
  if (newOnly && parent->IsHistorical()) return false;
  return m_marks[pid] == 0;
}

CToshi* CStartupController::PlacementCity(CBushou* b) {
  CGameData* data = Data();
  CBushou* parent = b->GetParent();
  // A child goes to the living parent's present city, which is why parents have to be placed
  // first. With a dead parent, or one without a valid city, the city is drawn at random.
  if (IsValidBushou(parent) && parent->GetStatus() != STATUS_DEAD && IsValidToshi(parent->GetToshi()))
    return parent->GetToshi();
  return data ? data->GetToshi(RandomInt(54)) : NoneToshi();
}

void CStartupController::MoveToChain(CBushou* b, CToshi* target) {
  // Leaves the old city's chain before joining the new one, so the officer is not in two at once.
  // With an invalid target he is only taken out.
  CToshi* here = b->GetToshi();
  if (IsValidToshi(here)) here->RemoveBushou(b);
  if (IsValidToshi(target)) target->AddBushou(b);
}

void CStartupController::RetireNewBushou(CBushou* b) {
  // Gives up his items, so that none stays with a dead officer. The removal mark is the
  // counterpart of the unmarking treat does for all who are kept.
  b->DropAllItems();
  b->SetStatusDead();
  b->MarkRemovedNewBushou();
}
void CStartupController::PrepareRuler(CBushou* b) {
  b->SetSoldiers(10000);
  b->SetTraining(50);
}
void CStartupController::PrepareIppan(CBushou* b) {
  CKunshu* force = b->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : nullptr;
  // Without a valid ruler the distance counts as 0, which gives the highest starting loyalty.
  const int d = IsValidBushou(ruler) ? b->AishouDistance(ruler) : 0;
  // Each full 5 points of distance cost one point of loyalty. Example: distance 50 and a draw of 3
  // give 95 - 10 + 3 = 88. The clamp keeps the result within 0-100.
  b->SetLoyalty(std::clamp(95 - d / 5 + RandomInt(6), 0, 100));
  b->SetSalary(10);
  b->SetSoldiers(1000);
  b->SetTraining(50);
}
void CStartupController::PreparePlayerBushou(CBushou* b) { b->BecomeZaiyaInOrRandom(GetPlayerCity(b)); }
void CStartupController::PlaceAsZaiya(CBushou* b) { b->BecomeZaiyaInOrRandom(PlacementCity(b)); }
void CStartupController::PlaceAsUndiscovered(CBushou* b) { b->HideIn(PlacementCity(b)); }
void CStartupController::PlaceAsWaiting(CBushou* b) {
  // The city is looked up before the move, while the officer's own place is still unchanged.
  CToshi* target = PlacementCity(b);
  MoveToChain(b, target);
  b->SetStatusWaiting();
}

void CStartupController::PlaceNewBushou(int startYear) {
  CGameData* data = Data();
  if (!data) return;
  // Ids 0-519 count as handled from the outset, so only new officers can keep a child waiting.
  std::fill(m_marks.begin(), m_marks.begin() + 520, 1);
  std::fill(m_marks.begin() + 520, m_marks.end(), 0);
  const bool newBushou = m_options.Test(CNewGameOptions::kNewBushou);
  enum Treatment { kRetire, kRuler, kIppan, kPlayer, kZaiya, kWaiting, kHidden };
  // The order of the tests decides. A ruler or an officer in service is treated as such even if he
  // is a player, and a player is found before the year tests, so age or a switched-off option
  // cannot retire him.
  auto choose = [&](CBushou* b) {
    const int status = b->GetStatus();
    if (status == STATUS_DEAD) return kRetire;
    if (status == STATUS_KUNSHU) return kRuler;
    if (status == STATUS_IPPAN) return kIppan;
    if (std::find(m_players.begin(), m_players.end(), b->GetId()) != m_players.end()) return kPlayer;
    // Example with birth year 180: a start before 194 makes him wait, 194 to 278 places him as
    // free or hidden, and from 279 on he is retired.
    if (!newBushou || startYear >= b->GetBirthYear() + 99) return kRetire;
    if (startYear < b->GetBirthYear() + 14) return kWaiting;
    return IsUnknownToPlayers(b) ? kHidden : kZaiya;
  };
  auto treat = [&](CBushou* b, Treatment t) {
    // Every new officer gets his debut year, 14 years after birth, the retired ones included.
    b->SetDebutYear(b->GetBirthYear() + 14);
    if (t != kRetire) b->UnmarkRemovedNewBushou();
    switch (t) {
      case kRetire: RetireNewBushou(b); break;
      case kRuler: PrepareRuler(b); break;
      case kIppan: PrepareIppan(b); break;
      case kPlayer: PreparePlayerBushou(b); break;
      case kZaiya: PlaceAsZaiya(b); break;
      case kWaiting: PlaceAsWaiting(b); break;
      case kHidden: PlaceAsUndiscovered(b); break;
    }
    // The mark releases children who wait for this officer and ends his part in RunPasses.
    m_marks[b->GetId()] = 1;
  };
  RunPasses(520, 620, [&](CBushou* b) {
    const Treatment t = choose(b);
    const bool places = t == kZaiya || t == kWaiting || t == kHidden;
    // Just these three treatments use the parent's city, so the others need not wait.
    if (places && ParentPending(b, true)) return false;
    treat(b, t);
    return true;
  });
}

void CStartupController::ApplyFictionOptions() {
  CGameData* data = Data();
  CGameRecord* record = Record();
  if (!data || !record) return;
  const std::uint16_t bits[4] = {CHistoricalDataOptions::kFamily, CHistoricalDataOptions::kAishou,
                                 CHistoricalDataOptions::kPersonality, CHistoricalDataOptions::kHiddenPlaces};
  // Runs parallel to bits: entry k is the record's variant flag for the same option.
  const unsigned flags[4] = {1, 2, 4, 128};
  for (int k = 0; k < 4; ++k) {
    // A set option means the data stays historical, so its variant flag is cleared and no officer
    // is changed.
    if (m_historical.Test(bits[k])) {
      record->ClearVariantFlags(flags[k]);
      continue;
    }
    record->SetVariantFlags(flags[k]);
    // Comes last, so the scattering sees the parent links as the family step has left them.
    if (k == 3) {
      ScatterHiddenBushou();
      continue;
    }
    for (int id = 0; id < 620; ++id) {
      CBushou* b = data->GetBushou(id);
      // Only the none officer and null are skipped. Status is not looked at, so officers not yet
      // in play are changed too.
      if (!b || b == NoneBushou()) continue;
      if (k == 0) {
        b->SetBloodline(0xFFFF);
        b->SetParentId(0xFFFF);
      } else if (k == 1) {
        // The 1 added here and to the draws below keeps 0 out of the results.
        b->SetAishou(1 + RandomInt(150));
      } else {
        b->SetDuty(1 + RandomInt(15));
        b->SetAmbition(1 + RandomInt(15));
        b->SetCalm(1 + RandomInt(7));
        b->SetBravery(1 + RandomInt(7));
      }
    }
  }
}

void CStartupController::ScatterHiddenBushou() {
  CGameData* data = Data();
  if (!data) return;
  // Unlike in PlaceNewBushou, every officer starts unmarked, so a hidden child waits for a
  // historical parent too.
  m_marks.fill(0);
  auto relocate = [&](CBushou* b) {
    // Officers in plain sight stay where they are and are just marked, which lets their hidden
    // children follow them.
    if (b->GetStatus() == STATUS_WAITING || b->GetStatus() == STATUS_UNDISCOVERED) MoveToChain(b, PlacementCity(b));
    m_marks[b->GetId()] = 1;
  };
  RunPasses(0, 620, [&](CBushou* b) {
    const bool hidden = b->GetStatus() == STATUS_WAITING || b->GetStatus() == STATUS_UNDISCOVERED;
    if (hidden && ParentPending(b, false)) return false;
    relocate(b);
    return true;
  });
}

void CStartupController::RemoveNewItems() {
  CGameData* data = Data();
  if (!data) return;
  // Ids 72-121 are the new items. They are first taken from their holders, and their names are
  // cleared in a second loop after that.
  for (int id = 72; id < 122; ++id) {
    CItem* item = data->GetItem(id);
    if (!IsValidItem(item)) continue;
    CBushou* holder = item->GetHolder();
    if (IsValidBushou(holder)) holder->DropItem(item);
  }
  for (int id = 72; id < 122; ++id)
    if (CItem* item = data->GetItem(id); IsValidItem(item)) item->SetName("");
}

void CStartupController::ApplyEditedBushouFile() { StartupServices().editedBushou->Apply(Data()); }

void CStartupController::InitAbilityKnowledge() {
  // One row for each growth type, with the columns in the order of the switch below: war,
  // intelligence, politics, charisma.
  static constexpr int kTargets[8][4] = {{95, 70, 70, 70}, {70, 95, 70, 70}, {70, 70, 95, 70}, {70, 70, 70, 95},
                                         {85, 70, 70, 85}, {70, 85, 85, 70}, {80, 80, 80, 80}, {70, 70, 70, 70}};
  CGameData* data = Data();
  if (!data) return;
  for (int id = 0; id < 620; ++id) {
    CBushou* b = data->GetBushou(id);
    if (!IsValidBushou(b)) continue;
    const int type = b->GetGrowthType();
    // A growth type outside the table (from a damaged record) aims at 70 in all four.
    const int* target = kTargets[(type >= 0 && type < 8) ? type : 7];
    for (int a = 0; a < 4; ++a) {
      const int base = b->GetBaseAbility(a);
      // The known value lies halfway to the target but not below the base. Example: base 60 with
      // target 95 gives 77, while base 90 with target 70 would give 80 and so stays 90.
      const int known = std::max((base + target[a]) / 2, base);
      switch (a) {
        case 0: b->SetWarKnown(known); break;
        case 1: b->SetIntelligenceKnown(known); break;
        case 2: b->SetPoliticsKnown(known); break;
        default: b->SetCharismaKnown(known); break;
      }
    }
  }
  // Set once after the loop, when all valid officers have their estimates.
  if (CGameRecord* record = Record()) record->SetAbilityEstimated();
}

CTask* MakeStartupController(CTask* parent) { return new CStartupController(parent); }
