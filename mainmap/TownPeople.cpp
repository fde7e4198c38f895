#include "mainmap/TownPeople.h"

#include <iterator>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CPeopleVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CPeopleAnimationVO, CPeopleVO)

namespace {

constexpr DWORD kPeopleIntervalMs = 166;

constexpr const char* kCommoner = "百姓";
constexpr const char* kGuard = "警備兵";
constexpr const char* kChild = "孩子";
constexpr const char* kFarmer = "農民";
constexpr const char* kAngler = "釣者";
constexpr const char* kMerchant = "商人";
constexpr const char* kShopkeeper = "店主";
constexpr const char* kSoldier = "兵卒";

using P = PeoplePathPoint;

constexpr P kBigBird0[] = {{203, 768, 0, 2, 0}, {361, 638, 0, 2, 1}, {460, 481, 0, 2, 2}, {460, 481, 0, 4, 3},
                           {918, 768, 0, -1, -1}};
constexpr P kBigBird1[] = {{346, 768, 0, 2, 0}, {458, 628, 0, 2, 1}, {551, 461, 0, 2, 3}, {551, 461, 0, 4, 3},
                           {1024, 733, 0, -1, -1}};
constexpr P kFar0[] = {{1024, 24, 0, 12, 0}, {-38, 27, 0, -1, -1}};
constexpr P kFar1[] = {{1040, 24, 0, 12, 0}, {-21, 27, 0, -1, -1}};
constexpr P kFar2[] = {{1052, 26, 0, 12, 0}, {-10, 30, 0, -1, -1}};
constexpr P kFar3[] = {{1069, 24, 0, 12, 0}, {-21, 20, 0, -1, -1}};
constexpr P kFar4[] = {{1078, 25, 0, 12, 0}, {-13, 21, 0, -1, -1}};
constexpr P kFar5[] = {{1091, 26, 0, 12, 0}, {0, 22, 0, -1, -1}};
constexpr P kGroup0[] = {{0, 572, 2, 20, 0}, {208, 464, -1, 7, 0}, {288, 432, 0, 52, 1}, {796, 732, 0, -1, -1}};
constexpr P kMid0[] = {{0, 450, 0, 4, 0}, {644, 463, 0, 2, 1}, {844, 543, 0, 2, 2}, {1048, 683, 0, -1, -1}};
constexpr P kMid1[] = {{0, 473, 0, 4, 1}, {516, 521, 0, 2, 2}, {743, 628, 0, 2, 3}, {884, 768, 0, -1, -1}};
constexpr P kMid2[] = {{0, 416, 0, 4, 1}, {469, 495, 0, 2, 2}, {637, 616, 0, 2, 3}, {724, 768, 0, -1, -1}};
constexpr P kMid3[] = {{0, 540, 0, 8, 0}, {1048, 558, 0, -1, -1}};
constexpr P kMid4[] = {{0, 633, 0, 4, 0}, {564, 620, 0, 4, 0}, {1048, 516, 0, -1, -1}};
constexpr P kMid5[] = {{0, 343, 0, 2, 3}, {203, 518, 0, 2, 2}, {450, 590, 0, 4, 1}, {1048, 668, 0, -1, -1}};
constexpr P kMid6[] = {{0, 380, 0, 2, 3}, {198, 575, 0, 2, 2}, {455, 668, 0, 2, 1}, {753, 703, 0, 2, 0},
                       {1048, 700, 0, -1, -1}};
constexpr P kNormal0[] = {{780, 212, 0, 4, 2}, {744, 248, 0, 7, 2}, {676, 280, -1, 2, 2}, {636, 292, 0, 34, 1},
                          {996, 428, 0, -1, -1}};
constexpr P kOke0[] = {{0, 324, 2, 22, 1},  {204, 468, 2, 1, 0},  {212, 460, -1, 7, 0}, {288, 428, 0, 32, 0},
                       {620, 288, 0, 1, 3}, {620, 288, 0, 1, 1}, {620, 288, 0, 21, 3}, {396, 208, 0, -1, -1}};
constexpr P kPolice0[] = {{203, 456, 0, 3, 2},  {179, 469, 0, 3, 3},  {160, 456, 0, 12, 2}, {61, 498, 0, 14, 0},
                          {171, 446, 0, 9, 3},  {108, 402, 0, 9, 1},  {171, 446, 0, 9, 1},  {228, 499, 0, 15, 1},
                          {336, 573, 0, 21, 3}, {179, 469, 0, 3, 0},  {203, 456, -1, 5, 0}, {203, 456, 0, -1, -1}};
constexpr P kSmall0[] = {{1024, 321, 0, 4, 0}, {545, 417, 0, 2, 1}, {345, 497, 0, 2, 2}, {262, 617, 0, 2, 3},
                         {344, 768, 0, -1, -1}};
constexpr P kSmall1[] = {{1024, 377, 0, 6, 0}, {312, 463, 0, 2, 1}, {96, 544, 0, 2, 2}, {0, 607, 0, -1, -1}};
constexpr P kSmall2[] = {{1024, 332, 0, 2, 0}, {738, 396, 0, 2, 1}, {471, 499, 0, 2, 2}, {321, 646, 0, 2, 3},
                         {291, 768, 0, -1, -1}};
constexpr P kSmall3[] = {{1024, 344, 0, 2, 0}, {800, 389, 0, 2, 1}, {590, 476, 0, 2, 2}, {450, 631, 0, 2, 3},
                         {564, 768, 0, -1, -1}};
constexpr P kSmall4[] = {{1024, 397, 0, 2, 1}, {819, 489, 0, 2, 0}, {494, 529, 0, 2, 1}, {206, 631, 0, 2, 2},
                         {39, 768, 0, -1, -1}};
constexpr P kSmall5[] = {{1024, 365, 0, 2, 1}, {806, 528, 0, 6, 0}, {0, 655, 0, -1, -1}};
constexpr P kSmall6[] = {{1024, 398, 0, 2, 2}, {885, 578, 0, 2, 1}, {638, 683, 0, 2, 0}, {18, 768, 0, -1, -1}};
constexpr P kSmall7[] = {{1024, 435, 0, 8, 0}, {0, 525, 0, -1, -1}};
constexpr P kTenbin0[] = {{-45, 220, 13, 6, 0},  {10, 222, 13, 18, 0},  {167, 182, 13, 21, 1}, {331, 265, 13, 5, 2},
                          {295, 280, 13, 12, 1}, {395, 319, 13, 9, 3},  {319, 285, 13, 9, 3},  {255, 236, 13, 9, 2},
                          {178, 267, 13, 3, 1},  {201, 278, 13, 3, 0},  {220, 267, 13, 3, 3},  {203, 256, 13, 6, 0},
                          {255, 236, 13, 6, 3},  {216, 207, 13, 6, 3},  {167, 182, 13, 36, 2}, {10, 222, 13, 6, 2},
                          {-45, 220, 0, -1, -1}};
constexpr P kTenbin1[] = {{-45, 220, 13, 6, 0},  {10, 222, 13, 18, 0}, {167, 182, 13, 21, 1}, {331, 265, 13, 5, 2},
                          {295, 280, 13, 12, 1}, {395, 319, 13, 12, 1}, {495, 357, 13, 17, 0}, {634, 294, 0, 48, 1},
                          {1024, 426, 0, -1, -1}};

struct PathRef {
  const P* points;
  int count;
};
template <std::size_t N>
constexpr PathRef R(const P (&a)[N]) {
  return {a, static_cast<int>(N)};
}
const P* Pick(const PathRef* table, int n, int path, int& count) {
  if (path < 0 || path >= n) {
    count = 0;
    return nullptr;
  }
  count = table[path].count;
  return table[path].points;
}

// The document's turn officer and focus city when the officer is a player's;
// otherwise nobody speaks.
bool SpeechContext(CBushou*& officer, CToshi*& city) {
  CTavoDoc* doc = GetActiveTavoDoc();
  if (!doc) return false;
  officer = doc->GetTurnBushou();
  if (!IsValidBushou(officer) || !officer->IsPlayer()) return false;
  city = doc->GetFocusToshi();
  if (!city) city = NoneToshi();
  return true;
}

bool Line(CString* speaker, int* portrait, CString* text, const char* name, int face, const char* line) {
  if (!line || !*line) return false;
  *speaker = name;
  *portrait = face;
  *text = line;
  return true;
}

// A city line (the city as its one parameter).
bool CityLine(CString* s, int* p, CString* t, const char* name, int face, DWORD id) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city)) return false;
  return Line(s, p, t, name, face, GetMessageText(id, 1, city));
}
bool CityOfficerLine(CString* s, int* p, CString* t, const char* name, int face, DWORD id) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city)) return false;
  return Line(s, p, t, name, face, GetMessageText(id, 2, city, officer));
}

}  // namespace

// ---- CPeopleVO ----

void CPeopleVO::Speak() {
  CString speaker, text;
  int portrait = -1;
  if (!GetSpeech(&speaker, &portrait, &text)) return;
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->ShowNamedSpeech(speaker, portrait, text, 87, 0);
}

// ---- CPeopleAnimationVO ----

bool CPeopleAnimationVO::Start(int depthOffset) {
  if (!SetPhasedImage(GetImageId(), m_gridRows, m_gridColumns, 0, 0)) return false;
  Begin(depthOffset);
  return true;
}

void CPeopleAnimationVO::Begin(int depthOffset) {
  SetPhaseGrid(m_gridRows, m_gridColumns);
  SetInterval(kPeopleIntervalMs);
  m_point = 0;
  m_stepCount = 0;
  m_depthOffset = depthOffset;
  const PeoplePathPoint* p = GetPathPoint(0);
  if (!p) return;
  if (m_pImage) SetPhase(p->row * m_gridColumns);
  SetPosition(p->x, p->y);
  SetZ(p->depth == -1 ? -1 : p->depth + depthOffset);
}

void CPeopleAnimationVO::Place(const PeoplePathPoint& p, int* phase, POINT* position, int* depth) {
  const int columns = m_gridColumns > 0 ? m_gridColumns : 1;
  *phase = ((m_stepCount + m_frameOffset) % columns) + columns * (p.row < 0 ? 0 : p.row);
  position->x = p.x;
  position->y = p.y;
  const PeoplePathPoint* next = GetPathPoint(m_point + 1);
  const int span = columns * p.duration;
  // A zero-length segment (or the last point) stands still.
  if (next && span > 0) {
    position->x = p.x + (next->x - p.x) * m_stepCount / span;
    position->y = p.y + (next->y - p.y) * m_stepCount / span;
  }
  *depth = p.depth == -1 ? -1 : p.depth + m_depthOffset;
}

bool CPeopleAnimationVO::Advance(int* phase, POINT* position, int* depth, int /*frames*/) {
  const PeoplePathPoint* p = GetPathPoint(m_point);
  if (!p) return false;
  if (m_stepCount + 1 > p->duration * m_gridColumns) {
    ++m_point;
    m_stepCount = 1;
    p = GetPathPoint(m_point);
  } else {
    ++m_stepCount;
  }
  // Running off a table without its end mark counts as the end.
  if (!p || p->row == -1) {
    if (!OnPathEnd()) return false;
    m_point = 0;
    m_stepCount = 0;
    p = GetPathPoint(0);
    if (!p) return false;
  }
  Place(*p, phase, position, depth);
  return true;
}

// ---- walkers ----

CPeoplePathWalkerVO::CPeoplePathWalkerVO(int pathCount, int path, int imageId)
    : m_pathCount(pathCount), m_path(path >= 0 && path < pathCount ? path : RandomIntAlt(pathCount)),
      m_imageId(imageId) {}

const PeoplePathPoint* CPeoplePathWalkerVO::GetPathPoint(int i) {
  int count = 0;
  const P* table = PathTable(m_path, count);
  return table && i >= 0 && i < count ? &table[i] : nullptr;
}

bool CPeoplePathWalkerVO::OnPathEnd() {
  if (m_newPathAtEnd) m_path = RandomIntAlt(m_pathCount);
  return true;
}

CPeopleAnimationFarBirdVO::CPeopleAnimationFarBirdVO(int path) : CPeoplePathWalkerVO(6, path, 630) {
  m_gridRows = 1;
  m_gridColumns = 9;
  m_frameOffset = RandomIntAlt(9);
}

const P* CPeopleAnimationBigBirdVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kBigBird0), R(kBigBird1)};
  return Pick(t, 2, path, count);
}
const P* CPeopleAnimationFarBirdVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kFar0), R(kFar1), R(kFar2), R(kFar3), R(kFar4), R(kFar5)};
  return Pick(t, 6, path, count);
}
const P* CPeopleAnimationMiddleBirdVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kMid0), R(kMid1), R(kMid2), R(kMid3), R(kMid4), R(kMid5), R(kMid6)};
  return Pick(t, 7, path, count);
}
const P* CPeopleAnimationSmallBirdVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kSmall0), R(kSmall1), R(kSmall2), R(kSmall3),
                                  R(kSmall4), R(kSmall5), R(kSmall6), R(kSmall7)};
  return Pick(t, 8, path, count);
}
const P* CPeopleAnimationTenbinVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kTenbin0), R(kTenbin1)};
  return Pick(t, 2, path, count);
}
const P* CPeopleAnimationGroupVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kGroup0)};
  return Pick(t, 1, path, count);
}
const P* CPeopleAnimationNormalVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kNormal0)};
  return Pick(t, 1, path, count);
}
const P* CPeopleAnimationOkeVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kOke0)};
  return Pick(t, 1, path, count);
}
const P* CPeopleAnimationPolicemanVO::PathTable(int path, int& count) const {
  static constexpr PathRef t[] = {R(kPolice0)};
  return Pick(t, 1, path, count);
}

bool CPeopleAnimationTenbinVO::GetSpeech(CString* s, int* p, CString* t) {
  return CityLine(s, p, t, kCommoner, 4260, 35019);
}
bool CPeopleAnimationGroupVO::GetSpeech(CString* s, int* p, CString* t) {
  return CityOfficerLine(s, p, t, kCommoner, 4243, 35020);
}
bool CPeopleAnimationNormalVO::GetSpeech(CString* s, int* p, CString* t) {
  return CityLine(s, p, t, kCommoner, 4261, 35017);
}
bool CPeopleAnimationOkeVO::GetSpeech(CString* s, int* p, CString* t) {
  return CityOfficerLine(s, p, t, kCommoner, 4245, 35018);
}
bool CPeopleAnimationPolicemanVO::GetSpeech(CString* s, int* p, CString* t) {
  return CityLine(s, p, t, kGuard, 4248, 35013);
}

// ---- standing people ----

bool CPeopleStandingVO::StartAt(int x, int y, int depth) {
  if (!SetPhasedImage(m_imageId, m_gridRows, m_gridColumns, x, y)) return false;
  SetInterval(kPeopleIntervalMs);
  SetPhase(0);
  SetZ(depth);
  return true;
}

bool CPeopleFarmerVO::StartAt(int x, int y, int depth, int kind) {
  if (kind < 0 || kind > 3) return false;
  m_imageId = 611 + kind;
  return CPeopleStandingVO::StartAt(x, y, depth);
}

bool CPeopleFamilyVO::GetSpeech(CString* s, int* p, CString* t) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city)) return false;
  return Line(s, p, t, kChild, 4246, GetMessageText(35009, 1, officer));
}
bool CPeopleFarmerVO::GetSpeech(CString* s, int* p, CString* t) { return CityLine(s, p, t, kFarmer, 4259, 35014); }
bool CPeopleShopkeeperVO::GetSpeech(CString* s, int* p, CString* t) {
  return CityLine(s, p, t, kShopkeeper, 4262, 35015);
}

bool CPeopleFishermanVO::Advance(int* phase, POINT*, int*, int) {
  int next = *phase + 1;
  if (*phase >= 33 || *phase < 0) {
    if (*phase == 33) ++m_catches;
    next = 0;
  }
  // The catch (the second row) shows one time in ten, and never once the
  // counter has reached 50.
  if (next == 17 && (m_catches == 50 || RandomPercentAlt(90))) next = 0;
  *phase = next;
  return true;
}

bool CPeopleFishermanVO::GetSpeech(CString* s, int* p, CString* t) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city)) return false;
  const char* line = nullptr;
  if (GetPhase() >= 17 && GetPhase() != kNoPhase) {
    line = GetMessageText(35005, 0);
  } else if (m_catches == 0) {
    line = GetMessageText(35006, 0);
  } else if (m_catches == 50) {
    line = GetMessageText(35007, 0);
  } else {
    const char* format = GetMessageText(35008, 0);
    if (!format || !*format) return false;
    return Line(s, p, t, kAngler, 4263, FormatMessageText(format, {m_catches}));
  }
  return Line(s, p, t, kAngler, 4263, line);
}

bool CPeoplePeddlerVO::GetSpeech(CString* s, int* p, CString* t) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city)) return false;
  const char* line = nullptr;
  if (officer->GetToshi() == city) {
    if (officer->IsActionLocked()) {
      if (officer->GetPrevCommand() == 10) line = GetMessageText(35002, 1, officer);
      if (officer->GetPrevCommand() == 11) line = GetMessageText(35001, 1, officer);
    }
    if (!line || !*line) line = GetMessageText(IsValidToshi(city) && city->HasResidentMerchant() ? 35003 : 35004, 0);
  } else {
    line = GetMessageText(35000, 0);
  }
  return Line(s, p, t, kMerchant, 4244, line);
}

bool CPeopleTrainerVO::GetSpeech(CString* s, int* p, CString* t) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city) || !IsValidToshi(city)) return false;
  CBushouList trained(10);
  trained.SetToshiBushou0(
      city,
      [](ListArg* b) {
        const CBushou* o = ListElement<CBushou>(b);
        return o->IsActionLocked() && o->GetPrevCommand() == 9 ? 1 : 0;
      },
      0);
  if (trained.IsEmpty()) return false;
  trained.Shuffle(1);
  auto* named = static_cast<CBushou*>(trained.GetHead());
  return Line(s, p, t, kSoldier, 4247, GetMessageText(35016, 1, named));
}
