/*
 * Builds the animated siege scenes: the Play methods choose which members appear and which scene
 * number each of them acts out. Sixteen unit groups are kept as tables of member names, cut into
 * parts so that one group can act out several scenes at once. A scene method calls TakePresence,
 * returns 0 if the units it needs are missing, and otherwise adds its members between Open and
 * Close. AddMember asks the factory for each object and puts it into the scene. The effect,
 * lightning and monster methods skip Open, so what is already playing stays.
 */
#include "war/siegeview/SiegeSceneBuilder.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/AnimationVO.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/siegeanim/SiegeMembers.h"

namespace {

// ------------------------------------------------------------ member sets

// Parts of a group's members: set 1, set 2 in its pieces (2a1, 2a2, 2b and
// what follows them), set 3. A group without pieces keeps set 2 in kTail.
enum Part { kP1 = 0, kP2a1, kP2a2, kP2b, kTail, kP3, kPartCount };

struct Member {
  std::string name;
  bool variant;  // the member shoots and takes the scene's variant
};
using GroupParts = std::array<std::vector<Member>, kPartCount>;

// A run of consecutively numbered members with both ends included: from 5 to 8 stands for four
// members.
struct Run {
  Part part;
  const char* word;
  int set;
  int from;
  int to;
  bool variant;
};

// Turns the runs into names: word OffHoheiUnit, set 2, member 5 becomes
// CWarKoujousenOffHoheiUnitVO2_05. The set here is only a piece of the name and need not match the
// part, as OffShoushaUnit with set 5 in kP3 shows. Runs that share a part are appended in the
// order given.
GroupParts MakeGroup(std::initializer_list<Run> runs) {
  GroupParts g;
  for (const Run& r : runs)
    for (int m = r.from; m <= r.to; ++m) {
      // The longest name in the table has 44 characters. A name beyond the buffer would be cut
      // short by snprintf and then not match its row in the member table.
      char name[96];
      std::snprintf(name, sizeof name, "CWarKoujousen%sVO%d_%02d", r.word, r.set, m);
      g[r.part].push_back(Member{name, r.variant});
    }
  return g;
}

// The position in the array is the group number GetSceneGroup returns, so entries cannot be
// reordered. The table is built on the first call and kept. Groups 3, 4 and 8 to 15 fill kP1 only,
// and group 7 has no kP3, so spawning a set they lack adds nothing.
const std::array<GroupParts, 16>& Groups() {
  static const std::array<GroupParts, 16> groups = {
      MakeGroup({{.part = kP1, .word = "OffHoheiUnit", .set = 1, .from = 1, .to = 9, .variant = false},
                 {.part = kP2a1, .word = "OffHoheiUnit", .set = 2, .from = 5, .to = 8, .variant = false},
                 {.part = kP2a1, .word = "Ana", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP2a1, .word = "AnaMask", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP2b, .word = "OffHoheiUnit", .set = 2, .from = 1, .to = 4, .variant = false},
                 {.part = kP2b, .word = "OffHoheiUnit", .set = 2, .from = 9, .to = 12, .variant = false},
                 {.part = kTail, .word = "OffShoushaUnit", .set = 2, .from = 1, .to = 1, .variant = false},
                 {.part = kP3, .word = "OffHoheiUnit", .set = 3, .from = 1, .to = 9, .variant = false},
                 {.part = kP3, .word = "OffShoushaUnit", .set = 5, .from = 1, .to = 1, .variant = false},
                 {.part = kP3, .word = "BrokenWall", .set = 2, .from = 1, .to = 1, .variant = false},
                 {.part = kP3, .word = "SandCloud", .set = 2, .from = 1, .to = 1, .variant = false}}),
      MakeGroup({{.part = kP1, .word = "OffKiheiUnit", .set = 1, .from = 1, .to = 5, .variant = false},
                 {.part = kTail, .word = "OffKiheiUnit", .set = 2, .from = 1, .to = 7, .variant = false},
                 {.part = kTail, .word = "OffShoushaUnit", .set = 3, .from = 1, .to = 1, .variant = false},
                 {.part = kP3, .word = "OffKiheiUnit", .set = 3, .from = 1, .to = 6, .variant = false}}),
      MakeGroup({{.part = kP1, .word = "OffDoheiUnit", .set = 1, .from = 1, .to = 12, .variant = false},
                 {.part = kP1, .word = "OffShoushaUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "OffYaUnit", .set = 1, .from = 1, .to = 1, .variant = true},
                 {.part = kP1, .word = "BrokenWall", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "SandCloud", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kTail, .word = "OffDoheiUnit", .set = 2, .from = 1, .to = 11, .variant = false},
                 {.part = kTail, .word = "OffShoushaUnit", .set = 4, .from = 1, .to = 1, .variant = false},
                 {.part = kTail, .word = "OffYaUnit", .set = 2, .from = 1, .to = 1, .variant = true},
                 {.part = kP3, .word = "OffDoheiUnit", .set = 3, .from = 1, .to = 12, .variant = false},
                 {.part = kP3, .word = "OffYaUnit", .set = 3, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "OffHekirekishaUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "OffIshiUnit", .set = 1, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "OffSeiranUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "OffSeiranYaUnit", .set = 1, .from = 1, .to = 1, .variant = true},
                 {.part = kP1, .word = "OffSeiranManUnit", .set = 1, .from = 1, .to = 4, .variant = false},
                 {.part = kP1, .word = "OffSeiranMask", .set = 1, .from = 1, .to = 1, .variant = false}}),
      // The members come in number order, as every group's do; a shorter
      // account lists this group from its last member down, but the order
      // only decides which of two members at one depth is drawn over the
      // other, and the scene builder's own sets are kept. Each member is
      // made once: the two stones follow the wall's centre.
      MakeGroup({{.part = kP1, .word = "DefHoheiUnit", .set = 1, .from = 1, .to = 16, .variant = false},
                 {.part = kP2a1, .word = "DefHoheiUnit", .set = 2, .from = 1, .to = 2, .variant = false},
                 {.part = kP2a2, .word = "DefHoheiUnit", .set = 2, .from = 3, .to = 5, .variant = false},
                 {.part = kP2b, .word = "DefHoheiUnit", .set = 2, .from = 6, .to = 12, .variant = false},
                 {.part = kTail, .word = "DefHoheiIshiUnit", .set = 1, .from = 1, .to = 2, .variant = false},
                 {.part = kP3, .word = "DefHoheiUnit", .set = 3, .from = 1, .to = 17, .variant = false}}),
      MakeGroup({{.part = kP1, .word = "DefDoheiUnit", .set = 1, .from = 1, .to = 8, .variant = false},
                 {.part = kP1, .word = "DefYaUnit", .set = 1, .from = 1, .to = 1, .variant = true},
                 {.part = kP2a1, .word = "DefDoheiUnit", .set = 2, .from = 1, .to = 2, .variant = false},
                 {.part = kP2a2, .word = "DefDoheiUnit", .set = 2, .from = 3, .to = 5, .variant = false},
                 {.part = kP2b, .word = "DefDoheiUnit", .set = 2, .from = 6, .to = 11, .variant = false},
                 {.part = kTail, .word = "DefYaUnit", .set = 2, .from = 1, .to = 1, .variant = true},
                 {.part = kP3, .word = "DefDoheiUnit", .set = 3, .from = 1, .to = 7, .variant = false},
                 {.part = kP3, .word = "DefYaUnit", .set = 3, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "DefHekirekishaUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "DefIshiUnit", .set = 1, .from = 1, .to = 1, .variant = true},
                 {.part = kTail, .word = "DefHekirekishaUnit", .set = 2, .from = 1, .to = 1, .variant = false},
                 {.part = kTail, .word = "DefIshiUnit", .set = 2, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "OffNegaeriHoheiUnit", .set = 1, .from = 1, .to = 6, .variant = false}}),
      MakeGroup({{.part = kP1, .word = "OffNegaeriDoheiUnit", .set = 1, .from = 1, .to = 6, .variant = false},
                 {.part = kP1, .word = "OffNegaeriYaUnit", .set = 1, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "OffNegaeriHekirekishaUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "OffNegaeriIshiUnit", .set = 1, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "DefNegaeriHoheiUnit", .set = 1, .from = 1, .to = 6, .variant = false}}),
      MakeGroup({{.part = kP1, .word = "DefNegaeriKiheiUnit", .set = 1, .from = 1, .to = 5, .variant = false}}),
      MakeGroup({{.part = kP1, .word = "DefNegaeriDoheiUnit", .set = 1, .from = 1, .to = 6, .variant = false},
                 {.part = kP1, .word = "DefNegaeriYaUnit", .set = 1, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "DefNegaeriHekirekishaUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "DefNegaeriIshiUnit", .set = 1, .from = 1, .to = 1, .variant = true}}),
      MakeGroup({{.part = kP1, .word = "DefNegaeriSeiranUnit", .set = 1, .from = 1, .to = 1, .variant = false},
                 {.part = kP1, .word = "DefNegaeriSeiranYaUnit", .set = 1, .from = 1, .to = 1, .variant = true},
                 {.part = kP1, .word = "DefNegaeriSeiranManUnit", .set = 1, .from = 1, .to = 3, .variant = false},
                 {.part = kP1, .word = "DefNegaeriSeiranMask", .set = 1, .from = 1, .to = 1, .variant = false}}),
  };
  return groups;
}

// The parts a member set takes, in order.
std::vector<Part> PartsOf(int set) {
  // Only kSet2 and the whole group reach kTail. For a group that keeps its set 2 there, such as 1,
  // 2 or 7, the smaller sets 2a, 2a1, 2a2 and 2b are empty.
  switch (set) {
    case CSiegeSceneBuilder::kSet1:
      return {kP1};
    case CSiegeSceneBuilder::kSet2:
      return {kP2a1, kP2a2, kP2b, kTail};
    case CSiegeSceneBuilder::kSet2a:
      return {kP2a1, kP2a2};
    case CSiegeSceneBuilder::kSet2a1:
      return {kP2a1};
    case CSiegeSceneBuilder::kSet2a2:
      return {kP2a2};
    case CSiegeSceneBuilder::kSet2b:
      return {kP2b};
    case CSiegeSceneBuilder::kSet3:
      return {kP3};
    default:
      // kSetAll ends up here, and so does any value without a case of its own.
      return {kP1, kP2a1, kP2a2, kP2b, kTail, kP3};
  }
}

// --------------------------------------------------------------- tables

constexpr int N = kSiegeScenePlaysNothing;

// The row is the acting unit and the column its target, each a troop index from 0 to 4 with 5
// added for a unit that has changed sides. Index 0 against a target of index 3 gives 15. Rows 6
// and 9 hold no scene at all.
constexpr int kAttackerTable[10][10] = {
    {13, N, 14, 15, N, 40, 41, 42, 43, 44}, {N, N, N, N, N, 45, 46, 47, 48, 49},
    {16, N, 17, 18, N, 50, 51, 52, 53, 54}, {19, N, 20, N, 21, 55, 56, 57, 58, 59},
    {22, N, 23, 24, N, 60, 61, 62, 63, 64}, {74, N, 75, 76, N, N, N, N, N, N},
    {N, N, N, N, N, N, N, N, N, N},         {77, N, 78, 79, N, N, N, N, N, N},
    {80, N, 81, 82, N, N, N, N, N, N},      {N, N, N, N, N, N, N, N, N, N}};

// Built like the attacker's table, with the defender as the row: index 2 against an attacker of
// index 0 gives 30. Rows 1 and 4 hold no scene.
constexpr int kDefenderTable[10][10] = {
    {25, 26, 27, 28, 29, 65, N, 66, 67, N},      {N, N, N, N, N, N, N, N, N, N},
    {30, 31, 32, 33, 34, 68, N, 69, 70, N},      {35, 36, 37, 38, 39, 71, N, 72, 73, N},
    {N, N, N, N, N, N, N, N, N, N},              {83, 84, 85, 86, 87, N, N, N, N, N},
    {88, 89, 90, 91, 92, N, N, N, N, N},         {93, 94, 95, 96, 97, N, N, N, N, N},
    {98, 99, 100, 101, 102, N, N, N, N, N},      {103, 104, 105, 106, 107, N, N, N, N, N}};

// By set (A, B, C), by column (attacker, defender, attacker changed sides,
// defender changed sides), by troop index.
constexpr int kEffectTable[3][4][5] = {
    {{108, 109, 110, 111, 112}, {113, N, 114, 115, N}, {116, N, 117, 118, N}, {119, 120, 121, 122, 123}},
    {{124, 125, 126, 127, 128}, {129, N, 130, 131, N}, {132, N, 133, 134, N}, {135, 136, 137, 138, 139}},
    {{140, 141, 142, 143, 144}, {145, N, 146, 147, N}, {148, N, 149, 150, N}, {151, 152, 153, 154, 155}}};

// These members belong to none of the sixteen groups and are added by name.
constexpr const char* kGate = "CWarKoujousenGateVO1_01";
constexpr const char* kEffect = "CWarKoujousenJutsuEffectVO1_01";
constexpr const char* kLightning[2] = {"CWarKoujousenRakuraiVO1_01", "CWarKoujousenRakuraiVO1_02"};
constexpr const char* kLadders[2] = {"CWarKoujousenOffHashigoUnitVO1_01", "CWarKoujousenOffHashigoUnitVO2_01"};
constexpr const char* kMonster = "CWarKoujousenMonsterVO1_01";
constexpr const char* kLargeFire = "CWarKoujousenLargeFireVO1_01";
constexpr const char* kSmallFire = "CWarKoujousenSmallFireVO1_01";

// Sound effects of the stratagem effects A, B and C.
constexpr int kEffectSound[3] = {37, 79, 80};

class CAnimationFamilyFactory final : public CSiegeMemberFactory {
 public:
  CVisualObject* Create(const SiegeMemberCall& call) override {
    const SiegeMemberRow* row = call.member ? FindSiegeMember(call.member) : nullptr;
    if (!row) return nullptr;
    // One coordinate of 0 or more marks a fire at a point, which is made without the variant. An
    // ordinary member is asked for with -1 in both, as PlayMonsterScene does.
    if (call.x >= 0 || call.y >= 0) return CreateSiegeFire(*row, call.scene, call.x, call.y);
    return CreateSiegeMember(*row, call.scene, call.variant);
  }
};

}  // namespace

// One factory shared by all builders, used by any builder that has no m_factory of its own.
CSiegeMemberFactory& GetSiegeAnimationFactory() {
  static CAnimationFamilyFactory factory;
  return factory;
}

// ---------------------------------------------------------------- groups

int CSiegeSceneBuilder::GetSceneGroup(const CWarButai* unit) {
  // A null unit and any group number outside 0 to 15 become the hidden group, which
  // PlayLightningOnButai turns away.
  if (!unit) return kHiddenGroup;
  const int g = GetSiegeUnitGroup(unit->IsAttacker(), unit->HasDefected(), unit->GetHeika());
  return g < 0 || g > 15 ? kHiddenGroup : g;
}

int CSiegeSceneBuilder::GetTroopIndex(int troopKind) {
  // Eight troop kinds fold into five indexes: kinds 2, 3 and 7 share index 1, while kind 5 maps to
  // 4 and kind 6 to 3. A kind out of range counts as 0, so the result can index the tables
  // directly.
  static constexpr int kIndex[8] = {0, 0, 1, 1, 2, 4, 3, 1};
  return troopKind >= 0 && troopKind < 8 ? kIndex[troopKind] : 0;
}

// A row or column outside the table reads as N, the same answer as a pairing without a scene.
int CSiegeSceneBuilder::AttackerTableScene(int row, int column) {
  return row >= 0 && row < 10 && column >= 0 && column < 10 ? kAttackerTable[row][column] : N;
}
int CSiegeSceneBuilder::DefenderTableScene(int row, int column) {
  return row >= 0 && row < 10 && column >= 0 && column < 10 ? kDefenderTable[row][column] : N;
}

// Each set lies 16 above the one before: an attacker of index 0 gets 108, 124 or 140. A defender
// who changed sides is in column 3, so index 0 in set 1 gives 135. Any set outside 0 to 2 gives N,
// and PlayEffect relies on that before it indexes its sounds by set.
int CSiegeSceneBuilder::EffectScene(int set, const CWarButai* unit) {
  if (!unit || set < 0 || set > 2) return N;
  const int column = (unit->IsAttacker() ? 0 : 1) + (unit->HasDefected() ? 2 : 0);
  return kEffectTable[set][column][GetTroopIndex(unit->GetHeika())];
}

bool CSiegeSceneBuilder::HasUnitGroup(int group) const {
  // In developer mode every group counts as present, so the scenes can be played without a war.
  if (m_developerMode) return true;
  const CWarManager* war = GetWarManager();
  if (!war) return false;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    // Slots may be empty, and a unit that is not active does not bring its group into the scene.
    const CWarButai* u = war->GetButai(i);
    if (u && u->IsActive() && GetSceneGroup(u) == group) return true;
  }
  return false;
}

// Looks at the listed units alone, and developer mode makes no difference here.
bool CSiegeSceneBuilder::ListHasUnitGroup(const CWarButaiList& list, int group) {
  for (int i = 0; i < list.GetCount(); ++i) {
    const CWarButai* u = list.GetAt(i);
    if (u && u->IsActive() && GetSceneGroup(u) == group) return true;
  }
  return false;
}

// The gate depends on the city's wall value being other than 0. Without a war there is no gate,
// even in developer mode.
bool CSiegeSceneBuilder::HasGate() const {
  const CWarManager* war = GetWarManager();
  return war && war->GetDefenceCityWall() != 0;
}

void CSiegeSceneBuilder::PlaySound(int effect) { ::PlaySE(effect, 0); }

// Takes the snapshot the scene methods then read from m_present. It has to come before the first
// test, or the scene would be chosen by the units of an earlier one.
void CSiegeSceneBuilder::TakePresence() {
  for (int g = 0; g < 17; ++g) m_present[g] = HasUnitGroup(g);
}

// --------------------------------------------------------------- spawning

void CSiegeSceneBuilder::AddMember(const char* member, int scene, int variant, int x, int y) {
  CSiegeMemberFactory& factory = m_factory ? *m_factory : GetSiegeAnimationFactory();
  // Nothing is added or counted when the factory returns null. Callers that need to know whether
  // something appeared set m_added to 0 beforehand.
  if (CVisualObject* object = factory.Create(SiegeMemberCall{member, scene, variant, x, y})) {
    AddSceneObject(object);
    ++m_added;
  }
}

// Adds the members of the set's parts in table order, all with the same scene. Spawning a group
// set by set lets its parts act out different scenes, but a part named twice would put its members
// on the screen twice.
void CSiegeSceneBuilder::Spawn(int group, int set, int scene, int variant) {
  if (group < 0 || group > 15) return;
  const GroupParts& parts = Groups()[static_cast<std::size_t>(group)];
  for (Part p : PartsOf(set))
    for (const Member& m : parts[p]) AddMember(m.name.c_str(), scene, m.variant ? variant : 0);
}

void CSiegeSceneBuilder::AddGate(int scene) {
  if (HasGate()) AddMember(kGate, scene);
}

void CSiegeSceneBuilder::AddLadders(int scene) {
  AddMember(kLadders[0], scene);
  AddMember(kLadders[1], scene);
}

void CSiegeSceneBuilder::PlayDefectedGroups() {
  // Scene 0 is what this code gives to groups and sets that have no part in the action. The order
  // of the groups matters only for members at the same depth.
  for (int g : {11, 12, 13, 15, 14, 8, 9, 10}) SpawnIf(g, 0);
}

// The old members go inside the update bracket, so clearing and refilling belong to one update.
// Every path after this call must reach Close.
void CSiegeSceneBuilder::Open() {
  BeginSceneUpdate();
  RemoveAnimations();
}

int CSiegeSceneBuilder::Close() {
  EndSceneUpdate();
  // The fixed 1 lets a scene method end with return Close() to report that it played.
  return 1;
}

// ---------------------------------------------------------------- scenes

int CSiegeSceneBuilder::PlayScene(int scene, int variant) {
  // kSiegeScenePlaysNothing is refused along with everything above it, and the screen is left as
  // it was.
  if (scene < 0 || scene >= kSiegeScenePlaysNothing) return 0;
  TakePresence();
  Open();
  // The variant reaches only the members that shoot.
  static constexpr int kOrder[16] = {5, 6, 7, 11, 12, 13, 15, 14, 0, 1, 2, 3, 4, 8, 9, 10};
  // Defenders 5 to 7 and groups 11 to 15 come before attackers 0 to 4 and groups 8 to 10.
  for (int g : kOrder)
    if (m_present[g]) Spawn(g, kSetAll, scene, variant);
  AddLadders(scene);
  AddGate(scene);
  // Pass 1 belongs to m_fireSetA and pass 2 to m_fireSetB; both can burn together. The points
  // carry positions, which is what makes the factory create fires.
  for (int set = 1; set <= 2; ++set) {
    if (!(set == 1 ? m_fireSetA : m_fireSetB)) continue;
    const SiegeFirePoints points = GetSiegeFirePoints(set);
    for (const POINT& p : points.large) AddMember(kLargeFire, scene, 0, p.x, p.y);
    for (const POINT& p : points.small) AddMember(kSmallFire, scene, 0, p.x, p.y);
  }
  AddMember(kEffect, scene);
  AddMember(kLightning[0], scene);
  AddMember(kLightning[1], scene);
  return Close();
}

// Finds the scene for one unit striking another. A turned attacker of index 2 takes row 2 + 5 = 7,
// and against a loyal defender of index 0 the attacker's table gives 77. Two units of the same
// side give 0.
int CSiegeSceneBuilder::PlayAttackScene(const CWarButai* acting, const CWarButai* target, int variant) {
  if (!acting || !target) return 0;
  const int row = GetTroopIndex(acting->GetHeika()) + (acting->HasDefected() ? 5 : 0);
  const int column = GetTroopIndex(target->GetHeika()) + (target->HasDefected() ? 5 : 0);
  int scene;
  if (acting->IsAttacker() && target->IsDefender())
    scene = AttackerTableScene(row, column);
  else if (acting->IsDefender() && target->IsAttacker())
    scene = DefenderTableScene(row, column);
  else
    return 0;
  // A pairing without a scene still returns 1: the units were valid, and the running scene simply
  // stays.
  if (scene != N) PlayScene(scene, variant);
  return 1;
}

int CSiegeSceneBuilder::PlayGateBreakScene(const CWarButai* unit) {
  if (!unit) return 0;
  static constexpr int kScene[5] = {8, 9, 10, 12, 11};
  const CWarManager* war = GetWarManager();
  // The variant becomes 1 for a unit with a usable cannon; Spawn then hands it only to the members
  // that shoot.
  const int variant = war && war->HasUsableCannon(unit) ? 1 : 0;
  return PlayScene(kScene[GetTroopIndex(unit->GetHeika())], variant);
}

// The lowest present group from 0 to 4 decides: with groups 1 and 3 here, firstScene + 1 is
// played. Without any of them nothing is touched and 0 is returned.
int CSiegeSceneBuilder::PlayKishuu(int firstScene) {
  TakePresence();
  int scene = -1;
  for (int g = 0; g <= 4 && scene < 0; ++g)
    if (m_present[g]) scene = firstScene + g;
  if (scene < 0) return 0;
  // This outer bracket joins PlayScene and the extra members below into one update. PlayScene
  // opens and closes its own inside it, so the brackets must be able to nest.
  BeginSceneUpdate();
  PlayScene(scene, 0);
  // Without defender infantry someone must still come out at the gate.
  if (!m_present[5]) Spawn(5, kSet2a, scene);
  EndSceneUpdate();
  return 1;
}

// Group 5 faces two opponents at once: its set 1 answers group 2 in scene 16 and its set 2 answers
// group 3 in scene 19. When one opponent is missing, that set plays 0; with only group 3 here,
// sets 1 to 3 play 0, 19 and 0.
int CSiegeSceneBuilder::PlayAssaultScene1() {
  TakePresence();
  const bool* g = m_present;
  if (!(g[5] && (g[2] || g[3]))) return 0;
  Open();
  if (g[2]) {
    Spawn(2, kSet1, 16), Spawn(2, kSet2, 0), Spawn(2, kSet3, 0);
    Spawn(5, kSet1, 16);
  } else {
    Spawn(5, kSet1, 0);
  }
  if (g[3]) {
    Spawn(3, kSetAll, 19);
    Spawn(5, kSet2, 19);
  } else {
    Spawn(5, kSet2, 0);
  }
  Spawn(5, kSet3, 0);
  for (int x : {6, 7, 0, 1, 4}) SpawnIf(x, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

// Up to three actions share the screen: group 1 at the gate in scene 9, group 0 against sets 1 and
// 3 of group 5 in scene 13, and group 4 against set 2 of group 5 in scene 22. One of them is
// enough to play.
int CSiegeSceneBuilder::PlayAssaultScene2() {
  TakePresence();
  const bool* g = m_present;
  if (!(g[1] || (g[5] && g[0]) || (g[5] && g[4]))) return 0;
  Open();
  if (g[1]) Spawn(1, kSet1, 0), Spawn(1, kSet2, 9), Spawn(1, kSet3, 0);
  // The gate has to get the same number as the second set of group 1, or the two would act out
  // different scenes.
  AddGate(g[1] ? 9 : 0);
  if (g[0] && g[5]) {
    Spawn(0, kSet1, 13), Spawn(0, kSet2, 13), Spawn(0, kSet3, 0);
    Spawn(5, kSet1, 13), Spawn(5, kSet3, 13);
    AddLadders(13);
  } else {
    SpawnIf(0, 0);
    if (g[5]) Spawn(5, kSet1, 0), Spawn(5, kSet3, 0);
  }
  for (int x : {6, 7, 2, 3}) SpawnIf(x, 0);
  if (g[4] && g[5]) {
    Spawn(4, kSetAll, 22);
    Spawn(5, kSet2, 22);
  } else {
    if (g[5]) Spawn(5, kSet2, 0);
    SpawnIf(4, 0);
  }
  PlayDefectedGroups();
  return Close();
}

// One scene number covers everybody here, so PlayScene does the whole work. 20 is the attacker's
// table entry for index 3 against index 2, as 23 in the next method is for index 4.
int CSiegeSceneBuilder::PlayAssaultScene3() {
  TakePresence();
  return m_present[6] && m_present[3] ? PlayScene(20, 0) : 0;
}
int CSiegeSceneBuilder::PlayAssaultScene4() {
  TakePresence();
  return m_present[6] && m_present[4] ? PlayScene(23, 0) : 0;
}
// 12 and, in the next method, 11 are the numbers PlayGateBreakScene uses for troop indexes 3 and
// 4.
int CSiegeSceneBuilder::PlayAssaultScene6() {
  TakePresence();
  return m_present[3] ? PlayScene(12, 0) : 0;
}
int CSiegeSceneBuilder::PlayAssaultScene7() {
  TakePresence();
  return m_present[4] ? PlayScene(11, 0) : 0;
}

// Adds group 1 and the gate for scenes 5 and 8, so those must not add either again. It reads
// m_present and adds members, which means TakePresence and Open come first.
void CSiegeSceneBuilder::CavalryAndGateAsScene2() {
  if (m_present[1]) {
    Spawn(1, kSet1, 0), Spawn(1, kSet2, 9), Spawn(1, kSet3, 0);
    AddGate(9);
  } else {
    AddGate(0);
  }
}

int CSiegeSceneBuilder::PlayAssaultScene5() {
  TakePresence();
  const bool* g = m_present;
  if (!(g[6] && (g[0] || g[2] || g[1]))) return 0;
  Open();
  CavalryAndGateAsScene2();
  // Group 0 sets the scene when it is here: group 6 answers it in 14, and group 2 joins with 177
  // instead of its own 17. With group 1 alone, group 6 stays at 0.
  if (g[0]) {
    Spawn(0, kSet1, 14), Spawn(0, kSet2, 14), Spawn(0, kSet3, 0);
    if (g[2]) Spawn(2, kSet1, 177), Spawn(2, kSet2, 0), Spawn(2, kSet3, 177);
    Spawn(6, kSet1, 14), Spawn(6, kSet2, 14), Spawn(6, kSet3, 0);
    AddMember(kLadders[0], 13);
    AddMember(kLadders[1], 13);
  } else if (g[2]) {
    Spawn(2, kSet1, 17), Spawn(2, kSet2, 0), Spawn(2, kSet3, 17);
    Spawn(6, kSet1, 17), Spawn(6, kSet2, 0), Spawn(6, kSet3, 17);
    // The ladders play 13 whatever number the climbers have. With group 2 alone only the first
    // ladder is put up, unlike scene 8, which uses both.
    AddMember(kLadders[0], 13);
  } else {
    Spawn(6, kSetAll, 0);
  }
  for (int x : {7, 3, 4}) SpawnIf(x, 0);
  PlayDefectedGroups();
  return Close();
}

// Follows the pattern of scene 5 with group 7 as the defender: 15 against group 0, 18 against
// group 2 alone, and 178 for group 2 beside group 0. Group 7 has no set 3, so only two sets are
// spawned.
int CSiegeSceneBuilder::PlayAssaultScene8() {
  TakePresence();
  const bool* g = m_present;
  if (!(g[7] && (g[0] || g[2] || g[1]))) return 0;
  Open();
  CavalryAndGateAsScene2();
  if (g[0]) {
    Spawn(0, kSet1, 15), Spawn(0, kSet2, 15), Spawn(0, kSet3, 0);
    if (g[2]) Spawn(2, kSet1, 178), Spawn(2, kSet2, 0), Spawn(2, kSet3, 178);
    Spawn(7, kSet1, 15), Spawn(7, kSet2, 15);
    AddLadders(13);
  } else if (g[2]) {
    Spawn(2, kSet1, 18), Spawn(2, kSet2, 0), Spawn(2, kSet3, 18);
    Spawn(7, kSet1, 18), Spawn(7, kSet2, 0);
    AddLadders(13);
  } else {
    Spawn(7, kSetAll, 0);
  }
  SpawnIf(3, 0);
  SpawnIf(4, 0);
  PlayDefectedGroups();
  return Close();
}

int CSiegeSceneBuilder::PlayDefenceScene1() {
  TakePresence();
  const bool* g = m_present;
  if (!((g[0] || g[1]) && g[7])) return 0;
  Open();
  // Set 1 of group 7 aims at group 0 and set 2 at group 1. The targets take the matching numbers
  // in different sets: 35 in set 2 of group 0, 36 in set 3 of group 1.
  Spawn(7, kSet1, g[0] ? 35 : 0);
  Spawn(7, kSet2, g[1] ? 36 : 0);
  if (g[0]) Spawn(0, kSet1, 0), Spawn(0, kSet2, 35), Spawn(0, kSet3, 0);
  if (g[1]) Spawn(1, kSet1, 0), Spawn(1, kSet2, 0), Spawn(1, kSet3, 36);
  for (int x : {2, 3, 4, 5, 6}) SpawnIf(x, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayDefenceScene2() {
  TakePresence();
  const bool* g = m_present;
  if (!((g[0] || g[1]) && g[6])) return 0;
  Open();
  // Here set 1 deals with group 1 in 31 and set 3 with group 0 in 30, so changing one number means
  // changing it on the other side below as well.
  Spawn(6, kSet1, g[1] ? 31 : 0), Spawn(6, kSet2, 0), Spawn(6, kSet3, g[0] ? 30 : 0);
  if (g[0]) Spawn(0, kSet1, 0), Spawn(0, kSet2, 0), Spawn(0, kSet3, 30);
  if (g[1]) Spawn(1, kSet1, 0), Spawn(1, kSet2, 31), Spawn(1, kSet3, 0);
  for (int x : {2, 3, 4, 5, 7}) SpawnIf(x, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayDefenceScene3() {
  TakePresence();
  const bool* g = m_present;
  if (!((g[0] || g[1]) && g[5])) return 0;
  Open();
  // Set 2 of group 5 has to answer both opponents at once, so it has a number of its own, 179, for
  // that case. The attackers keep 25 and 26 either way.
  Spawn(5, kSet1, 0), Spawn(5, kSet2, g[0] && g[1] ? 179 : g[0] ? 25 : 26), Spawn(5, kSet3, 0);
  if (g[0]) Spawn(0, kSet1, 0), Spawn(0, kSet2, 25), Spawn(0, kSet3, 0);
  if (g[1]) Spawn(1, kSet1, 0), Spawn(1, kSet2, 26), Spawn(1, kSet3, 0);
  for (int x : {2, 3, 4, 6, 7}) SpawnIf(x, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayDefenceScene4() {
  TakePresence();
  const bool* g = m_present;
  // Group 2 is the target of both shooters: set 3 goes with group 7 in 37 and set 2 with group 6
  // in 32. One of them is enough, and the set without a shooter plays 0.
  if (!(g[2] && (g[7] || g[6]))) return 0;
  Open();
  SpawnIf(5, 0);
  Spawn(2, kSet1, 0);
  SpawnIf(7, 37);
  Spawn(2, kSet3, g[7] ? 37 : 0);
  SpawnIf(6, 32);
  Spawn(2, kSet2, g[6] ? 32 : 0);
  SpawnIf(3, 0);
  SpawnIf(4, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayDefenceScene5() {
  TakePresence();
  // 27 is the defender's table entry for index 0 against index 2.
  return m_present[2] && m_present[5] ? PlayScene(27, 0) : 0;
}

int CSiegeSceneBuilder::PlayDefenceScene6() {
  TakePresence();
  const bool* g = m_present;
  if (!((g[3] || g[4]) && g[7])) return 0;
  Open();
  // The two sets of group 7 are shared out again: set 1 against group 3 in 38, set 2 against group
  // 4 in 39.
  Spawn(7, kSet1, g[3] ? 38 : 0);
  Spawn(7, kSet2, g[4] ? 39 : 0);
  if (g[3]) Spawn(3, kSetAll, 38);
  if (g[4]) Spawn(4, kSetAll, 39);
  SpawnIf(5, 0);
  SpawnIf(6, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayDefenceScene7() {
  TakePresence();
  const bool* g = m_present;
  if (!((g[3] || g[4]) && (g[5] || g[6]))) return 0;
  Open();
  // The infantry answer the catapults (28) or the siege towers (29), the
  // crossbowmen the same with 33 and 34.
  const bool both = g[3] && g[4];
  // Read only when a single engine is present; with both, the numbers are written out in the
  // branch below.
  const int inf = g[3] ? 28 : 29, bow = g[3] ? 33 : 34;
  if (both) {
    if (g[5] && g[6]) {
      // Part 2a1 answers group 3 and part 2a2 group 4. If both defenders are here they divide the
      // work, group 5 with 2a1 in 28 and group 6 with 2a2 in 34; a lone defender uses both parts.
      // Naming the pieces one by one leaves out the tail, which kSet2 in the single pairings below
      // includes.
      Spawn(5, kSet1, 0), Spawn(5, kSet2a1, 28), Spawn(5, kSet2a2, 0), Spawn(5, kSet2b, 0), Spawn(5, kSet3, 0);
      Spawn(6, kSet1, 0), Spawn(6, kSet2a1, 0), Spawn(6, kSet2a2, 34), Spawn(6, kSet2b, 0), Spawn(6, kSet3, 0);
      Spawn(3, kSetAll, 28), Spawn(4, kSetAll, 29);
    } else if (g[5]) {
      Spawn(5, kSet1, 0), Spawn(5, kSet2a1, 28), Spawn(5, kSet2a2, 29), Spawn(5, kSet2b, 0), Spawn(5, kSet3, 0);
      Spawn(3, kSetAll, 28), Spawn(4, kSetAll, 29);
    } else {
      Spawn(6, kSet1, 0), Spawn(6, kSet2a1, 33), Spawn(6, kSet2a2, 34), Spawn(6, kSet2b, 0), Spawn(6, kSet3, 0);
      Spawn(3, kSetAll, 33), Spawn(4, kSetAll, 34);
    }
  } else {
    const int engine = g[3] ? 3 : 4;
    if (g[5] && g[6]) {
      Spawn(5, kSet1, 0), Spawn(5, kSet2a1, inf), Spawn(5, kSet2a2, 0), Spawn(5, kSet2b, 0), Spawn(5, kSet3, 0);
      Spawn(6, kSet1, 0), Spawn(6, kSet2a1, 0), Spawn(6, kSet2a2, bow), Spawn(6, kSet2b, 0), Spawn(6, kSet3, 0);
      // With both defenders here the engine follows the infantry's number, 28 or 29, while group 6
      // plays 33 or 34.
      Spawn(engine, kSetAll, inf);
    } else if (g[5]) {
      Spawn(5, kSet1, 0), Spawn(5, kSet2, inf), Spawn(5, kSet3, 0);
      Spawn(engine, kSetAll, inf);
    } else {
      Spawn(6, kSet1, 0), Spawn(6, kSet2, bow), Spawn(6, kSet3, 0);
      Spawn(engine, kSetAll, bow);
    }
  }
  SpawnIf(7, 0);
  PlayDefectedGroups();
  return Close();
}

// Plays under the same condition and with the same number as PlayAssaultScene6; the next method
// matches PlayAssaultScene7 likewise.
int CSiegeSceneBuilder::PlayGateRushScene1() {
  TakePresence();
  return m_present[3] ? PlayScene(12, 0) : 0;
}
int CSiegeSceneBuilder::PlayGateRushScene2() {
  TakePresence();
  return m_present[4] ? PlayScene(11, 0) : 0;
}

// One group breaks the gate, the first present in the order 1, 0, 2, and the gate takes that
// group's number: 7, 8 or 10. With groups 0 and 2 here, set 2 of group 0 and the gate play 8 while
// set 2 of group 2 plays 0. The last branch takes group 2 for granted, so callers must have
// checked that one of the three is present. Groups 3 and 4 are added here too.
void CSiegeSceneBuilder::GateRushAttackers() {
  const bool* g = m_present;
  if (g[0]) Spawn(0, kSet3, 7), Spawn(0, kSet1, 0);
  if (g[1]) {
    Spawn(1, kSet1, 0), Spawn(1, kSet2, 7), Spawn(1, kSet3, 7);
    if (g[0]) Spawn(0, kSet2, 0);
    if (g[2]) Spawn(2, kSet2, 0);
    AddGate(7);
  } else if (g[0]) {
    Spawn(0, kSet2, 8);
    if (g[2]) Spawn(2, kSet2, 0);
    AddGate(8);
  } else {
    Spawn(2, kSet2, 10);
    AddGate(10);
  }
  if (g[2]) Spawn(2, kSet1, 7), Spawn(2, kSet3, 0);
  SpawnIf(3, 0);
  SpawnIf(4, 0);
}

int CSiegeSceneBuilder::PlayGateRushScene3() {
  TakePresence();
  if (!(m_present[0] || m_present[1] || m_present[2])) return 0;
  Open();
  GateRushAttackers();
  for (int x : {5, 6, 7}) SpawnIf(x, 0);
  PlayDefectedGroups();
  return Close();
}

int CSiegeSceneBuilder::PlayFeintScene1() {
  TakePresence();
  Open();
  // No group is required for this scene, so it plays even when none of them is present.
  for (int x : {0, 2, 1, 4, 3}) SpawnIf(x, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayFeintScene2() {
  TakePresence();
  if (!m_present[3]) return 0;
  Open();
  for (int x : {0, 2, 1, 4}) SpawnIf(x, 0);
  Spawn(3, kSetAll, 12);
  PlayDefectedGroups();
  // The gate shares the number of the group that attacks it, 12 for group 3 here and 11 for group
  // 4 in the next scene.
  AddGate(12);
  return Close();
}

int CSiegeSceneBuilder::PlayFeintScene3() {
  TakePresence();
  if (!m_present[4]) return 0;
  Open();
  for (int x : {0, 2, 1}) SpawnIf(x, 0);
  Spawn(4, kSetAll, 11);
  SpawnIf(3, 0);
  PlayDefectedGroups();
  AddGate(11);
  return Close();
}

int CSiegeSceneBuilder::PlayFeintScene4() {
  TakePresence();
  if (!(m_present[0] || m_present[1] || m_present[2])) return 0;
  Open();
  // The same attack as PlayGateRushScene3, but the defenders 5 to 7 are not added.
  GateRushAttackers();
  PlayDefectedGroups();
  return Close();
}

int CSiegeSceneBuilder::PlayUnrest(bool attackersRestless) {
  TakePresence();
  Open();
  // Only one side gets the unrest scene and the other plays 0. Groups 11 to 15 go with the
  // defenders and 8 to 10 with the attackers.
  const int def = attackersRestless ? 0 : kSiegeSceneUnrest, off = attackersRestless ? kSiegeSceneUnrest : 0;
  for (int x : {5, 6, 7, 11, 12, 13, 15, 14}) SpawnIf(x, def);
  for (int x : {0, 1, 2, 3, 4, 8, 9, 10}) SpawnIf(x, off);
  AddGate(0);
  RefreshVeil();
  return Close();
}

int CSiegeSceneBuilder::PlayKuujouScene1() {
  TakePresence();
  Open();
  // Neither the defenders 5 to 7 nor the gate are added; the second scene leaves out the attackers
  // as well.
  for (int x : {0, 1, 2, 3, 4}) SpawnIf(x, 0);
  PlayDefectedGroups();
  return Close();
}

int CSiegeSceneBuilder::PlayKuujouScene2() {
  TakePresence();
  Open();
  PlayDefectedGroups();
  return Close();
}

int CSiegeSceneBuilder::PlayFloodScene() {
  TakePresence();
  Open();
  // Open has removed everyone, so only the gate is left, if the city still has one.
  AddGate(0);
  return Close();
}

int CSiegeSceneBuilder::PlayDiggingScene() {
  TakePresence();
  Open();
  // The hole is dug whoever digs it.
  Spawn(0, kSet2a, kSiegeSceneDigging);
  // Set 2a, which holds the hole and its mask, is already on the screen. The rest of group 0 is
  // therefore named set by set, since kSetAll would add 2a a second time.
  if (m_present[0]) Spawn(0, kSet1, 0), Spawn(0, kSet2b, 0), Spawn(0, kSet3, 0);
  for (int x : {1, 2, 3, 4, 5, 6, 7}) SpawnIf(x, 0);
  PlayDefectedGroups();
  AddGate(0);
  return Close();
}

// ------------------------------------------------------------- additions

int CSiegeSceneBuilder::PlayEffect(int set, const CWarButai* unit) {
  const int scene = EffectScene(set, unit);
  if (scene == N) return 0;
  BeginSceneUpdate();
  // Counting starts afresh so that the sound is played, and 1 returned, only if the factory really
  // made the effect.
  m_added = 0;
  AddMember(kEffect, scene);
  const bool added = m_added > 0;
  EndSceneUpdate();
  if (!added) return 0;
  PlaySound(kEffectSound[set]);
  return 1;
}

int CSiegeSceneBuilder::PlayEffectList(const CWarButaiList& list, bool setC) {
  static constexpr int kOrder[16] = {5, 6, 7, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 8, 9, 10};
  BeginSceneUpdate();
  m_added = 0;
  // Goes by group rather than by unit: several listed units of one group still give one effect.
  for (int g : kOrder) {
    if (!ListHasUnitGroup(list, g)) continue;
    // Set B runs 124-139 in group order (0-4 attackers, 5-7 defenders,
    // 8-10 and 11-15 the two kinds of turncoats); set C 16 further.
    AddMember(kEffect, 124 + g + (setC ? 16 : 0));
  }
  const bool added = m_added > 0;
  EndSceneUpdate();
  if (added) PlaySound(setC ? 80 : 37);
  return added ? 1 : 0;
}

int CSiegeSceneBuilder::PlayLightningOnButai(const CWarButai* unit) {
  const int group = GetSceneGroup(unit);
  if (group == kHiddenGroup) return 0;
  BeginSceneUpdate();
  // Each group has its own lightning scene, from 156 for group 0 to 171 for group 15. Both
  // lightning members get the same number.
  AddMember(kLightning[0], 156 + group);
  AddMember(kLightning[1], 156 + group);
  EndSceneUpdate();
  return 1;
}

// Plays the monster over the running scene at a pace that depends on the scene number. Numbers
// other than 172 to 176 are refused before anything is created.
int CSiegeSceneBuilder::PlayMonsterScene(int scene) {
  int interval;
  switch (scene) {
    case 172:
      interval = 100;
      break;
    case 173:
    case 176:
      interval = 140;
      break;
    case 174:
      interval = 160;
      break;
    case 175:
      interval = 200;
      break;
    default:
      return 0;
  }
  CSiegeMemberFactory& factory = m_factory ? *m_factory : GetSiegeAnimationFactory();
  // AddMember is not used because the interval has to be set on the object before it joins the
  // scene.
  CVisualObject* object = factory.Create(SiegeMemberCall{kMonster, scene, 0, -1, -1});
  if (!object) return 0;
  // An object of another type from a replaced factory is still added, only without the interval.
  if (auto* animated = dynamic_cast<CAnimationVO*>(object)) animated->SetInterval(interval);
  BeginSceneUpdate();
  AddSceneObject(object);
  EndSceneUpdate();
  return 1;
}
