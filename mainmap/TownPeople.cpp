/*
 * Animates the birds and people of the town picture and supplies the people's lines. Walkers
 * follow constant tables of path points: Begin puts them on the first point, each Advance adds one
 * step, and Place turns the step count into a position, an image phase and a depth. At the end of
 * a table OnPathEnd decides whether the walk starts over, perhaps on another path. Standing people
 * keep their place and only change phase. Speak asks GetSpeech for name, portrait and text, which
 * most classes here build through SpeechContext and Line, and shows nothing when that fails.
 */
#include "mainmap/TownPeople.h"

#include <iterator>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "engine/Random.h"
#include "mainmap/MainMapView.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Toshi.h"

// MFC's dynamic creation calls the default constructor, so both classes must keep one and cannot
// become abstract.
IMPLEMENT_DYNCREATE(CPeopleVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CPeopleAnimationVO, CPeopleVO)

namespace {

// About six steps a second (1000 / 166). Path durations are counted in animation cycles, so a
// change here alters walking speed along with the frames. At one Advance per interval, a far bird
// with duration 12 and 9 columns takes 108 steps, roughly 18 seconds, to cross.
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

// Each point holds the start of a segment, how many animation cycles it lasts and the image row
// shown on the way; the target is the next point. The closing entry with row -1 ends the path, but
// its x and y still matter as the last target. Two points at the same place make a pause: here
// (460, 481) is held for two cycles on row 2 before the bird leaves on row 3.
constexpr P kBigBird0[] = {{.x = 203, .y = 768, .depth = 0, .duration = 2, .row = 0},
                           {.x = 361, .y = 638, .depth = 0, .duration = 2, .row = 1},
                           {.x = 460, .y = 481, .depth = 0, .duration = 2, .row = 2},
                           {.x = 460, .y = 481, .depth = 0, .duration = 4, .row = 3},
                           {.x = 918, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kBigBird1[] = {{.x = 346, .y = 768, .depth = 0, .duration = 2, .row = 0},
                           {.x = 458, .y = 628, .depth = 0, .duration = 2, .row = 1},
                           {.x = 551, .y = 461, .depth = 0, .duration = 2, .row = 3},
                           {.x = 551, .y = 461, .depth = 0, .duration = 4, .row = 3},
                           {.x = 1024, .y = 733, .depth = 0, .duration = -1, .row = -1}};
// The far paths start at x 1024 or beyond and end at x 0 or below, each in a single segment. They
// use row 0 alone because the far bird's image grid has just one row.
constexpr P kFar0[] = {{.x = 1024, .y = 24, .depth = 0, .duration = 12, .row = 0},
                       {.x = -38, .y = 27, .depth = 0, .duration = -1, .row = -1}};
constexpr P kFar1[] = {{.x = 1040, .y = 24, .depth = 0, .duration = 12, .row = 0},
                       {.x = -21, .y = 27, .depth = 0, .duration = -1, .row = -1}};
constexpr P kFar2[] = {{.x = 1052, .y = 26, .depth = 0, .duration = 12, .row = 0},
                       {.x = -10, .y = 30, .depth = 0, .duration = -1, .row = -1}};
constexpr P kFar3[] = {{.x = 1069, .y = 24, .depth = 0, .duration = 12, .row = 0},
                       {.x = -21, .y = 20, .depth = 0, .duration = -1, .row = -1}};
constexpr P kFar4[] = {{.x = 1078, .y = 25, .depth = 0, .duration = 12, .row = 0},
                       {.x = -13, .y = 21, .depth = 0, .duration = -1, .row = -1}};
constexpr P kFar5[] = {{.x = 1091, .y = 26, .depth = 0, .duration = 12, .row = 0},
                       {.x = 0, .y = 22, .depth = 0, .duration = -1, .row = -1}};
// A depth of -1 is used as it stands, while other depths have the walker's depth offset added.
// With an offset of 5, the first segment here lies at depth 7, the second at -1 and the third at
// 5.
constexpr P kGroup0[] = {{.x = 0, .y = 572, .depth = 2, .duration = 20, .row = 0},
                         {.x = 208, .y = 464, .depth = -1, .duration = 7, .row = 0},
                         {.x = 288, .y = 432, .depth = 0, .duration = 52, .row = 1},
                         {.x = 796, .y = 732, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid0[] = {{.x = 0, .y = 450, .depth = 0, .duration = 4, .row = 0},
                       {.x = 644, .y = 463, .depth = 0, .duration = 2, .row = 1},
                       {.x = 844, .y = 543, .depth = 0, .duration = 2, .row = 2},
                       {.x = 1048, .y = 683, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid1[] = {{.x = 0, .y = 473, .depth = 0, .duration = 4, .row = 1},
                       {.x = 516, .y = 521, .depth = 0, .duration = 2, .row = 2},
                       {.x = 743, .y = 628, .depth = 0, .duration = 2, .row = 3},
                       {.x = 884, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid2[] = {{.x = 0, .y = 416, .depth = 0, .duration = 4, .row = 1},
                       {.x = 469, .y = 495, .depth = 0, .duration = 2, .row = 2},
                       {.x = 637, .y = 616, .depth = 0, .duration = 2, .row = 3},
                       {.x = 724, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid3[] = {{.x = 0, .y = 540, .depth = 0, .duration = 8, .row = 0},
                       {.x = 1048, .y = 558, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid4[] = {{.x = 0, .y = 633, .depth = 0, .duration = 4, .row = 0},
                       {.x = 564, .y = 620, .depth = 0, .duration = 4, .row = 0},
                       {.x = 1048, .y = 516, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid5[] = {{.x = 0, .y = 343, .depth = 0, .duration = 2, .row = 3},
                       {.x = 203, .y = 518, .depth = 0, .duration = 2, .row = 2},
                       {.x = 450, .y = 590, .depth = 0, .duration = 4, .row = 1},
                       {.x = 1048, .y = 668, .depth = 0, .duration = -1, .row = -1}};
constexpr P kMid6[] = {{.x = 0, .y = 380, .depth = 0, .duration = 2, .row = 3},
                       {.x = 198, .y = 575, .depth = 0, .duration = 2, .row = 2},
                       {.x = 455, .y = 668, .depth = 0, .duration = 2, .row = 1},
                       {.x = 753, .y = 703, .depth = 0, .duration = 2, .row = 0},
                       {.x = 1048, .y = 700, .depth = 0, .duration = -1, .row = -1}};
constexpr P kNormal0[] = {{.x = 780, .y = 212, .depth = 0, .duration = 4, .row = 2},
                          {.x = 744, .y = 248, .depth = 0, .duration = 7, .row = 2},
                          {.x = 676, .y = 280, .depth = -1, .duration = 2, .row = 2},
                          {.x = 636, .y = 292, .depth = 0, .duration = 34, .row = 1},
                          {.x = 996, .y = 428, .depth = 0, .duration = -1, .row = -1}};
// The three points at (620, 288) make the walker stand for two cycles, one on row 3 and one on row
// 1, before he goes on to (396, 208) on row 3.
constexpr P kOke0[] = {{.x = 0, .y = 324, .depth = 2, .duration = 22, .row = 1},
                       {.x = 204, .y = 468, .depth = 2, .duration = 1, .row = 0},
                       {.x = 212, .y = 460, .depth = -1, .duration = 7, .row = 0},
                       {.x = 288, .y = 428, .depth = 0, .duration = 32, .row = 0},
                       {.x = 620, .y = 288, .depth = 0, .duration = 1, .row = 3},
                       {.x = 620, .y = 288, .depth = 0, .duration = 1, .row = 1},
                       {.x = 620, .y = 288, .depth = 0, .duration = 21, .row = 3},
                       {.x = 396, .y = 208, .depth = 0, .duration = -1, .row = -1}};
// The end mark repeats the first position, so starting the path over causes no jump. The point
// before it is at the same place too, which makes a pause of five cycles at depth -1.
constexpr P kPolice0[] = {{.x = 203, .y = 456, .depth = 0, .duration = 3, .row = 2},
                          {.x = 179, .y = 469, .depth = 0, .duration = 3, .row = 3},
                          {.x = 160, .y = 456, .depth = 0, .duration = 12, .row = 2},
                          {.x = 61, .y = 498, .depth = 0, .duration = 14, .row = 0},
                          {.x = 171, .y = 446, .depth = 0, .duration = 9, .row = 3},
                          {.x = 108, .y = 402, .depth = 0, .duration = 9, .row = 1},
                          {.x = 171, .y = 446, .depth = 0, .duration = 9, .row = 1},
                          {.x = 228, .y = 499, .depth = 0, .duration = 15, .row = 1},
                          {.x = 336, .y = 573, .depth = 0, .duration = 21, .row = 3},
                          {.x = 179, .y = 469, .depth = 0, .duration = 3, .row = 0},
                          {.x = 203, .y = 456, .depth = -1, .duration = 5, .row = 0},
                          {.x = 203, .y = 456, .depth = 0, .duration = -1, .row = -1}};
// The small bird paths all enter at x 1024. Where two segments meet, the row changes together with
// the direction of flight.
constexpr P kSmall0[] = {{.x = 1024, .y = 321, .depth = 0, .duration = 4, .row = 0},
                         {.x = 545, .y = 417, .depth = 0, .duration = 2, .row = 1},
                         {.x = 345, .y = 497, .depth = 0, .duration = 2, .row = 2},
                         {.x = 262, .y = 617, .depth = 0, .duration = 2, .row = 3},
                         {.x = 344, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall1[] = {{.x = 1024, .y = 377, .depth = 0, .duration = 6, .row = 0},
                         {.x = 312, .y = 463, .depth = 0, .duration = 2, .row = 1},
                         {.x = 96, .y = 544, .depth = 0, .duration = 2, .row = 2},
                         {.x = 0, .y = 607, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall2[] = {{.x = 1024, .y = 332, .depth = 0, .duration = 2, .row = 0},
                         {.x = 738, .y = 396, .depth = 0, .duration = 2, .row = 1},
                         {.x = 471, .y = 499, .depth = 0, .duration = 2, .row = 2},
                         {.x = 321, .y = 646, .depth = 0, .duration = 2, .row = 3},
                         {.x = 291, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall3[] = {{.x = 1024, .y = 344, .depth = 0, .duration = 2, .row = 0},
                         {.x = 800, .y = 389, .depth = 0, .duration = 2, .row = 1},
                         {.x = 590, .y = 476, .depth = 0, .duration = 2, .row = 2},
                         {.x = 450, .y = 631, .depth = 0, .duration = 2, .row = 3},
                         {.x = 564, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall4[] = {{.x = 1024, .y = 397, .depth = 0, .duration = 2, .row = 1},
                         {.x = 819, .y = 489, .depth = 0, .duration = 2, .row = 0},
                         {.x = 494, .y = 529, .depth = 0, .duration = 2, .row = 1},
                         {.x = 206, .y = 631, .depth = 0, .duration = 2, .row = 2},
                         {.x = 39, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall5[] = {{.x = 1024, .y = 365, .depth = 0, .duration = 2, .row = 1},
                         {.x = 806, .y = 528, .depth = 0, .duration = 6, .row = 0},
                         {.x = 0, .y = 655, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall6[] = {{.x = 1024, .y = 398, .depth = 0, .duration = 2, .row = 2},
                         {.x = 885, .y = 578, .depth = 0, .duration = 2, .row = 1},
                         {.x = 638, .y = 683, .depth = 0, .duration = 2, .row = 0},
                         {.x = 18, .y = 768, .depth = 0, .duration = -1, .row = -1}};
constexpr P kSmall7[] = {{.x = 1024, .y = 435, .depth = 0, .duration = 8, .row = 0},
                         {.x = 0, .y = 525, .depth = 0, .duration = -1, .row = -1}};
constexpr P kTenbin0[] = {{.x = -45, .y = 220, .depth = 13, .duration = 6, .row = 0},
                          {.x = 10, .y = 222, .depth = 13, .duration = 18, .row = 0},
                          {.x = 167, .y = 182, .depth = 13, .duration = 21, .row = 1},
                          {.x = 331, .y = 265, .depth = 13, .duration = 5, .row = 2},
                          {.x = 295, .y = 280, .depth = 13, .duration = 12, .row = 1},
                          {.x = 395, .y = 319, .depth = 13, .duration = 9, .row = 3},
                          {.x = 319, .y = 285, .depth = 13, .duration = 9, .row = 3},
                          {.x = 255, .y = 236, .depth = 13, .duration = 9, .row = 2},
                          {.x = 178, .y = 267, .depth = 13, .duration = 3, .row = 1},
                          {.x = 201, .y = 278, .depth = 13, .duration = 3, .row = 0},
                          {.x = 220, .y = 267, .depth = 13, .duration = 3, .row = 3},
                          {.x = 203, .y = 256, .depth = 13, .duration = 6, .row = 0},
                          {.x = 255, .y = 236, .depth = 13, .duration = 6, .row = 3},
                          {.x = 216, .y = 207, .depth = 13, .duration = 6, .row = 3},
                          {.x = 167, .y = 182, .depth = 13, .duration = 36, .row = 2},
                          {.x = 10, .y = 222, .depth = 13, .duration = 6, .row = 2},
                          {.x = -45, .y = 220, .depth = 0, .duration = -1, .row = -1}};
// The first five points equal those of kTenbin0, so the two routes look alike until (395, 319).
// From there kTenbin0 turns back and leaves at x -45, while this one goes on to x 1024.
constexpr P kTenbin1[] = {{.x = -45, .y = 220, .depth = 13, .duration = 6, .row = 0},
                          {.x = 10, .y = 222, .depth = 13, .duration = 18, .row = 0},
                          {.x = 167, .y = 182, .depth = 13, .duration = 21, .row = 1},
                          {.x = 331, .y = 265, .depth = 13, .duration = 5, .row = 2},
                          {.x = 295, .y = 280, .depth = 13, .duration = 12, .row = 1},
                          {.x = 395, .y = 319, .depth = 13, .duration = 12, .row = 1},
                          {.x = 495, .y = 357, .depth = 13, .duration = 17, .row = 0},
                          {.x = 634, .y = 294, .depth = 0, .duration = 48, .row = 1},
                          {.x = 1024, .y = 426, .depth = 0, .duration = -1, .row = -1}};

// The tables differ in length, so a pointer alone would not tell where one ends.
struct PathRef {
  const P* points;
  int count;
};
// The length comes from the array type, so it follows the table when points are added or removed.
// It includes the end mark: kFar0 gives 2.
template <std::size_t N>
constexpr PathRef R(const P (&a)[N]) {
  return {a, static_cast<int>(N)};
}
// A path number outside the table gives null and a count of 0. GetPathPoint then answers null as
// well, Begin places nothing and Advance reports the end of the animation.
const P* Pick(const PathRef* table, int n, int path, int& count) {
  if (path < 0 || path >= n) {
    count = 0;
    return nullptr;
  }
  count = table[path].count;
  return table[path].points;
}

// The document's turn officer when he is a player's (otherwise nobody
// speaks), and the city of the town the person stands in. The focus city
// moves at once when another is chosen while its town is built a moment
// later: a person of the town still shown speaks of that town, not of the
// next (the focus city only where no town was built).
bool SpeechContext(CBushou*& officer, CToshi*& city) {
  CTavoDoc* doc = GetActiveTavoDoc();
  if (!doc) return false;
  officer = doc->GetTurnBushou();
  if (!IsValidBushou(officer) || !officer->IsPlayer()) return false;
  CMainMapView* view = CMainMapView::Shown();
  city = view && IsValidToshi(view->GetBuiltToshi()) ? view->GetBuiltToshi() : doc->GetFocusToshi();
  // From here the city is not null, but it may be the none object. A caller that needs a real city
  // has to test it, as the trainer does.
  if (!city) city = NoneToshi();
  return true;
}

// The three outputs are written only when there is a text. A null or empty message therefore needs
// no test in the callers: the false result is enough to keep the person silent.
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
// The city is the first message parameter and the officer the second; the messages used with this
// helper depend on that order.
bool CityOfficerLine(CString* s, int* p, CString* t, const char* name, int face, DWORD id) {
  CBushou* officer;
  CToshi* city;
  if (!SpeechContext(officer, city)) return false;
  return Line(s, p, t, name, face, GetMessageText(id, 2, city, officer));
}

}  // namespace

// ---- CPeopleVO ----

void CPeopleVO::Speak() {
  // A false answer shows nothing at all, which is how a person without a suitable line stays
  // quiet.
  CString speaker, text;
  int portrait = -1;
  if (!GetSpeech(&speaker, &portrait, &text)) return;
  if (GetActiveTavoDoc()) Services().presenter->ShowNamedSpeech(speaker, portrait, text, 87, 0);
}

// ---- CPeopleAnimationVO ----

bool CPeopleAnimationVO::Start(int depthOffset) {
  // The image is loaded at (0, 0) only for the moment; Begin moves it to the first path point.
  // When loading fails, the walk is not begun.
  if (!SetPhasedImage(GetImageId(), m_gridRows, m_gridColumns, 0, 0)) return false;
  Begin(depthOffset);
  return true;
}

// Resets the walk to the first point. The phase is set only if there is an image, so the walk
// itself can begin without one.
void CPeopleAnimationVO::Begin(int depthOffset) {
  SetPhaseGrid(m_gridRows, m_gridColumns);
  SetInterval(kPeopleIntervalMs);
  m_point = 0;
  m_stepCount = 0;
  m_depthOffset = depthOffset;
  const PeoplePathPoint* p = GetPathPoint(0);
  if (!p) return;
  // Phases are numbered row by row, so a row's first frame is the row times the columns: with 9
  // columns, row 1 starts at phase 9. The frame offset comes in only with the first Advance.
  if (m_pImage) SetPhase(p->row * m_gridColumns);
  SetPosition(p->x, p->y);
  SetZ(p->depth == -1 ? -1 : p->depth + depthOffset);
}

void CPeopleAnimationVO::Place(const PeoplePathPoint& p, int* phase, POINT* position, int* depth) {
  // At least one column is assumed, as the remainder below would otherwise divide by zero. The
  // frame offset shifts the frame within the row and leaves the position alone: at step 54 with
  // offset 4 and 9 columns, the frame is 58 % 9 = 4.
  const int columns = m_gridColumns > 0 ? m_gridColumns : 1;
  *phase = ((m_stepCount + m_frameOffset) % columns) + columns * (p.row < 0 ? 0 : p.row);
  position->x = p.x;
  position->y = p.y;
  const PeoplePathPoint* next = GetPathPoint(m_point + 1);
  const int span = columns * p.duration;
  // A zero-length segment (or the last point) stands still.
  if (next && span > 0) {
    // Multiplying before dividing matters with integers, since the step over the span alone would
    // be 0 until the last step. On kFar0 with 9 columns the span is 108, so step 54 gives x = 1024
    // - 1062 * 54 / 108 = 493. At the last step the result is exactly the next point.
    position->x = p.x + (next->x - p.x) * m_stepCount / span;
    position->y = p.y + (next->y - p.y) * m_stepCount / span;
  }
  *depth = p.depth == -1 ? -1 : p.depth + m_depthOffset;
}

// Makes one step per call, whatever frame count is passed in. False means that the animation is
// over.
bool CPeopleAnimationVO::Advance(int* phase, POINT* position, int* depth, int /*frames*/) {
  const PeoplePathPoint* p = GetPathPoint(m_point);
  if (!p) return false;
  // A segment covers steps 1 up to its duration times the columns. A far bird stays on its first
  // point for 108 calls, and the 109th moves on.
  if (m_stepCount + 1 > p->duration * m_gridColumns) {
    ++m_point;
    // The new segment begins at step 1 because its step 0 is the place where the last segment
    // ended; starting at 0 would show that position twice.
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
    // The point is fetched again since OnPathEnd may have chosen another path. Step 0 puts the
    // walker exactly on its first point.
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

// An index outside the table gives null. Advance takes that as the end of the path, and Place as
// having no next point to move towards.
const PeoplePathPoint* CPeoplePathWalkerVO::GetPathPoint(int i) {
  int count = 0;
  const P* table = PathTable(m_path, count);
  return table && i >= 0 && i < count ? &table[i] : nullptr;
}

// The draw covers all the paths, so the same one can come up again. The answer is true in either
// case, so these walkers start over and do not stop at the end of a path.
bool CPeoplePathWalkerVO::OnPathEnd() {
  if (m_newPathAtEnd) m_path = RandomIntAlt(m_pathCount);
  return true;
}

// The 6 handed to the base must match the six tables in PathTable: a higher count could draw a
// path for which Pick answers null, and the bird would not fly. The random frame offset keeps
// several birds from beating their wings in step.
CPeopleAnimationFarBirdVO::CPeopleAnimationFarBirdVO(int path) : CPeoplePathWalkerVO(6, path, 630) {
  m_gridRows = 1;
  m_gridColumns = 9;
  m_frameOffset = RandomIntAlt(9);
}

// The position in the array is the path number. The count given to Pick has to change together
// with the array, here and in the PathTable methods below; if it is too high, Pick reads past the
// end.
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
// With a single route, only path 0 has points; here as in the three methods below, another number
// gives null.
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
// Message 35020 is given the city and the turn's officer, unlike the lines that go through
// CityLine and name the city alone.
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
  // The place is fixed when the image is loaded and no path is involved. The depth is set as
  // given, without the offset that walkers add.
  if (!SetPhasedImage(m_imageId, m_gridRows, m_gridColumns, x, y)) return false;
  SetInterval(kPeopleIntervalMs);
  SetPhase(0);
  SetZ(depth);
  return true;
}

// The kind selects one of four images, 611 to 614, so kind 2 uses 613. It is tested before
// m_imageId is touched, so a wrong kind leaves the farmer as he was.
bool CPeopleFarmerVO::StartAt(int x, int y, int depth, int kind) {
  if (kind < 0 || kind > 3) return false;
  m_imageId = 611 + kind;
  return CPeopleStandingVO::StartAt(x, y, depth);
}

// The child speaks about the officer, not the city, so the officer is the message's one parameter.
// SpeechContext is still needed to make sure that a player's officer has the turn.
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

// The phases run from 0 to 33: 0 to 16 show the waiting row, 17 to 33 the catch. After 16 he
// mostly goes back to 0, and otherwise plays the second row to its end. Position and depth are
// left alone because he stands still.
bool CPeopleFishermanVO::Advance(int* phase, POINT*, int*, int) {
  int next = *phase + 1;
  if (*phase >= 33 || *phase < 0) {
    // A catch counts only when the row has been shown up to its last phase. A negative phase or
    // one above 33 also restarts at 0, but adds nothing to the counter.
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
  // While the catch is on show its own line comes first, whatever the count. kNoPhase is ruled out
  // separately, so that a person without a phase is not taken for one with a catch.
  if (GetPhase() >= 17 && GetPhase() != kNoPhase) {
    line = GetMessageText(35005, 0);
  } else if (m_catches == 0) {
    line = GetMessageText(35006, 0);
  } else if (m_catches == 50) {
    line = GetMessageText(35007, 0);
  } else {
    const char* format = GetMessageText(35008, 0);
    // The text is tested before it serves as a format, since the test in Line would come only
    // after formatting. From 1 to 49 catches the count is put into this message.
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
  // The peddler has his own line for an officer who is elsewhere. For one in this town, the
  // special lines need both the action lock and previous command 10 or 11.
  if (officer->GetToshi() == city) {
    if (officer->IsActionLocked()) {
      if (officer->GetPrevCommand() == 10) line = GetMessageText(35002, 1, officer);
      if (officer->GetPrevCommand() == 11) line = GetMessageText(35001, 1, officer);
    }
    // Also reached when a special line was chosen but has no text, so the general line fills in.
    // Which one it is depends on whether a valid city has a resident merchant.
    if (!line || !*line) line = GetMessageText(IsValidToshi(city) && city->HasResidentMerchant() ? 35003 : 35004, 0);
  } else {
    line = GetMessageText(35000, 0);
  }
  return Line(s, p, t, kMerchant, 4244, line);
}

bool CPeopleTrainerVO::GetSpeech(CString* s, int* p, CString* t) {
  CBushou* officer;
  CToshi* city;
  // The none object, which SpeechContext may hand out, is refused here because the city's officers
  // are about to be listed.
  if (!SpeechContext(officer, city) || !IsValidToshi(city)) return false;
  CBushouList trained(10);
  // The filter keeps officers of this city who are action-locked and whose previous command was 9.
  // If there are none, the trainer has nothing to say.
  trained.SetToshiBushou0(
      city,
      [](ListArg* b) {
        const CBushou* o = ListElement<CBushou>(b);
        return o->IsActionLocked() && o->GetPrevCommand() == 9 ? 1 : 0;
      },
      0);
  if (trained.IsEmpty()) return false;
  // Shuffling and then taking the head picks one of them at random, so repeated talks can name
  // different officers. The list is known to hold at least one by now.
  trained.Shuffle(1);
  auto* named = static_cast<CBushou*>(trained.GetHead());
  return Line(s, p, t, kSoldier, 4247, GetMessageText(35016, 1, named));
}
