/*
 * Lets war tasks run the same steps shown or silent, and lets a step start child tasks before it
 * switches elsewhere. The display overrides reach the base only while the show switch is on;
 * DoShowMessage also feeds the log under a switch of its own. For children, a step calls
 * QueueParent, makes the child with that parent and hands it to QueueChild; the queue runs them in
 * order, then makes the switch that SetNext held back. Task and queue point at each other, and
 * each clears the other's pointer when it is destroyed.
 */
#include "war/WarProcess.h"

#include <deque>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {

constexpr const char* kWordWar = "武力";
constexpr const char* kWordIntelligence = "智力";
constexpr const char* kLabelFormat = "%s的%s";
constexpr const char* kSoldier = "士兵";
constexpr int kSoldierPicture = 4248;
constexpr int kCampaignCaptiveBattle = 2;
constexpr int kCampaignAnswerer = 271;

// History at the start of a battle, by army kind and role: {field, siege}.
struct BattleHistoryRow {
  int field;
  int siege;
};
// Kinds 0-1 and 3-4 by role 0-2, then the allies' armies 2 and 5.
constexpr BattleHistoryRow kAttackerRows[3] = {{47143, 47142}, {47141, 47140}, {47139, 47138}};
constexpr BattleHistoryRow kDefenderRows[3] = {{47137, 47136}, {47135, 47134}, {47133, 47132}};
constexpr BattleHistoryRow kAttackerAllyRow = {47128, 47127};
constexpr BattleHistoryRow kDefenderAllyRow = {47130, 47129};

// Gives 0, meaning no entry, for a kind or role outside the tables; kinds 2 and 5 ignore the role.
// Kind 4 with role 1 in a siege gives kDefenderRows[1].siege, 47134.
int BattleHistoryMessage(const CWarButai& u, bool siege) {
  const int k = u.GetArmyKind(), role = u.GetRole();
  const BattleHistoryRow* row = nullptr;
  if (k == 2)
    row = &kAttackerAllyRow;
  else if (k == 5)
    row = &kDefenderAllyRow;
  else if ((k == 0 || k == 1) && role >= 0 && role <= 2)
    row = &kAttackerRows[role];
  else if ((k == 3 || k == 4) && role >= 0 && role <= 2)
    row = &kDefenderRows[role];
  if (!row) return 0;
  return siege ? row->siege : row->field;
}

CBushou* RulerOf(const CKunshu* k) { return IsValidKunshu(k) ? k->GetRuler() : NoneBushou(); }

}  // namespace

// Runs the children queued during one step of its owner, one after the
// other, then makes the switch the owner set meanwhile (or returns to it).
class CWarChildQueue : public CGameProcess {
 public:
  explicit CWarChildQueue(CWarProcess* owner) : CGameProcess(static_cast<CTask*>(owner)), m_owner(owner) {}
  ~CWarChildQueue() override {
    for (CTask* t : m_children) delete t;  // never started
    if (m_owner) m_owner->m_queue = nullptr;
  }
  // Each call switches to one child. The child has this queue as its parent, and coming back to it
  // starts the next, until the list is empty.
  void Run() override {
    if (!m_children.empty()) {
      CTask* next = m_children.front();
      // Taken off the list before it starts, because the destructor deletes whatever is still
      // listed.
      m_children.pop_front();
      CTask::SetNext(next, 1);
      return;
    }
    // Closed: nothing more joins this queue.
    if (m_owner) m_owner->m_queue = nullptr;
    // The owner may open a new queue before this one is destroyed; with m_owner cleared, the
    // destructor leaves that newer m_queue alone.
    m_owner = nullptr;
    if (m_final)
      CTask::SetNext(m_final, 0);  // its reference was taken when it was set
    else
      CTask::SetNext(GetParent(), 0);
  }
  std::deque<CTask*> m_children;
  CTask* m_final = nullptr;
  CWarProcess* m_owner;
};

CWarProcess::CWarProcess(CTask* parent) : CGameProcess(parent) {}
CWarProcess::CWarProcess(CGameDoc* document) : CGameProcess(document) {}
CWarProcess::~CWarProcess() {
  // The queue may outlive its owner, and its Run and destructor would otherwise write through a
  // dangling pointer.
  if (m_queue) m_queue->m_owner = nullptr;
}

int CWarProcess::OpenWarListWindow(int id) {
  const char* window = id == 34000 ? "CWarButaiListInfoDlg" : id == 34001 ? "CWarSakuryakuListInfoDlg" : nullptr;
  if (!window) return id - 34001;
  CTavoDoc* doc = GetDocument();
  if (!doc) return 0;
  return doc->ShowInfoWindow(window, true) ? 1 : 0;
}

// ---- the gate ----

int CWarProcess::SetShowMessages(bool on) {
  const int was = m_messageFlags & kShowMessages;
  m_messageFlags = static_cast<std::uint8_t>(on ? (m_messageFlags | kShowMessages) : (m_messageFlags & ~kShowMessages));
  return was;
}

void CWarProcess::PlayBattleSE(int effect) const {
  if (IsShowingMessages()) ::PlaySE(effect, 0);
}

// Returns the old bit, 2 or 0 and not 1, which is why ShowLoggedMessage compares it with 0 before
// restoring.
int CWarProcess::SetLogging(bool on) {
  const int was = m_messageFlags & kLogMessages;
  m_messageFlags = static_cast<std::uint8_t>(on ? (m_messageFlags | kLogMessages) : (m_messageFlags & ~kLogMessages));
  return was;
}

// Logging does not depend on display, so a silent battle can still record its messages. A one-line
// text is stored with two line ends, a text of several lines with one; null counts as an empty
// one-line text.
void CWarProcess::DoShowMessage(const char* text, int sound) {
  if (IsShowingMessages()) CGameProcess::DoShowMessage(text, sound);
  if (!IsLogging()) return;
  const CString line(text ? text : "");
  m_log += line;
  m_log += "\n";
  bool single = true;
  for (int i = 0; i < line.GetLength(); ++i)
    if (line[i] == '\n') single = false;
  // A one-line report stands apart from the next by an empty line.
  if (single) m_log += "\n";
}

void CWarProcess::ShowLoggedMessage(const char* text, int wait) {
  const int was = SetLogging(true);
  ShowMessage(text, wait);
  SetLogging(was != 0);
}

void CWarProcess::DoShowMessage2(const char* text, int sound) {
  if (IsShowingMessages()) CGameProcess::DoShowMessage2(text, sound);
}
void CWarProcess::DoShowNamedSpeech(const char* name, int faceImage, const char* text, int sound, int flag) {
  if (IsShowingMessages()) CGameProcess::DoShowNamedSpeech(name, faceImage, text, sound, flag);
}
void CWarProcess::DoShowBushouSpeech(CBushou* bushou, const char* text, int sound, int flag) {
  if (IsShowingMessages()) CGameProcess::DoShowBushouSpeech(bushou, text, sound, flag);
}
void CWarProcess::DoShowPictureMessage(int picture, const char* text, int sound) {
  if (IsShowingMessages()) CGameProcess::DoShowPictureMessage(picture, text, sound);
}
void CWarProcess::DoShowPicture(int pictureNumber) {
  if (IsShowingMessages()) CGameProcess::DoShowPicture(pictureNumber);
}
void CWarProcess::DoShowWarStatus(CObList* units, int kind) {
  if (IsShowingMessages()) CGameProcess::DoShowWarStatus(units, kind);
}

// ---- questions ----

bool CWarProcess::AskConfirm() {
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskOkCancel(FormatWorldMessage(4087));
}

// ---- chances ----

int CWarProcess::WarKeyedRandom(int n, int keyed) const {
  if (!keyed) return RandomInt(n);
  const CWarManager* war = GetWarManager();
  const CWarButai* selected = war ? war->GetSelectedButai() : nullptr;
  const int days = war ? war->GetDaysLeft() : 0;
  const int cell = selected ? selected->GetPos().x + selected->GetPos().y : 0;
  return KeyedRandom(n, days, cell);
}

// The keyed argument every battle front-end passes to its draws: the new
// game's battle option, read through the document's game record.
int CWarProcess::IsBattleRandomKeyed() {
  CGameRecord* rec = DocGameRecord();
  return IsValidGameRecord(rec) && rec->IsBattleRandomKeyed() ? 1 : 0;
}

// ---- growth ----

void CWarProcess::ReportRise(CBushou* officer, const char* word, int value, int mode) {
  // Mode 0 reports player officers only, mode 1 any officer, and other modes nothing.
  if (mode == 0 ? !officer->IsPlayer() : mode != 1) return;
  const CString label = FormatMessageText(kLabelFormat, {officer->GetName(), word});
  ReportChange(label, value, -1, 17);
}

int CWarProcess::RaiseBuryoku(CBushou* officer, int exp, int mode) {
  if (!IsValidBushou(officer)) return 0;
  // Experience can be added without lifting the value, so only a comparison before and after shows
  // a rise worth reporting. The return value is AddWarExp's own result, not the size of the rise.
  const int before = officer->GetWar();
  // The world's own report stays silent: the war reports through its gate.
  const int r = officer->AddWarExp(exp, 2);
  if (officer->GetWar() > before) ReportRise(officer, kWordWar, officer->GetWar(), mode);
  return r;
}

int CWarProcess::RaiseChiryoku(CBushou* officer, int exp, int mode) {
  if (!IsValidBushou(officer)) return 0;
  const int before = officer->GetIntelligence();
  // Silent for the same reason as war above.
  const int r = officer->AddIntelligenceExp(exp, 2);
  if (officer->GetIntelligence() > before) ReportRise(officer, kWordIntelligence, officer->GetIntelligence(), mode);
  return r;
}

int CWarProcess::RaiseButaiBuryoku(CWarButai* unit, int exp, int mode) {
  return unit ? RaiseBuryoku(unit->GetBushou(), exp, mode) : 0;
}
int CWarProcess::RaiseButaiChiryoku(CWarButai* unit, int exp, int mode) {
  return unit ? RaiseChiryoku(unit->GetBushou(), exp, mode) : 0;
}

// ---- acquaintance ----

void CWarProcess::MakeAcquainted(CBushou* officer, const CGameObjectList& officers) {
  if (!IsValidBushou(officer) || !officer->IsPlayer() || officers.IsEmpty()) return;
  for (CGameObject* o : officers) {
    auto* b = static_cast<CBushou*>(o);
    if (b != officer && IsValidBushou(b)) officer->AddIntimacy(b, 1);
  }
}

// Only an intimacy of 0 is changed, so repeated calls do not build it up, whereas MakeAcquainted
// adds 1 each time. Player officers alone take the outer place; the inner one is open to any valid
// officer.
void CWarProcess::MakeAllAcquainted(const CGameObjectList& officers) {
  for (CGameObject* oa : officers) {
    auto* a = static_cast<CBushou*>(oa);
    if (!IsValidBushou(a) || !a->IsPlayer()) continue;
    for (CGameObject* ob : officers) {
      auto* b = static_cast<CBushou*>(ob);
      if (b != a && IsValidBushou(b) && a->GetIntimacy(b) == 0) a->SetIntimacy(b, 1);
    }
  }
}

void CWarProcess::MakeButaiAcquainted(const CGameObjectList& units) {
  CBushouList officers;
  for (CGameObject* o : units) {
    auto* u = static_cast<CWarButai*>(o);
    if (u && u->HasBushou()) officers.AddTail(u->GetBushou());
  }
  MakeAllAcquainted(officers);
}

// ---- stratagems ----

int CWarProcess::HasUsableStratagem(CWarButai* unit) {
  // Either mark rules out every stratagem, so no kind is tested. Otherwise the first available
  // kind ends the search; kind 26 is not among those tried.
  if (!unit || unit->TestMark(kMarkForcedMarch) || unit->TestMark(kMarkEvading)) return 0;
  static constexpr int kKinds[] = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29};
  for (int kind : kKinds)
    if (IsWarCommandAvailable(kWarBattleField, kind, unit)) return 1;
  return 0;
}

// ---- history ----

void CWarProcess::RecordBattleHistory(bool siege) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  // The loop below fills only as many places as it finds officers, so officers of an earlier
  // battle would stay in the rest if all eight were not emptied first.
  for (int i = 0; i < 8; ++i) siege ? war->SetSiegeBushou(i, NoneBushou()) : war->SetFieldBushou(i, NoneBushou());
  CToshi* city = war->GetDefenceCity();
  CGameObject* place = city;
  if (!siege) place = IsValidToshi(city) ? city->GetSpotTo(war->GetAttackCity()) : NoneSpot();
  int next = 0;
  // The scan ends once eight player officers are placed; later ones get neither a place nor a
  // history entry.
  for (int slot = 0; slot < kWarButaiSlots && next < 8; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou() || !u->GetBushou()->IsPlayer()) continue;
    if (u->GetState() != kButaiOnField && u->GetState() != kButaiWaiting) continue;
    CBushou* b = u->GetBushou();
    siege ? war->SetSiegeBushou(next, b) : war->SetFieldBushou(next, b);
    ++next;
    const int id = BattleHistoryMessage(*u, siege);
    if (!id) continue;
    CBushou* own = RulerOf(u->IsAttacker() ? war->GetAttackerKunshu() : war->GetDefenderKunshu());
    CBushou* enemy = RulerOf(u->IsAttacker() ? war->GetDefenderKunshu() : war->GetAttackerKunshu());
    b->AddHistory(FormatWorldMessage(id, {b, own, enemy, place}), 0, kStatusMaskServing, -1, -1);
  }
}

void CWarProcess::RecordFieldBattleHistory() { RecordBattleHistory(false); }
void CWarProcess::RecordSiegeHistory() { RecordBattleHistory(true); }

// ---- the campaign's captives ----

void CWarProcess::CampaignCaptiveSpeech(int soldierMessage) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* answerer = data ? data->GetBushou(kCampaignAnswerer) : NoneBushou();
  ShowNamedSpeech(kSoldier, kSoldierPicture, FormatWorldMessage(soldierMessage, {answerer}));
  ShowBushouSpeech(answerer, FormatWorldMessage(soldierMessage + 1, {answerer}));
}

void CWarProcess::SpeakCaptured(CBushou* officer) {
  const CWarManager* war = GetWarManager();
  if (!war || war->GetCampaignBattle() != kCampaignCaptiveBattle || !IsValidBushou(officer)) return;
  switch (officer->GetId()) {
    case 311:
      if (war->IsCampaignEvent(6)) CampaignCaptiveSpeech(41295);
      break;
    case 339:
      CampaignCaptiveSpeech(41299);
      break;
    case 80:
      CampaignCaptiveSpeech(41301);
      break;
    case 233:
      CampaignCaptiveSpeech(41303);
      break;
    default:
      break;
  }
}

void CWarProcess::SpeakRetreated(CBushou* officer) {
  const CWarManager* war = GetWarManager();
  if (!war || war->GetCampaignBattle() != kCampaignCaptiveBattle || !IsValidBushou(officer)) return;
  if (officer->GetId() == 311 && war->IsCampaignEvent(6)) CampaignCaptiveSpeech(41297);
}

// ---- players ----

bool CWarProcess::IsPlayerOfficerInShownBattle(const CBushou* officer) const {
  const CWarManager* war = GetWarManager();
  return IsValidBushou(officer) && officer->IsPlayer() && war && !war->IsAutoBattle();
}

CBushou* CWarProcess::GetPlayerSideOfficer() const {
  CWarManager* war = GetWarManager();
  if (!war) return NoneBushou();
  // This officer need not be a player himself. The slots are then searched in order, and the first
  // player officer found is returned.
  CBushou* b = war->GetArmyBushou(war->GetFirstPlayerArmyKind());
  if (IsValidBushou(b) && b->IsPlayer()) return b;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    const CWarButai* u = war->GetButai(slot);
    if (u->HasBushou() && u->GetBushou()->IsPlayer()) return u->GetBushou();
  }
  return NoneBushou();
}

// ---- the child queue ----

CTask* CWarProcess::QueueParent() {
  if (!m_queue) {
    m_queue = new CWarChildQueue(this);
    // A switch already set waits for the queue (its reference stays taken).
    CTask* was = CTask::SetNext(m_queue, 1);
    // Getting the task itself back means no switch was set yet; m_final then stays null, and the
    // queue returns to this task.
    if (was != this) m_queue->m_final = was;
  }
  return m_queue;
}

// Takes over the child, which is either queued or deleted. The QueueParent call in the test also
// makes sure that m_queue exists for the push.
void CWarProcess::QueueChild(CTask* child) {
  if (!child) return;
  if (child->GetParent() != QueueParent()) {
    delete child;  // made for another parent: it could never come back here
    return;
  }
  m_queue->m_children.push_back(child);
}

// While a queue is open, a new target is only stored, and it replaces one stored before. Code that
// must reach the task's real switch, as QueueParent does, has to name CTask::SetNext.
CTask* CWarProcess::SetNext(CTask* target, int retain) {
  if (!m_queue || target == m_queue || !target) return CTask::SetNext(target, retain);
  CTask* was = m_queue->m_final;
  // The replaced target will not be switched to from here, so its reference is dropped, unless it
  // is an ancestor of this task.
  if (was && !was->IsAncestorOf(this)) was->Release();
  if (retain) target->AddRef();
  m_queue->m_final = target;
  return was;
}
