#include "tools/SoakRun.h"

#include "commands/plans/CityPlans.h"
#include "commands/plans/OfficerPlans.h"
#include "commands/plans/PeoplePlans.h"
#include "commands/plans/RulerPlans.h"

#include <cstring>

#include "app/Task.h"
#include "engine/Random.h"
#include "events/MonthlyProcess.h"
#include "tools/ScenarioKit.h"
#include "turn/CommandPhase.h"
#include "turn/ExpeditionAction.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/SaveFile.h"

namespace tavo::tool {
namespace {

class CSoakRoot : public CTask {
 public:
  CSoakRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// The stand-in war's log is for tests of one expedition; a century of it is
// only memory.
CTask* MakeForgettingWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) {
  CTask* war = MakeStandInWar(parent, attack, support, target);
  if (WarRequestLog().size() > 64) WarRequestLog().erase(WarRequestLog().begin(), WarRequestLog().end() - 16);
  return war;
}

}  // namespace

void CSoakDisplay::Note(const std::string& kind, const char* text) {
  std::string line = kind + ": " + (text ? text : "");
  // Numbers and names vary; the head of a line is what it tells.
  ++counts[line.substr(0, 40)];
  lastLines.push_back(std::move(line));
  if (lastLines.size() > kKeptLines) lastLines.pop_front();
}

void CSoakDisplay::ShowBushouSpeech(CBushou* speaker, const char* text) {
  Note("speech " + std::to_string(speaker ? speaker->GetId() : -1), text);
}
void CSoakDisplay::ShowNamedSpeech(const char* name, int, const char* text) {
  Note(std::string("named ") + (name ? name : ""), text);
}
void CSoakDisplay::ShowMessage(const char* text) { Note("message", text); }

CSoakRun::CSoakRun(std::uint32_t seed) : m_data(std::make_unique<CGameData>()) {
  m_data->InitRecordIds();
  SetGameDoc(this);
  const std::vector<std::uint8_t> body = BuildScenarioBody(0, seed);
  ReadWholeBody(*m_data, BodyLayout::Scenario, body.data());
  m_oldDisplay = SetTurnDisplay(&m_display);
  // The computer's forces plan expeditions (their wars run the stand-in),
  // the work of their cities and people, and their rulers' affairs.
  InstallExpedition();
  InstallCityPlans();
  InstallPeoplePlans();
  InstallRulerPlans();
  InstallOfficerPlans();
  m_oldWarMaker = SetWarTaskMaker(&MakeForgettingWar);
  SetRandomSeed(seed);
}

CSoakRun::~CSoakRun() {
  SetWarTaskMaker(m_oldWarMaker);
  SetTurnDisplay(m_oldDisplay);
  SetGameDoc(nullptr);
}

// Headless, a box that would wait for a click only leaves its line.
void CSoakRun::ShowMessage(const char* text, int, int, int) { m_display.Note("box", text); }
void CSoakRun::ShowNamedSpeech(const char* name, int faceImageId, const char* text) {
  m_display.ShowNamedSpeech(name, faceImageId, text);
}
bool CSoakRun::AskYesNo(const char* text) {
  m_display.Note("ask", text);
  return true;
}
bool CSoakRun::AskOkCancel(const char* text) {
  m_display.Note("ask", text);
  return true;
}

std::string CSoakRun::RunPhase(const char* name, bool commandPhase) {
  CSoakRoot root;
  if (commandPhase)
    root.SetNext(new CCommandPhase(&root), 1);
  else
    root.SetNext(new CMonthlyProcess(&root), 1);
  long steps = 0;
  do {
    root.Step();
    if (++steps > stepLimit) {
      const CGameRecord* r = m_data->GetGameRecord();
      CBushou* acting = m_display.GetActingBushou();
      std::string fault = std::string(name) + " past " + std::to_string(stepLimit) + " steps in year " +
                          std::to_string(r->GetYear()) + " month " + std::to_string(r->GetMonth());
      if (acting)
        fault += ", officer " + std::to_string(acting->GetId()) + " on plan " +
                 std::to_string(acting->GetPrevCommand());
      // The unfinished tasks go with the root; nothing of them is run again.
      return fault;
    }
  } while (root.GetChild());
  return "";
}

std::string CSoakRun::RunMonth() {
  m_display.SetActingBushou(nullptr);
  std::string fault = RunPhase("monthly processing", false);
  if (fault.empty()) fault = RunPhase("command phase", true);
  ++monthsRun;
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
