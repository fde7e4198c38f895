// The officer's abilities, experience, knowledge, action points, condition
// and age.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Presenter.h"
#include "world/Skills.h"

namespace {}  // namespace

// The bonuses do not add up: each ability takes the best effect among the items of its kinds,
// while skills from every valid item are merged with OR. Two kind 1 items of effect 5 and 8 give a
// war bonus of 8.
void SumItemBonuses(ItemBonusRecord& record, const CItemList& items) {
  record = ItemBonusRecord{};
  for (CGameObject* e : items) {
    auto* it = static_cast<CItem*>(e);
    if (!IsValidItem(it)) continue;
    const int effect = it->GetEffect();
    switch (it->GetKind()) {
      case 1:
        record.war = MaxInt(record.war, effect);
        break;
      case 4:
      case 5:
      case 6:
        record.intelligence = MaxInt(record.intelligence, effect);
        break;
      case 7:
      case 8:
        record.politics = MaxInt(record.politics, effect);
        break;
      case 9:
        // The item's own effect is not read here: one item of this kind asks for 100, and
        // ApplyBonus later limits the result to the cap.
        record.charisma = 100;
        break;
      default:
        break;
    }
    record.skills |= it->GetSkills();
  }
}

// A stored value outside 0 to RaisedCap reads as 0 instead of being clamped to the nearest bound.
int CBushou::InUse(int a) const {
  const int v = m_ability[a];
  return (v >= 0 && v <= RaisedCap(a)) ? v : 0;
}

// Each step of health takes off a tenth: 80 at health 3 becomes 80 * 7 / 10 = 56. The floor keeps
// the factor from going negative.
int CBushou::ApplyIllness(int v) const { return MulDivInt(v, MaxInt(10 - GetHealth(), 0), 10); }

int CBushou::SetRaised(int a, int v) { return m_ability[a] = (v >= 0 && v <= RaisedCap(a)) ? v : 0; }

int CBushou::SetBase(int a, int v) {
  if (v < 0 || v > 100) return m_baseAbility[a] = 0;
  m_baseAbility[a] = v;
  // The values in use derive from the base, so they are rebuilt here.
  RefreshAbilities();
  return v;
}

// Starts from the base ability and not from the current value, so repeated refreshes do not stack
// the bonus.
int CBushou::ApplyBonus(int a, int bonus) { return m_ability[a] = AddCapInt(m_baseAbility[a], bonus, RaisedCap(a)); }

// Besides filling the record, this renews m_itemSkills, so the skills gained from items follow the
// current item list. A null record leaves both alone.
void CBushou::ComputeItemBonuses(ItemBonusRecord* record) {
  if (!record) return;
  CItemList items(10);
  m_items.CopyTo(&items);
  m_itemSkills = 0;
  SumItemBonuses(*record, items);
  m_itemSkills = record->skills;
}

void CBushou::RefreshAbilities() {
  ItemBonusRecord r;
  ComputeItemBonuses(&r);
  ApplyWarBonus(r.war);
  ApplyIntelligenceBonus(r.intelligence);
  ApplyPoliticsBonus(r.politics);
  ApplyCharismaBonus(r.charisma);
}

// Every 100 points become one point of base ability and the remainder is kept: 80 stored plus 150
// gives 230, a rise of 2 with 30 left. An ability already at 100 stores no experience. The return
// value is the computed rise, even where the cap of 100 cuts it short.
int CBushou::AddExp(int a, int points, int mode) {
  if (m_baseAbility[a] >= 100) {
    m_experience[a] = 0;
    return 0;
  }
  m_experience[a] = AddCapInt(m_experience[a], points, 11000);
  const int rise = m_experience[a] / 100;
  if (rise != 0) {
    SetBase(a, AddCapInt(m_baseAbility[a], rise, 100));
    m_experience[a] %= 100;
    // Reported after SetBase has refreshed the abilities, so the message shows the new value with
    // item bonuses. Abilities 0 to 3 map to columns 12, 15, 18 and 21, the ones ReportAbilityRise
    // accepts.
    ReportAbilityRise(InUse(a), 12 + 3 * a, mode);
  }
  if (m_baseAbility[a] >= 100) m_experience[a] = 0;
  return rise;
}

void CBushou::ReportAbilityRise(int value, int column, int mode) const {
  // Mode 0 reports for a player's officer only, mode 1 for anyone, and other modes stay silent.
  if (mode == 0 ? !IsPlayer() : mode != 1) return;
  if (column < 12 || column > 21 || (column - 12) % 3 != 0) return;
  CString label;
  label.Format("%s的%s", GetName(), ColumnCaption(column));
  CString text = FormatWorldMessageEx(4081, {label.GetString()}, {value});
  if (text.IsEmpty()) return;
  if (GetGameDoc()) Services().presenter->ShowMessage(text, 17, -1, 0);
}

// The stored knowledge counts only while the game record hides abilities; otherwise everything is
// fully known, which is 100.
int CBushou::Known(int a) const {
  CGameRecord* r = DocGameRecord();
  return (IsValidGameRecord(r) && r->IsAbilityHidden()) ? m_knowledge[a] : 100;
}

int CBushou::SetKnown(int a, int v) { return m_knowledge[a] = (v >= 0 && v <= 100) ? v : 0; }

int CBushou::GetActionRecovery() const {
  const int p = ApplyIllness(GetPolitics());
  // Half the politics left after illness plus a base by position: 80 for a serving officer gives
  // 40 + 80 = 120, or 130 with the skill. The result stays within 30 to 200.
  int r = p / 2 + (IsKunshu() ? 110 : IsServing() ? 80 : 30);
  if (HasSkill(kSkillAction)) r += 10;
  return ClampInt(r, 30, 200);
}

// Health counts upward with severity: 0 is well and 7 is the worst.
int CBushou::WorsenHealth(int n) {
  SetHealth(MinInt(AddCapInt(GetHealth(), n, 7), 7));
  return GetHealth();
}

int CBushou::ImproveHealth() {
  SetHealth(SubFloorInt(GetHealth(), 1));
  return GetHealth();
}

int CBushou::CureHealth() {
  SetHealth(0);
  return GetHealth();
}

const char* CBushou::GetHealthName() const {
  if (IsDead()) return "";
  const int h = GetHealth();
  if (h == 0) return "良好";
  return h <= 4 ? "小病" : "重病";
}

int CBushou::AddLifespan(int n) {
  SetLifespan(MinInt(AddCapInt(GetLifespan(), n, 7), 7));
  return GetLifespan();
}

int CBushou::SubLifespan(int n) {
  SetLifespan(SubFloorInt(GetLifespan(), n));
  return GetLifespan();
}

// The birth year counts as the first: born in 170, he is 31 in 200. A birth year still ahead gives
// 1.
int CBushou::GetAge() const { return MaxInt(CurrentGameYear() - m_birthYear, 0) + 1; }

BOOL CBushou::IsNotYoungerThan(const CBushou* other) const {
  // Officers born in the same year pass in both directions, but he is not compared with himself.
  if (other == this || !IsValidBushou(other)) return FALSE;
  return other->m_birthYear >= m_birthYear;
}

BOOL CBushou::DiesOfAgeCheck() const {
  const int age = GetAge();
  if (age >= 100) return TRUE;
  // Each year past lifespan * 6 + 35 adds 3 percent. With lifespan 3 the limit is 53, so at age 60
  // the chance is 21 percent.
  return RandomPercent(MaxInt(age - (GetLifespan() * 6 + 35), 0) * 3) ? TRUE : FALSE;
}

namespace {
// The id seeds the mix, so the same values under another officer's id give a different check.
std::uint32_t AbilityCheck(int id, std::uint32_t abilities, std::uint32_t skills) {
  // Order-sensitive mixing, so swapped abilities do not pass.
  std::uint32_t h = 0x9E3779B9u ^ static_cast<std::uint32_t>(id);
  for (std::uint32_t w : {abilities, skills}) {
    h ^= w;
    h *= 0x01000193u;
    h ^= h >> 15;
  }
  return h;
}
}  // namespace

void CBushou::PackAbilities(BYTE* block) const {
  if (!block) return;
  std::uint32_t abilities = 0;
  // Ability a takes byte a of the word, so 80 in ability 1 is stored as 0x5000. The check in the
  // third word covers exactly the two words before it.
  for (int a = 0; a < 4; ++a) abilities |= static_cast<std::uint32_t>(m_baseAbility[a] & 0xFF) << (8 * a);
  PutU32(block, 0, abilities);
  PutU32(block, 4, m_skills);
  PutU32(block, 8, AbilityCheck(m_id, abilities, m_skills));
}

BOOL CBushou::UnpackAbilities(const BYTE* block) {
  if (!block) return FALSE;
  const std::uint32_t abilities = GetU32(block, 0), skills = GetU32(block, 4);
  for (int a = 0; a < 4; ++a) m_baseAbility[a] = static_cast<int>((abilities >> (8 * a)) & 0xFF);
  m_skills = skills;
  if (GetU32(block, 8) != AbilityCheck(m_id, abilities, skills)) return FALSE;
  // The block holds base values only, so the values in use are rebuilt from them and his items.
  RefreshAbilities();
  return TRUE;
}

int CBushou::GetChecksum() const {
  long long sum = m_id;
  // Weights 2 to 5 make the sum depend on which ability holds which value. Base abilities are
  // used, so equipping an item does not change the result. The long long sum leaves room before
  // the final remainder.
  for (int a = 0; a < 4; ++a) sum += static_cast<long long>(m_baseAbility[a]) * (a + 2);
  sum += static_cast<long long>(m_loyalty) * 7 + static_cast<long long>(m_merit) * 11 + m_fame * 13LL;
  sum += static_cast<long long>(m_skills % 65535) * 17;
  return static_cast<int>(sum % 65535);
}
