// tavo-tool sim: a whole game without a player, every invariant checked
// after every month, saved and loaded back each year.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/MainSequence.h"
#include "engine/PackedFile.h"
#include "platform/sys/Files.h"
#include "tools/Big5.h"
#include "tools/SoakRun.h"
#include "tools/Tool.h"
#include "tools/WorldInvariants.h"
#include "turn/CommandTable.h"
#include "war/WarYasenMap.h"
#include "war/siege/SiegeStrategyFrame.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/SaveFile.h"
#include "world/Spot.h"

namespace tavo::tool {
namespace {

bool ParseCount(const std::string& text, long low, long high, long& value) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < low || v > high) return false;
  value = v;
  return true;
}

void PrintSummary(CSoakRun& run) {
  CGameData& d = *run.GetGameData();
  const WorldCensus c = TakeCensus(d);
  std::printf("year %d month %d: %d forces, %d active officers\n", d.GetGameRecord()->GetYear(),
              d.GetGameRecord()->GetMonth(), c.forces, c.activeOfficers);
}

// What each plan of the computer did, and the commands weighed without one.
void PrintPlans(const CSoakRun& run) {
  std::printf("plan  actions made  started  command\n");
  for (const auto& [index, count] : run.planActions)
    std::printf("%4d  %12ld  %7ld  %s\n", index, count.built, count.started, Big5ToUtf8(GetCommandName(index)).c_str());
  for (const auto& [index, count] : run.unbuiltPlans)
    std::printf("%4d  weighed %ld times, no plan installed: %s\n", index, count,
                Big5ToUtf8(GetCommandName(index)).c_str());
  if (!run.sequenceExits.empty())
    std::printf("the game would have left the months %zu times, first after month %ld (sequence state %d)\n",
                run.sequenceExits.size(), run.sequenceExits.front().first, run.sequenceExits.front().second);
}

// The wars of the run; the summary's last line.
void PrintWars(const CSoakRun& run) {
  std::printf("war results:");
  for (const auto& [result, count] : run.warResults) std::printf(" %d:%ld", result, count);
  std::printf("\n");
  const PrisonerFateTally fates = run.PrisonerFates();
  std::printf("prisoners: %ld employed, %ld released, %ld executed\n", fates.employed, fates.released,
              fates.executed);
  std::printf("siege strategies used:");
  for (int kind = 35; kind <= 59; ++kind)
    if (siegestrat::UseCount(kind) > 0)
      std::printf(" %s:%ld", Big5ToUtf8(CWarCommand::GetKindName(kind).GetString()).c_str(), siegestrat::UseCount(kind));
  std::printf("\n");
  std::printf("wars: %ld fought, %ld cities taken, %ld forces conquered\n", run.warsFought, run.citiesTaken,
              run.forcesConquered);
}

// The field maps the run's wars are fought on: the archive, and a whole,
// sound battlefield in it for every place of the world, as the game needs
// them. Empty when all are there, else why not.
std::string CheckFieldMaps(CGameData& d) {
  CPackedFile archive;
  if (!archive.Open(kYasenMapFileName, CGameFile::modeRead)) return archive.GetError();
  auto map = std::make_unique<CWarYasenMap>();
  std::string why;
  for (int i = 0; i < kSpotCount; ++i) {
    const CSpot* spot = d.GetSpot(i);
    if (IsValidSpot(spot) && !map->LoadFrom(archive, spot->GetId(), &why)) return why;
  }
  return {};
}

int Fail(CSoakRun& run, const std::string& why) {
  std::fprintf(stderr, "sim: %s\n", why.c_str());
  for (const std::string& line : run.Display().LastLines()) std::fprintf(stderr, "  %s\n", Big5ToUtf8(line).c_str());
  return 1;
}

// The world as the game's save file of it: header, then the scrambled body.
std::string WriteSaveFile(CSoakRun& run, const std::string& path) {
  CSaveHeader header;
  header.Fill();
  std::vector<std::uint8_t> file(header.GetMagicBlock(), header.GetMagicBlock() + kMagicBlockSize);
  file.insert(file.end(), header.GetSlotBlock(), header.GetSlotBlock() + kSlotBlockSize);
  std::vector<std::uint8_t> body = run.Save();
  ScrambleBody(kBodyKeyText, body.data(), static_cast<int>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  std::string error;
  tavo::sys::WriteFileAtomic(FromHere(path).string(), file, &error);
  return error;
}

int RunSim(std::span<const std::string> args) {
  long years = 1, seed = 1, scenario = 0, player = -1;
  bool save = true, peopled = false;
  std::string saveFile;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--save-file" && i + 1 < args.size()) {
      saveFile = args[++i];
    } else if (a == "--no-save") {
      save = false;
    } else if (a == "--peopled") {
      peopled = true;
    } else if ((a == "--scenario" || a == "--player") && i + 1 < args.size()) {
      long& target = a == "--scenario" ? scenario : player;
      if (!ParseCount(args[++i], 0, a == "--scenario" ? 6 : kBushouCount - 1, target)) {
        std::fprintf(stderr, "sim: bad value for %s: %s\n", a.c_str(), args[i].c_str());
        return 2;
      }
    } else if ((a == "--years" || a == "--seed") && i + 1 < args.size()) {
      long& target = a == "--years" ? years : seed;
      if (!ParseCount(args[++i], a == "--years" ? 1 : 0, a == "--years" ? 1000 : 0xFFFFFFFFL, target)) {
        std::fprintf(stderr, "sim: bad value for %s: %s\n", a.c_str(), args[i].c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "sim: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  // Whatever the terminal, a box the game raises (the far-future one) is
  // only told on standard error.
  ::setenv("TAVO_BACKEND", "null", 1);
  CSoakRun run(static_cast<std::uint32_t>(seed), static_cast<int>(scenario));
  // A player's officer (slot 0) who never takes his turn: what the month
  // does for the players' forces (contests, missions) runs without a screen.
  if (player >= 0 && !run.SeatPlayer(static_cast<int>(player))) {
    std::fprintf(stderr, "sim: officer %ld is not in the scenario\n", player);
    return 2;
  }
  // Without its field maps every war would be fought on a bare field.
  if (const std::string why = CheckFieldMaps(*run.GetGameData()); !why.empty()) {
    std::fprintf(stderr, "sim: the field maps cannot be used: %s\n", why.c_str());
    if (!tavo::sys::FindDataFile(kYasenMapFileName))
      std::fprintf(stderr, "sim: make the sample set with \"tavo-tool datakit DIR\" and run with TAVO_DATA=DIR\n");
    return 1;
  }
  long unitedAt = 0, playersGoneAt = 0;
  for (long month = 0; month <= years * 12; ++month) {
    // Month 0 is the scenario as loaded.
    const std::string fault = month > 0 ? run.RunMonth() : "";
    if (!fault.empty()) return Fail(run, fault);
    const std::vector<std::string> broken = CheckWorldInvariants(*run.GetGameData());
    if (!broken.empty()) {
      std::string all = "after month " + std::to_string(month) + ":";
      for (const std::string& b : broken) all += "\n  " + b;
      return Fail(run, all);
    }
    if (month > 0 && month % 12 == 0) {
      if (save) {
        const std::string why = run.SaveAndReload();
        if (!why.empty()) return Fail(run, "year " + std::to_string(month / 12) + ": " + why);
      }
      PrintSummary(run);
    }
    // The game would end here; the months go on, its players gone, so that
    // the whole span is checked.
    const CGameRecord* r = run.GetGameData()->GetGameRecord();
    if (!unitedAt && run.ReachedEnding()) {
      unitedAt = month;
      std::printf("the land is united after month %ld (year %d month %d): the game reaches its ending\n", month,
                  r->GetYear(), r->GetMonth());
    }
    if (!playersGoneAt && (playersGoneAt = run.LeftFor(sequence::kLogo)))
      std::printf("no player is left after month %ld (year %d month %d): the game returns to its title\n", month,
                  r->GetYear(), r->GetMonth());
  }
  std::printf("%ld months, %zu kinds of line told\n", run.monthsRun, run.Display().counts.size());
  for (const auto& [line, count] : run.Display().counts) std::printf("%8ld  %s\n", count, Big5ToUtf8(line).c_str());
  PrintPlans(run);
  // Asked for, a century of play must still leave a peopled world: active
  // officers, and two forces unless one of them has taken the land.
  if (peopled && years >= 100) {
    const std::string empty = CheckCenturyPeopled(*run.GetGameData(), unitedAt != 0);
    if (!empty.empty()) return Fail(run, empty);
  }
  if (!saveFile.empty()) {
    const std::string failure = WriteSaveFile(run, saveFile);
    if (!failure.empty()) return Fail(run, failure);
  }
  PrintWars(run);
  return FinishOutput(0);
}

}  // namespace

TAVO_TOOL_COMMAND("sim", "--years N --seed S [--scenario N] [--player ID] [--no-save] [--peopled] [--save-file FILE]",
                  &RunSim);

}  // namespace tavo::tool
