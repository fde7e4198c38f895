#include "startup/StartupSteps.h"

#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "startup/StartupController.h"
#include "startup/StartupView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NewBushou.h"
#include "world/Toshi.h"

CStartupView* CStartupStepTask::GetStartupView() const { return dynamic_cast<CStartupView*>(CTask::GetView()); }

void ShowStartupMessage(CGameProcess* process, int messageId) {
  const CString text = GetMessageText(messageId, 0);
  CGameRecord* record = DocGameRecord();
  const bool valid = IsValidGameRecord(record);
  const int old = valid ? record->GetMessageSpeed() : 0;
  if (valid) record->SetMessageSpeed(7);
  if (process)
    process->ShowMessage(text, -1);
  else if (CTavoDoc* doc = GetActiveTavoDoc())
    doc->ShowMessage(text, -1, -1, -1);
  if (valid) record->SetMessageSpeed(old);
}

// ============================================================ simple steps

void CSimpleStartupStep::Run() {
  switch (m_state) {
    case kProcessFirstState: {
      CStartupView* view = GetStartupView();
      // Without the start-up screen no answer could ever come: the step
      // ends with its first result and its creator decides.
      if (!view || !ShowPage(*view)) {
        m_state = 2;
        break;
      }
      m_state = 1001;
      break;
    }
    case 0:
    case 1:
    case 2:
      SetNext(GetParent(), 0);
      break;
    default:
      break;
  }
}

bool CMenuStep::ShowPage(CStartupView& view) {
  ChangeBGM(0, 1);
  return m_editor ? view.ShowEditorMenu() : view.ShowTitleMenu();
}

void CMenuStep::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state != 1001) return;
  const int last = m_editor ? 6 : 8;
  if (code < 0 || code > last) return;
  m_result = 12 + code;
  const bool atOnce = m_editor ? (code == 5 || code == 6) : (code == 5 || code == 8);
  m_state = atOnce ? 2 : 1002;
}

void CMenuStep::Run() {
  switch (m_state) {
    case 1002:
      if (CStartupView* view = GetStartupView()) view->StartMenuExit();
      m_state = 1003;
      break;
    case 1003: {
      CStartupView* view = GetStartupView();
      if (!view || !view->IsMenuExitRunning()) m_state = 2;
      break;
    }
    default:
      CSimpleStartupStep::Run();
      break;
  }
}

bool CScenarioChoiceStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.scenario = m_choice;
  return view.ShowPage(StartupPage::Scenario, args);
}

void CScenarioChoiceStep::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state != 1001) return;
  if (code == 0) Answer(12);
  if (code == 1) Answer(13);
}

bool CStartupCityStep::ShowPage(CStartupView& view) { return view.ShowPage(StartupPage::City, {}); }

void CStartupCityStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != 1001) return;
  if (code == 0) {
    // A city outside the map counts as none.
    if (m_cities) (*m_cities)[0] = (a >= 0 && a < 54) ? static_cast<int>(a) : 54;
    Answer(12);
  }
  if (code == 1) Answer(11);
}

bool CNewGameSettingsStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.scenario = m_choice;
  args.scenarioNumber = m_choice ? m_choice->number : 0;
  args.officer = m_officer;
  args.city = m_city;
  args.options = m_options;
  args.historical = m_historical;
  return view.ShowPage(StartupPage::Settings, args);
}

void CNewGameSettingsStep::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state != 1001) return;
  if (code == 0) Answer(12);
  if (code == 1) Answer(13);
}

bool CStartupLoadStep::ShowPage(CStartupView& view) { return view.ShowLoadDlg(); }

void CStartupLoadStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != 1001) return;
  if (code == 0) {
    if (a < 0 || a > 8) return;  // no such slot: the page stays
    if (m_slot) *m_slot = static_cast<int>(a);
    Answer(12);
  }
  if (code == 1) {
    if (m_slot) *m_slot = -1;
    Answer(13);
  }
}

bool CCollectionPageStep::ShowPage(CStartupView& view) {
  return view.ShowPage(m_idd == 286 ? StartupPage::MeishouCollection : StartupPage::ItemCollection, {});
}

void CCollectionPageStep::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state == 1001 && code == 0) m_state = 2;
}

// ============================================================ ruler choice

namespace {
ExchangeFileIo g_exchange;

struct ExchangeFile {
  const char* name;
  int message;
  void (*reset)();
};
const ExchangeFile kExchangeFiles[] = {{"NBData.gd", 4090, &ResetRegisteredBushou},
                                       {"NBText.gd", 4093, &ResetNewBushouRecords},
                                       {"NIData.gd", 4095, &ClearNewItemNames},
                                       {"NIText.gd", 4097, &ResetNewItemRecords}};

class CExchangeReadTask : public CTask {
 public:
  CExchangeReadTask(CTask* parent, const char* name) : CTask(parent), m_name(name) {}
  bool Start() override {
    m_result = g_exchange.read ? g_exchange.read(this, m_name) : 12;
    return false;
  }
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return m_result; }

 private:
  const char* m_name;
  int m_result = 12;
};
}  // namespace

ExchangeFileIo& GetExchangeFileIo() { return g_exchange; }

void ResetRegisteredBushou() {
  CGameData* data = GetGameDataOfDoc();
  for (int id = 520; data && id < 620; ++id)
    if (CBushou* b = data->GetBushou(id); IsValidBushou(b)) b->SetStatusDead();
}
void ResetNewBushouRecords() {
  CGameData* data = GetGameDataOfDoc();
  for (int i = 0; data && i < kNewBushouCount; ++i)
    if (CNewBushou* rec = data->GetNewBushou(i); rec && rec != NoneNewBushou()) rec->Clear();
}
void ClearNewItemNames() {
  CGameData* data = GetGameDataOfDoc();
  for (int id = 72; data && id < 122; ++id)
    if (CItem* item = data->GetItem(id); IsValidItem(item)) item->SetName("");
}
void ResetNewItemRecords() {
  CGameData* data = GetGameDataOfDoc();
  for (int i = 0; data && i < kNewItemCount; ++i)
    if (CNewItem* rec = data->GetNewItem(i); rec && rec != NoneNewItem()) rec->Clear();
}

void CRulerChoiceStep::Run() {
  switch (m_state) {
    case kProcessFirstState:
      m_state = 1001;
      break;
    case 1001:
      m_state = 1002;
      SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, m_choice ? m_choice->number : 0), 1);
      break;
    case 1002:
      if (GetChildResult() == 0) {
        m_result = 12;
        m_state = 2;
      } else {
        m_state = 1003;
      }
      break;
    case 1003:
    case 1005:
    case 1007:
    case 1009: {
      const int i = (m_state - 1003) / 2;
      m_state += 1;
      SetNext(new CExchangeReadTask(this, kExchangeFiles[i].name), 1);
      break;
    }
    case 1004:
    case 1006:
    case 1008:
    case 1010: {
      const int i = (m_state - 1004) / 2;
      const int result = GetChildResult();
      if (result == 13 || result == 14) {
        ShowStartupMessage(this, kExchangeFiles[i].message);
        kExchangeFiles[i].reset();
      }
      if (m_state == 1010) {
        if (m_forces) FoundNewForces(*m_forces);
        m_state = 1011;
      } else {
        m_state += 1;
      }
      break;
    }
    case 1011: {
      CStartupView* view = GetStartupView();
      m_state = view && ShowPage(*view) ? 1012 : 2;
      break;
    }
    default:
      CSimpleStartupStep::Run();
      break;
  }
}

bool CRulerChoiceStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.scenario = m_choice;
  args.forces = m_forces;
  return view.ShowPage(StartupPage::Ruler, args);
}

void CRulerChoiceStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != 1012) return;
  switch (code) {
    case 0:
      m_result = 12;
      if (m_players) (*m_players)[0] = -1;
      m_state = 2;
      break;
    case 1:
      // An officer outside the table counts as none.
      if (a < 0 || a >= 620) return;
      m_result = 13;
      if (m_players) (*m_players)[0] = static_cast<int>(a);
      m_state = 2;
      break;
    case 2:
      m_state = 1001;
      break;
    default:
      break;
  }
}

void FoundNewForces(const NewForceSetup& forces) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  for (int f = 0; f < NewForceSetup::kForces; ++f) {
    const int rulerId = forces.GetRuler(f), cityId = forces.GetCity(f);
    if (rulerId < 0 || rulerId >= 620 || cityId < 0 || cityId >= 54) continue;
    CBushou* ruler = data->GetBushou(rulerId);
    CToshi* city = data->GetToshi(cityId);
    if (!IsValidBushou(ruler) || !IsValidToshi(city)) continue;
    // A city already in a force's hands cannot found another.
    if (IsValidKunshu(city->GetKunshu())) continue;
    ruler->BecomeZaiyaIn(city);
    CKunshu* force = ruler->BecomeIndependent(city);
    if (!IsValidKunshu(force)) continue;
    for (int k = 0; k < 54; ++k) {
      CKunshu* other = data->GetKunshu(k);
      if (!IsValidKunshu(other) || other == force) continue;
      force->SetFriendship(other, 50);
      other->SetFriendship(force, 50);
    }
    city->AddGold(2000);
    city->AddFood(40000);
    city->AddDevelopment(city->GetDevelopment());
    city->AddCommerce(city->GetCommerce());
    for (int p = 0; p < NewForceSetup::kPlaces; ++p) {
      const int id = forces.GetOfficer(f, p);
      if (id < 0 || id >= 620) continue;
      CBushou* b = data->GetBushou(id);
      if (!IsValidBushou(b) || b == ruler) continue;
      b->BecomeZaiyaIn(city);
      b->JoinKunshu(force, city, 1);
    }
  }
}
