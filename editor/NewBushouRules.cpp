/*
 * Works on the officer records 520-619 that players register: finding a free one, linking it to a
 * parent, choosing its portrait, drawing its abilities and skills, and checking its name. Apart
 * from the portrait pool the functions keep no state; they read the records afresh through
 * GetGameDataOfDoc and give a neutral result when there is no game data. The portrait pool answers
 * from its own marks, so MarkUsedFaces has to run before a free portrait is picked or counted.
 * Abilities travel in a NewBushouAbilities: the draw sets its ranges and pool, and each later move
 * is measured against them.
 */
#include "editor/NewBushouRules.h"

#include <algorithm>
#include <cstring>

#include "engine/Random.h"
#include "platform/text/Big5.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

bool IsNewBushouInUse(const CBushou* b) { return IsValidBushou(b) && !b->IsDead(); }

int CountNewBushouInUse(CGameData* data) {
  int n = 0;
  if (data)
    for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id)
      if (IsNewBushouInUse(data->GetBushou(id))) ++n;
  return n;
}

// Gives -1 both when there is no game data and when every slot is taken, so a caller cannot tell
// the two apart.
int FindFreeNewBushouId() {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return -1;
  for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id)
    if (data->GetBushou(id)->IsDead()) return id;
  return -1;
}

CBushou* FindFreeNewBushou() {
  const int id = FindFreeNewBushouId();
  CGameData* data = GetGameDataOfDoc();
  // The test on id keeps -1 away from the record lookup. Failure gives the none officer rather
  // than nullptr, so callers test it with IsValidBushou.
  return id >= 0 && data ? data->GetBushou(id) : NoneBushou();
}

BOOL SetNewBushouParent(CBushou* child, CBushou* parent) {
  // Both officers are tested before either write, so a refused call leaves the child as he was.
  if (!IsValidBushou(parent) || !IsValidBushou(child)) return FALSE;
  child->SetParentId(parent->GetId());
  child->SetBloodline(parent->GetBloodline());
  return TRUE;
}

void ClearNewBushouParent(CBushou* b) {
  if (!IsValidBushou(b)) return;
  b->SetParentId(kNoParent);
  // A bloodline is named by an officer's id; his own id makes him the head of a new one.
  b->SetBloodline(b->GetId());
}

namespace {
// Historical officers whatever became of them, registered ones in use.
bool CountsAsChild(const CBushou* c) { return IsValidBushou(c) && (c->IsHistorical() || !c->IsDead()); }
}  // namespace

// Looks upward only. A parent id that is set but leads to no valid officer gives nullptr here,
// while HasParentRelation still answers TRUE for it.
CBushou* FindValidParent(const CBushou* b) {
  if (!IsValidBushou(b) || b->GetParentId() == kNoParent) return nullptr;
  CBushou* p = b->GetParent();
  return IsValidBushou(p) ? p : nullptr;
}

BOOL HasParentRelation(const CBushou* b) {
  if (!IsValidBushou(b)) return FALSE;
  if (b->GetParentId() != kNoParent) return TRUE;
  CGameData* data = GetGameDataOfDoc();
  if (!data) return FALSE;
  // Nothing in the officer's own record names his children, so all records 0-619 are searched for
  // one who points back at him.
  for (int id = 0; id < kNewBushouEnd; ++id)
    if (CBushou* c = data->GetBushou(id); CountsAsChild(c) && c->IsChildOf(b)) return TRUE;
  return FALSE;
}

// ---------------------------------------------------------------- portraits

int NewBushouFacePool::GenderOf(int image) {
  for (const NewBushouPortraitSpan& s : kNewBushouMenPortraits)
    if (image >= s.first && image <= s.last) return 0;
  for (const NewBushouPortraitSpan& s : kNewBushouWomenPortraits)
    if (image >= s.first && image <= s.last) return 1;
  return -1;
}

// Rebuilds the marks from the stored records alone. A portrait held through SetCurrentFace but not
// yet stored loses its mark, so run this before taking one for the dialog.
void NewBushouFacePool::MarkUsedFaces() {
  std::fill(std::begin(m_used), std::end(m_used), false);
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id) {
    const CBushou* b = data->GetBushou(id);
    if (!IsNewBushouInUse(b) || b->GetFace() <= 0) continue;
    // The spare portraits lie outside the pool and must not be marked: 4267 would give index 128,
    // past the 100 flags.
    if (const int image = b->GetFaceImageId(); InPool(image)) m_used[image - kFirst] = true;
  }
}

int NewBushouFacePool::PickFreeFace(int gender, int start) const {
  // Gender 1 means women and every other value men. The range stops before `end`, so the men's
  // search ends at 4208.
  const int first = gender == 1 ? kFemaleFirst : kFirst, end = gender == 1 ? kEnd : kFemaleFirst;
  if (!InPool(start)) start = first;
  // A start in the men's part is no start for a woman: gender 1 with 4150 gives -1 instead of
  // searching from 4209. A man's start of 4210 also gives -1, as the loop never runs.
  if (start < first) return -1;
  for (int image = start; image < end; ++image)
    if (!m_used[image - kFirst]) return image;
  return -1;
}

int NewBushouFacePool::CountFreeFaces(int gender) const {
  const int first = gender == 1 ? kFemaleFirst : kFirst, end = gender == 1 ? kEnd : kFemaleFirst;
  int n = 0;
  for (int image = first; image < end; ++image)
    if (!m_used[image - kFirst]) ++n;
  return n;
}

// The old portrait is released before the new one is marked, so setting the same image again
// leaves it marked. An image outside the pool, such as -1, is remembered as current but marks
// nothing.
int NewBushouFacePool::SetCurrentFace(int image) {
  const int old = m_current;
  if (InPool(old)) m_used[old - kFirst] = false;
  if (InPool(image)) m_used[image - kFirst] = true;
  m_current = image;
  return old;
}

// ---------------------------------------------------------------- abilities

namespace {
struct Range {
  int low, high;
};
// Per type: war, intelligence, politics, charisma; each highest gains 0-5.
constexpr Range kGrowthRanges[8][4] = {
    {{80, 95}, {40, 70}, {40, 70}, {40, 70}}, {{40, 70}, {80, 95}, {40, 70}, {40, 70}},
    {{40, 70}, {40, 70}, {80, 95}, {40, 70}}, {{40, 70}, {40, 70}, {40, 70}, {80, 95}},
    {{70, 85}, {40, 70}, {40, 70}, {70, 85}}, {{40, 70}, {70, 85}, {70, 85}, {40, 70}},
    {{60, 80}, {60, 80}, {60, 80}, {60, 80}}, {{40, 70}, {40, 70}, {40, 70}, {40, 70}},
};

// Chance in percent of skill bit b for growth types 0-7.
constexpr unsigned char kSkillChances[32][8] = {
    {0, 10, 70, 30, 0, 30, 10, 30},  {0, 10, 10, 0, 0, 5, 0, 10},     {10, 0, 0, 0, 0, 0, 0, 10},
    {0, 10, 30, 10, 0, 10, 5, 10},   {30, 0, 0, 30, 10, 0, 10, 30},   {0, 30, 10, 10, 0, 30, 10, 30},
    {0, 30, 50, 70, 30, 10, 10, 30}, {10, 50, 50, 50, 10, 30, 10, 30}, {70, 0, 0, 0, 30, 0, 10, 30},
    {70, 0, 0, 0, 30, 0, 5, 10},     {70, 0, 0, 10, 30, 0, 20, 30},   {30, 0, 0, 10, 30, 0, 10, 30},
    {0, 30, 70, 30, 0, 30, 20, 30},  {30, 0, 30, 0, 30, 0, 5, 10},    {30, 0, 0, 0, 30, 0, 10, 30},
    {30, 0, 10, 30, 30, 0, 10, 30},  {0, 70, 30, 30, 10, 30, 10, 30}, {0, 10, 0, 0, 0, 10, 5, 10},
    {0, 50, 10, 10, 0, 30, 10, 30},  {0, 10, 10, 0, 0, 10, 5, 10},    {0, 70, 10, 10, 0, 30, 5, 10},
    {10, 10, 10, 70, 30, 5, 10, 30}, {50, 0, 0, 30, 10, 30, 10, 30},  {0, 50, 10, 10, 0, 10, 5, 10},
    {0, 5, 0, 0, 0, 5, 0, 10},       {0, 0, 0, 5, 0, 0, 0, 0},        {10, 10, 50, 10, 0, 5, 0, 10},
    {10, 10, 10, 10, 5, 5, 0, 10},   {0, 0, 0, 0, 0, 0, 0, 10},       {0, 0, 0, 0, 0, 0, 0, 10},
    {0, 0, 0, 0, 0, 0, 0, 10},       {0, 0, 0, 0, 0, 0, 0, 10},
};
}  // namespace

bool IsGrowthType(int type) { return type >= 0 && type <= 7; }

NewBushouAbilities DrawNewBushouAbilities(int type, bool bonus) {
  NewBushouAbilities a;
  // A type outside the table gives 0 everywhere.
  if (IsGrowthType(type))
    for (int i = 0; i < 4; ++i) {
      a.lowest[i] = kGrowthRanges[type][i].low;
      a.highest[i] = kGrowthRanges[type][i].high + RandomInt(6);
    }
  // The base pool is 50-80 points; the bonus below adds another 10-20.
  int pool = RandomInt(31) + 50;
  int span = 0;
  for (int i = 0; i < 4; ++i) {
    // A type outside the table arrives here with 0 to 0 and leaves with 10 to 10, which gives it a
    // span of 0 and therefore no points to spend.
    a.lowest[i] = std::max(a.lowest[i], 10);
    // The floor may lift the lowest past a highest of 0: the range then
    // closes on the lowest rather than turning over.
    a.highest[i] = std::max(std::min(a.highest[i], 99), a.lowest[i]);
    a.value[i] = a.lowest[i];
    span += a.highest[i] - a.lowest[i];
  }
  if (bonus) pool += RandomInt(11) + 10;
  // The pool never exceeds the room in the four ranges, or some points could not be placed. For
  // type 6 with no gain on any highest the room is 4 x 20 = 80, so a pool of 100 is cut to 80.
  a.pool = std::min(std::max(pool, 0), span);
  a.freePoints = a.pool;
  return a;
}

// Lowest, highest and value are made equal and the pool stays 0, so MoveNewBushouAbility can
// change nothing. `adjusted` is only ever set to true; the caller must start it at false.
NewBushouAbilities FixedNewBushouAbilities(const CBushou* b, bool* adjusted) {
  NewBushouAbilities a;
  const int base[4] = {b->GetBaseWar(), b->GetBaseIntelligence(), b->GetBasePolitics(), b->GetBaseCharisma()};
  for (int i = 0; i < 4; ++i) {
    int v = base[i];
    // 39 becomes 40 and 120 becomes 99, while 40 and 99 stay as they are.
    if (v <= 39 || v >= 100) {
      v = v <= 39 ? 40 : 99;
      if (adjusted) *adjusted = true;
    }
    a.value[i] = a.lowest[i] = a.highest[i] = v;
  }
  return a;
}

int MoveNewBushouAbility(NewBushouAbilities& a, int i, int value) {
  if (i < 0 || i > 3) return a.freePoints;
  a.value[i] = std::min(std::max(value, a.lowest[i]), a.highest[i]);
  int spent = 0;
  for (int k = 0; k < 4; ++k) spent += a.value[k] - a.lowest[k];
  int free = a.pool - spent;
  // The overdraft is taken back from the ability just moved, not from the others. With a pool of
  // 60, 50 spent elsewhere and this one moved from its lowest 40 to 70, free is -20; the value
  // falls back to 50 and free ends at 0.
  if (free < 0) {
    a.value[i] = std::max(a.value[i] + free, a.lowest[i]);
    spent = 0;
    for (int k = 0; k < 4; ++k) spent += a.value[k] - a.lowest[k];
    free = std::max(a.pool - spent, 0);
  }
  a.freePoints = free;
  return free;
}

int NewBushouSkillChance(int bit, int type) {
  return bit >= 0 && bit < 32 && IsGrowthType(type) ? kSkillChances[bit][type] : 0;
}

// Each bit is drawn on its own, so an officer may come out with no skill or with several. A type
// outside the table has chance 0 for every bit.
std::uint32_t DrawNewBushouSkills(int type) {
  std::uint32_t bits = 0;
  for (int b = 0; b < 32; ++b)
    if (RandomPercent(NewBushouSkillChance(b, type))) bits |= 1u << b;
  return bits;
}

// ---------------------------------------------------------------- names

const NameCheckTexts kNewBushouNameTexts = {
    "武將名無效：姓%s ( %d bytes).\n", "武將名無效：名%s ( %d bytes).\n", "不能使用有半形文字的姓名。",
    "不能使用有不正確文字的姓名。",    "姓名請使用中文字。",              "已經存在著與%s姓名相同的武將。"};
// Order matters, as the fields are filled by position. The first two are formats for a name and
// its byte count and the last takes one word; the three between are assigned as plain text.
const NameCheckTexts kRegisteredNameTexts = {
    "武將名無效：姓 %s ( %d bytes).\n", "武將名無效：名 %s ( %d bytes).\n", "姓名不能使用半形文字。",
    "姓名不能使用不正確的文字。",       "姓名只能使用中文字。",             "在%s中，有同名武將。"};

// Tests run from cheap to costly: lengths, then characters, then duplicates, and the first failure
// decides the message. Both outputs are written on success too.
BOOL CheckNewBushouName(const NameCheckTexts& texts, const char* sei, const char* mei, const char* azana, int self,
                        CString& message, NameField& field) {
  sei = sei ? sei : "";
  mei = mei ? mei : "";
  azana = azana ? azana : "";
  // Lengths are in bytes, so the limit of 4 is two double-byte characters.
  const int seiLen = static_cast<int>(std::strlen(sei)), meiLen = static_cast<int>(std::strlen(mei));
  if (seiLen > 4) {
    message.Format(texts.tooLongSei, sei, seiLen);
    field = NameField::kSei;
    return FALSE;
  }
  if (meiLen > 4) {
    message.Format(texts.tooLongMei, mei, meiLen);
    field = NameField::kMei;
    return FALSE;
  }
  // The three joined; a lead byte at the end meets the terminator and is bad.
  CString joined = CString(sei) + mei + azana;
  const auto* s = reinterpret_cast<const unsigned char*>(static_cast<const char*>(joined));
  const int length = joined.GetLength();
  const int azanaStart = seiLen + meiLen;
  // Steps by whole characters across the joined text, so an odd byte in one part shifts the
  // pairing of everything after it and is caught there at the latest.
  for (int i = 0; i < length; i += 2) {
    const unsigned char lead = s[i], trail = s[i + 1];  // s[length] is the terminator
    const char* fault = nullptr;
    if (lead < 0x80) fault = texts.halfWidth;
    else if (!text::IsBig5Lead(lead) || !text::IsBig5Trail(trail)) fault = texts.badCharacter;
    else if (!(lead == 0x81 && trail == 0x5B) && !(lead >= 0xA4 && lead <= 0xF9)) fault = texts.notChinese;
    if (fault) {
      message = fault;
      // The offset of the lead byte tells the part: with 4 bytes of sei and 2 of mei, a fault at 4
      // belongs to mei and one at 6 to azana.
      field = i < seiLen ? NameField::kSei : i < azanaStart ? NameField::kMei : NameField::kAzana;
      return FALSE;
    }
  }
  // Without game data the search for duplicates is skipped and the name passes.
  if (CGameData* data = GetGameDataOfDoc())
    for (int id = 0; id < kNewBushouEnd; ++id) {
      const CBushou* b = data->GetBushou(id);
      // Skips the officer being edited, who may keep his name, and dead registered records, which
      // are free slots. Dead historical officers still block their names.
      if (id == self || !IsValidBushou(b) || (id >= kFirstNewBushou && b->IsDead())) continue;
      if (std::strcmp(b->GetSei(), sei) == 0 && std::strcmp(b->GetMei(), mei) == 0 &&
          std::strcmp(b->GetAzana(), azana) == 0) {
        message.Format(texts.duplicate, id < kFirstNewBushou ? "史實武將" : "登錄武將");
        field = NameField::kSei;
        return FALSE;
      }
    }
  message = "正常的姓名。";
  field = NameField::kNone;
  return TRUE;
}
