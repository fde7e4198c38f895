/*
 * Builds a siege scene as a list of visual objects, moves it on in virtual time and paints it over
 * a plain field of earth and wall. PlayScene turns the unit groups, the wall and fire flags and a
 * scene id into objects; Advance then ticks them, AreAnimationsDone tells when the scripts are
 * through, and Render or DrawInto paints what the list holds at that moment. The order of adding
 * counts, because objects of equal depth are drawn in it. The groups and flags are read only while
 * a scene is built, so they have to be set before PlayScene.
 */
#include "war/siegeanim/SiegeStage.h"

#include <algorithm>

#include "engine/DIB.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"

namespace {

// The frame intervals of the five monsters (ms).
int MonsterInterval(int sceneId) {
  switch (sceneId) {
    case 172:
      return 100;
    case 173:
    case 176:
      return 140;
    case 174:
      return 160;
    default:
      return 200;
  }
}

// The field under the animations: earth, the castle's wall across the upper
// half and its gate opening (colours of the kit's shared ramps).
constexpr BYTE kEarth = 16 + 8 * 10 + 4;
constexpr BYTE kEarthDark = 16 + 8 * 10 + 2;
constexpr BYTE kWallStone = 16 + 3 * 10 + 5;
constexpr BYTE kWallTop = 16 + 3 * 10 + 7;

}  // namespace

CSiegeStage::~CSiegeStage() { Clear(); }

void CSiegeStage::Clear() { m_list.RemoveAll(true); }

void CSiegeStage::Add(CVisualObject* object) {
  if (object) m_list.Add(object);
}

void CSiegeStage::PlayScene(int sceneId, int variant) {
  CObList old;
  if (m_list.FindByFlags(&old, 1, 1))
    for (POSITION pos = old.GetHeadPosition(); pos;) m_list.Remove(static_cast<CVisualObject*>(old.GetNext(pos)), true);
  // Drops the part of a tick left from the last scene, so the new one begins on a full interval.
  m_elapsed = 0;
  const auto& groups = GetSiegeUnitGroups();
  for (const SiegeUnitGroup& g : groups) {
    // The table sets the order, not m_groups, and an id listed twice in m_groups still adds its
    // members once.
    if (std::find(m_groups.begin(), m_groups.end(), g.id) == m_groups.end()) continue;
    for (const std::string& name : g.members)
      if (const SiegeMemberRow* row = FindSiegeMember(name)) Add(CreateSiegeMember(*row, sceneId, variant));
  }
  for (const char* name : {"CWarKoujousenOffHashigoUnitVO1_01", "CWarKoujousenOffHashigoUnitVO2_01"})
    if (const SiegeMemberRow* row = FindSiegeMember(name)) Add(CreateSiegeMember(*row, sceneId));
  if (m_wall)
    if (const SiegeMemberRow* gate = FindSiegeMember("CWarKoujousenGateVO1_01")) Add(CreateSiegeMember(*gate, sceneId));
  const SiegeMemberRow* large = FindSiegeMember("CWarKoujousenLargeFireVO1_01");
  const SiegeMemberRow* small = FindSiegeMember("CWarKoujousenSmallFireVO1_01");
  for (int set = 1; set <= 2; ++set) {
    if (!m_fire[set - 1] || !large || !small) continue;
    const SiegeFirePoints points = GetSiegeFirePoints(set);
    for (const POINT& p : points.large) Add(CreateSiegeFire(*large, sceneId, p.x, p.y));
    for (const POINT& p : points.small) Add(CreateSiegeFire(*small, sceneId, p.x, p.y));
  }
  for (const char* name :
       {"CWarKoujousenJutsuEffectVO1_01", "CWarKoujousenRakuraiVO1_01", "CWarKoujousenRakuraiVO1_02"})
    if (const SiegeMemberRow* row = FindSiegeMember(name)) Add(CreateSiegeMember(*row, sceneId));
}

void CSiegeStage::PlayMonster(int sceneId) {
  const SiegeMemberRow* row = FindSiegeMember("CWarKoujousenMonsterVO1_01");
  // The object stays null when the row is not found or has nothing for the scene; the cast and Add
  // both let null through.
  CVisualObject* object = row ? CreateSiegeMember(*row, sceneId) : nullptr;
  if (auto* animated = dynamic_cast<CAnimationVO*>(object)) animated->SetInterval(MonsterInterval(sceneId));
  Add(object);
}

void CSiegeStage::Advance(int ms) {
  m_elapsed += std::max(ms, 0);
  // Time short of an interval is kept for the next call: with 100 ms a tick, 250 gives two ticks
  // and leaves 50. Each round ticks all units once, so they stay in step.
  for (; m_elapsed >= kSiegeFrameInterval; m_elapsed -= kSiegeFrameInterval)
    for (POSITION pos = m_list.GetHeadPosition(); pos;)
      if (auto* unit = dynamic_cast<CWarKoujousenUnitAnimationVO*>(m_list.GetNext(pos))) unit->TickNow();
}

bool CSiegeStage::AreAnimationsDone() const {
  for (POSITION pos = m_list.GetHeadPosition(); pos;)
    if (auto* unit = dynamic_cast<const CWarKoujousenUnitAnimationVO*>(m_list.GetNext(pos)))
      if (!unit->IsFinished()) return false;
  // Also the answer for an empty stage; objects of other classes are not asked.
  return true;
}

CDIB* CSiegeStage::Render(int width, int height) {
  const CGamePalette* palette = FindImagePalette(7643);
  if (!palette) palette = GetDefaultPalette();
  auto* target = new CDIB;
  target->AddRef();
  if (!palette || !target->CreateWithPalette(palette, width, -height, kEarth)) {
    // Gives up the one reference taken above, as no picture is handed to the caller.
    target->Release();
    return nullptr;
  }
  DrawInto(target);
  return target;
}

void CSiegeStage::DrawInto(CDIB* target) {
  if (!target) return;
  const int width = target->GetWidth(), height = target->GetHeight();
  // The wall (its top at a quarter of the height, its foot at 60%), streaks
  // of trodden ground below it.
  const int wallTop = height * 26 / 100, wallFoot = height * 60 / 100;
  // At height 768 the wall covers rows 199 to 459 and the first 12 of them take kWallTop. Below
  // it, blocks 7 wide and 5 high are dark one time in 11, shifted from row to row so that they run
  // in slanting streaks.
  for (int y = 0; y < height; ++y) {
    BYTE* row = target->GetPixelAddress(0, y);
    if (!row) continue;
    for (int x = 0; x < width; ++x) {
      BYTE c = kEarth;
      if (y >= wallTop && y < wallFoot)
        c = (y - wallTop) < height / 60 ? kWallTop : kWallStone;
      else if (y >= wallFoot && ((x / 7 + y / 5) % 11 == 0))
        c = kEarthDark;
      row[x] = c;
    }
  }
  // Depth order, the later of equal depths on top (the list sorts only
  // objects whose depth was set through an owner).
  std::vector<CVisualObject*> objects;
  for (POSITION pos = m_list.GetHeadPosition(); pos;) objects.push_back(m_list.GetNext(pos));
  std::stable_sort(objects.begin(), objects.end(),
                   [](const CVisualObject* a, const CVisualObject* b) { return a->GetZ() < b->GetZ(); });
  const RECT clip{0, 0, width, height};
  for (CVisualObject* object : objects) object->Draw(target, &clip, nullptr);
}
