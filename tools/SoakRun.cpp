#include "tools/SoakRun.h"

#include <cstring>

#include "app/ApplicationServices.h"
#include "app/GameProcess.h"
#include "app/MainSequence.h"
#include "engine/Random.h"
#include "mainmap/Ending.h"
#include "turn/TurnServices.h"
#include "war/WarManager.h"
#include "war/road/WarPhaseMakers.h"
#include "tools/Big5.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"
#include "wiring/GameWiring.h"

namespace tavo::tool {
namespace {

// Without the message files a line would be empty; its number stands for
// it, so the display counts each message apart.
class CNumberedTexts : public CWorldTexts {
 public:
  bool GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*>,
                      std::initializer_list<const char*>, std::initializer_list<LONG>,
                      std::optional<std::span<const MessageArg>>) override {
    text.Format("#%d", id);
    return true;
  }
};
CNumberedTexts g_numberedTexts;

// The run whose plans are counted (one at a time: the sinks are global).
CSoakRun* g_counted = nullptr;

// Each city's owner.
std::vector<const CKunshu*> Owners(CGameData& data) {
  std::vector<const CKunshu*> owners;
  for (int t = 0; t < kToshiCount; ++t) owners.push_back(data.GetToshi(t)->GetKunshu());
  return owners;
}

// Headless the main sequence has no ending screen, but it still asks the
// ending's own question: has one force taken the land?
bool LandUnified(CTask* parent) {
  CEndingProcess probe(parent);
  return probe.RunCheck(-1);
}

// What the main sequence runs while it holds each state of the month.
const char* MonthPhaseName(int state) {
  const SequenceStep* step = MonthPhaseHeldAt(state);
  return step ? step->what : nullptr;
}

}  // namespace

// The war as the expedition runs it, with the world compared before and
// after it.
class CCountedWar : public CTask {
 public:
  CCountedWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target)
      : CTask(parent), m_attack(attack), m_support(support), m_target(target) {}
  void Run() override {
    CSoakRun* run = g_counted;
    if (!m_started && run && run->m_realWar) {
      m_started = true;
      CGameData& d = *run->GetGameData();
      run->m_ownersAtWar = Owners(d);
      run->m_aftermathSeen = false;
      m_forces.clear();
      for (int k = 0; k < kKunshuCount; ++k) m_forces.push_back(IsValidKunshu(d.GetKunshu(k)));
      ++run->warsFought;
      if (CTask* war = run->m_realWar->MakeWar(this, m_attack, m_support, m_target)) {
        SetNext(war, 1);
        return;
      }
    }
    if (run && m_started) {
      CGameData& d = *run->GetGameData();
      const std::vector<const CKunshu*> now = Owners(d);
      for (std::size_t t = 0; t < now.size(); ++t) run->citiesTaken += now[t] != run->m_ownersAtWar[t];
      for (int k = 0; k < kKunshuCount; ++k) run->forcesConquered += m_forces[k] && !IsValidKunshu(d.GetKunshu(k));
      // A war that never reached its aftermath counts as undecided.
      if (!run->m_aftermathSeen) ++run->warResults[-2];
    }
    SetNext(GetParent(), 0);
  }

 private:
  WarArmy* m_attack;
  WarArmy* m_support;
  CToshi* m_target;
  bool m_started = false;
  std::vector<bool> m_forces;
};

// The war's own phases, its aftermath counted first.
class CCountedPhases final : public CWarPhaseMakers {
 public:
  CTask* MakeOperations(CTask* parent) override { return Real().MakeOperations(parent); }
  CTask* MakeShownField(CTask* parent) override { return Real().MakeShownField(parent); }
  CTask* MakeFieldDecision(CTask* parent) override { return Real().MakeFieldDecision(parent); }
  CTask* MakeSiege(CTask* parent, int automatic) override { return Real().MakeSiege(parent, automatic); }
  CTask* MakeSiegeDecision(CTask* parent) override { return Real().MakeSiegeDecision(parent); }
  CTask* MakeAftermath(CTask* parent, const WarResultBlock& block) override {
    return CSoakRun::MakeCountedAftermath(parent, block);
  }

 private:
  static CWarPhaseMakers& Real() { return WarRoadPhaseMakers(); }
};

CTask* CSoakRun::MakeWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) {
  return new CCountedWar(parent, attack, support, target);
}

CTask* CSoakRun::MakeCountedAftermath(CTask* parent, const WarResultBlock& block) {
  CSoakRun* run = g_counted;
  if (!run) return nullptr;
  run->m_aftermathSeen = true;
  ++run->warResults[block.summary.result];
  const std::vector<const CKunshu*> now = Owners(*run->GetGameData());
  for (std::size_t t = 0; t < now.size() && t < run->m_ownersAtWar.size(); ++t)
    run->citiesChangedBeforeAftermath += now[t] != run->m_ownersAtWar[t];
  return WarRoadPhaseMakers().MakeAftermath(parent, block);
}

bool CSoakRun::ReachedEnding() const { return LeftFor(sequence::kEnding) != 0; }

long CSoakRun::LeftFor(int state) const {
  for (const auto& [month, to] : sequenceExits)
    if (to == state) return month;
  return 0;
}

namespace {
// The run's report names both kinds of question alike.
std::string SoakKind(const std::string& kind) { return kind == "yesno" || kind == "okcancel" ? "ask" : kind; }
}  // namespace

void CSoakDisplay::OnRecorded(const PresentedEntry& entry) {
  // Numbers and names vary; the kind and the head of a line are what it
  // tells, whoever says it.
  ++counts[std::string(CutBig5Text(SoakKind(entry.kind) + ": " + entry.text.value_or(""), 40))];
}

std::vector<std::string> CSoakDisplay::LastLines() const {
  const std::vector<PresentedEntry>& all = Entries();
  std::vector<std::string> lines;
  for (std::size_t i = all.size() > kKeptLines ? all.size() - kKeptLines : 0; i < all.size(); ++i) {
    const PresentedEntry& e = all[i];
    lines.push_back(SoakKind(e.kind) + (e.who.empty() ? "" : " " + e.who) + ": " + e.text.value_or(""));
  }
  return lines;
}

CSoakRun::CSoakRun(std::uint32_t seed, int scenario) : m_data(std::make_unique<CGameData>()) {
  m_data->InitRecordIds();
  // The game as the program wires it, shown on the counting display, its
  // questions answered here and its plans counted.
  m_services.display = &m_display;
  m_services.answers = this;
  m_services.texts = &g_numberedTexts;
  m_services.planWatch = this;
  m_services.presenter = &m_display;
  static CCountedPhases countedPhases;
  m_war.phaseMakers = countedPhases;
  m_services.war = &m_war;
  WireGame(m_services);
  const std::vector<std::uint8_t> body = BuildScenarioBody(scenario, seed);
  ReadWholeBody(*m_data, BodyLayout::Scenario, body.data());
  g_counted = this;
  // The real war, counted.
  m_realWar = TurnServices().war.Get();
  TurnServices().war = *this;
  // A run without windows has no ending of its own: it ends when one ruler
  // holds the land.
  m_phasesBefore = AppServices().phases.Get();
  m_phases = *m_phasesBefore;
  if (!m_phases.endingCheck) m_phases.endingCheck = &LandUnified;
  AppServices().phases = m_phases;
  SetRandomSeed(seed);
}

PrisonerFateTally CSoakRun::PrisonerFates() const {
  const PrisonerFateTally& now = GetPrisonerFateTally();
  PrisonerFateTally t;
  t.employed = now.employed - m_fatesAtStart.employed;
  t.released = now.released - m_fatesAtStart.released;
  t.executed = now.executed - m_fatesAtStart.executed;
  return t;
}

CSoakRun::~CSoakRun() {
  if (g_counted == this) {
    g_counted = nullptr;
    TurnServices().war = *m_realWar;
    AppServices().phases = *m_phasesBefore;
  }
  UnwireGame(m_services);
}

void CSoakRun::CountAction(const CCommandNode& node, CTask* action, bool started) {
  (void)action;
  if (!g_counted) return;
  const CCommandNode* plan = &node;
  for (const CTask* t = node.GetParent(); t; t = t->GetParent())
    if (const auto* outer = dynamic_cast<const CCommandPlan*>(t)) plan = outer;
  PlanActionCount& c = g_counted->planActions[plan->GetCommandIndex()];
  ++c.built;
  if (started) ++c.started;
}

void CSoakRun::CountUnbuilt(const PlanRequest& request) {
  if (g_counted) ++g_counted->unbuiltPlans[request.index];
}

bool CSoakRun::SeatPlayer(int officer) {
  CBushou* b = officer >= 0 && officer < kBushouCount ? m_data->GetBushou(officer) : nullptr;
  if (!IsValidBushou(b)) return false;
  b->SetPlayerIndex(0);
  b->TakePlayerSlot(0);
  return true;
}

// The game is over for its players once it went to its ending (the program
// would go back to its title). An idle seat kept past it would leave the
// land's only force without a ruler's commands for good.
void CSoakRun::ReleasePlayers() {
  for (int i = 0; i < kPlayerCount; ++i)
    if (CBushou* b = DocPlayer(i)->GetBushou(); IsValidBushou(b)) b->PassPlayerSlotTo(nullptr);
}

std::string CSoakRun::RunMonth() {
  m_display.SetActingBushou(nullptr);
  // The game's own main sequence from the start of a month to the branch
  // after its command phase; the unfinished tasks of a failed month go with
  // it, and nothing of them is run again.
  CMainSequenceProcess month(static_cast<CGameDoc*>(nullptr));
  month.SetState(kSequenceMonthState);
  bool commandPhase = false;
  int phaseState = kSequenceMonthState;
  long steps = 0;
  std::string fault;
  for (;;) {
    month.Step();
    const int state = month.GetState();
    if (commandPhase && state != kSequenceCommandState) {
      if (state != kSequenceMonthState) sequenceExits.emplace_back(monthsRun + 1, state);
      break;
    }
    const char* phase = MonthPhaseName(state);
    if (!phase && state != kSequenceMonthState) {
      // An event or a phase sent the sequence elsewhere (the ending).
      sequenceExits.emplace_back(monthsRun + 1, state);
      break;
    }
    commandPhase = state == kSequenceCommandState;
    if (state != phaseState) {
      phaseState = state;
      steps = 0;
    }
    if (++steps > stepLimit) {
      const CGameRecord* r = m_data->GetGameRecord();
      CBushou* acting = m_display.GetActingBushou();
      fault = std::string(phase ? phase : "month") + " past " + std::to_string(stepLimit) + " steps in year " +
              std::to_string(r->GetYear()) + " month " + std::to_string(r->GetMonth());
      if (acting)
        fault += ", officer " + std::to_string(acting->GetId()) + " on plan " +
                 std::to_string(acting->GetPrevCommand());
      break;
    }
  }
  ++monthsRun;
  if (!sequenceExits.empty() && sequenceExits.back() == std::pair<long, int>(monthsRun, sequence::kEnding)) {
    ReleasePlayers();
    gameOver = false;  // the ending leads to the logo, not the release
  }
  // The last player gone (dead without an heir), the game is over: the
  // program leaves for its logo and title, clearing the mark as it goes.
  // Kept, it would cut every later month short as the game cuts the month
  // it ends in, and no officer would come of age again.
  if (gameOver) {
    sequenceExits.emplace_back(monthsRun, sequence::kLogo);
    gameOver = false;
  }
  return fault;
}

std::vector<std::uint8_t> CSoakRun::Save() {
  std::vector<std::uint8_t> body(kExtendedBodySize, 0);
  WriteWholeBody(*m_data, body.data());
  return body;
}

std::string CSoakRun::SaveAndReload() {
  const std::vector<std::uint8_t> saved = Save();
  std::string why;
  if (!CheckBody(BodyLayout::Extended, saved.data(), &why)) return "the save fails the load checks: " + why;
  // As the game loads: into the world in play, whose map stays, history
  // cleared first.
  m_data->GetGameRecord()->ClearHistory();
  ReadWholeBody(*m_data, BodyLayout::Extended, saved.data());
  const std::vector<std::uint8_t> resaved = Save();
  for (std::size_t i = 0; i < saved.size(); ++i)
    if (saved[i] != resaved[i]) return "a save of the loaded world differs at " + DescribeSaveByte(i);
  return "";
}

WorldCensus TakeCensus(CGameData& data) {
  WorldCensus c;
  for (int k = 0; k < kKunshuCount; ++k) c.forces += IsValidKunshu(data.GetKunshu(k)) ? 1 : 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data.GetBushou(i);
    c.activeOfficers += IsValidBushou(b) && b->IsActive() ? 1 : 0;
  }
  return c;
}

std::string CheckCenturyPeopled(CGameData& data, bool united) {
  const WorldCensus c = TakeCensus(data);
  if (c.forces >= (united ? 1 : 2) && c.activeOfficers > 0) return "";
  return "year " + std::to_string(data.GetGameRecord()->GetYear()) + " has " + std::to_string(c.forces) +
         " forces and " + std::to_string(c.activeOfficers) + " active officers";
}

std::string DescribeSaveByte(std::size_t i) {
  for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t) {
    const BodyTable where = GetBodyTable(BodyLayout::Extended, static_cast<SaveTable>(t));
    const long at = static_cast<long>(i) - where.offset;
    if (at >= 0 && at < static_cast<long>(where.count) * where.size)
      return std::string(SaveTableName(static_cast<SaveTable>(t))) + "[" + std::to_string(at / where.size) +
             "] byte " + std::to_string(at % where.size);
  }
  return "byte " + std::to_string(i);
}

}  // namespace tavo::tool
