// The four texts of the mission dialog: the mission's name, what it asks,
// the due date and how far it has got, all read from the mission block and
// the world.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "missions/MemberMission.h"
#include "missions/MissionDlg.h"
#include "missions/MissionProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/NameTables.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

constexpr const char* kDot = "‧";

// The message naming each code's mission.
constexpr int kNameMessage[kMissionCodeCount] = {49000, 49003, 49005, 49014, 49040, 49044, 49048, 49017, 49022,
                                                 49025, 49029, 49034, 49037, 49051, 49054, 49054, 49061, 49064,
                                                 49067, 49070, 49058, 49073, 49075, 49078, 49080, 49082};

// Puts the dot only between names, so "甲" followed by "乙" gives "甲‧乙" with none at either end. The
// name must not be null, since it is appended to a std::string.
void Join(std::string& out, const char* name) {
  if (!out.empty()) out += kDot;
  out += name;
}

// "甲‧乙‧丙": the province's cities, without those of `skip`.
std::string ProvinceCities(CShuu* p, const CKunshu* skip) {
  // An invalid province leaves the list, and so the text, empty.
  std::string out;
  CToshiList cities;
  if (IsValidShuu(p)) p->CollectToshi(cities);
  for (int i = 0; i < cities.GetCount(); ++i) {
    CToshi* c = cities.GetAt(i);
    // A null or invalid force skips nothing, so the whole province is listed. An officer without a
    // force thus sees all its cities as still to be won.
    if (skip && IsValidKunshu(skip) && c->GetKunshu() == skip) continue;
    Join(out, c->GetName());
  }
  return out;
}

// Reads bits 0 to 7 and ignores higher ones; a mask of 5 names specialties 0 and 2.
std::string SpecialtyNames(unsigned mask) {
  std::string out;
  for (int i = 0; i < 8; ++i)
    if (mask & (1u << i)) Join(out, TokusanName(i));
  return out;
}

// Covers the full 32 bits. The unsigned 1u matters for bit 31, which a signed 1 could not hold as
// a positive value.
std::string SkillNames(std::uint32_t mask) {
  std::string out;
  for (int i = 0; i < 32; ++i)
    if (mask & (1u << i)) Join(out, SkillName(i));
  return out;
}

// The equipment a troop kind needs; only the pieces he lacks when asked.
std::string HeikaSoubiText(CBushou* b, int kind, bool missingOnly) {
  // There is room for three pieces, so GetHeikaSoubi must never fill in more than that for a kind.
  int pieces[3];
  const int n = GetHeikaSoubi(kind, pieces);
  std::string out;
  // With missingOnly set, a piece he already has is left out, so an officer with full equipment
  // gets an empty text.
  for (int i = 0; i < n; ++i)
    if (!missingOnly || !b->HasSoubi(1u << pieces[i])) Join(out, SoubiName(pieces[i]));
  return out;
}

// Any base status but these two counts as local. Missions 7, 9 and 10 use this to choose between
// terms for one city or officer and those for a higher post.
bool IsLocal(CBushou* b) {
  const int s = b->GetMissionBaseStatus();
  return s != STATUS_KUNSHU && s != STATUS_GUNSHI;
}

// An invalid force gives an empty list, so callers can loop over the result without a check.
CToshiList ForceCities(CKunshu* force) {
  CToshiList list;
  if (IsValidKunshu(force)) force->GetToshiList(list);
  return list;
}

// Does the force meet the equipment's place condition?
bool PlaceMet(CKunshu* force, const CSoubi* s) {
  // Scope 0 means no place condition, which is met even by a force without cities. Otherwise one
  // suitable city is enough.
  if (s->GetProductionScope() == 0) return true;
  CToshiList cities = ForceCities(force);
  for (int i = 0; i < cities.GetCount(); ++i)
    if (s->CanProduceIn(cities.GetAt(i))) return true;
  return false;
}

// His 1-based place in his force by `key`, high first.
template <class Key>
int PlaceInForce(CBushou* b, Key key) {
  CKunshu* force = b->GetKunshu();
  // An officer outside any valid force is placed first, as if he stood alone.
  if (!IsValidKunshu(force)) return 1;
  CBushouList list;
  force->GetBushouList(list);
  std::vector<CBushou*> members;
  for (int i = 0; i < list.GetCount(); ++i) members.push_back(list.GetAt(i));
  // The stable sort keeps list order among equals, and ties do not share a place: values of 95, 90
  // and 90 give places 1, 2 and 3.
  std::stable_sort(members.begin(), members.end(), [&](CBushou* x, CBushou* y) { return key(x) > key(y); });
  const auto at = std::find(members.begin(), members.end(), b);
  // Were he not in his force's list, find would return the end and his place would be one past the
  // last member.
  return static_cast<int>(at - members.begin()) + 1;
}

// Counts those recruits who now serve in his force and meet the wanted ability. The officers for
// whom IsMissionTargetBushou holds are passed over, as are those who have left or serve elsewhere.
int CountRecruits(CBushou* b) {
  CKunshu* force = b->GetKunshu();
  if (!IsValidKunshu(force)) return 0;
  const int v = b->GetMissionAmount7();
  CBushouList recruits;
  b->CollectPlayerBushouSet(recruits);
  int n = 0;
  for (int i = 0; i < recruits.GetCount(); ++i) {
    CBushou* o = recruits.GetAt(i);
    if (b->IsMissionTargetBushou(o) || !o->IsStatusIn(kStatusMaskServing) || o->GetKunshu() != force) continue;
    bool qualifies = false;
    // Values 0 to 3 choose an ability that must be at least 75; values 4 to 35 choose a skill.
    switch (v) {
      case 0:
        qualifies = o->GetWar() > 74;
        break;
      case 1:
        qualifies = o->GetIntelligence() > 74;
        break;
      case 2:
        qualifies = o->GetPolitics() > 74;
        break;
      case 3:
        qualifies = o->GetCharisma() > 74;
        break;
      default:
        // The range is tested before the shift, because shifting by a negative count or by 32 and
        // more is undefined. Value 4 tests bit 0 and value 35 tests bit 31.
        qualifies = v >= 4 && v <= 35 && o->HasSkill(1u << (v - 4));
        break;
    }
    if (qualifies) ++n;
  }
  return n;
}

// Whole-number division drops the remainder: 80, 75 and 71 add up to 226 and give 75.
int Average3(const CBushou* b) { return (b->GetWar() + b->GetIntelligence() + b->GetCharisma()) / 3; }

// An officer named by the mission comes first; only without a valid one does the ruler of the
// mission's force stand in. If neither is valid, the invalid officer is returned as it is.
CBushou* TargetOfConquest(CBushou* b) {
  CBushou* target = b->GetMissionBushou();
  CKunshu* force = b->GetMissionKunshu();
  if (!IsValidBushou(target) && IsValidKunshu(force)) target = force->GetRulerBushou();
  return target;
}

CString SoubiDescription(CBushou* b) {
  CSoubi* s = b->GetMissionSoubi();
  if (!IsValidSoubi(s)) return CString();
  std::string text = MissionFormat(49006, {}, {s->GetName()}).str();
  // The joined names are a temporary that lives to the end of this statement, which covers the
  // formatting. Keeping its c_str() in a variable for later would leave a dangling pointer.
  text += MissionFormat(49007, {}, {SpecialtyNames(s->GetSpecialties()).c_str()}).str();
  if (s->GetProductionScope() != 0) text += MissionFormat(49008, {}, {s->GetProductionScopeText()}).str();
  if (s->GetRequiredSkills() != 0) text += MissionFormat(49009, {}, {SkillNames(s->GetRequiredSkills()).c_str()}).str();
  return CString(text);
}

// Names only what the force still lacks. The opening text stands alone when the equipment is
// invalid or nothing is missing.
CString SoubiProgress(CBushou* b) {
  CSoubi* s = b->GetMissionSoubi();
  std::string text = FormatWorldMessage(49010).str();
  if (!IsValidSoubi(s)) return CString(text);
  CKunshu* force = b->GetKunshu();
  unsigned missing = s->GetSpecialties();
  // Clears each specialty that the force's cities supply: needing bits 1 and 2 while holding 0 and
  // 1 leaves bit 2. Without a valid force everything stays missing.
  if (IsValidKunshu(force)) missing &= ~GetTokusanMask(ForceCities(force));
  if (missing) text += MissionFormat(49011, {}, {SpecialtyNames(missing).c_str()}).str();
  // The force is tested first so that PlaceMet runs only on a valid one; no force counts as the
  // condition unmet. The skills below follow the same pattern.
  if (s->GetProductionScope() != 0 && (!IsValidKunshu(force) || !PlaceMet(force, s)))
    text += MissionFormat(49012, {}, {s->GetProductionScopeText()}).str();
  if (s->GetRequiredSkills() != 0 && (!IsValidKunshu(force) || !force->HasOfficerWithSkills(s)))
    text += MissionFormat(49013, {}, {SkillNames(s->GetRequiredSkills()).c_str()}).str();
  return CString(text);
}

}  // namespace

CString MissionNameText(CBushou* officer) {
  const int code = officer->GetMissionCode();
  // These two codes are answered before the range test, which would return an empty text for
  // either if it lay outside the table.
  if (code == kMissionNone || code == kMissionRefused) return FormatWorldMessage(49084);
  // Guards the table lookups below, which index kNameMessage by the code itself.
  if (code < 0 || code >= kMissionCodeCount) return CString();
  switch (code) {
    case 0:
      return FormatWorldMessage(49000, {officer->GetMissionShuu()});
    case 1:
      return FormatWorldMessage(49003, {officer->GetMissionToshi()});
    case 2: {
      CSoubi* s = officer->GetMissionSoubi();
      return MissionFormat(49005, {}, {IsValidSoubi(s) ? s->GetName() : ""});
    }
    case 3:
      return FormatWorldMessage(49014, {TargetOfConquest(officer)});
    case 6:
      return MissionFormat(49048, {}, {GradeName(officer->GetMissionGrade())});
    case 11:
    case 12:
      return MissionFormat(kNameMessage[code], {}, {HeikaName(officer->GetMissionHeika())});
    case 20:
      return MissionFormat(49058, {}, {SkillName(officer->GetMissionSkill())});
    default:
      // Codes 14 and 15 share one name message, 49054; their descriptions tell them apart.
      return FormatWorldMessage(kNameMessage[code]);
  }
}

// States the terms of the mission, not how far it has got. No range test is needed, as the code
// indexes no table here and an unknown one falls to the empty default.
CString MissionDescriptionText(CBushou* b) {
  switch (b->GetMissionCode()) {
    case 0: {
      CShuu* p = b->GetMissionShuu();
      return MissionFormat(49001, {p}, {ProvinceCities(p, nullptr).c_str()});
    }
    case 1:
      return FormatWorldMessage(49004, {b->GetMissionToshi()});
    case 2:
      return SoubiDescription(b);
    case 3:
      return FormatWorldMessage(49015, {TargetOfConquest(b)});
    case 4:
      return FormatWorldMessage(49041);
    case 5:
      return FormatWorldMessage(49045);
    case 6: {
      const int g = b->GetMissionGrade();
      return MissionFormat(49049, {}, {GradeName(g), GradeName(g), MeritForGrade(g)});
    }
    case 7:
      if (IsLocal(b)) return MissionFormat(49019, {b->GetMissionBaseToshi()}, {b->GetMissionAmount1()});
      return MissionFormat(49018, {}, {b->GetMissionAmount1()});
    case 8:
      return MissionFormat(49023, {}, {b->GetMissionAmount2()});
    case 9: {
      const int v = b->GetMissionAmount7();
      // The same value picks the ability that CountRecruits tests, so the description and the
      // progress figure go together.
      return MissionFormat(IsBasicAbility(v) ? 49026 : 49027, {}, {GetMissionAbilityName(v), IsLocal(b) ? 1 : 2});
    }
    case 10: {
      const int p = b->GetMissionAmount6();
      CToshi* base = b->GetMissionBaseToshi();
      if (IsLocal(b)) {
        // Multiplying before dividing keeps the percentage: a maximum of 750 at 70 gives 52500 /
        // 100 = 525, while 70 / 100 taken first would be 0.
        const int dev = IsValidToshi(base) ? base->GetDevelopmentMax() * p / 100 : 0;
        const int com = IsValidToshi(base) ? base->GetCommerceMax() * p / 100 : 0;
        // The fixed 90 takes the place where the progress text shows the city's public order.
        return MissionFormat(49031, {base}, {dev, com, 90});
      }
      return MissionFormat(49030, {}, {b->GetMissionAmount4(), p, p, 90});
    }
    case 11:
      return MissionFormat(49035, {}, {HeikaName(b->GetMissionHeika()), b->GetMissionAmount3()});
    case 12: {
      const int k = b->GetMissionHeika();
      // Lists the whole equipment of the kind, owned or not; the progress text asks for the
      // missing pieces only.
      return MissionFormat(49038, {}, {HeikaName(k), HeikaName(k), HeikaSoubiText(b, k, false).c_str()});
    }
    case 13:
      return FormatWorldMessage(49052, {b->GetMissionRank()});
    case 14:
      return FormatWorldMessage(49055, {b->GetMissionItem()});
    case 15:
      return MissionFormat(49056, {}, {GetItemKindName(b->GetMissionItemKind()), b->GetMissionAmount5()});
    case 16:
      return FormatWorldMessage(49062);
    case 17:
      return FormatWorldMessage(49065);
    case 18:
      return FormatWorldMessage(49068);
    case 19:
      return FormatWorldMessage(49071);
    case 20: {
      const int s = b->GetMissionSkill();
      // These five skill numbers get a wording of their own, 49059; the others share 49060.
      const bool rare = s == 2 || s == 24 || s == 25 || s == 28 || s == 29;
      return MissionFormat(rare ? 49059 : 49060, {}, {SkillName(s)});
    }
    case 21: {
      CToshi* city = b->GetMissionToshi();
      CShuu* p = IsValidToshi(city) ? city->GetShuu() : NoneShuu();
      CMeishou* m = IsValidToshi(city) ? city->GetMeishou() : nullptr;
      // The landmark can be null here, when the city is invalid, so the pointer is tested before
      // its validity.
      const char* landmark = (m && IsValidMeishou(m)) ? m->GetName() : "";
      return MissionFormat(49074, {p}, {landmark, ProvinceCities(p, nullptr).c_str()});
    }
    case 22:
      return FormatWorldMessage(49076, {b->GetMissionToshi()});
    case 23:
      return FormatWorldMessage(49079);
    case 24:
      return FormatWorldMessage(49081);
    case 25:
      return FormatWorldMessage(49083);
    default:
      return CString();
  }
}

CString MissionDueText(CBushou* officer) {
  const int code = officer->GetMissionCode();
  if (code < 0 || code >= kMissionCodeCount) return CString();
  char buf[32];
  // The month is padded to two places, so year 195 and month 3 give "195年 3月". The size passed in
  // makes snprintf cut a long text instead of running past the buffer.
  std::snprintf(buf, sizeof buf, "%d年%2d月", officer->GetMissionDueYear(), officer->GetMissionDueMonth());
  return CString(buf);
}

// Judges the mission first, so a verdict of 1 or 2 replaces the detail with its own message. Only
// verdict 0 goes on to the figures below.
CString MissionProgressText(CBushou* b) {
  const int code = b->GetMissionCode();
  if (code < 0 || code >= kMissionCodeCount) return CString();
  int verdict = 0;
  // The process is made only to ask for its verdict and is destroyed at the end of this statement.
  // If none is made, the verdict stays 0 and the ordinary progress is shown.
  if (std::unique_ptr<CMissionResultProcess> p{CreateMissionResultProcess(b, nullptr)}) verdict = p->Judge();
  if (verdict == 1) return FormatWorldMessage(49085);
  if (verdict == 2) return FormatWorldMessage(49086);
  if (verdict != 0) return CString();
  CKunshu* force = b->GetKunshu();
  const bool hasForce = IsValidKunshu(force);
  switch (code) {
    case 0:
      // Leaves out the cities his own force holds: of 甲, 乙 and 丙 with 乙 already held, "甲‧丙"
      // remains.
      return MissionFormat(49002, {}, {ProvinceCities(b->GetMissionShuu(), force).c_str()});
    case 2:
      return SoubiProgress(b);
    case 3: {
      // A mission against a named officer has no cities to count and passes 0. One against a force
      // passes the number of cities it still has.
      if (IsValidBushou(b->GetMissionBushou())) return MissionFormat(49016, {b->GetMissionBushou()}, {0});
      CKunshu* target = b->GetMissionKunshu();
      return MissionFormat(49016, {TargetOfConquest(b)}, {IsValidKunshu(target) ? target->GetToshiCount() : 0});
    }
    case 4: {
      CToshi* city = b->GetToshi();
      CBushou* g = IsValidToshi(city) ? city->GetTaishu() : NoneBushou();
      // The city's present holder is set beside the officer for comparison only if he is valid and
      // really has that status; otherwise the officer's own figures stand alone.
      if (IsValidBushou(g) && g->IsTaishu())
        return MissionFormat(49042, {},
                             {g->GetName(), g->GetStatusName(), g->GetPolitics(), Average3(g), g->GetGradeName(),
                              b->GetName(), b->GetStatusName(), b->GetPolitics(), Average3(b), b->GetGradeName()});
      return MissionFormat(49043, {},
                           {b->GetName(), b->GetStatusName(), b->GetPolitics(), Average3(b), b->GetGradeName()});
    }
    case 5: {
      // NoneBushou stands in when there is no valid force, so the test below fails and only the
      // officer's own figures are shown.
      CBushou* s = hasForce ? force->GetGunshi() : NoneBushou();
      if (IsValidBushou(s))
        return MissionFormat(49046, {},
                             {s->GetName(), s->GetStatusName(), s->GetIntelligence(), s->GetGradeName(), b->GetName(),
                              b->GetStatusName(), b->GetIntelligence(), b->GetGradeName()});
      return MissionFormat(49047, {}, {b->GetName(), b->GetStatusName(), b->GetIntelligence(), b->GetGradeName()});
    }
    case 6:
      return MissionFormat(49050, {}, {b->GetMerit()});
    case 7:
      if (IsLocal(b)) {
        CToshi* base = b->GetMissionBaseToshi();
        // Must take the same side of IsLocal as the description, so that the food shown is
        // measured where the mission asks for it: one city, or the whole force.
        return MissionFormat(49021, {base}, {IsValidToshi(base) ? base->GetFood() : 0});
      }
      return MissionFormat(49020, {}, {hasForce ? force->GetTotalFood() : 0});
    case 8:
      return MissionFormat(49024, {}, {static_cast<long long>(GetKunshuTroops(force))});
    case 9:
      return MissionFormat(49028, {}, {CountRecruits(b)});
    case 10:
      if (IsLocal(b)) {
        CToshi* base = b->GetMissionBaseToshi();
        const bool ok = IsValidToshi(base);
        return MissionFormat(
            49033, {base},
            {ok ? base->GetDevelopment() : 0, ok ? base->GetCommerce() : 0, ok ? base->GetPublicOrder() : 0});
      }
      return MissionFormat(49032, {}, {CountDevelopedToshi(b, b->GetMissionAmount6())});
    case 11: {
      const int k = b->GetMissionHeika();
      return MissionFormat(49036, {}, {HeikaName(k), CountHeikaUsers(force, k)});
    }
    case 12:
      return MissionFormat(49039, {}, {HeikaSoubiText(b, b->GetMissionHeika(), true).c_str()});
    case 13:
      // Without a valid force there is no rank to read, so the text stays empty.
      return hasForce ? FormatWorldMessage(49053, {force->GetRank()}) : CString();
    case 15: {
      const int kind = b->GetMissionItemKind();
      return MissionFormat(49057, {}, {GetItemKindName(kind), CountHeldItemsOfKind(b, kind)});
    }
    case 16:
      return MissionFormat(49063, {}, {member::CountInForce(force, BushouIsDuelCandidate)});
    case 17:
      return MissionFormat(49066, {}, {PlaceInForce(b, [](CBushou* o) { return o->GetWar(); }), b->GetWar()});
    case 18:
      return MissionFormat(49069, {}, {member::CountInForce(force, BushouIsAdviserCandidate)});
    case 19:
      // Shows the higher of the two abilities, and intelligence when they are equal. The sort key,
      // caption number and value must be changed together, or the place would belong to another
      // ability than the one named.
      if (b->GetIntelligence() >= b->GetPolitics())
        return MissionFormat(49072, {},
                             {PlaceInForce(b, [](CBushou* o) { return o->GetIntelligence(); }), ColumnCaption(15),
                              b->GetIntelligence()});
      return MissionFormat(
          49072, {},
          {PlaceInForce(b, [](CBushou* o) { return o->GetPolitics(); }), ColumnCaption(18), b->GetPolitics()});
    case 22: {
      CToshi* city = b->GetMissionToshi();
      return MissionFormat(49077, {city}, {b->GetToshiReputation(city)});
    }
    // Codes 1, 14, 20, 21, 23, 24 and 25 end here: while undecided they have no progress to show.
    default:
      return CString();
  }
}
