/*
 * Plays the ending scenes, the closing scenes of four campaign battles and the succession council,
 * driven by compact tables. A sequence string is expanded by BuildSceneTable into rows of op
 * codes, and the same codes are the keys under which the dialogue classes find the speaker, side,
 * message or picture. A code added to a sequence therefore needs its row in the matching line or
 * caption table. Endings are addressed by number 1 to 35 and campaign scenes by battle number. The
 * council's words and branches come instead from the CKunshuSuccession object that its script and
 * dialogue share.
 */
#include "events/EndingScenes.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/SoundManager.h"
#include "events/StageScripts.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"

namespace {

// ---- op sequences ----

// Every ending scene: its still, two seconds, its lines, clear all, end.
struct EndingShape {
  int firstLine, lastLine;
};
// Indexed by ending number minus one, in step with kEndingScenes; inserting or moving an entry in
// one table means doing the same in the other.
constexpr EndingShape kEndingShapes[35] = {
    {70, 76}, {70, 75}, {71, 75}, {71, 76}, {71, 72}, {71, 75}, {71, 73}, {71, 76}, {71, 75}, {71, 74},
    {71, 74}, {71, 75}, {71, 73}, {71, 75}, {71, 75}, {71, 75}, {71, 78}, {71, 76}, {71, 79}, {71, 79},
    {71, 78}, {71, 79}, {71, 76}, {71, 72}, {71, 76}, {71, 75}, {71, 78}, {71, 72}, {71, 77}, {71, 78},
    {71, 76}, {71, 72}, {71, 75}, {71, 78}, {71, 75},
};

struct CampaignScene {
  int battle;
  // Written in the grammar of BuildSceneTable: single codes, inclusive ranges such as 70-71 and
  // pauses as P(n), separated by commas or spaces. A code may come up repeatedly, as 69 does.
  const char* sequence;
  int music;
};
// CampaignEndSceneTable pairs its built tables with these entries by position, while callers
// search by battle number, so the order is free but the battle numbers must differ.
constexpr CampaignScene kCampaignScenes[4] = {
    {4, "56, 69, 70-71, 69, 57, 69, 58, 72-73, 68, 74, 66, 75, 67, 59, 69, 60, 69, 61, 69, 1", 22},
    {9, "56, 69, 70, 69, 57, 69, 71, 69, 58, 69, 59, 69, 72-73, 69, 60, 69, 61, 74, 66, 75, 69, 62, 69, 63, 1", 22},
    {14, "56, 69, 57, 69, 70-71, 66, 72, 69, 58, 69, 59, 73-74, 66, 75, 69, 60, 1", 22},
    {19, "56, 69, 57, 69, 58, 70-71, 66, 72, 68, 73, 66, 74, 68, 75, 66, 76, 68, 77, 66, 78, 68, 79, 69, 59, 1", 21},
};

const CampaignScene* FindCampaign(int battle) {
  for (const CampaignScene& c : kCampaignScenes)
    if (c.battle == battle) return &c;
  // PlayCampaignEndScene takes null as "no closing scene for this battle" and plays nothing.
  return nullptr;
}

SceneStep Row(int op, int wait) {
  SceneStep s{};
  s.op = op;
  s.wait = wait;
  // Zeroing the step would leave 0 in the first field of each actor, so the actors are set to -1
  // one by one.
  for (SceneActorStep& a : s.actor) a = {-1, 0, 0, 0};
  return s;
}

// ---- the speakers' places ----

int StyleOf(std::string_view side) {
  // The letters add up: "TR" gives top and right together, "T" gives top alone. Other letters are
  // ignored.
  int style = 0;
  for (char c : side) {
    if (c == 'T') style |= SCENE_STYLE_TOP;
    if (c == 'B') style |= SCENE_STYLE_BOTTOM;
    if (c == 'L') style |= SCENE_STYLE_LEFT;
    if (c == 'R') style |= SCENE_STYLE_RIGHT;
  }
  // A side without a known letter, the empty one included, falls back to the centre.
  return style ? style : SCENE_STYLE_CENTRE;
}

// ---- the ending's lines ----

// Per scene: "code speaker side message params; …", speakers and
// parameters by letter (A-E the officers in the ending's order, F the
// force of A); then the still of its caption.
struct EndingScene {
  const char* lines;
  int still;
};
// Entry 0 is ending 1. Parameter letters stand in the order the message expects them, so "BAF"
// passes officer B, officer A and then the force of A. A line without parameters simply ends after
// its message number.
constexpr EndingScene kEndingScenes[35] = {
    {"70 B BL 28002 BA; 71 A TR 28003 A; 72 C BR 28004 CA; 73 D TL 28005 DA; 74 A TR 28006 A; 75 B BL 28007 BA; "
     "76 A TR 28008 A",
     3324},
    {"70 B BL 28009 BAF; 71 A TR 28010 A; 72 B BL 28011 BAF; 73 C BR 28013 CAF; 74 D TL 28014 DA; 75 A TR 28015 A",
     3325},
    {"71 A TL 28017 A; 72 B BR 28018 BA; 73 C BL 28019 CA; 74 A TL 28020 A; 75 B BR 28021 B", 3275},
    {"71 C BL 28023 CBA; 72 B TR 28024 BCA; 73 C BL 28025 CB; 74 B TR 28026 BC; 75 C BL 28027 CB; "
     "76 B TR 28028 BCA",
     3289},
    {"71 A TL 28030 A; 72 B BR 28031", 3275},
    {"71 C BL 28033; 72 B TR 28034 BC; 73 C BL 28035 CBA; 74 B TR 28036 BCA; 75 C BL 28037 CBA", 3277},
    {"71 A T 28039 A; 72 B BR 28040 A; 73 C BL 28041 A", 3276},
    {"71 B TR 28043 BC; 72 C BL 28044 CBA; 73 B TR 28045 BC; 74 C BL 28046 CBA; 75 B TR 28047; 76 C BL 28048 CB",
     3277},
    {"71 B BL 28050 A; 72 A TR 28051 A; 73 C BR 28052 A; 74 B BL 28053; 75 A TR 28054 A", 3279},
    {"71 A TL 28056 A; 72 B BR 28057 A; 73 A TL 28058 A; 74 B BR 28059", 3280},
    {"71 A TL 28061 A; 72 B BR 28062 A; 73 A TL 28063 A; 74 B BR 28064", 3282},
    {"71 A TL 28066 A; 72 B BR 28067; 73 A TL 28068 A; 74 B BR 28069; 75 A TL 28071 A", 3283},
    {"71 A TR 28073 A; 72 B BR 28074; 73 A TR 28075 A", 3284},
    {"71 B TR 36001 B; 72 C BL 36002 A; 73 D BR 36003; 74 B TR 36004 B; 75 C BL 36005", 3294},
    {"71 A TL 36007 A; 72 B BR 36008 BA; 73 A TL 36009 A; 74 B BR 36010 BA; 75 A TL 36011 A", 3285},
    {"71 A TL 36013 A; 72 D TR 36014 A; 73 B BL 36015 A; 74 C BR 36016 C; 75 D TR 36017 A", 3286},
    {"71 B BL 36019; 72 A TR 36020; 73 B BL 36021; 74 A TR 36022; 75 B BL 36023; 76 A TR 36024; 77 B BL 36025; "
     "78 A TR 36026",
     3290},
    {"71 B BR 36028 A; 72 A TL 36029 A; 73 B BR 36030; 74 A TL 36031 A; 75 B BR 36032; 76 A TL 36033 A", 3284},
    {"71 A TL 36035; 72 B BR 36036; 73 A TL 36037; 74 B BR 36038 BA; 75 A TL 36039 AB; 76 B BR 36040 B; "
     "77 A TL 36041 A; 78 B BR 36042; 79 A TL 36043",
     3295},
    {"71 C BL 36045; 72 B TR 36046; 73 C BL 36047; 74 B TR 36048; 75 C BL 36049 A; 76 B TR 36050; 77 C BL 36051; "
     "78 B TR 36052; 79 C BL 36053",
     3287},
    {"71 B BR 36055 A; 72 A TL 36056; 73 B BR 36057; 74 A TL 36058; 75 B BR 36059; 76 A TL 36060; 77 B BR 36061 A; "
     "78 A TL 36062",
     3288},
    {"71 B TL 36064 BA; 72 C TR 36065; 73 D BL 36066; 74 C TR 36067 B; 75 D BL 36068 DB; 76 C TR 36069 CB; "
     "77 B TL 36070 B; 78 D BL 36071 D; 79 B TL 36072",
     3275},
    {"71 B TR 36074 B; 72 C BL 36075 A; 73 B TR 36076 BBA; 74 C BL 36077 A; 75 B TR 36078 BBA; 76 C BL 36079", 3296},
    {"71 A TL 36082 A; 72 B BR 36083 A", 3276},
    {"71 C BL 36085; 72 B TR 36086 B; 73 C BL 36087 B; 74 B TR 36088; 75 C BL 36089 BA; 76 B TR 36090 B", 3277},
    {"71 A TR 36092 A; 72 C BL 36093; 73 B TL 36094 A; 74 A TR 36095 A; 75 B TL 36096 A", 3278},
    {"71 B BL 36098; 72 A TR 36099 A; 73 B BL 36100; 74 A TR 36101 A; 75 B BL 36102; 76 A TR 36103 A; 77 B BL 36104; "
     "78 A TR 36105 A",
     3297},
    {"71 A TL 36107 A; 72 B BL 36108", 3291},
    {"71 B TR 36110 B; 72 D TL 36111; 73 C BL 36112; 74 E BR 36113; 75 B TR 36114; 76 D TL 36115 A; 77 E BR 36116",
     3279},
    {"71 A BR 36118; 72 B TL 36119 A; 73 A BR 36120; 74 B TL 36121; 75 A BR 36122; 76 B TL 36123 A; 77 A BR 36124; "
     "78 B TL 36125",
     3281},
    {"71 B BR 36127 BA; 72 A TL 36128 AB; 73 B BR 36129 BA; 74 A TL 36130 AB; 75 B BR 36131 BA; 76 A TL 36132 AB",
     3292},
    {"71 A TR 36134 A; 72 B BL 36135", 3293},
    {"71 C TR 36137; 72 B BL 36138; 73 D BR 36139; 74 C TR 36140; 75 B BL 36141 A", 3300},
    {"71 A TL 36144; 72 D TR 36145; 73 A TL 36146; 74 B BL 36147; 75 A TL 36148; 76 B BL 36149; 77 A TL 36150; "
     "78 C BR 36151",
     3298},
    {"71 A TL 36154; 72 B BR 36155; 73 A TL 36156; 74 C TR 36157; 75 A TL 36158", 3299},
};

// One item of a line list: "code speaker side message [params]".
struct LineItem {
  int code = -1;
  std::string speaker;
  std::string side;
  int message = 0;
  std::string params;
};

// The item of `code` in a "…; …" list; code -1 when the list lacks it.
LineItem FindLine(const char* list, int code) {
  std::string_view rest(list);
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    std::string_view item = rest.substr(0, end);
    // The last item has no semicolon after it; the rest then becomes empty, which ends the loop
    // once this item is examined.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < item.size()) {
      while (i < item.size() && item[i] == ' ') ++i;
      std::size_t j = i;
      while (j < item.size() && item[j] != ' ') ++j;
      // The index j equals i only when trailing blanks were skipped up to the end, so no empty
      // word is stored.
      if (j > i) words.emplace_back(item.substr(i, j - i));
      i = j;
    }
    // The first four words are required and the fifth is optional. From "70 B BL 28002 BA" come
    // speaker B, side BL, message 28002 and parameters BA; "72 B BR 28031" leaves the parameters
    // empty. If a code is listed twice, the first item wins.
    if (words.size() < 4 || std::atoi(words[0].c_str()) != code) continue;
    LineItem l;
    l.code = code;
    l.speaker = words[1];
    l.side = words[2];
    l.message = std::atoi(words[3].c_str());
    if (words.size() > 4) l.params = words[4];
    return l;
  }
  return {};
}

// A line of an officer; one who is not there (the none officer) still
// answers, with the none officer's name and no portrait.
int OfficerLine(CBushou* speaker, int message, std::initializer_list<const CGameObject*> params, int style,
                CString& name, int& face, CString& text, int& out) {
  // Substituted before the name is read, so a null pointer and the none officer give the same
  // line.
  if (!speaker) speaker = NoneBushou();
  name = speaker->GetName();
  face = IsValidBushou(speaker) ? speaker->GetFaceImageId() : -1;
  text = FormatWorldMessage(message, params);
  out = style;
  return 1;
}

// ---- the campaign battles' lines ----

struct CampaignLine {
  int battle, code;
  // Takes precedence over the two fields after it: with an officer number of 0 or more, figure and
  // portrait are not read.
  int officer;          // -1: the figure below
  const char* figure;   // its name (Big5)
  int portrait;
  const char* side;
  int message;
};
constexpr const char* kGeneralFigure = "武將";
constexpr const char* kHermitFigure = "隱士";
// Codes are reused from battle to battle, so a row is identified by battle and code together.
constexpr CampaignLine kCampaignLines[] = {
    {4, 70, 362, nullptr, -1, "TR", 46001},  {4, 71, 271, nullptr, -1, "TL", 46002},
    {4, 72, 362, nullptr, -1, "TR", 46004},  {4, 73, 271, nullptr, -1, "TL", 46005},
    {4, 74, 69, nullptr, -1, "TR", 46006},   {4, 75, 271, nullptr, -1, "TL", 46007},
    {9, 70, 290, nullptr, -1, "TL", 46012},  {9, 71, -1, kGeneralFigure, 4251, "TR", 46014},
    {9, 72, 473, nullptr, -1, "TR", 46017},  {9, 73, 290, nullptr, -1, "TL", 46018},
    {9, 74, 290, nullptr, -1, "TL", 46020},  {9, 75, 290, nullptr, -1, "TL", 46021},
    {14, 70, 493, nullptr, -1, "TL", 46026}, {14, 71, 233, nullptr, -1, "TR", 46027},
    {14, 72, 493, nullptr, -1, "TL", 46028}, {14, 73, 493, nullptr, -1, "TL", 46030},
    {14, 74, 233, nullptr, -1, "TR", 46031}, {14, 75, 493, nullptr, -1, "TL", 46032},
    {19, 70, 515, nullptr, -1, "TL", 46036}, {19, 71, 348, nullptr, -1, "TR", 46037},
    {19, 72, 515, nullptr, -1, "TL", 46038}, {19, 73, 348, nullptr, -1, "TR", 46039},
    {19, 74, 515, nullptr, -1, "TL", 46040}, {19, 75, -1, kHermitFigure, 4241, "TR", 46041},
    {19, 76, 515, nullptr, -1, "TL", 46042}, {19, 77, -1, kHermitFigure, 4241, "TR", 46043},
    {19, 78, 515, nullptr, -1, "TL", 46044}, {19, 79, 348, nullptr, -1, "TR", 46045},
};

// A caption: a message, or (message 0) only a picture.
struct CampaignCaption {
  // In the table below each row has either a message with picture -1 or message 0 with a picture.
  int battle, code, message, picture;
};
constexpr CampaignCaption kCampaignCaptions[] = {
    {4, 56, 46000, -1},  {4, 57, 46003, -1},  {4, 58, 0, 8585},     {4, 59, 46008, -1},  {4, 60, 46009, -1},
    {4, 61, 46010, -1},  {9, 56, 46011, -1},  {9, 57, 46013, -1},   {9, 58, 46015, -1},  {9, 59, 46016, -1},
    {9, 60, 46019, -1},  {9, 61, 0, 8586},    {9, 62, 46022, -1},   {9, 63, 46023, -1},  {14, 56, 46024, -1},
    {14, 57, 46025, -1}, {14, 58, 46029, -1}, {14, 59, 0, 8587},    {14, 60, 46033, -1}, {19, 56, 46034, -1},
    {19, 57, 46035, -1}, {19, 58, 0, 8588},   {19, 59, 46046, -1},
};

// Without game data the none officer is returned, so the line is still spoken, only without a
// proper speaker.
CBushou* CampaignOfficer(int id) {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetBushou(id) : NoneBushou();
}

}  // namespace

// ---- tables ----

std::vector<SceneStep> BuildSceneTable(const char* sequence) {
  // A good table opens with the header row and closes with the stop row: "70-71, 69" gives header,
  // 70, 71, 69, stop. A syntax error returns an empty vector instead, without even those two rows,
  // so a half-read sequence cannot be played.
  std::vector<SceneStep> rows{Row(SCENE_OP_HEADER, 0)};
  const char* p = sequence ? sequence : "";
  // Moves p past the digits only on success. The cast is needed because isdigit is undefined for
  // negative char values.
  auto number = [&](int& out) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    char* end = nullptr;
    out = static_cast<int>(std::strtol(p, &end, 10));
    p = end;
    return true;
  };
  while (*p) {
    while (*p == ' ' || *p == ',') ++p;
    if (!*p) break;
    int a = 0;
    if (*p == 'P') {
      ++p;
      // The tests run from left to right and stop at the first mismatch, so p never goes beyond
      // the terminating zero. For "P(2000)" they consume the bracket, the number and the closing
      // bracket, and 2000 becomes the row's wait.
      if (*p++ != '(' || !number(a) || *p++ != ')') return {};
      rows.push_back(Row(SCENE_OP_PAUSE, a));
      continue;
    }
    if (!number(a)) return {};
    int b = a;
    // Without a dash b keeps the value of a and the loop below adds a single row. A dash must be
    // followed directly by a number.
    if (*p == '-' && (++p, !number(b))) return {};
    // A range written backwards, such as 76-70, rejects the whole sequence instead of silently
    // adding nothing.
    if (b < a) return {};
    for (int op = a; op <= b; ++op) rows.push_back(Row(op, 0));
  }
  rows.push_back(Row(SCENE_OP_STOP, 0));
  return rows;
}

std::span<const SceneStep> EndingSceneTable(int number) {
  // Built once, on the first call, and never changed afterwards, so the spans handed out stay
  // valid for later calls.
  static const std::vector<std::vector<SceneStep>> tables = [] {
    std::vector<std::vector<SceneStep>> all;
    for (const EndingShape& s : kEndingShapes) {
      // Ending 1 becomes "56, P(2000), 70-76, 69, 1", which gives 13 rows with header and stop.
      const std::string seq = "56, P(2000), " + std::to_string(s.firstLine) + "-" + std::to_string(s.lastLine) +
                              ", 69, 1";
      all.push_back(BuildSceneTable(seq.c_str()));
    }
    return all;
  }();
  // Ending numbers start at 1; anything outside 1 to 35 gets an empty span.
  if (number < 1 || number > 35) return {};
  const auto& t = tables[static_cast<std::size_t>(number - 1)];
  return {t.data(), t.size()};
}

std::span<const SceneStep> CampaignEndSceneTable(int battle) {
  static const std::vector<std::vector<SceneStep>> tables = [] {
    std::vector<std::vector<SceneStep>> all;
    for (const CampaignScene& c : kCampaignScenes) all.push_back(BuildSceneTable(c.sequence));
    return all;
  }();
  // The index found in kCampaignScenes also selects the table, as both were filled in the same
  // order. An unknown battle gives an empty span.
  for (std::size_t i = 0; i < std::size(kCampaignScenes); ++i)
    if (kCampaignScenes[i].battle == battle) return {tables[i].data(), tables[i].size()};
  return {};
}

// ---- the ending's words ----

CEndingDialogue::CEndingDialogue(int number, const std::vector<CBushou*>& cast) : m_number(number) {
  // Missing and null cast entries become the none officer, so the other methods can use m_cast
  // without null checks. Entries after the fifth are ignored.
  for (std::size_t i = 0; i < 5; ++i) m_cast[i] = i < cast.size() && cast[i] ? cast[i] : NoneBushou();
}

// Callers pass a letter minus 'A', so C asks for index 2; the range check also catches letters
// that name nobody.
CBushou* CEndingDialogue::GetOfficer(int i) const { return i >= 0 && i < 5 ? m_cast[i] : NoneBushou(); }

// The -1 for an unknown ending also serves GetCaption as its test for a valid number.
int CEndingDialogue::GetStill() const {
  return m_number >= 1 && m_number <= 35 ? kEndingScenes[m_number - 1].still : -1;
}

int CEndingDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  // Checked before the table is indexed; a bad number, like a code the scene lacks, is left to the
  // base class.
  if (m_number < 1 || m_number > 35) return CSceneDialogue::GetLine(code, name, face, text, style);
  const LineItem l = FindLine(kEndingScenes[m_number - 1].lines, code);
  if (l.code < 0 || l.speaker.size() != 1) return CSceneDialogue::GetLine(code, name, face, text, style);
  auto param = [this](char c) -> const CGameObject* {
    // Tested before the officer letters, since F minus 'A' is 5, outside the cast, and would yield
    // the none officer.
    if (c == 'F') {
      CKunshu* force = IsValidBushou(m_cast[0]) ? m_cast[0]->GetKunshu() : nullptr;
      return force ? static_cast<const CGameObject*>(force) : static_cast<const CGameObject*>(NoneKunshu());
    }
    return GetOfficer(c - 'A');
  };
  std::array<const CGameObject*, 3> p{};
  // At most three parameters are used; further letters would be dropped.
  const std::size_t n = std::min<std::size_t>(l.params.size(), 3);
  for (std::size_t i = 0; i < n; ++i) p[i] = param(l.params[i]);
  CBushou* speaker = GetOfficer(l.speaker[0] - 'A');
  const int side = StyleOf(l.side);
  // An initializer list has its length fixed where it is written, so each count needs its own
  // call. This way the message receives exactly as many parameters as its line names.
  switch (n) {
    case 0:
      return OfficerLine(speaker, l.message, {}, side, name, face, text, style);
    case 1:
      return OfficerLine(speaker, l.message, {p[0]}, side, name, face, text, style);
    case 2:
      return OfficerLine(speaker, l.message, {p[0], p[1]}, side, name, face, text, style);
    default:
      return OfficerLine(speaker, l.message, {p[0], p[1], p[2]}, side, name, face, text, style);
  }
}

int CEndingDialogue::GetCaption(int code, CString& text, int& face) {
  if (code != SCENE_OP_CAPTION || GetStill() < 0) return CSceneDialogue::GetCaption(code, text, face);
  // An ending's caption is a picture alone: the text is cleared so that nothing left in the
  // caller's string is shown, and the still goes out through face.
  text.Empty();
  face = GetStill();
  return 1;
}

// ---- the campaign battles' words ----

int CCampaignEndDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  for (const CampaignLine& l : kCampaignLines) {
    if (l.battle != m_battle || l.code != code) continue;
    // A figure has no officer record, so name and portrait come straight from the row.
    if (l.officer < 0) {
      name = l.figure;
      face = l.portrait;
      text = FormatWorldMessage(l.message);
      style = StyleOf(l.side);
      return 1;
    }
    return OfficerLine(CampaignOfficer(l.officer), l.message, {}, StyleOf(l.side), name, face, text, style);
  }
  return CSceneDialogue::GetLine(code, name, face, text, style);
}

int CCampaignEndDialogue::GetCaption(int code, CString& text, int& face) {
  for (const CampaignCaption& c : kCampaignCaptions) {
    if (c.battle != m_battle || c.code != code) continue;
    // With message 0 the text is emptied explicitly, leaving only the picture.
    text = c.message ? FormatWorldMessage(c.message) : CString();
    face = c.picture;
    return 1;
  }
  return CSceneDialogue::GetCaption(code, text, face);
}

// ---- the succession council ----

int CSuccessionSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  if (!m_council) return CSceneDialogue::GetLine(code, name, face, text, style);
  CKunshuSuccession& c = *m_council;
  SceneLine line;
  int has = 0;
  switch (code) {
    case 70:
      has = c.OpeningLine(line);
      break;
    case 71:
      has = c.OpeningLine2(line);
      break;
    // Code 72 asks seat 4 and code 76 asks seat 0.
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
      // Seats are spoken from the last to the first.
      has = c.SeatLine(76 - code, line);
      break;
    case 77:
      has = c.TallyLine(line);
      break;
    case 78:
      has = c.LeaderLine(line);
      break;
    case 79:
      has = c.YieldLine(line);
      break;
    case 80:
      has = c.ChairmanYieldLine(line);
      break;
    case 81:
      has = c.SuccessorLine(line);
      break;
    case 82:
      has = c.RevoteLine(line);
      break;
    default:
      return CSceneDialogue::GetLine(code, name, face, text, style);
  }
  // The council had nothing to say for this code; the caller's variables are left untouched.
  if (!has) return 0;
  name = line.name;
  face = line.faceImageId;
  text = line.text;
  style = line.style;
  return 1;
}

int CSuccessionSceneDialogue::SelectBranch(int code) {
  if (!m_council) return -1;
  CKunshuSuccession& c = *m_council;
  // These codes are there for their effect: 13 casts the vote of seat 4, 17 that of seat 0. The -1
  // returned is the same answer as for codes that choose no branch.
  if (code >= 13 && code <= 17) {
    c.SeatVote(17 - code);
    return -1;
  }
  // From here on 0 stands for yes and 1 for no, which is the reverse of a bool turned into an int.
  if (code == 18) return c.CheckTie() ? 0 : 1;
  if (code == 19) return c.Decide() ? 0 : 1;
  // Seats count down here as well: 20 and 25 ask about seat 4, 24 and 29 about seat 0.
  if (code >= 20 && code <= 24) return c.IsSeatLeader(24 - code) ? 0 : 1;
  if (code >= 25 && code <= 29) return c.IsSeatSuccessor(29 - code) ? 0 : 1;
  return -1;
}

// ---- playing ----

namespace {
// Prefers the active document; without one the scene goes to the application's display service,
// with null in place of a document.
int PlayOverlay(CSceneScript& script, CSceneDialogue& dialogue) {
  if (CTavoDoc* doc = GetActiveTavoDoc()) return doc->PlaySceneEx(&script, &dialogue, 0);
  return AppServices().display->PlayScene(nullptr, &script, &dialogue, true, 0);
}
}  // namespace

int PlayEndingScene(int number, const std::vector<CBushou*>& cast) {
  if (number < 1 || number > 35) return 0;
  // Script and dialogue are locals handed on by address, so the scene has to be over when
  // PlayOverlay returns.
  CEndingSceneScript script(number);
  CEndingDialogue dialogue(number, cast);
  return PlayOverlay(script, dialogue);
}

int PlayCampaignEndScene(int battle) {
  const CampaignScene* c = FindCampaign(battle);
  // Leaves before the music is touched.
  if (!c) return 0;
  CCampaignEndSceneScript script(battle);
  CCampaignEndDialogue dialogue(battle);
  // The value returned here is kept and handed back to ChangeBGM after the scene, so the two calls
  // must stay on either side of PlayOverlay.
  const int music = ChangeBGM(c->music, SOUND_LOOP);
  const int result = PlayOverlay(script, dialogue);
  ChangeBGM(music, SOUND_LOOP);
  return result;
}

void PlayCouncilOnStage(CTavoDoc& doc, CKunshuSuccession& council) {
  // Both objects get the same council, so the votes cast through the dialogue's branches are
  // reflected in the lines it later fetches.
  CSuccessionSceneScript script(&council);
  CSuccessionSceneDialogue dialogue(&council);
  // Without a view to play over, the council still has to decide.
  if (doc.PlayScene(&script, &dialogue) == -1) council.PlaySpoken();
}

CCouncilScene& StagedCouncilScene() {
  struct CStagedCouncilScene : CCouncilScene {
    void Play(CTavoDoc& doc, CKunshuSuccession& council) override { PlayCouncilOnStage(doc, council); }
  };
  // Static, so the returned reference stays valid after the call; the object holds no data of its
  // own and can serve council after council.
  static CStagedCouncilScene scene;
  return scene;
}
