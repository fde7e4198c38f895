/*
 * Runs the start-up pages and the editors as step tasks. A step shows its page in the start-up
 * view and waits; OnNotify turns the page's code into a result, and the state then moves to 2,
 * which hands control back to the parent. The ruler choice and the editors put more states around
 * that cycle: they push child tasks for the scenario, the exchange files and the edits, and pick
 * up the child's result in the state that follows. The world they change is the game data of the
 * open document, so the order of loading, clearing and founding matters.
 */
#include "startup/StartupSteps.h"

#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "platform/text/Big5.h"
#include "startup/StartupController.h"
#include "startup/StartupServices.h"
#include "startup/StartupView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NewBushou.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

// Null when the view on display is of another kind, so callers have to test the result before
// using it.
CStartupView* CStartupStepTask::GetStartupView() const { return dynamic_cast<CStartupView*>(CTask::GetView()); }

// Shows a message with the record's message speed held at 7 and puts the former speed back
// afterwards; without a valid record the speed is left alone. With a process the message goes
// through it. Without one it goes through the presenter, but only while a document is active;
// otherwise nothing is shown.
void ShowStartupMessage(CGameProcess* process, int messageId, const char* text1) {
  const CString text = text1 ? GetMessageTextS(text1, messageId, 0) : GetMessageText(messageId, 0);
  CGameRecord* record = DocGameRecord();
  const bool valid = IsValidGameRecord(record);
  const int old = valid ? record->GetMessageSpeed() : 0;
  if (valid) record->SetMessageSpeed(7);
  if (process)
    process->ShowMessage(text, -1);
  else if (GetActiveTavoDoc())
    Services().presenter->ShowMessage(text, -1, -1, -1);
  if (valid) record->SetMessageSpeed(old);
}

// ============================================================ simple steps

void CSimpleStartupStep::Run() {
  switch (m_state) {
    case kProcessFirstState: {
      CStartupView* view = GetStartupView();
      // Without the start-up screen no answer could ever come, so the step
      // ends with its first result (11) rather than wait for ever, and its
      // creator decides. Every creator reads 11 as "back": the controller's
      // pages step back towards the title, and the title and editor menus,
      // which answer only 12-20, close the program on it; the campaign's
      // choice ends the campaign (back to the editor menu); the choosers
      // answer 13 themselves (below). So a missing screen ends the start-up
      // in a few steps instead of going round a page that cannot show.
      if (!view || !ShowPage(*view)) {
        m_state = 2;
        break;
      }
      // The state changes only after ShowPage has returned. A notification sent from inside
      // ShowPage would still meet the old state and be dropped by the tests in OnNotify.
      m_state = kAwaitAnswer;
      break;
    }
    // States 0 to 2 are all ways out; the code here uses 2. A waiting state falls to the default
    // and does nothing until a notification moves it on.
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

// The result is 12 plus the code: the title menu's codes 0 to 8 give 12 to 20, the editor menu's 0
// to 6 give 12 to 18. Codes 5 and 8 of the title menu and 5 and 6 of the editor menu leave at
// once; the others first let the menu's exit run. A second click finds another state and is
// ignored.
void CMenuStep::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state != kAwaitAnswer) return;
  const int last = m_editor ? 6 : 8;
  if (code < 0 || code > last) return;
  m_result = 12 + code;
  const bool atOnce = m_editor ? (code == 5 || code == 6) : (code == 5 || code == 8);
  m_state = atOnce ? 2 : kStartMenuExit;
}

// The result is already set when the exit starts, so these two states only delay the return to the
// parent. The running state is polled on each run until the view reports the end.
void CMenuStep::Run() {
  switch (m_state) {
    case kStartMenuExit:
      if (CStartupView* view = GetStartupView()) view->StartMenuExit();
      m_state = kMenuExitRunning;
      break;
    case kMenuExitRunning: {
      CStartupView* view = GetStartupView();
      // A view that has gone counts as a finished exit, or the step would never end.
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
  if (m_state != kAwaitAnswer) return;
  if (code == 0) Answer(12);
  if (code == 1) Answer(13);
}

bool CStartupCityStep::ShowPage(CStartupView& view) { return view.ShowPage(StartupPage::City, {}); }

// Only the first entry of the cities is written, and before the answer, so the parent finds it in
// place. A value of -1 or 60 is stored as 54, the controller's kNoCity. Code 1 answers 11, the
// same result as a page that could not be shown.
void CStartupCityStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kAwaitAnswer) return;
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
  if (m_state != kAwaitAnswer) return;
  if (code == 0) Answer(12);
  if (code == 1) Answer(13);
}

bool CStartupLoadStep::ShowPage(CStartupView& view) { return view.ShowLoadDlg(); }

// The slot is stored before the answer, so it is ready when the parent reads 12. Cancelling stores
// -1 along with 13, so a slot from an earlier visit cannot linger.
void CStartupLoadStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kAwaitAnswer) return;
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

// Any dialog id other than 286 shows the item collection.
bool CCollectionPageStep::ShowPage(CStartupView& view) {
  return view.ShowPage(m_idd == 286 ? StartupPage::MeishouCollection : StartupPage::ItemCollection, {});
}

// The page has no choice to report, so the step ends without touching m_result.
void CCollectionPageStep::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state == kAwaitAnswer && code == 0) m_state = 2;
}

// ============================================================ ruler choice

namespace {
struct ExchangeFile {
  const char* name;
  int message;  // the file cannot be read
  void (*reset)();
  int writeMessage;  // the file cannot be written
};
// A row's position is the file number used by both factories below, by CheckRead and by the
// editors: 0 is NBData.gd, 3 is NIText.gd. Reordering the rows without the switches in the
// factories would clear and report the wrong file.
const ExchangeFile kExchangeFiles[] = {
    {.name = "NBData.gd", .message = 4090, .reset = &ResetRegisteredBushou, .writeMessage = 4091},
    {.name = "NBText.gd", .message = 4093, .reset = &ResetNewBushouRecords, .writeMessage = 4094},
    {.name = "NIData.gd", .message = 4095, .reset = &ClearNewItemNames, .writeMessage = 4096},
    {.name = "NIText.gd", .message = 4097, .reset = &ResetNewItemRecords, .writeMessage = 4098}};

// The whole read happens in Start; OnEnd then delivers the service's code, which the parent takes
// from GetChildResult and passes to CheckRead. The name is kept as a pointer and not copied, so it
// must outlive the task, as the literals given by the macro below do.
class CExchangeReadTask : public CTask {
 public:
  CExchangeReadTask(CTask* parent, const char* name) : CTask(parent), m_name(name) {}
  bool Start() override {
    m_result = StartupServices().exchangeFiles->Read(this, m_name);
    // Done at once, but run one step so that the result reaches the parent:
    // a task refused at its start ends without one.
    return true;
  }
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return m_result; }

 private:
  const char* m_name;
  int m_result = 12;
};

// The counterpart for writing. Its code goes to CEditorStep, which shows the write message on 12
// or 13.
class CExchangeWriteTask : public CTask {
 public:
  CExchangeWriteTask(CTask* parent, const char* name) : CTask(parent), m_name(name) {}
  bool Start() override {
    m_result = StartupServices().exchangeFiles->Write(this, m_name);
    // Done at once, but run one step so that the result reaches the parent:
    // a task refused at its start ends without one.
    return true;
  }
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return m_result; }

 private:
  const char* m_name;
  int m_result = 13;
};

// One reader and one writer per file, each made with its parent alone; the
// file is all they differ in.
#define TAVO_EXCHANGE_TASK(Name, Base, file)             \
  class Name final : public Base {                       \
   public:                                               \
    explicit Name(CTask* parent) : Base(parent, file) {} \
  };
TAVO_EXCHANGE_TASK(CNBDataReadTask, CExchangeReadTask, "NBData.gd")
TAVO_EXCHANGE_TASK(CNBTextReadTask, CExchangeReadTask, "NBText.gd")
TAVO_EXCHANGE_TASK(CNIDataReadTask, CExchangeReadTask, "NIData.gd")
TAVO_EXCHANGE_TASK(CNITextReadTask, CExchangeReadTask, "NIText.gd")
TAVO_EXCHANGE_TASK(CNBDataWriteTask, CExchangeWriteTask, "NBData.gd")
TAVO_EXCHANGE_TASK(CNBTextWriteTask, CExchangeWriteTask, "NBText.gd")
TAVO_EXCHANGE_TASK(CNIDataWriteTask, CExchangeWriteTask, "NIData.gd")
TAVO_EXCHANGE_TASK(CNITextWriteTask, CExchangeWriteTask, "NIText.gd")
#undef TAVO_EXCHANGE_TASK

// The reader and the writer of file `file` of kExchangeFiles.
CTask* NewExchangeReadTask(CTask* parent, int file) {
  // A number outside 0 to 2 ends at NIText.gd without complaint, so callers must keep to the rows
  // of kExchangeFiles.
  switch (file) {
    case 0:
      return new CNBDataReadTask(parent);
    case 1:
      return new CNBTextReadTask(parent);
    case 2:
      return new CNIDataReadTask(parent);
    default:
      return new CNITextReadTask(parent);
  }
}
CTask* NewExchangeWriteTask(CTask* parent, int file) {
  switch (file) {
    case 0:
      return new CNBDataWriteTask(parent);
    case 1:
      return new CNBTextWriteTask(parent);
    case 2:
      return new CNIDataWriteTask(parent);
    default:
      return new CNITextWriteTask(parent);
  }
}

// An unusable file is reported and what it feeds is cleared; then what
// became of the player's copy (kept aside, left as it is) and where.
void CheckRead(CGameProcess* step, int file, int result) {
  // Codes 11 and 12 pass silently and clear nothing: a file that is not there is no fault.
  if (result == 13 || result == 14) {
    ShowStartupMessage(step, kExchangeFiles[file].message);
    kExchangeFiles[file].reset();
  }
  std::string path;
  // Asked after every read, whatever its code; 0 means there is nothing to tell. The string made
  // by PathForMessage lives until the call has ended, long enough for its c_str().
  if (const int note = StartupServices().exchangeFiles->KeptNote(kExchangeFiles[file].name, path))
    ShowStartupMessage(step, note, text::PathForMessage(path).c_str());
}
}  // namespace

// Marks the 100 registered officers, ids 520 to 619, as dead. The loop condition tests data as
// well, so without game data nothing happens; the three functions below work the same way.
void ResetRegisteredBushou() {
  CGameData* data = GetGameDataOfDoc();
  for (int id = 520; data && id < 620; ++id)
    if (CBushou* b = data->GetBushou(id); IsValidBushou(b)) b->SetStatusDead();
}
// Null and the none record are skipped, so Clear reaches only real records.
void ResetNewBushouRecords() {
  CGameData* data = GetGameDataOfDoc();
  for (int i = 0; data && i < kNewBushouCount; ++i)
    if (CNewBushou* rec = data->GetNewBushou(i); rec && rec != NoneNewBushou()) rec->Clear();
}
// Covers the 50 new treasures' slots, ids 72 to 121, the same range the treasure editor accepts.
// Only names change here; the records belong to another file and are cleared by
// ResetNewItemRecords.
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

// Loads the scenario, reads the four exchange files in turn, founds the new forces and only then
// shows the rulers. The order matters, because the founding changes cities and officers of the
// world just loaded.
void CRulerChoiceStep::Run() {
  switch (m_state) {
    case kProcessFirstState:
      m_state = kLoadScenario;
      break;
    case kLoadScenario:
      // The next state is set before the child is pushed, so the step resumes where the child's
      // result is read. The same order is kept wherever this code pushes a task.
      m_state = kScenarioLoaded;
      SetNext(new CSaveSlotTask(this, SLOT_LOAD_SCENARIO, m_choice ? m_choice->number : 0), 1);
      break;
    case kScenarioLoaded:
      // A load that ends with 0 gives 12, the same answer as the page's code 0, but m_players
      // keeps its value.
      if (GetChildResult() == 0) {
        m_result = 12;
        m_state = 2;
      } else {
        m_state = kReadFirstExchange;
      }
      break;
    case kReadFirstExchange:
    case kReadFirstExchange + 2:
    case kReadFirstExchange + 4:
    case kReadLastExchange: {
      // Reading and checking states alternate, two per file. At kReadFirstExchange + 4 the
      // division gives 4 / 2 = 2, NIData.gd, and adding one leads to the check of that same file.
      const int i = (m_state - kReadFirstExchange) / 2;
      m_state += 1;
      SetNext(NewExchangeReadTask(this, i), 1);
      break;
    }
    case kCheckFirstExchange:
    case kCheckFirstExchange + 2:
    case kCheckFirstExchange + 4:
    case kCheckLastExchange: {
      // The file number comes from m_state, so this must run before the state moves on. At
      // kCheckFirstExchange + 2 it gives file 1, and one more step reaches the read of file 2.
      CheckRead(this, (m_state - kCheckFirstExchange) / 2, GetChildResult());
      if (m_state == kCheckLastExchange) {
        // Waits for the last check because CheckRead may still reset the registered officers,
        // whose ids the set-up can hold too.
        if (m_forces) FoundNewForces(*m_forces);
        m_state = kShowRulers;
      } else {
        m_state += 1;
      }
      break;
    }
    case kShowRulers: {
      // As every step: a page that cannot be shown ends the step (result
      // 11, back) rather than leave the start-up waiting for an answer that
      // cannot come.
      CStartupView* view = GetStartupView();
      m_state = view && ShowPage(*view) ? kAwaitRuler : 2;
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

// 12 comes with no ruler (-1) and 13 with the chosen one, unlike the load page, where 12 carries
// the choice.
void CRulerChoiceStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kAwaitRuler) return;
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
      // Goes back to the load and not just to the page, since forces are founded only after the
      // scenario and the files have been read. The page shares m_forces, so a set-up changed there
      // takes effect this way.
      m_state = kLoadScenario;
      break;
    default:
      break;
  }
}

// Sets the friendship to 50 in both directions, as each side holds its own value for the other.
// The force itself and invalid ones are passed over.
void ResetForceFriendship(CKunshu* force) {
  CGameData* data = GetGameDataOfDoc();
  if (!data || !IsValidKunshu(force)) return;
  for (int k = 0; k < kKunshuCount; ++k) {
    CKunshu* other = data->GetKunshu(k);
    if (!IsValidKunshu(other) || other == force) continue;
    force->SetFriendship(other, 50);
    other->SetFriendship(force, 50);
  }
}

// Founds each force on its own: one with a missing or invalid ruler or city is skipped and the
// next is still tried. Called by the ruler choice after the scenario and the exchange files are in
// place.
void FoundNewForces(const NewForceSetup& forces) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  for (int f = 0; f < NewForceSetup::kForces; ++f) {
    const int rulerId = forces.GetRuler(f), cityId = forces.GetCity(f);
    // The ids are tested before they are used to look anything up. The controller's none values,
    // 620 and 54, fail here as well.
    if (rulerId < 0 || rulerId >= 620 || cityId < 0 || cityId >= 54) continue;
    CBushou* ruler = data->GetBushou(rulerId);
    CToshi* city = data->GetToshi(cityId);
    if (!IsValidBushou(ruler) || !IsValidToshi(city)) continue;
    // A city already in a force's hands cannot found another.
    if (IsValidKunshu(city->GetKunshu())) continue;
    // The ruler is placed in the city before he becomes independent there. His officers below go
    // the same way, first BecomeZaiyaIn and then JoinKunshu, both with this city.
    ruler->BecomeZaiyaIn(city);
    CKunshu* force = ruler->BecomeIndependent(city);
    if (!IsValidKunshu(force)) continue;
    ResetForceFriendship(force);
    city->AddGold(2000);
    city->AddFood(40000);
    // The present value is passed as the increase, so a development of 300 asks for 600, before
    // any limit the city applies. Gold and food above get fixed amounts on top of what is there.
    city->AddDevelopment(city->GetDevelopment());
    city->AddCommerce(city->GetCommerce());
    for (int p = 0; p < NewForceSetup::kPlaces; ++p) {
      const int id = forces.GetOfficer(f, p);
      // An empty place is skipped and does not end the list, so gaps between the officers do no
      // harm.
      if (id < 0 || id >= 620) continue;
      CBushou* b = data->GetBushou(id);
      // The ruler named among his own officers would leave the force he leads.
      if (!IsValidBushou(b) || b == ruler) continue;
      b->BecomeZaiyaIn(city);
      b->JoinKunshu(force, city, 1);
    }
  }
}

// ============================================================ the editors

void CChooserStep::Run() {
  if (m_state == kProcessFirstState) {
    CStartupView* view = GetStartupView();
    // A chooser that cannot be shown answers "cancelled": the edit that
    // asked keeps the picture it had.
    if (!view || !ShowPage(*view)) {
      m_result = 13;
      m_state = 2;
      return;
    }
    m_state = kAwaitAnswer;
    return;
  }
  CSimpleStartupStep::Run();
}

// The value is stored for both codes, so m_answer can change on a cancel too; the parent has to go
// by the result, 12 or 13.
void CChooserStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kAwaitAnswer || (code != 0 && code != 1)) return;
  if (m_answer) *m_answer = static_cast<int>(a);
  Answer(code == 0 ? 12 : 13);
}

bool CNewBushouKaoStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.chooserKind = m_kind;
  args.chooserOfficer = m_officer;
  args.chooserCurrent = m_face;
  args.chooserName = m_name;
  return view.ShowPage(StartupPage::NewBushouKao, args);
}

bool CNewItemPictureStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.chooserKind = m_kind;
  args.chooserCurrent = m_picture;
  return view.ShowPage(StartupPage::NewItemPicture, args);
}

// Null is a regular answer to the callers: the editors show their list again, and the event replay
// passes straight to the state that restores speed and screen.
CStartupEditSteps& NoStartupEditSteps() {
  class CNone final : public CStartupEditSteps {
   public:
    CTask* MakeNewBushouEdit(CTask*, int) override { return nullptr; }
    CTask* MakeNewBushouRelation(CTask*) override { return nullptr; }
    CTask* MakeNewItemEdit(CTask*, int) override { return nullptr; }
    CTask* MakeHistoricalBushouEdit(CTask*, int) override { return nullptr; }
    CTask* MakeRegisteredBushouEdit(CTask*, int) override { return nullptr; }
    bool ShowMainMap() override { return false; }
    CTask* MakeEventReplay(CTask*, int) override { return nullptr; }
  };
  static CNone edits;
  return edits;
}

// CEditedBushouStep tests its table before each use, so with no table its list can still be asked
// for, and nothing is marked or saved.
CEditedBushouFiles& NoEditedBushouFiles() {
  class CNone final : public CEditedBushouFiles {
   public:
    std::unique_ptr<CEditedBushouFile> MakeTable() override { return nullptr; }
    void Apply(CGameData*) override {}
  };
  static CNone files;
  return files;
}

// Reads the editor's files one by one, then goes back and forth between list and edit, and on
// leaving writes the files if something changed. m_index counts through both the reads and the
// writes; ReadFile and WriteFile turn it into a row of kExchangeFiles.
void CEditorStep::Run() {
  switch (m_state) {
    case kProcessFirstState:
      m_index = 0;
      // Cleared only at the start, so a list that returns after an edit is given the same place
      // record as before.
      m_listPlace = {};
      m_state = kReading;
      break;
    case kReading:
      if (m_index < ReadCount()) {
        m_state = kReadDone;
        SetNext(NewExchangeReadTask(this, ReadFile(m_index)), 1);
      } else {
        // Called once, after the last file has been read and checked, and also when there is no
        // file to read.
        Opened();
        m_state = kList;
      }
      break;
    case kReadDone:
      CheckRead(this, ReadFile(m_index), GetChildResult());
      ++m_index;
      m_state = kReading;
      break;
    case kList: {
      // A list that cannot be shown ends the editor, as a page ends every
      // step, instead of waiting for an answer that cannot come.
      CStartupView* view = GetStartupView();
      m_state = view && ShowPage(*view) ? kListWait : 2;
      break;
    }
    case kEditing:
      // The code and value were kept by OnNotify. A null task means the edit was refused or is not
      // available, and the list simply returns.
      if (CTask* edit = MakeEdit(m_code, m_value)) {
        m_state = kEditDone;
        SetNext(edit, 1);
      } else {
        m_state = kList;
      }
      break;
    case kEditDone: {
      const int result = GetChildResult();
      // The flag is only ever set here, so a later cancelled edit does not undo an earlier change.
      // The list pages also receive a pointer to it.
      if (result == 12) m_modified = 1;
      EditEnded(result);
      m_state = kList;
      break;
    }
    case kWriting:
      if (m_index < WriteCount()) {
        m_state = kWriteDone;
        SetNext(NewExchangeWriteTask(this, WriteFile(m_index)), 1);
      } else {
        Written();
        m_state = 2;
      }
      break;
    case kWriteDone: {
      const int result = GetChildResult();
      // A failed write is reported but does not stop the others, and Written still runs at the
      // end.
      if (result == 12 || result == 13) ShowStartupMessage(this, kExchangeFiles[WriteFile(m_index)].writeMessage);
      ++m_index;
      m_state = kWriting;
      break;
    }
    default:
      CSimpleStartupStep::Run();
      break;
  }
}

// False in the two waiting states, where only a notification can move the step on.
bool CEditorStep::HasMoreSteps() const { return m_state != kListWait && m_state != kAwaitAnswer; }

// Code 0 leaves and writes if m_modified is set, starting m_index again at 0 for the writing loop.
// Code 1 leaves without writing, even after changes. Any other code is kept for MakeEdit, which
// decides whether it means something.
void CEditorStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kListWait) return;
  switch (code) {
    case 0:
      m_index = 0;
      m_state = m_modified ? kWriting : 2;
      break;
    case 1:
      m_state = 2;
      break;
    default:
      m_code = code;
      m_value = a;
      m_state = kEditing;
      break;
  }
}

bool CNewBushouRegistStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.modified = &m_modified;
  args.listPlace = GetListPlace();
  return view.ShowPage(StartupPage::NewBushouRegist, args);
}

// Code 2 passes -1, which names no existing officer; code 3 passes the id from the list. An id of
// 519 or 620 gives null, and the list returns.
CTask* CNewBushouRegistStep::MakeEdit(int code, LPARAM value) {
  CStartupEditSteps& edits = *StartupServices().editSteps;
  switch (code) {
    case 2:
      return edits.MakeNewBushouEdit(this, -1);
    case 3:
      // Only a registered officer can be edited here.
      if (value < 520 || value >= 620) return nullptr;
      return edits.MakeNewBushouEdit(this, static_cast<int>(value));
    case 4:
      return edits.MakeNewBushouRelation(this);
    default:
      return nullptr;
  }
}

bool CNewItemEditorStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.modified = &m_modified;
  args.listPlace = GetListPlace();
  return view.ShowPage(StartupPage::NewItemList, args);
}

CTask* CNewItemEditorStep::MakeEdit(int code, LPARAM value) {
  CStartupEditSteps& edits = *StartupServices().editSteps;
  // As with the officers, -1 names no existing slot, while code 3 below hands on a real id.
  if (code == 2) return edits.MakeNewItemEdit(this, -1);
  // Only a new treasure's slot can be edited here.
  if (code == 3 && value >= 72 && value < 122) return edits.MakeNewItemEdit(this, static_cast<int>(value));
  return nullptr;
}

// Reached only when the player leaves with code 0 after a change, once the files have been dealt
// with.
void CNewItemEditorStep::Written() { UnmarkDeletedNewItems(); }

CEditedBushouStep::~CEditedBushouStep() = default;

// The page borrows the table; the step goes on owning it. The pointer is null when MakeTable
// supplied none.
bool CEditedBushouStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.modified = &m_modified;
  args.editedBushou = m_table.get();
  args.listPlace = GetListPlace();
  return view.ShowPage(StartupPage::HistoricalBushouList, args);
}

void CEditedBushouStep::Opened() {
  m_table = StartupServices().editedBushou->MakeTable();
  if (m_table) m_table->Open();
}

CTask* CEditedBushouStep::MakeEdit(int code, LPARAM value) {
  // Cleared first, so that a refused edit or one of a registered officer cannot mark the
  // historical officer edited before.
  m_historical = -1;
  CGameData* data = GetGameDataOfDoc();
  if (code != 2 || value < 0 || value >= 620 || !data) return nullptr;
  CBushou* b = data->GetBushou(static_cast<int>(value));
  if (!IsValidBushou(b)) return nullptr;  // the list comes back as it was
  CStartupEditSteps& edits = *StartupServices().editSteps;
  const int id = static_cast<int>(value);
  if (b->IsHistorical()) {
    CTask* edit = edits.MakeHistoricalBushouEdit(this, id);
    // Remembered only when a task was made. For officer 100 the id stays until EditEnded, which
    // marks him in the table if the result is 12.
    if (edit) m_historical = id;
    return edit;
  }
  return edits.MakeRegisteredBushouEdit(this, id);
}

void CEditedBushouStep::EditEnded(int result) {
  if (result == 12 && m_historical >= 0 && m_table) m_table->MarkEdited(m_historical);
  m_historical = -1;
}

// Comes after the exchange files and does not depend on whether they could be written.
void CEditedBushouStep::Written() {
  if (m_table) m_table->Save();
}

bool CEventReplayStep::ShowPage(CStartupView& view) {
  StartupPageArgs args;
  args.eventNumber = m_event;
  return view.ShowPage(StartupPage::EventReplay, args);
}

// The number stays in m_event, so the page is given the last event played when it opens again.
void CEventReplayStep::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kAwaitAnswer) return;
  if (code == 0) {
    m_event = static_cast<int>(a);
    m_state = kReplayPlay;
  }
  if (code == 1) m_state = 2;
}

// Plays the chosen event at message speed 7, then restores speed and screen and shows the page
// again, until the player leaves with code 1.
void CEventReplayStep::Run() {
  switch (m_state) {
    case kReplayPlay: {
      CGameRecord* record = DocGameRecord();
      if (IsValidGameRecord(record)) {
        m_savedSpeed = record->GetMessageSpeed();
        record->SetMessageSpeed(7);
      }
      CStartupEditSteps& edits = *StartupServices().editSteps;
      m_state = kReplayBack;
      // The result can be ignored, because the next state looks at the view itself to see whether
      // the start-up screen has to come back.
      edits.ShowMainMap();
      // Without a replay task nothing is pushed, but the state is already kReplayBack, so the
      // saved speed is still restored on the next run.
      if (CTask* replay = edits.MakeEventReplay(this, m_event)) SetNext(replay, 1);
      break;
    }
    case kReplayBack: {
      if (CGameRecord* record = DocGameRecord(); IsValidGameRecord(record)) record->SetMessageSpeed(m_savedSpeed);
      // The start-up screen comes back over the replay's own background
      // (the replay itself switched the event test mode off as it ended; a
      // map that could not be shown left the start-up screen in place).
      if (!GetStartupView()) {
        // Set before the switch, so that it is in place when the new start-up view is made.
        SetNextStartupBackground(2927);
        if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(RUNTIME_CLASS(CStartupView));
      }
      m_state = kProcessFirstState;
      break;
    }
    default:
      CSimpleStartupStep::Run();
      break;
  }
}

// Looks for slots that hold an item no longer valid, leaving out the none item, and removes their
// collected marks. Valid treasures keep theirs.
void UnmarkDeletedNewItems() {
  CGameData* data = GetGameDataOfDoc();
  for (int id = 72; data && id < 122; ++id)
    if (CItem* item = data->GetItem(id); item && item != NoneItem() && !IsValidItem(item))
      CTavoDoc::UnmarkItemCollected(item);
}
