/*
 * Runs the game's top-level sequence as a task that pushes one child task per phase, and gives the
 * processes derived from CGameProcess their document access, command queries and message output.
 * On each Run the root task first takes a waiting request, then looks up its state in the step
 * table and pushes a phase, branches on the last child's result, shows the logo or just moves on.
 * Phase makers come from the application services; WithStandIns fills the gaps of such a table
 * with tasks that end at once. Display calls go through virtual Do slots, so a process can
 * override its own output.
 */
#include "app/GameProcess.h"

#include <array>
#include <string>
#include <utility>

#include "app/ApplicationServices.h"
#include "app/ChangeReport.h"
#include "app/LogoView.h"
#include "app/MainFrame.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/MessageManager.h"
#include "world/Services.h"

namespace {

// Finishes at once with a fixed result, noting which phase it stood for.
class CPhaseStandIn : public CGameProcess {
 public:
  CPhaseStandIn(CTask* parent, const char* name, int result) : CGameProcess(parent), m_name(name), m_result(result) {}
  bool Start() override {
    RecordBounded(GetPhaseLog(), std::string(m_name));
    return true;
  }
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return m_result; }

 private:
  // Only the pointer is kept, so the name must outlive the task; the literals in kPhases do.
  const char* m_name;
  int m_result;
};

// The table below is indexed by the numeric value of SequencePhase, so its rows must stay in the
// enum's order. PushPhase also takes the phase name from it when a maker is missing.
struct PhaseInfo {
  const char* name;
  int result;  // what the stand-in answers
};
// The start-up controller's stand-in answers 0 (the player quit), which
// brings the logo and the title back; the others answer the default 1.
constexpr std::array<PhaseInfo, static_cast<std::size_t>(SequencePhase::Count)> kPhases = {{
    {"movie", 1},
    {"title", 1},
    {"startup", 0},
    {"monthly", 1},
    {"events", 1},
    {"mission-orders", 1},
    {"mission-results", 1},
    {"command", 2},
    {"ending", 1},
}};

// A maker receives nothing but the parent, so the phase is fixed as a template argument and each
// phase gets a function of its own.
template <SequencePhase P>
CTask* MakeStandIn(CTask* parent) {
  const PhaseInfo& info = kPhases[static_cast<std::size_t>(P)];
  return new CPhaseStandIn(parent, info.name, info.result);
}
// Expands to one maker per index: entry 2 is the maker for phase value 2, whose row is "startup"
// with result 0.
template <std::size_t... I>
constexpr std::array<PhaseFactory, sizeof...(I)> StandInMakers(std::index_sequence<I...>) {
  return {&MakeStandIn<static_cast<SequencePhase>(I)>...};
}
constexpr auto kStandIns = StandInMakers(std::make_index_sequence<kPhases.size()>());

// 全中國迎接了和平的到來。
constexpr const char* kPeaceText = "全中國迎接了和平的到來。";

}  // namespace

CSequencePhases WithStandIns(CSequencePhases table) {
  for (std::size_t i = 0; i < kStandIns.size(); ++i) {
    const auto phase = static_cast<SequencePhase>(i);
    if (!table.Has(phase)) table.Add(phase, kStandIns[i]);
  }
  return table;
}

// Built on the first call and kept for the whole run, so the reference may be held.
const CSequencePhases& StandInSequencePhases() {
  static const CSequencePhases phases = WithStandIns(CSequencePhases());
  return phases;
}

std::vector<std::string>& GetPhaseLog() {
  static std::vector<std::string> log;
  return log;
}

// ---- CGameProcess ----

CTavoDoc* CGameProcess::GetDocument() const { return dynamic_cast<CTavoDoc*>(CTask::GetDocument()); }
CTavoView* CGameProcess::GetView() const { return dynamic_cast<CTavoView*>(CTask::GetView()); }
CGameData* CGameProcess::GetGameData() const {
  CTavoDoc* doc = GetDocument();
  return doc ? doc->GetGameData() : nullptr;
}

// The answer comes from the deepest task of the chain, not from this one; a deepest task that is
// not a CGameProcess counts as not busy.
bool CGameProcess::QueryBusy() const {
  auto* deepest = dynamic_cast<CGameProcess*>(GetDeepest());
  return deepest && deepest->IsBusy();
}

// The deepest process decides. If it makes a task for the command, that task's own check gives the
// state and its reason the text; otherwise GetCommandState answers. Without a game process at the
// end of the chain the command is disabled and the text emptied.
bool CGameProcess::QueryCommand(int commandId, int& enabled, CString& text) {
  auto* deepest = dynamic_cast<CGameProcess*>(GetDeepest());
  if (!deepest) {
    enabled = 0;
    text.Empty();
    return false;
  }
  CTask* task = nullptr;
  deepest->CreateCommandTask(commandId, task);
  if (task) {
    enabled = task->RunCheck(-1) ? 1 : 0;
    task->GetReason(text);
    delete task;  // made only for the test
    return enabled != 0;
  }
  deepest->GetCommandState(commandId, enabled, text);
  return enabled != 0;
}

// The fallback for commands without a task: these six identifiers are enabled, the rest disabled,
// and the text is cleared either way. An override has to set both outputs too, since QueryCommand
// passes them on unchanged.
void CGameProcess::GetCommandState(int commandId, int& enabled, CString& text) {
  switch (commandId) {
    case 33203:
    case 33204:
    case 33205:
    case 33301:
    case 33302:
    case 33303:
      enabled = 1;
      break;
    default:
      enabled = 0;
      break;
  }
  text.Empty();
}

void CGameProcess::DoShowMessage(const char* text, int sound) {
  if (GetDocument()) Services().presenter->ShowMessage(text, sound, -1, 0x7FFFFFFF);
}
void CGameProcess::DoShowMessage2(const char* text, int sound) {
  if (GetDocument()) Services().presenter->ShowMessage(text, sound, -1, 0);
}
void CGameProcess::DoShowNamedSpeech(const char* name, int faceImage, const char* text, int sound, int flag) {
  if (GetDocument()) Services().presenter->ShowNamedSpeech(name, faceImage, text, sound, flag);
}
void CGameProcess::DoShowBushouSpeech(CBushou* bushou, const char* text, int sound, int flag) {
  if (GetDocument()) Services().presenter->ShowBushouSpeech(bushou, text, sound, flag);
}
void CGameProcess::DoShowPictureMessage(int picture, const char* text, int sound) {
  if (CTavoDoc* doc = GetDocument()) doc->ShowPictureMessage(picture, text, sound);
}
// Answers -1 when there is no document to play the scene, as does DoPlaySceneEx.
int CGameProcess::DoPlayScene(CSceneScript* script, CSceneDialogue* dialogue) {
  CTavoDoc* doc = GetDocument();
  return doc ? doc->PlayScene(script, dialogue) : -1;
}
int CGameProcess::DoPlaySceneEx(CSceneScript* script, CSceneDialogue* dialogue, int dim) {
  CTavoDoc* doc = GetDocument();
  return doc ? doc->PlaySceneEx(script, dialogue, dim) : -1;
}
// This slot and the two war status slots call static members of the document class, so they need
// no document check.
void CGameProcess::DoShowPicture(int pictureNumber) { CTavoDoc::ShowPicture(pictureNumber); }
void CGameProcess::DoShowWarStatus(CObList* units, int kind) { CTavoDoc::ShowWarStatus(units, kind); }
void CGameProcess::DoShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) {
  CTavoDoc::ShowWarStatusEx(text, a, b, c, d, e, g, f);
}

// An empty text means there is nothing to report, and no message appears. The Report functions all
// end here and so reach the screen through the overridable DoShowMessage.
void CGameProcess::ShowReport(const CString& text, int sound) {
  if (!text.IsEmpty()) ShowMessage(text, sound);
}
void CGameProcess::ReportChange(const char* label, int newValue, int oldValue, int sound) {
  ShowReport(ChangeText(label, newValue, oldValue), sound);
}
void CGameProcess::ReportObjectChange(CGameObject* object, int column, int oldValue, int sound) {
  ShowReport(ObjectChangeText(object, column, oldValue), sound);
}
void CGameProcess::ReportBushouChange(CBushou* bushou, int column, int amount, int sound) {
  ShowReport(BushouChangeText(bushou, column, amount), sound);
}
void CGameProcess::ReportBushouPairChange(CBushou* bushou, int oldMerit, int oldFame, int sound) {
  ShowReport(BushouPairChangeText(bushou, oldMerit, oldFame), sound);
}
void CGameProcess::ReportRelationChange(CBushou* bushou, CBushou* other, int oldValue, int sound) {
  ShowReport(RelationChangeText(bushou, other, oldValue), sound);
}
void CGameProcess::ReportToshiChange(CBushou* bushou, CToshi* toshi, int oldValue, int sound) {
  ShowReport(ToshiChangeText(bushou, toshi, oldValue), sound);
}
void CGameProcess::ReportKunshuRelationChange(CKunshu* kunshu, CKunshu* other, int oldValue, int sound) {
  ShowReport(KunshuRelationChangeText(kunshu, other, oldValue), sound);
}

CMainFrame* GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CMainMapView* CMainMapProcess::GetMainMapView() const {
  // Only the main map answers; any other screen (or none) gives none.
  CTavoDoc* doc = GetDocument();
  auto* view = doc ? dynamic_cast<CTavoView*>(doc->GetMainView()) : nullptr;
  return view ? view->AsMainMapView() : nullptr;
}

// ---- CMainSequenceProcess ----

CMainSequenceProcess::CMainSequenceProcess(CGameDoc* document) : CGameProcess(document) { SetRequest(0); }

// A posted request goes before the document's flag 0, which is looked at only when no request
// waits and is cleared once taken. Requests outside kMovieAgain to kLogo leave the state alone,
// but are cleared as well, so that they are not read again on the next Run.
void CMainSequenceProcess::HandleRequest() {
  const int request = GetRequest();
  if (request == 0) {
    CTavoDoc* doc = GetDocument();
    if (doc && doc->TestDocFlag(0)) {
      doc->ClearDocFlag(0);
      m_state = sequence::kLogo;
    }
    return;
  }
  if (request >= sequence::kMovieAgain && request <= sequence::kLogo) m_state = request;
  SetRequest(0);
}

// The state to resume at is stored before the child takes over, so the next Run continues there.
// With a null child only the state moves.
void CMainSequenceProcess::Push(CTask* child, int nextState) {
  m_state = nextState;
  if (child) SetNext(child, 1);
}

void CMainSequenceProcess::PushPhase(SequencePhase phase, int nextState) {
  const auto i = static_cast<std::size_t>(phase);
  const PhaseFactory maker = AppServices().phases->Maker(phase);
  if (!maker) MissingServicePart((std::string(kPhases[i].name) + " phase").c_str());
  Push(maker(this), nextState);
}

// Must run while the result of the child just finished is still the current one. The peace message
// comes before the ending check, and that check is called only if the branch asks for it and one
// is installed; otherwise the branch's own next state holds.
void CMainSequenceProcess::Branch() {
  const SequenceBranch& branch = FindSequenceBranch(GetChildResult());
  if (branch.peace) ShowMessage(kPeaceText, -1);
  const EndingCheck ended = AppServices().phases->endingCheck;
  m_state = branch.askEnding && ended && ended(this) ? sequence::kEnding : branch.next;
}

void CMainSequenceProcess::Run() {
  HandleRequest();
  // States 0 to 2 finish a process, so control goes back to the parent before the step table is
  // searched.
  if (m_state >= 0 && m_state <= 2) {
    SetNext(GetParent(), 0);
    return;
  }
  const SequenceStep* step = FindSequenceStep(m_state);
  // A state without a step restarts the sequence at the movie, which the next Run then takes up.
  if (!step) {
    m_state = sequence::kMovie;
    return;
  }
  switch (step->action) {
    case SequenceAction::Push:
      PushPhase(step->phase, step->next);
      break;
    case SequenceAction::Branch:
      Branch();
      break;
    case SequenceAction::Logo:
      Push(new CLogoProcess(this), step->next);
      break;
    case SequenceAction::GoOn:
      // No child is pushed here; the new state is acted on by the next Run.
      m_state = step->next;
      break;
  }
}

// 0x8000 is the type code CMainSequenceProcess answers. HandleRequest there picks the posted state
// up at its next Run, so the state has to lie between kMovieAgain and kLogo to have an effect.
void CMainSequenceRequest::Run() {
  PostRequest(0x8000, m_state);
  SetNext(GetParent(), 0);
}
