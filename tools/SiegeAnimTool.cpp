// `tavo-tool siegeanim check [SCRIPTS]`: the siege animations' member table
// against its rules (and, given a file, each of its lines `ROW SCENE: SCRIPT`
// as if the row played it); status 1 when anything is wrong.
// `tavo-tool siegeanim dump`: every member row as one line of JSON (still
// picture, place, layer, the create mode of each scene id, and each scene
// choice with its frame list and script), for comparing the tables.
// `tavo-tool siegeanim render DATADIR SCENE OUTDIR [options]`: a scene of
// the siege animations on a bare field, one PNG every few ticks:
//   --ticks N     how long to play (default 60)
//   --every K     a picture every K ticks (default 10)
//   --size 800    the 800x600 screen mode (default 1024x768)
//   --groups LIST unit groups on the field, e.g. 0,2,5 (default none)
//   --fire SET    burn fire set 1 or 2 (may be given twice)
//   --band B      castle-defence band 0-2; --kind K castle kind
//   --no-wall     the defended city has no wall (no gate)
//   --monster     play the scene with the monster routine
#include "tools/SiegeAnimTool.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DIB.h"
#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/win/Window.h"
#include "tools/ImageKit.h"
#include "tools/Tool.h"
#include "war/WarServices.h"
#include "war/siegeanim/SiegeStage.h"
#include "war/siegeanim/SiegeValidator.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tavo-tool siegeanim check [SCRIPTS]\n"
               "       tavo-tool siegeanim dump\n"
               "       tavo-tool siegeanim render DATADIR SCENE OUTDIR [--ticks N] [--every K] [--size 800]\n"
               "              [--groups LIST] [--fire SET] [--band B] [--kind K] [--no-wall] [--monster]\n");
  return 2;
}

bool ToInt(const std::string& s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || !end || *end || v < -100000 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

int Check(std::span<const std::string> args) {
  int bad = 0;
  for (const SiegeProblem& p : CheckSiegeTable()) {
    std::printf("%s\n", FormatSiegeProblem(p).c_str());
    ++bad;
  }
  if (args.size() == 1) {
    std::ifstream in(tavo::tool::FromHere(args[0]));
    if (!in) {
      std::fprintf(stderr, "siegeanim: cannot read %s\n", args[0].c_str());
      return 1;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (line.empty() || line[0] == '#') continue;
      const auto colon = line.find(':');
      char name[96] = {};
      int scene = -1;
      if (colon == std::string::npos || std::sscanf(line.c_str(), "%95s %d", name, &scene) != 2) {
        std::printf("line %d: not `ROW SCENE: SCRIPT`\n", number);
        ++bad;
        continue;
      }
      const SiegeMemberRow* row = FindSiegeMember(name);
      if (!row) {
        std::printf("line %d: no row %s\n", number, name);
        ++bad;
        continue;
      }
      for (const SiegeProblem& p : CheckSiegeScriptText(*row, scene, line.substr(colon + 1))) {
        std::printf("line %d: %s\n", number, FormatSiegeProblem(p).c_str());
        ++bad;
      }
    }
  } else if (args.size() > 1) {
    return Usage();
  }
  if (bad == 0) std::printf("%zu rows sound\n", GetSiegeMemberRows().size());
  return bad ? 1 : 0;
}

int Dump() {
  for (const SiegeMemberRow* row : GetSiegeMemberRows()) {
    std::printf("{\"name\":\"%s\",\"picture\":%d,\"x\":%d,\"y\":%d,\"layer\":%d,\"variant\":%s,"
                "\"bySiege\":%s,\"atStart\":%s,\"modes\":\"",
                row->name, row->pictureId, row->startX, row->startY, row->layer, row->hasVariant ? "true" : "false",
                row->framesBySiege ? "true" : "false", row->placement == kSiegePlaceAtStart ? "true" : "false");
    for (int s = 0; s < kSiegeSceneCount; ++s) std::printf("%d", static_cast<int>(row->GetCreateMode(s)));
    std::printf("\",\"choices\":[");
    bool firstChoice = true;
    for (const SiegeSceneChoice& c : row->choices) {
      std::printf("%s{\"first\":%d,\"last\":%d,\"variant\":%d,\"frames\":[", firstChoice ? "" : ",", c.firstScene,
                  c.lastScene, c.variant);
      firstChoice = false;
      for (int i = 0; i < c.frames.count; ++i) std::printf("%s%d", i ? "," : "", c.frames.ids[i]);
      std::printf("],\"steps\":[");
      for (int i = 0; i < c.script.length; ++i) {
        const SiegeMotionStep& m = c.script.steps[i];
        std::printf("%s[%d,%d,%d,%d,%d,%d,%d,%d,%d]", i ? "," : "", m.op, m.x, m.y, m.x2, m.y2, m.first,
                    m.count, m.start, m.ticks);
      }
      std::printf("]}");
    }
    std::printf("]}\n");
  }
  return 0;
}

struct FixedCastle final : CSiegeCastleState {
  int band = 0, kind = 0;
  int GetCastleDefenceBand() const override { return band; }
  int GetCastleKind() const override { return kind; }
};

int Render(std::span<const std::string> args) {
  if (args.size() < 3) return Usage();
  int scene = 0, ticks = 60, every = 10, size = 1024;
  FixedCastle castle;
  bool wall = true, monster = false;
  std::vector<int> groups;
  std::vector<int> fires;
  if (!ToInt(args[1], scene) || scene < 0 || scene >= kSiegeSceneCount) return Usage();
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    int v = 0;
    if (a == "--no-wall") {
      wall = false;
    } else if (a == "--monster") {
      monster = true;
    } else if (a == "--groups" && hasValue) {
      std::string list = args[++i];
      for (std::size_t from = 0; from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (!ToInt(list.substr(from, comma - from), v) || v < 0 || v > 15) return Usage();
        groups.push_back(v);
        from = comma + 1;
      }
    } else if (hasValue && ToInt(args[i + 1], v)) {
      ++i;
      if (a == "--ticks" && v >= 0 && v <= 10000)
        ticks = v;
      else if (a == "--every" && v >= 1)
        every = v;
      else if (a == "--size" && (v == 800 || v == 1024))
        size = v;
      else if (a == "--fire" && (v == 1 || v == 2))
        fires.push_back(v);
      else if (a == "--band" && v >= 0 && v <= 2)
        castle.band = v;
      else if (a == "--kind" && v >= 0)
        castle.kind = v;
      else
        return Usage();
    } else {
      return Usage();
    }
  }
  std::error_code ec;
  const std::filesystem::path data = std::filesystem::absolute(tavo::tool::FromHere(args[0]), ec);
  const std::filesystem::path out = tavo::tool::FromHere(args[2]);
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "siegeanim: cannot make %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }
  // The pictures come from the data folder named, not the game's, to the
  // end of the run.
  static std::optional<CFolderGameFiles> files;
  EngineServices().gameFiles = files.emplace(data.string());
  if (!InitGraphicManager()) {
    std::fprintf(stderr, "siegeanim: no pictures in %s: %s\n", data.string().c_str(),
                 GetGraphicManager().GetError().c_str());
    return 1;
  }
  const int width = size, height = size == 800 ? 600 : 768;
  tavo::win::PrepareScreenMode(width, height, false);
  Service<const CSiegeCastleState>& source = WarServices().siegeCastle;
  const Service<const CSiegeCastleState> before = source;
  source = castle;
  int status = 0;
  {
    CSiegeStage stage;
    stage.SetGroups(groups);
    stage.SetWall(wall);
    for (int set : fires) stage.SetFire(set, true);
    if (monster)
      stage.PlayMonster(scene);
    else
      stage.PlayScene(scene);
    for (int t = 0; t <= ticks && status == 0; t += every) {
      if (t > 0) stage.Advance(every * kSiegeFrameInterval);
      CDIB* picture = stage.Render(width, height);
      if (!picture) {
        std::fprintf(stderr, "siegeanim: cannot draw the field\n");
        status = 1;
        break;
      }
      std::uint8_t rgba[256 * 4];
      const RGBQUAD* colours = picture->GetColors();
      for (int k = 0; k < 256; ++k)
        rgba[4 * k] = colours[k].rgbRed, rgba[4 * k + 1] = colours[k].rgbGreen, rgba[4 * k + 2] = colours[k].rgbBlue,
                 rgba[4 * k + 3] = 255;
      char name[64];
      std::snprintf(name, sizeof name, "scene-%03d-tick-%04d.png", scene, t);
      const std::string failure = tavo::tool::WritePalettedPng(
          out / name, width, height, picture->GetPixelAddress(0, 0), picture->GetStride(), rgba);
      picture->Release();
      if (!failure.empty()) {
        std::fprintf(stderr, "siegeanim: %s\n", failure.c_str());
        status = 1;
      }
      std::printf("%s%s\n", name, stage.AreAnimationsDone() ? " (done)" : "");
    }
  }
  source = before;
  TermGraphicManager();
  return status;
}

TAVO_TOOL_COMMAND("siegeanim", "check [SCRIPTS] | dump | render DATADIR SCENE OUTDIR [options]", tavo::tool::SiegeAnimCommand);

}  // namespace

int tavo::tool::SiegeAnimCommand(std::span<const std::string> args) {
  if (args.empty()) return Usage();
  // The game is not wired here: the stage takes its castle and its sound
  // from the war's part of a run without windows.
  CWarServices war = HeadlessWarServices();
  CWarServices* before = ServicePartSlot<CWarServices>();
  PlaceServicePart(&war);
  int status = 2;
  if (args[0] == "check")
    status = Check(args.subspan(1));
  else if (args[0] == "dump" && args.size() == 1)
    status = Dump();
  else if (args[0] == "render")
    status = Render(args.subspan(1));
  else
    status = Usage();
  PlaceServicePart(before);
  return status;
}
