/*
 * Builds the menus laid over the main map: a command panel for the officer's status, a function
 * panel with a small map of city markers, and the look menu. Tables give images, command ids and
 * places by status; the constructors copy them into member vectors and hand CVOMenu records that
 * point into those vectors. The overrides then work out the places, states, texts and pictures
 * that depend on the city, the officer or the screen. A chosen command is offered to CVOMenu first
 * and otherwise leaves through Dispatch, to the main view or to the document's task. The map view
 * reaches all of this through the one factory returned at the end.
 */
#include "mainmap/MainMapPanels.h"

#include <algorithm>
#include <cstdio>

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "app/VOWindow.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Sprite.h"
#include "mainmap/MainMapCityVO.h"
#include "mainmap/MainMapView.h"
#include "platform/mfc/WinApp.h"
#include "ui/MiddleMapCtrl.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

// These have class info for run-time type checks but no creation by class, unlike the town
// pictures: the panels need a status, an officer and a city, which the Make functions pass to
// their constructors.
IMPLEMENT_DYNAMIC(CCommandBaseVOMenu, CVOMenu)
IMPLEMENT_DYNAMIC(CCommandKunshuVOMenu, CCommandBaseVOMenu)
IMPLEMENT_DYNAMIC(CCommandTaishuVOMenu, CCommandBaseVOMenu)
IMPLEMENT_DYNAMIC(CCommandGunshiVOMenu, CCommandBaseVOMenu)
IMPLEMENT_DYNAMIC(CCommandIppanVOMenu, CCommandBaseVOMenu)
IMPLEMENT_DYNAMIC(CCommandZaiyaVOMenu, CCommandBaseVOMenu)
IMPLEMENT_DYNAMIC(CKinouBaseVOMenu, CVOMenu)
IMPLEMENT_DYNAMIC(CKinouKunshuVOMenu, CKinouBaseVOMenu)
IMPLEMENT_DYNAMIC(CKinouTaishuVOMenu, CKinouBaseVOMenu)
IMPLEMENT_DYNAMIC(CKinouGunshiVOMenu, CKinouBaseVOMenu)
IMPLEMENT_DYNAMIC(CKinouIppanVOMenu, CKinouBaseVOMenu)
IMPLEMENT_DYNAMIC(CKinouZaiyaVOMenu, CKinouBaseVOMenu)
IMPLEMENT_DYNAMIC(CLookVOMenu, CVOMenu)

namespace {

// The largest int; the depths of the items are counted down from it.
constexpr int M = 2147483647;
constexpr COLORREF kTextColor = RGB(248, 248, 248);
constexpr COLORREF kLabelText = RGB(24, 16, 8);
constexpr COLORREF kLabelFill = RGB(240, 232, 208);
// The picture for an item with nothing to show, so that it still has an image to place.
constexpr int kBlank = 656;

// Only screen size 1 counts as small; without an application object the large layout is used.
bool SmallLayout() {
  CTavoApp* app = GetTavoApp();
  return app && app->m_screenSize == 1;
}

// Checks the document, its data and the record in one go, so callers need to test only one
// pointer.
CGameRecord* Record(CTavoDoc* doc) {
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  CGameRecord* r = data ? data->GetGameRecord() : nullptr;
  return IsValidGameRecord(r) ? r : nullptr;
}

// A fixed-size text picture; a text too wide is cut at the item's edge.
CDIB* TextImage(const CString& text, int width, int height, UINT align) {
  // No text means no picture at all, which is how an item with an empty value ends up without an
  // image.
  if (text.IsEmpty()) return nullptr;
  return CreateMessageDIBSized(width, height, text, kTextColor, kNoShadow, align | DT_SINGLELINE | DT_VCENTER, nullptr);
}

CDIB* Picture(int id) { return CreateImageSprite(id, true, kOwnPalette); }

CDIB* Label(const char* text) {
  // A null or empty name gives no tip image.
  if (!text || !*text) return nullptr;
  return CreateLabelImage16(text, kLabelText, kLabelFill, RGB(0, 0, 0), CTavoDoc::GetAppFont(1));
}

// Two ways out for a command: the main view handles what changes the display, while other ids go
// to the document as the parameter of the running task. Without a document the command is dropped.
void Dispatch(CTavoDoc* doc, int id, bool toView) {
  if (!doc) return;
  if (toView) {
    DeliverPanelCommandToView(doc->GetMainView(), id);
    return;
  }
  doc->SendTaskParam(id);
}

// ---- command panel tables ----

struct Bar {
  // The frame's image id; each button is then image, command id, x and y.
  int frame;
  std::vector<VOMenuButton> buttons;
};
// Indexed by status: 0 ruler, 1 governor, 2 strategist, 3 ordinary officer, 4 free officer, as in
// MakeCommandVOMenu. Buttons 1305 and 1306 carry -1 as their place because they stand on the
// information block, and GetButtonPosition works it out from the block's origin.
const Bar kBars[5] = {
    {368,
     {{369, 33560, 132, 80}, {371, 33600, 192, 80}, {372, 33520, 248, 80}, {373, 33500, 312, 80},
      {374, 33540, 368, 80}, {375, 33620, 428, 80}, {370, 33580, 488, 80}, {376, 33700, 548, 80},
      {377, 33720, 608, 80}, {378, 33740, 668, 80}, {379, 33001, 728, 80}, {868, 1305, -1, -1},
      {869, 1306, -1, -1}}},
    {380,
     {{381, 33560, 136, 112}, {382, 33600, 184, 112}, {383, 33520, 236, 112}, {384, 33500, 288, 112},
      {385, 33540, 336, 112}, {386, 33620, 384, 112}, {387, 33700, 436, 112}, {388, 33720, 488, 112},
      {389, 33740, 540, 112}, {390, 33001, 592, 112}, {868, 1305, -1, -1}, {869, 1306, -1, -1}}},
    {391,
     {{392, 33560, 140, 112}, {393, 33600, 184, 108}, {394, 33520, 232, 108}, {395, 33500, 272, 108},
      {396, 33540, 320, 108}, {397, 33620, 364, 108}, {398, 33700, 408, 108}, {399, 33720, 452, 108},
      {400, 33740, 500, 104}, {401, 33001, 544, 108}, {868, 1305, -1, -1}, {869, 1306, -1, -1}}},
    {351,
     {{352, 33560, 124, 128}, {353, 33520, 176, 128}, {354, 33500, 228, 128}, {355, 33540, 276, 128},
      {356, 33620, 328, 128}, {357, 33700, 376, 128}, {358, 33720, 428, 128}, {359, 33740, 472, 128},
      {360, 33001, 520, 128}, {868, 1305, -1, -1}, {869, 1306, -1, -1}}},
    {361,
     {{362, 33640, 120, 100}, {363, 33620, 184, 100}, {364, 33700, 252, 100}, {365, 33720, 320, 100},
      {366, 33740, 380, 100}, {367, 33001, 444, 100}, {868, 1305, -1, -1}, {869, 1306, -1, -1}}},
};

// The group is the command id of the bar button that opens the sub-menu; a frame of -1 means the
// items stand without a board.
struct Sub {
  int group, frame;
  std::vector<std::pair<int, int>> commands;  // command, image
};
// Same index as kBars. Each group must also be a button of that status's bar, because the
// constructor looks up the button's place by this id and falls back to 0 when there is none.
// Commands are listed from top to bottom.
const std::vector<Sub> kSubs[5] = {
    {{33560, -1, {{33565, 491}, {33564, 490}, {33563, 463}, {33562, 477}, {33561, 486}}},
     {33600, -1, {{33606, 488}, {33605, 457}, {33604, 468}, {33603, 473}, {33602, 452}, {33601, 479}}},
     {33520, -1, {{33525, 449}, {33526, 471}, {33524, 472}, {33522, 487}, {33521, 482}}},
     {33500, -1, {{33505, 459}, {33506, 454}, {33504, 478}, {33503, 451}, {33502, 481}, {33501, 467}}},
     {33540, -1, {{33544, 456}, {33543, 474}, {33542, 475}, {33541, 476}}},
     {33580,
      -1,
      {{33584, 466}, {33588, 450}, {33587, 465}, {33586, 462}, {33585, 480}, {33583, 483}, {33582, 455}, {33581, 461}}},
     {33700, -1, {{33704, 458}, {33703, 470}, {33701, 489}, {33702, 469}}},
     {33720, -1, {{33723, 460}, {33722, 492}, {33721, 485}}},
     {33740, -1, {{33745, 453}, {33742, 464}, {33741, 484}}}},
    {{33560, 497, {{33565, 537}, {33563, 514}}},
     {33600, 493, {{33606, 505}, {33605, 511}, {33604, 517}, {33603, 522}, {33602, 507}, {33601, 529}}},
     {33520, 494, {{33525, 502}, {33526, 520}, {33524, 521}, {33522, 504}, {33521, 531}}},
     {33500, 500, {{33505, 512}, {33506, 509}, {33504, 528}, {33503, 503}, {33502, 530}, {33501, 516}}},
     {33540, 498, {{33544, 510}, {33543, 523}, {33542, 525}, {33541, 527}}},
     {33700, 501, {{33703, 519}, {33701, 536}, {33702, 518}}},
     {33720, 499, {{33723, 513}, {33722, 538}, {33721, 535}}},
     {33740,
      495,
      {{33750, 524}, {33749, 506}, {33745, 508}, {33744, 532}, {33743, 533}, {33742, 515}, {33741, 534}}}},
    {{33560, 543, {{33565, 584}, {33564, 583}, {33563, 560}, {33562, 576}, {33561, 581}}},
     {33600, 539, {{33606, 551}, {33605, 556}, {33604, 563}, {33603, 568}, {33602, 552}, {33601, 573}}},
     {33520, 540, {{33525, 548}, {33526, 566}, {33524, 567}, {33522, 550}, {33521, 575}}},
     {33500, 546, {{33505, 558}, {33506, 554}, {33504, 572}, {33503, 549}, {33502, 574}, {33501, 562}}},
     {33540, 544, {{33544, 555}, {33543, 569}, {33542, 570}, {33541, 571}}},
     {33700, 547, {{33703, 565}, {33701, 582}, {33702, 564}}},
     {33720, 545, {{33723, 559}, {33722, 585}, {33721, 580}}},
     {33740, 541, {{33746, 557}, {33745, 553}, {33744, 577}, {33743, 578}, {33742, 561}, {33741, 579}}}},
    {{33560, 406, {{33565, 433}, {33563, 417}}},
     {33520, 402, {{33524, 422}}},
     {33500, 403, {{33505, 415}, {33506, 412}, {33504, 426}, {33503, 410}, {33502, 428}, {33501, 419}}},
     {33540, 407, {{33544, 413}, {33543, 423}, {33542, 424}, {33541, 425}}},
     {33700, 409, {{33703, 421}, {33701, 432}, {33702, 420}}},
     {33720, 408, {{33723, 416}, {33722, 434}, {33721, 431}}},
     {33740, 404, {{33746, 414}, {33745, 411}, {33744, 427}, {33743, 429}, {33742, 418}, {33741, 430}}}},
    {{33700, 437, {{33701, 447}, {33702, 442}}},
     {33720, 436, {{33723, 440}, {33722, 448}, {33721, 446}}},
     {33740, 435, {{33748, 443}, {33747, 439}, {33746, 438}, {33743, 444}, {33742, 441}, {33741, 445}}}},
};

// Sub-menus whose places are fixed: the board's offset from its group button
// (a ruler's unframed sub-menu always takes minus the button's place) and,
// where given, its buttons' places (the ruler's in bar coordinates).
// The rest follow the stacking rule of the constructor.
struct SubPlaces {
  // Fewer places than commands is allowed: the items left over, or all of them when the list is
  // empty, follow the stacking rule.
  int status, group;
  POINT offset;
  std::vector<POINT> places;
};
const SubPlaces kSubPlaces[] = {
    {0, 33560, {0, 0}, {{132, -144}, {132, -94}, {132, -48}, {132, -8}, {132, 32}}},
    {2, 33560, {-20, -220}, {{18, 11}, {16, 52}, {20, 92}, {12, 132}, {12, 172}}},
    {3, 33500, {-28, -248}, {}},
    {4, 33740, {-8, -220}, {}},
};
constexpr int kSubItemH = 36;  // a sub-menu item's height
// Null means that nothing is fixed for this sub-menu.
const SubPlaces* FindSubPlaces(int status, int group) {
  for (const SubPlaces& p : kSubPlaces)
    if (p.status == status && p.group == group) return &p;
  return nullptr;
}

// The information items of each status; the last is the city's picture at
// its fixed place.
const std::vector<int> kInfoItems[5] = {
    {1220, 1200, 1226, 1229, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1209, 1211, 1210, 1208, 1213, 1212, 1214,
     1215, 1225, 1224},
    {1217, 1200, 1226, 1230, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1209, 1211, 1210, 1208, 1213, 1212, 1221,
     1215, 1225, 1224},
    {1218, 1200, 1226, 1227, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1209, 1211, 1210, 1208, 1213, 1212, 1214,
     1223, 1221, 1215, 1225, 1224},
    {1219, 1200, 1226, 1228, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1209, 1211, 1210, 1208, 1221, 1222, 1215,
     1225, 1224},
    {1216, 1200, 1226, 1231, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1209, 1211, 1210, 1208, 1213, 1212, 1214,
     1215, 1224},
};
// These three are indexed by status. In kOriginY and kHelp the second index is 0 for the small
// layout and 1 for the large one, the reverse of what m_small gives as a number.
constexpr POINT kCityPicture[5] = {{16, 80}, {26, 42}, {14, 51}, {19, 66}, {15, 55}};
constexpr int kOriginY[5][2] = {{-232, -82}, {-113, -98}, {-145, -130}, {-87, -72}, {-99, -84}};
constexpr POINT kHelp[5][2] = {{{162, 201}, {162, 214}}, {{16, 185}, {94, 199}}, {{16, 189}, {70, 204}},
                               {{16, 193}, {49, 206}},   {{16, 181}, {13, 194}}};
// Rows of the text items after 1208, by status.
const std::vector<std::pair<int, int>> kMoreRows[5] = {
    {{1213, 226}, {1212, 244}, {1214, 262}, {1215, 280}, {1225, 298}},
    {{1213, 226}, {1212, 244}, {1221, 262}, {1215, 280}, {1225, 298}},
    {{1213, 226}, {1212, 244}, {1214, 262}, {1223, 280}, {1221, 298}, {1215, 316}, {1225, 334}},
    {{1221, 226}, {1222, 244}, {1215, 262}, {1225, 280}},
    {{1213, 226}, {1212, 244}, {1214, 262}, {1215, 280}},
};
// The rows shared by every status, as heights below the block's origin. They follow the order on
// the screen, not the order of ids, and leave a wider gap between 57 and 82.
constexpr std::pair<int, int> kRows[] = {{1202, 39},  {1203, 57},  {1204, 82},  {1205, 100}, {1206, 118},
                                         {1207, 136}, {1209, 154}, {1211, 172}, {1210, 190}, {1208, 208}};

constexpr int kBarHeightLimit = 240;  // no bar's buttons stand lower
constexpr int kRowPitch = 18;         // the block's text rows, one under the other

// The bottom of the block's last text row, from the block's origin.
int LastRowBottom(int status) {
  // Takes the maximum over both tables, so the rows may be listed in any order. Status 2 ends with
  // row 334, which gives 334 + 18 = 352.
  int last = 0;
  for (auto [item, row] : kRows) last = std::max(last, row);
  for (auto [item, row] : kMoreRows[status]) last = std::max(last, row);
  return last + kRowPitch;
}

// The top of the bar's strip, 8 pixels above its highest button, from the
// bar's origin.
int BarStripTop(int status) {
  // Buttons at y -1 are skipped, as they stand on the block and would otherwise win the minimum.
  // For status 2 the highest button is at 104, so the strip starts at 96.
  int top = kBarHeightLimit;
  for (const VOMenuButton& b : kBars[status].buttons)
    if (b.y >= 0) top = std::min(top, b.y);
  return top - 8;
}

// Keeps overlapping items apart: city picture at M - 16, background at M - 14, force colour at M -
// 13, status pictures at M - 12 and texts at M - 11. A new item that overlaps another needs a
// value that fits into this order.
int Depth(int id) {
  if (id >= 1216 && id <= 1220) return M - 14;
  if (id == 1200) return M - 13;
  if (id == 1226 || (id >= 1227 && id <= 1231)) return M - 12;
  if (id == 1232) return M - 16;
  if (id == 1233) return M - 2;
  if (id == 1234) return M - 3;
  return M - 11;
}

// Items that follow the panel's city when it changes.
bool FollowsCity(int id) { return (id >= 1200 && id <= 1215) || (id >= 1221 && id <= 1225) || id == 1232; }

}  // namespace

// ---- command panels ----

COLORREF CCommandBaseVOMenu::FlagColor(int flagNumber) {
  // The force colours of the middle map; a number outside them is white.
  const COLORREF colour = GetMiddleMapFlagColor(flagNumber);
  return colour == CLR_INVALID ? RGB(248, 248, 248) : colour;
}

// A status outside 0-4 becomes 0 here, which is what lets every later use of m_status index the
// tables unchecked. The sub-menus are built in two passes, first the items and then the records
// pointing at them.
CCommandBaseVOMenu::CCommandBaseVOMenu(int status, CBushou* officer, CToshi* city)
    : m_status(status >= 0 && status <= 4 ? status : 0), m_officer(officer), m_city(city), m_small(SmallLayout()) {
  const Bar& bar = kBars[m_status];
  m_buttons = bar.buttons;
  // The record keeps a bare pointer into m_buttons, so that vector must not be resized from here
  // on.
  m_frame = VOMenuFrameInfo{bar.frame, m_small ? 256 : 20, static_cast<int>(m_buttons.size()), m_buttons.data()};
  // Sub-menus: framed ones open beside their button with the commands
  // stacked inside; the ruler's stand in a column above the button.
  for (const Sub& s : kSubs[m_status]) {
    // Stays 0 when no button of the bar opens this group.
    int bx = 0;
    for (const VOMenuButton& b : m_buttons)
      if (b.commandId == s.group) bx = b.x;
    std::vector<VOMenuButton> items;
    const int n = static_cast<int>(s.commands.size());
    const SubPlaces* fixed = FindSubPlaces(m_status, s.group);
    // A board stacks its items 40 apart from y 11; one set lower than that
    // needs closes them up to 36 so that the last stays clear of the bar.
    int top = 11, step = 40;
    // Only a board with a fixed offset can be too short, since the default offset grows with the
    // item count. Status 4, group 33740: six items need 11 + 200 + 36 = 247 but have 220, so the
    // step becomes 36 and the top 220 - 180 - 36 = 4, and the last item ends exactly at 220.
    if (fixed && s.frame != -1 && top + step * (n - 1) + kSubItemH > -fixed->offset.y) {
      step = 36;
      top = std::max(2, std::min(11, -fixed->offset.y - step * (n - 1) - kSubItemH));
    }
    for (int i = 0; i < n; ++i) {
      // A given place wins over both stacking rules.
      if (fixed && i < static_cast<int>(fixed->places.size())) {
        items.push_back({s.commands[i].second, s.commands[i].first, fixed->places[i].x, fixed->places[i].y});
      } else if (s.frame == -1) {
        const int dx = (s.group == 33580 || s.group >= 33700) ? 8 : 0;
        // The column is built upwards: the last item stands at y 32 and each earlier one 44
        // higher, so the first of six is at 32 - 220 = -188.
        items.push_back({s.commands[i].second, s.commands[i].first, bx + dx, 32 - 44 * (n - 1 - i)});
      } else {
        items.push_back({s.commands[i].second, s.commands[i].first, 14, top + step * i});
      }
    }
    // The two vectors run in parallel, one entry for each row of kSubs in the same order; the next
    // loop and GetPopup both rely on that.
    m_popupItems.push_back(std::move(items));
    m_popupGroups.push_back(s.group);
  }
  // Runs once the item vectors are complete, because each popup keeps a bare pointer into its own
  // vector. Changing those vectors later would leave the popups pointing at freed or outdated
  // items.
  for (size_t i = 0; i < m_popupItems.size(); ++i) {
    const Sub& s = kSubs[m_status][i];
    int bx = 0, by = 0;
    for (const VOMenuButton& b : m_buttons)
      if (b.commandId == s.group) bx = b.x, by = b.y;
    const int n = static_cast<int>(m_popupItems[i].size());
    const SubPlaces* fixed = FindSubPlaces(m_status, s.group);
    // Taking off the button's place cancels it, so an unframed sub-menu's items are in bar
    // coordinates. A board without a fixed offset rises 40 per item plus 20: three items give
    // -140, while their last one ends at 11 + 80 + 36 = 127, which leaves 13 pixels below it.
    const POINT offset = s.frame == -1 ? POINT{-bx, -by} : fixed ? fixed->offset : POINT{-20, -(40 * n + 20)};
    m_popups.push_back(VOMenuPopup{s.frame, s.group, offset.x, offset.y, n, m_popupItems[i].data()});
  }
  // These items have no place of their own in the table; GetItemPosition works it out from the
  // block's origin, which depends on the view's width.
  for (int id : kInfoItems[m_status]) m_items.push_back(VOMenuItem{id, -1, -1, Depth(id)});
  m_items.push_back(VOMenuItem{1232, kCityPicture[m_status].x, kCityPicture[m_status].y, Depth(1232)});
  // Both items share one place and differ only in depth.
  for (int id : {1233, 1234}) {
    const POINT h = kHelp[m_status][m_small ? 0 : 1];
    m_items.push_back(VOMenuItem{id, h.x, h.y, Depth(id)});
  }
  // The id -1 marks the end of the table, so it has to be added last.
  m_items.push_back(VOMenuItem{-1, 0, 0, 0});
}

// Any status other than 1-4 gets the ruler's panel, matching the constructor's fallback to 0.
CCommandBaseVOMenu* MakeCommandVOMenu(int status, CBushou* officer, CToshi* city) {
  switch (status) {
    case 1:
      return new CCommandTaishuVOMenu(officer, city);
    case 2:
      return new CCommandGunshiVOMenu(officer, city);
    case 3:
      return new CCommandIppanVOMenu(officer, city);
    case 4:
      return new CCommandZaiyaVOMenu(officer, city);
    default:
      return new CCommandKunshuVOMenu(officer, city);
  }
}

// Null for a button without a sub-menu, such as 33620. The record belongs to the panel and lives
// no longer than it.
const VOMenuPopup* CCommandBaseVOMenu::GetPopup(int id) {
  for (size_t i = 0; i < m_popups.size(); ++i)
    if (m_popupGroups[i] == id) return &m_popups[i];
  return nullptr;
}

BOOL CCommandBaseVOMenu::OnCommand(int id) {
  // The base class goes first so that it can take the ids it handles itself. Whatever is left
  // counts as handled, even when there is no document to send it to.
  if (CVOMenu::OnCommand(id)) return TRUE;
  Dispatch(m_pDoc, id, id == 1305 || id == 1306);
  return TRUE;
}

// Finds the top left corner of the information block, from which its items and the buttons 1305
// and 1306 are placed. It is worked out on each call, so it follows the view's current width;
// without a view a width of 1024 is assumed.
POINT CCommandBaseVOMenu::Origin() const {
  int w = 1024;
  if (m_pView) {
    CRect client;
    m_pView->GetClientRect(&client);
    w = client.Width();
  }
  // The block keeps its distance from the right edge. In the large layout a width of 1024 gives
  // 872 and 1280 gives 1128; in the small layout a width of 800 gives 650.
  const int x0 = m_small ? 650 + w - 1024 + 224 : 872 + w - 1024;
  // The large layout uses this value as it is. In the small one status 2 starts from -145, but its
  // strip top of 96 less its row bottom of 352 gives -256, and the smaller value is taken.
  int y0 = kOriginY[m_status][m_small ? 0 : 1];
  // At 800 × 600 the bar spans the whole width and is drawn over the block,
  // so at its usual place the block's last rows (委任 among them) lie under
  // the bar's strip: the block rises until its last row clears the strip.
  if (m_small) y0 = std::min(y0, BarStripTop(m_status) - LastRowBottom(m_status));
  return POINT{x0, y0};
}

// Answers only for the two buttons on the block, 80 pixels apart; for the others it returns FALSE
// and -1 for both coordinates, as their places stand in the bar's table.
BOOL CCommandBaseVOMenu::GetButtonPosition(int commandId, int* x, int* y) {
  const POINT o = Origin();
  if (commandId == 1305 || commandId == 1306) {
    *x = o.x + (commandId == 1305 ? 9 : 89);
    *y = o.y + 9;
    return TRUE;
  }
  *x = *y = -1;
  return FALSE;
}

// Places an item of the information block relative to Origin. The single ids are tested before the
// range 1202-1225, because 1224 lies inside that range but has a place of its own.
void CCommandBaseVOMenu::GetItemPosition(int id, int* x, int* y) {
  const POINT o = Origin();
  POINT rel{0, 0};
  if (id >= 1227 && id <= 1231)
    rel = POINT{0, (m_status == 1 || m_status == 4) ? 222 : 224};
  else if (id == 1200)
    rel = POINT{7, 7};
  else if (id == 1201)
    rel = POINT{43, 11};
  else if (id == 1224)
    rel = POINT{117, 7};
  else if (id >= 1202 && id <= 1225) {
    // The texts share one column at x 65; only the height differs, first looked up among the
    // common rows and then among those of this status.
    rel = POINT{65, 0};
    bool found = false;
    for (auto [item, row] : kRows)
      if (item == id) rel.y = row, found = true;
    for (auto [item, row] : kMoreRows[m_status])
      if (item == id) rel.y = row, found = true;
    // The backgrounds 1216-1220 fall into the range but have no row, so they go back to the
    // block's corner.
    if (!found) rel = POINT{0, 0};
  }
  *x = o.x + rel.x;
  *y = o.y + rel.y;
}

// Counts the valid cities among the 54 that the officer knows. Without a valid officer every valid
// city counts; without game data the result is 0.
int CCommandBaseVOMenu::CountKnownCities() const {
  CGameData* data = m_pDoc ? m_pDoc->GetGameData() : nullptr;
  if (!data) return 0;
  int n = 0;
  for (int i = 0; i < 54; ++i) {
    CToshi* c = data->GetToshi(i);
    if (!IsValidToshi(c)) continue;
    if (!IsValidBushou(m_officer) || m_officer->KnowsToshi(c)) ++n;
  }
  return n;
}

BOOL CCommandBaseVOMenu::GetItemState(int commandId, int group) {
  // Enabled only when the officer knows more than one city.
  if (commandId == 1305 || commandId == 1306) return CountKnownCities() > 1;
  if (commandId == 33001) return TRUE;
  return CVOMenu::GetItemState(commandId, group);
}

// Gives the text of one item, or an empty string when there is no valid city or the id has no
// text. GetItemImage turns an empty string into no picture.
CString CCommandBaseVOMenu::GetItemText(int id) const {
  CString s;
  CToshi* c = m_city;
  if (!IsValidToshi(c)) return s;
  CKunshu* owner = c->GetKunshu();
  // Both tests are needed: an unowned city shows dashes even if it still names a force.
  const bool owned = IsValidKunshu(owner) && !c->IsUnowned();
  CBushou* governor = c->GetTaishu();
  switch (id) {
    case 1201:
      return CString(c->GetName());
    case 1202:
      return CString(owned ? owner->GetName() : kTextDash4);
    case 1203:
      return CString(IsValidBushou(governor) ? governor->GetName() : kTextDash4);
    case 1204:
      s.Format("%ld", static_cast<long>(c->GetGold()));
      break;
    case 1205:
      s.Format("%ld", static_cast<long>(c->GetFood()));
      break;
    case 1206:
      s.Format("%ld", static_cast<long>(c->GetPopulation()));
      break;
    case 1207:
      s.Format("%4d/%4d", c->GetDevelopment(), c->GetDevelopmentMax());
      break;
    case 1208:
      s.Format("%4d/%4d", c->GetDefence(), 1000);
      break;
    case 1209:
      s.Format("%4d/%4d", c->GetCommerce(), c->GetCommerceMax());
      break;
    case 1210:
      s.Format("%4d/%4d", c->GetTechnology(), 1000);
      break;
    case 1211:
      s.Format("%4d/%4d", c->GetPublicOrder(), 100);
      break;
    // Fills two temporary lists with room for 600 officers each and prints only their counts, for
    // instance 3/12.
    case 1212: {
      CBushouList working(600), serving(600);
      working.SetToshiServingBushou(c, 0);
      c->GetServingBushou(serving);
      s.Format("%d/%d", static_cast<int>(working.GetCount()), static_cast<int>(serving.GetCount()));
      break;
    }
    case 1213:
      s.Format("%ld", static_cast<long>(c->GetSoldiers()));
      break;
    case 1214:
      s.Format("%d", c->CountZaiyaBushou());
      break;
    case 1215:
      if (IsValidBushou(m_officer)) s.Format("%d", m_officer->GetToshiReputation(c));
      break;
    // Goes from the officer to his force and on to its ruler, checking each link; if one is
    // missing, the text stays empty.
    case 1221: {
      CKunshu* force = IsValidBushou(m_officer) ? m_officer->GetKunshu() : nullptr;
      CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : nullptr;
      if (IsValidBushou(ruler)) ruler->GetColumnText(127, s);
      break;
    }
    case 1222:
      // Unlike 1221, a missing governor shows as dashes.
      if (IsValidBushou(governor))
        governor->GetColumnText(127, s);
      else
        s = "---";
      break;
    case 1223:
      if (IsValidBushou(m_officer)) s.Format("%d", m_officer->GetGunshiValue());
      break;
    case 1225:
      c->GetColumnText(30, s);
      break;
    default:
      break;
  }
  return s;
}

// The cases of the switch return pictures directly; every other id in 1200-1234 drops out of it
// and is drawn as text.
CDIB* CCommandBaseVOMenu::GetItemImage(int id) {
  if (id < 1200 || id > 1234) return nullptr;
  CToshi* c = m_city;
  switch (id) {
    case 1200: {
      // The owner is fetched only from a valid city, and an unowned or invalid one gets the same
      // white as an unknown flag number.
      CKunshu* owner = IsValidToshi(c) ? c->GetKunshu() : nullptr;
      const bool owned = IsValidToshi(c) && IsValidKunshu(owner) && !c->IsUnowned();
      return CreateColorSprite16(104, 24, owned ? FlagColor(owner->GetFlagNumber()) : RGB(248, 248, 248));
    }
    case 1216:
    case 1217:
    case 1218:
    case 1219:
    case 1220: {
      // Indexed by status and not by id, which works because kInfoItems lists just one of these
      // five ids for each status. The status pictures 1227-1231 below follow the same rule.
      static constexpr int kBack[5] = {899, 898, 897, 901, 900};
      CDIB* d = Picture(kBack[m_status]);
      if (d) d->m_alpha = 128;
      return d;
    }
    case 1224: {
      // Both an invalid city and a feature without an icon come out as -1 or less and end in the
      // blank picture.
      const int image = IsValidToshi(c) ? GetFeatureIconImage(c->GetFeature()) : -1;
      return Picture(image >= 0 ? image : kBlank);
    }
    case 1226:
      return Picture(896);
    case 1227:
    case 1228:
    case 1229:
    case 1230:
    case 1231: {
      static constexpr int kStatus[5] = {904, 905, 902, 903, 906};
      return Picture(kStatus[m_status]);
    }
    case 1232:
      // The city pictures lie in order of city id: city 10 has image 307.
      return Picture(IsValidToshi(c) ? 297 + c->GetId() : kBlank);
    case 1233:
    case 1234:
      return Picture(kBlank);
    default:
      break;
  }
  // Everything left is text: the city's name is centred in 32 pixels, the owner's and governor's
  // names start at the left of 64, and the values end at the right of 72 so that their last digits
  // line up.
  const CString text = GetItemText(id);
  if (id == 1201) return TextImage(text, 32, 16, DT_CENTER);
  if (id == 1202 || id == 1203) return TextImage(text, 64, 16, DT_LEFT);
  return TextImage(text, 72, 16, DT_RIGHT);
}

CMenuVO* CCommandBaseVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CVOMenu::CreateItemVO(row, origin);
  // Key 8 holds the city's id, or -1, just as CMainMapVO::SetToshi sets it for the town pictures.
  // An item that shows city values has to be listed in FollowsCity to get it.
  if (o && FollowsCity(row.id)) o->SetKey(8, IsValidToshi(m_city) ? m_city->GetId() : -1);
  return o;
}

// Only the feature icon has a tip. The name comes from the document's focus city, not from m_city.
CDIB* CCommandBaseVOMenu::GetTipImage(int id) {
  if (id != 1224 || !m_pDoc) return nullptr;
  CToshi* focus = m_pDoc->GetFocusToshi();
  return IsValidToshi(focus) ? Label(focus->GetFeatureName()) : nullptr;
}

// ---- function panel ----

namespace {

// Indexed by city id, in the panel's coordinates. The marker buttons and the two highlights 1600
// and 1601 are both placed from it.
constexpr POINT kMarkers[54] = {
    {212, 11}, {181, 2},   {153, 2},   {117, 2},   {136, 10},  {117, 29},  {136, 27},  {153, 28},  {167, 46},
    {76, 14},  {82, 32},   {166, 64},  {145, 62},  {133, 46},  {116, 57},  {99, 67},   {124, 75},  {118, 93},
    {101, 41}, {82, 53},   {64, 61},   {47, 65},   {15, 67},   {33, 46},   {28, 25},   {11, 47},   {26, 84},
    {45, 87},  {30, 101},  {13, 107},  {50, 114},  {67, 107},  {39, 132},  {20, 134},  {2, 136},   {82, 74},
    {101, 93}, {82, 92},   {122, 111}, {64, 89},   {100, 119}, {114, 138}, {87, 156},  {87, 137},  {110, 156},
    {146, 79}, {144, 99},  {163, 85},  {183, 79},  {185, 97},  {143, 117}, {165, 120}, {115, 174}, {54, 155}};
// The next three tables are indexed by status: the panel's frame image, the place of button 33410
// and the image of button 33440.
constexpr int kKinouFrames[5] = {913, 915, 916, 917, 918};
constexpr POINT kLookSwitch[5] = {{208, 116}, {224, 68}, {228, 60}, {232, 56}, {228, 60}};
constexpr int kOfficerButton[5] = {862, 864, 856, 858, 866};

const VOMenuButton kListsMenu[] = {{887, 33102, 12, 12}, {888, 33103, 12, 52},  {886, 33101, 12, 88},
                                   {883, 33105, 12, 128}, {885, 33108, 12, 168}, {884, 33107, 12, 205}};
const VOMenuButton kFilesMenu[] = {
    {891, 33201, 11, 12}, {892, 33202, 11, 52}, {893, 33203, 11, 92}, {894, 33204, 11, 128}, {895, 33205, 11, 168}};
const VOMenuButton kEditorsMenu[] = {{871, 33311, 10, 15}, {872, 33312, 11, 54}};
// Each row gives the frame image, the command id of the opening button, the offset, the item count
// and the items. The counts 6, 5 and 2 must match the arrays above, which are passed as bare
// pointers and carry no length.
const VOMenuPopup kKinouPopups[] = {
    {882, 33100, -28, 36, 6, kListsMenu}, {890, 33200, -28, 48, 5, kFilesMenu}, {873, 33310, -44, 32, 2, kEditorsMenu}};

// The two highlights have no fixed place, since they follow a city's marker; GetItemPosition
// supplies it. The row with id -1 ends the table.
const VOMenuItem kKinouItems[] = {{1310, 10, 194, M - 11}, {1311, 54, 194, M - 11}, {1312, 88, 188, M - 11},
                                  {1313, 9, 224, M - 11},  {1314, 9, 358, M - 11},  {1315, 45, 388, M - 11},
                                  {1316, 12, 0, M - 11},   {1600, -1, -1, M - 9},   {1601, -1, -1, M - 9},
                                  {-1, 0, 0, 0}};

// A marker's command id is 1400 plus the city id, so 1453 stands for city 53.
bool IsMarker(int id) { return id >= 1400 && id <= 1453; }

}  // namespace

// The status is limited to 0-4 because it indexes the tables, and any look value other than 0
// becomes 1.
CKinouBaseVOMenu::CKinouBaseVOMenu(int status, CBushou* officer, CToshi* city, int look)
    : m_status(status >= 0 && status <= 4 ? status : 0), m_officer(officer), m_city(city), m_look(look ? 1 : 0) {
  m_buttons = {{857, 33303, 496, 0},
               {855, 33310, 441, 2},
               {860, 33200, 280, 0},
               {854, 33400, 388, 0},
               {859, 33100, 336, 0},
               {861, 33410, static_cast<int>(kLookSwitch[m_status].x), static_cast<int>(kLookSwitch[m_status].y)},
               {865, 33430, 120, 336},
               {863, 33420, 108, 296},
               {kOfficerButton[m_status], 33440, 72, 344}};
  // Markers have no image in the table, because it depends on the city's owner and is chosen in
  // GetButtonImage.
  for (int i = 0; i < 54; ++i)
    m_buttons.push_back(VOMenuButton{-1, 1400 + i, static_cast<int>(kMarkers[i].x), static_cast<int>(kMarkers[i].y)});
  // Has to come after the markers are added: push_back may move the vector's storage, and the
  // frame record keeps its address.
  m_frame = VOMenuFrameInfo{kKinouFrames[m_status], 17, static_cast<int>(m_buttons.size()), m_buttons.data()};
}

CKinouBaseVOMenu* MakeKinouVOMenu(int status, CBushou* officer, CToshi* city, int look) {
  // Without a valid officer the ruler's panel is used, whatever the status says.
  if (!IsValidBushou(officer)) return new CKinouKunshuVOMenu(officer, city, look);
  switch (status) {
    case 1:
      return new CKinouTaishuVOMenu(officer, city, look);
    case 2:
      return new CKinouGunshiVOMenu(officer, city, look);
    case 3:
      return new CKinouIppanVOMenu(officer, city, look);
    case 4:
      return new CKinouZaiyaVOMenu(officer, city, look);
    default:
      return new CKinouKunshuVOMenu(officer, city, look);
  }
}

BOOL CKinouBaseVOMenu::OnCommand(int id) {
  if (CVOMenu::OnCommand(id)) return TRUE;
  // Markers and button 33410 act on the map's display and go to the view; the rest goes to the
  // document's task.
  Dispatch(m_pDoc, id, IsMarker(id) || id == 33410);
  return TRUE;
}

// One table serves every status; the field named reserved holds the command id of the opening
// button.
const VOMenuPopup* CKinouBaseVOMenu::GetPopup(int id) {
  for (const VOMenuPopup& p : kKinouPopups)
    if (p.reserved == id) return &p;
  return nullptr;
}

const VOMenuItem* CKinouBaseVOMenu::GetItemTable() { return kKinouItems; }

// Images loaded through here get alpha 128; a failed load is passed on as null.
CDIB* CKinouBaseVOMenu::LoadImage(int imageId) {
  CDIB* d = CVOMenu::LoadImage(imageId);
  if (d) d->m_alpha = 128;
  return d;
}

// Each look setting has a run of 55 images: the flag numbers from 0 upwards, then the unowned
// marker at the end (740 + 54 = 794, 795 + 54 = 849). Flag 7 gives 747, or 802 in look mode. The
// flag number is added as it is, so only values below 54 stay clear of the unowned picture.
int CKinouBaseVOMenu::MarkerImage(int city) const {
  CGameData* data = m_pDoc ? m_pDoc->GetGameData() : nullptr;
  CToshi* c = data ? data->GetToshi(city) : nullptr;
  CKunshu* owner = IsValidToshi(c) ? c->GetKunshu() : nullptr;
  if (!IsValidToshi(c) || !IsValidKunshu(owner) || c->IsUnowned()) return m_look ? 849 : 794;
  return (m_look ? 795 : 740) + owner->GetFlagNumber();
}

// Other buttons get -1, as their images already stand in the button table.
int CKinouBaseVOMenu::GetButtonImage(int commandId) { return IsMarker(commandId) ? MarkerImage(commandId - 1400) : -1; }

// 1600 marks the city where the officer is, 1601 the city the panel shows. Without a valid city
// the item goes to 0, 0, where GetItemImage gives it the blank picture.
void CKinouBaseVOMenu::GetItemPosition(int id, int* x, int* y) {
  *x = *y = -1;
  CToshi* c = nullptr;
  if (id == 1600 && IsValidBushou(m_officer)) c = m_officer->GetToshi();
  if (id == 1601) c = m_city;
  if (!IsValidToshi(c) || c->GetId() < 0 || c->GetId() >= 54) {
    *x = *y = 0;
    return;
  }
  *x = kMarkers[c->GetId()].x - 3;
  *y = kMarkers[c->GetId()].y - 3;
}

// An officer can choose only the cities he knows, while without a valid officer every marker is
// open. Buttons 33100 and 33410 are enabled in every case.
BOOL CKinouBaseVOMenu::GetItemState(int commandId, int group) {
  if (IsMarker(commandId)) {
    if (!IsValidBushou(m_officer)) return TRUE;
    CGameData* data = m_pDoc ? m_pDoc->GetGameData() : nullptr;
    return data && m_officer->KnowsToshi(data->GetToshi(commandId - 1400));
  }
  if (commandId == 33100 || commandId == 33410) return TRUE;
  return CVOMenu::GetItemState(commandId, group);
}

// Covers only the items drawn as text. The date stays empty without a valid record, while a
// missing officer shows as dashes.
CString CKinouBaseVOMenu::GetItemText(int id) const {
  CString s;
  CGameRecord* r = Record(m_pDoc);
  const bool valid = IsValidBushou(m_officer);
  switch (id) {
    case 1310:
      if (r) s.Format("%3d", r->GetYear());
      break;
    case 1311:
      if (r) s.Format("%2d", r->GetMonth());
      break;
    case 1314:
      s = valid ? m_officer->GetName() : kTextDash4;
      break;
    case 1315:
      if (valid)
        s.Format("%3d", m_officer->GetActionPoints());
      else
        s = "---";
      break;
    default:
      break;
  }
  return s;
}

CDIB* CKinouBaseVOMenu::GetItemImage(int id) {
  const bool valid = IsValidBushou(m_officer);
  switch (id) {
    case 1312: {
      CGameRecord* r = Record(m_pDoc);
      // Four pictures, 878-881, one for each season; without a record the first is used.
      return Picture(878 + (r ? r->GetSeason() & 3 : 0));
    }
    case 1313:
      return Picture(valid ? m_officer->GetFaceImageId() : kBlank);
    case 1316:
      return Picture(m_look ? 889 : 907);
    case 1600: {
      CToshi* own = valid ? m_officer->GetToshi() : nullptr;
      // Shown only when the officer is in another city than the panel's; otherwise both highlights
      // would lie on the same marker.
      const bool away = valid && IsValidToshi(own) && own != m_city;
      return Picture(away ? (m_look ? 853 : 852) : kBlank);
    }
    case 1601:
      return Picture(IsValidToshi(m_city) ? (m_look ? 851 : 850) : kBlank);
    case 1314:
      return TextImage(GetItemText(id), 64, 16, DT_CENTER);
    case 1310:
    case 1311:
    case 1315: {
      const CString text = GetItemText(id);
      // Allows 8 pixels per character, rounded up to a multiple of 4: three characters give (24 +
      // 3) / 4 * 4 = 24. With 8 pixels the rounding changes nothing; it would matter only for a
      // width that is not a multiple of 4.
      return TextImage(text, (text.GetLength() * 8 + 3) / 4 * 4, 16, DT_LEFT);
    }
    default:
      return nullptr;
  }
}

// The date, the season picture and 1316 do not depend on the city and get key 10 with value 0. The
// officer's items and both highlights get the city's id under key 8, like the items of the command
// panel.
CMenuVO* CKinouBaseVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CVOMenu::CreateItemVO(row, origin);
  if (!o) return o;
  if ((row.id >= 1310 && row.id <= 1312) || row.id == 1316)
    o->SetKey(10, 0);
  else if ((row.id >= 1313 && row.id <= 1315) || row.id == 1600 || row.id == 1601)
    o->SetKey(8, IsValidToshi(m_city) ? m_city->GetId() : -1);
  return o;
}

// Only markers have a tip, the name of their city; it is given whether or not the officer knows
// that city.
CDIB* CKinouBaseVOMenu::GetTipImage(int id) {
  if (!IsMarker(id) || !m_pDoc || !m_pDoc->GetGameData()) return nullptr;
  CToshi* c = m_pDoc->GetGameData()->GetToshi(id - 1400);
  return IsValidToshi(c) ? Label(c->GetName()) : nullptr;
}

// ---- look menu ----

BOOL CLookVOMenu::OnCommand(int id) {
  if (CVOMenu::OnCommand(id)) return TRUE;
  // Unlike the two panels, this menu takes only its own button and returns FALSE for any other id.
  if (id != 1910) return FALSE;
  Dispatch(m_pDoc, id, true);
  return TRUE;
}

// Both records are static because the frame points at the button and the caller receives an
// address that must stay valid after the call.
const VOMenuFrameInfo* CLookVOMenu::GetFrameInfo() {
  static const VOMenuButton kButton[] = {{870, 1910, 24, 1}};
  static const VOMenuFrameInfo kFrame{867, 65, 1, kButton};
  return &kFrame;
}

// Here the alpha is set on the frame image only, through a different loader than the one the
// function panel overrides.
CDIB* CLookVOMenu::LoadFrameImage(int imageId) {
  CDIB* d = CVOMenu::LoadFrameImage(imageId);
  if (d) d->m_alpha = 128;
  return d;
}

BOOL CLookVOMenu::GetItemState(int commandId, int group) {
  if (commandId == 1910) return TRUE;
  return CVOMenu::GetItemState(commandId, group);
}

// ---- the parts the main map view places ----

namespace {

// Connects the map view to the panels of this file without the view naming their classes. It holds
// no data of its own, so one instance can serve every view.
class CPanelParts : public CMainMapParts {
 public:
  CVOMenu* MakeCommandPanel(int status, CBushou* officer, CToshi* city) override {
    return MakeCommandVOMenu(status, officer, city);
  }
  CVOMenu* MakeFunctionPanel(int status, CBushou* officer, CToshi* city, int page) override {
    return MakeKinouVOMenu(status, officer, city, page);
  }
  CVOMenu* MakeLookMenu() override { return new CLookVOMenu; }
  CVisualObject* MakeTownPicture(int layer, int arg, CToshi* city, CBushou* officer) override {
    return MakeTownLayerPicture(layer, arg, city, officer);
  }
  void SetPanelCity(CVOMenu* panel, CToshi* city) override {
    // Only command panels take a new city or officer this way; for a function panel, the look menu
    // or a null pointer the cast gives null and nothing happens.
    if (auto* p = dynamic_cast<CCommandBaseVOMenu*>(panel)) p->SetToshi(city);
  }
  void SetPanelOfficer(CVOMenu* panel, CBushou* officer) override {
    if (auto* p = dynamic_cast<CCommandBaseVOMenu*>(panel)) p->SetBushou(officer);
  }
};

}  // namespace

// Created on the first call and kept until the program ends, so the reference may be held.
CMainMapParts& GameMainMapParts() {
  static CPanelParts parts;
  return parts;
}
