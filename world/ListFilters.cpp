// The list fillers, the predicate and key library, and the filter records.
#include "world/ListFilters.h"

#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"
#include "world/ToshiMap.h"

// The computer's plans hand their filters a CFilterArg (a range and a
// subject) or the region record (officer, force, city and territory group,
// turn/CommandTable.h): no predicate reads the two further values a plan's
// nine-word record would carry, so the plans keep no record of their own.
CRelationFilterArg::CRelationFilterArg(const CBushou* observer)
    : words{0, reinterpret_cast<ListArg>(observer), reinterpret_cast<ListArg>(observer->GetKunshu()),
            reinterpret_cast<ListArg>(observer->GetToshi())} {}

// The order of these words is what SoubiProducibleIn relies on: mask in word 1, city in word 2,
// officer in word 3. Word 3 is also where Subject looks, so a subject predicate given this record
// would take the officer as its subject.
CProductionFilterArg::CProductionFilterArg(unsigned mask, const CToshi* city, const CBushou* officer)
    : words{0, static_cast<ListArg>(mask), reinterpret_cast<ListArg>(city), reinterpret_cast<ListArg>(officer)} {}
// NoneToshi fills the city word when there is no city to name. SoubiProducibleIn refuses a city
// that is not valid, so this form suits tests that read only the mask or the officer.
CProductionFilterArg::CProductionFilterArg(unsigned mask, const CBushou* officer)
    : CProductionFilterArg(mask, NoneToshi(), officer) {}
// Word 1 here carries the kind's required skills rather than city specialties; a null kind gives
// mask 0 instead of being dereferenced.
CProductionFilterArg::CProductionFilterArg(const CSoubi* kind)
    : CProductionFilterArg(kind ? kind->GetRequiredSkills() : 0u, NoneToshi(), NoneBushou()) {}

namespace {
// Nothing checks that the word really holds a T, so the index and type must match the record the
// caller built. Word 1, for example, is a number in a range record but an officer pointer in
// CRelationFilterArg.
template <class T>
T* Word(const ListArg* block, int i) {
  return reinterpret_cast<T*>(block[i]);
}
// The lower bound shares word 1 with Param, so one block cannot carry both a range and a separate
// parameter for the same predicate.
int Low(const ListArg* b) { return static_cast<int>(b[1]); }
int High(const ListArg* b) { return static_cast<int>(b[2]); }
// Both ends count: with 70 to 100, the values 70 and 100 pass and 69 fails. A low above the high
// keeps nothing.
int InRange(const ListArg* b, int v) { return (v >= Low(b) && v <= High(b)) ? 1 : 0; }
int Param(const ListArg* b) { return static_cast<int>(b[1]); }
// Reads word 3, so the block needs at least four words. CRangeFilterArgs and the 0 and 1 forms at
// the end are shorter and must not be paired with a predicate that uses this.
template <class T>
const T* Subject(const ListArg* b) {
  return Word<const T>(b, 3);
}
// Each grade adds five points to an ability: 70 at grade 2 counts as 80.
int Graded(const CBushou* b, int ability) { return ability + 5 * b->GetGrade(); }
int AbilitySum(const CBushou* b) { return b->GetWar() + b->GetIntelligence() + b->GetPolitics() + b->GetCharisma(); }
// The grade bonus goes into each of the four abilities, so the result equals AbilitySum plus 20
// per grade: a plain sum of 280 at grade 2 gives 320.
int GradedSum(const CBushou* b) {
  return Graded(b, b->GetWar()) + Graded(b, b->GetIntelligence()) + Graded(b, b->GetPolitics()) +
         Graded(b, b->GetCharisma());
}
}  // namespace

// A predicate over the element's value in range, and the key of that value.
#define TAVO_RANGE(Type, Pred, Key, expr)     \
  int Pred(ListArg* block) {                  \
    const Type* e = ListElement<Type>(block); \
    return InRange(block, expr);              \
  }                                           \
  int Key(ListArg* block) {                   \
    const Type* e = ListElement<Type>(block); \
    return expr;                              \
  }
// The expression is pasted in as text and may use both e and block. Whatever its type, the answer
// is brought down to exactly 1 or 0.
#define TAVO_TEST(Type, Pred, expr)           \
  int Pred(ListArg* block) {                  \
    const Type* e = ListElement<Type>(block); \
    (void)e;                                  \
    return (expr) ? 1 : 0;                    \
  }

// --- Officers ---
TAVO_TEST(CBushou, BushouInToshi, IsValidToshi(e->GetToshi()) && e->GetToshi() == Subject<CToshi>(block))
TAVO_TEST(CBushou, BushouOfKunshu, IsValidKunshu(e->GetKunshu()) && e->GetKunshu() == Subject<CKunshu>(block))
TAVO_TEST(CBushou, BushouStatusIn, e->IsStatusIn(Param(block)))
TAVO_TEST(CBushou, BushouIsKunshu, e->IsKunshu())
TAVO_TEST(CBushou, BushouIsTaishu, e->IsTaishu())
TAVO_TEST(CBushou, BushouIsGunshi, e->IsGunshi())
TAVO_TEST(CBushou, BushouIsIppan, e->IsIppan())
TAVO_TEST(CBushou, BushouIsZaiya, e->IsZaiya())
TAVO_TEST(CBushou, BushouIsUndiscovered, e->IsUndiscovered())
TAVO_TEST(CBushou, BushouIsWaiting, e->IsWaiting())
TAVO_TEST(CBushou, BushouIsDead, e->IsDead())
TAVO_TEST(CBushou, BushouIsServing, e->IsServing())
TAVO_TEST(CBushou, BushouIsActive, e->IsActive())
TAVO_TEST(CBushou, BushouIsVassal, e->IsVassal())
TAVO_TEST(CBushou, BushouIsPlayer, e->IsPlayer())
TAVO_TEST(CBushou, BushouIsComputer, !e->IsPlayer())
TAVO_RANGE(CBushou, BushouWarInRange, BushouWarKey, e->GetWar())
TAVO_RANGE(CBushou, BushouIntelligenceInRange, BushouIntelligenceKey, e->GetIntelligence())
TAVO_RANGE(CBushou, BushouPoliticsInRange, BushouPoliticsKey, e->GetPolitics())
TAVO_RANGE(CBushou, BushouCharismaInRange, BushouCharismaKey, e->GetCharisma())
TAVO_RANGE(CBushou, BushouAbilitySumInRange, BushouAbilitySumKey, AbilitySum(e))
TAVO_RANGE(CBushou, BushouGradedWarInRange, BushouGradedWarKey, Graded(e, e->GetWar()))
TAVO_RANGE(CBushou, BushouGradedIntelligenceInRange, BushouGradedIntelligenceKey, Graded(e, e->GetIntelligence()))
TAVO_RANGE(CBushou, BushouGradedPoliticsInRange, BushouGradedPoliticsKey, Graded(e, e->GetPolitics()))
TAVO_RANGE(CBushou, BushouGradedCharismaInRange, BushouGradedCharismaKey, Graded(e, e->GetCharisma()))
TAVO_RANGE(CBushou, BushouGradedSumInRange, BushouGradedSumKey, GradedSum(e))
TAVO_RANGE(CBushou, BushouFameInRange, BushouFameKey, e->GetFame())
TAVO_RANGE(CBushou, BushouLoyaltyInRange, BushouLoyaltyKey, e->GetLoyalty())
TAVO_RANGE(CBushou, BushouTrainingInRange, BushouTrainingKey, e->GetTraining())
TAVO_RANGE(CBushou, BushouCalmInRange, BushouCalmKey, e->GetCalm())
TAVO_RANGE(CBushou, BushouBraveryInRange, BushouBraveryKey, e->GetBravery())
TAVO_RANGE(CBushou, BushouDutyInRange, BushouDutyKey, e->GetDuty())
TAVO_RANGE(CBushou, BushouSoldiersInRange, BushouSoldiersKey, e->GetSoldiers())
TAVO_RANGE(CBushou, BushouSalaryInRange, BushouSalaryKey, e->GetSalary())
TAVO_RANGE(CBushou, BushouIntimacyInRange, BushouIntimacyKey, e->GetIntimacy(Subject<CBushou>(block)))
TAVO_RANGE(CBushou, BushouIntimacyRawInRange, BushouIntimacyRawKey, e->GetIntimacyRaw(Subject<CBushou>(block)))
TAVO_TEST(CBushou, BushouMeritInRange, InRange(block, e->GetMerit()))
TAVO_TEST(CBushou, BushouActionPointsInRange, InRange(block, e->GetActionPoints()))
TAVO_TEST(CBushou, BushouCanAct, !e->IsActionLocked() && InRange(block, e->GetActionPoints()))
TAVO_TEST(CBushou, BushouIsRelative, e->IsRelativeOf(Subject<CBushou>(block)))
TAVO_TEST(CBushou, BushouIsNotRelative, !e->IsRelativeOf(Subject<CBushou>(block)))
TAVO_TEST(CBushou, BushouDislikesFor,
          IsValidBushou(e->GetDislikedBushou()) && e->GetDislikedBushou() == Subject<CBushou>(block) &&
              InRange(block, e->GetDislikeMonths()))
TAVO_TEST(CBushou, BushouNotDislikes,
          !IsValidBushou(e->GetDislikedBushou()) || e->GetDislikedBushou() != Subject<CBushou>(block))
TAVO_TEST(CBushou, BushouCommandMarkedIs, (e->IsCommandMarked() != 0) == (Param(block) != 0))
TAVO_TEST(CBushou, BushouIsDuelCandidate, !e->IsPlayer() && e->IsVassal() && e->HasSkill(kSkillDuel))
TAVO_TEST(CBushou, BushouIsAdviserCandidate,
          !e->IsPlayer() && e->IsVassal() && (e->GetIntelligence() > 69 || e->GetPolitics() > 69))

int BushouKnownTo(ListArg* block) {
  // Expects the layout of CRelationFilterArg. Word 1 is a pointer here, not a lower bound, so a
  // range record must not be passed.
  const CBushou* e = ListElement<CBushou>(block);
  const CBushou* observer = Word<const CBushou>(block, 1);
  const CKunshu* force = Word<const CKunshu>(block, 2);
  const CToshi* city = Word<const CToshi>(block, 3);
  // Comes first so that an officer who is not active stays unknown, even to an observer in the
  // same city or on close terms with him.
  if (!e->IsActive()) return 0;
  // The observer is used without a check, so he must be a real officer. Either any intimacy above
  // 0 or any knowledge of the officer's city is enough.
  if (e->GetIntimacy(observer) > 0 || observer->GetToshiKnowledge(e->GetToshi()) > 0) return 1;
  if (e->GetToshi() == city) return 1;
  // The force is checked before the comparison so that an observer without a valid force does not
  // match cities whose owner is that same empty value.
  return (IsValidKunshu(force) && e->GetToshi()->GetKunshu() == force) ? 1 : 0;
}

// Sort key that places a ruler above his vassals as long as their merit stays below 60001, and
// everyone who is neither below a vassal of merit 0. A vassal with merit 1200 answers 1200, a free
// officer -1.
int BushouRankKey(ListArg* block) {
  const CBushou* e = ListElement<CBushou>(block);
  // Tested before the vassal branch so that a ruler's own merit never decides his place.
  if (e->IsKunshu()) return 60001;
  return e->IsVassal() ? e->GetMerit() : -1;
}

// --- Treasures ---
TAVO_TEST(CItem, ItemIsFreeFlag1, e->IsTradable() && !IsValidBushou(e->GetHolder()))
TAVO_TEST(CItem, ItemHasFlag2, e->IsOnSale())
TAVO_RANGE(CItem, ItemPriceInRange, ItemPriceKey, e->GetPrice())
TAVO_TEST(CItem, ItemHeldBy, e->GetHolder() == Subject<CBushou>(block))
TAVO_TEST(CItem, ItemKindIs, e->GetKind() == Param(block))

// --- Forces ---
TAVO_TEST(CKunshu, KunshuIsPlayer, e->IsPlayer())
TAVO_TEST(CKunshu, KunshuIsComputer, !e->IsPlayer())
TAVO_RANGE(CKunshu, KunshuRankInRange, KunshuRankKey, e->GetRank()->GetId())
TAVO_RANGE(CKunshu, KunshuFriendshipInRange, KunshuFriendshipValueKey, e->GetFriendship(Subject<CKunshu>(block)))
TAVO_TEST(CKunshu, KunshuIsAlliedWith, e->IsAllied(Subject<CKunshu>(block)))
TAVO_TEST(CKunshu, KunshuAlliancePeriodInRange, InRange(block, e->GetAlliancePeriod(Subject<CKunshu>(block))))
TAVO_TEST(CKunshu, KunshuBorders, e->IsAdjacentTo(Subject<CKunshu>(block)))
TAVO_TEST(CKunshu, KunshuIsNotAlliedWith, e->IsHostileTo(Subject<CKunshu>(block)))
TAVO_TEST(CKunshu, KunshuBordersToshi,
          IsValidToshi(Subject<CToshi>(block)) && Subject<CToshi>(block)->HasNeighbourOwnedBy(e))

// --- Court ranks ---
TAVO_RANGE(CRank, RankIdInRange, RankIdKey, e->GetId())
TAVO_RANGE(CRank, RankFameInRange, RankFameKey, e->GetFame())
TAVO_RANGE(CRank, RankFirstShougunInRange, RankFirstShougunKey, e->GetTitleFloor())
TAVO_TEST(CRank, RankIsValidId, e->GetId() >= 0 && e->GetId() <= 19)

// --- General titles ---
TAVO_RANGE(CShougun, ShougunIndexInRange, ShougunIndexKey, ShougunIndexOrNone(e))
TAVO_RANGE(CShougun, ShougunValueInRange, ShougunValueKey, e->GetValue())

// --- Equipment kinds ---
TAVO_RANGE(CSoubi, SoubiPriceInRange, SoubiPriceKey, e->GetPrice())
TAVO_RANGE(CSoubi, SoubiTechInRange, SoubiTechKey, e->GetRequiredTech())
TAVO_TEST(CSoubi, SoubiSpecialtiesIn, e->HasSpecialties(static_cast<unsigned>(block[1])))

int SoubiProducibleIn(ListArg* block) {
  // Answers 1 only if the city can pay for, has the technology for and is able to make the kind,
  // the officer (if one is given) has the skill, and the mask matches. Gold equal to the price is
  // enough: a price of 500 passes with 500 gold and fails with 499.
  const CSoubi* e = ListElement<CSoubi>(block);
  const CToshi* city = Word<const CToshi>(block, 2);
  const CBushou* officer = Word<const CBushou>(block, 3);
  // No city, nowhere to make it: refused before its gold is read.
  if (!IsValidToshi(city) || city->GetGold() < e->GetPrice() || city->GetTechnology() < e->GetRequiredTech()) return 0;
  if (!e->CanProduceIn(city)) return 0;
  // The skill test applies only when a valid officer is named and the kind asks for a skill.
  // Passing NoneBushou therefore asks about the city alone.
  if (IsValidBushou(officer) && e->GetRequiredSkills() != 0 && !officer->HasSkill(e->GetRequiredSkills())) return 0;
  // The mask comes from the caller, not from the city in word 2, so it can cover several cities at
  // once, as in SetProducibleSoubi.
  return e->HasSpecialties(static_cast<unsigned>(block[1])) ? 1 : 0;
}

// --- Cities ---
TAVO_RANGE(CToshi, ToshiDevelopmentInRange, ToshiDevelopmentKey, e->GetDevelopment())
TAVO_RANGE(CToshi, ToshiCommerceInRange, ToshiCommerceKey, e->GetCommerce())
TAVO_RANGE(CToshi, ToshiPublicOrderInRange, ToshiPublicOrderKey, e->GetPublicOrder())
TAVO_RANGE(CToshi, ToshiTechnologyInRange, ToshiTechnologyKey, e->GetTechnology())
TAVO_RANGE(CToshi, ToshiDefenceInRange, ToshiDefenceKey, e->GetDefence())
TAVO_RANGE(CToshi, ToshiPopulationInRange, ToshiPopulationKey, e->GetPopulation())
TAVO_RANGE(CToshi, ToshiGoldInRange, ToshiGoldKey, e->GetGold())
TAVO_RANGE(CToshi, ToshiFoodInRange, ToshiFoodKey, e->GetFood())
TAVO_RANGE(CToshi, ToshiReserveTroopsInRange, ToshiReserveTroopsKey, e->GetReserveTroops())
TAVO_RANGE(CToshi, ToshiDistanceInRange, ToshiDistanceKey, e->GetDistanceTo(Subject<CToshi>(block)))
TAVO_TEST(CToshi, ToshiCanAttack, e->CanAttack(Subject<CToshi>(block)))
TAVO_TEST(CToshi, ToshiKnowledgeInRange, InRange(block, Subject<CBushou>(block)->GetToshiKnowledge(e)))
TAVO_TEST(CToshi, ToshiReputationInRange, InRange(block, Subject<CBushou>(block)->GetToshiReputation(e)))
TAVO_TEST(CToshi, ToshiIsUnowned, e->IsUnowned())
TAVO_TEST(CToshi, ToshiHasTaishu, IsValidBushou(e->GetTaishu()))
TAVO_TEST(CToshi, ToshiHasNoTaishu, !IsValidBushou(e->GetTaishu()))
TAVO_TEST(CToshi, ToshiIsOwnedBy, e->IsOwnedBy(Subject<CKunshu>(block)))
TAVO_TEST(CToshi, ToshiIsNotOwnedBy, e->IsNotOwnedBy(Subject<CKunshu>(block)))
TAVO_TEST(CToshi, ToshiIsFriendlyTo, e->IsFriendlyToKunshu(Subject<CKunshu>(block)))
TAVO_TEST(CToshi, ToshiIsNotFriendlyTo, e->IsNotFriendlyToKunshu(Subject<CKunshu>(block)))
TAVO_TEST(CToshi, ToshiInGroup, GetToshiGroup(e) == Param(block))
TAVO_TEST(CToshi, ToshiFeatureIs, e->GetFeature() == Param(block))

int ToshiKnownTo(ListArg* block) {
  // Reads the same record as BushouKnownTo. A city is known if it belongs to the observer's force,
  // if he has knowledge of at least 1 about it, or if he is in it.
  const CToshi* e = ListElement<CToshi>(block);
  const CBushou* observer = Word<const CBushou>(block, 1);
  const CKunshu* force = Word<const CKunshu>(block, 2);
  // Answers for the force's own cities without consulting the observer's knowledge; the validity
  // check keeps an observer without a force from matching unowned cities.
  if (IsValidKunshu(force) && e->GetKunshu() == force) return 1;
  if (observer->GetToshiKnowledge(e) >= 1) return 1;
  // Word 3 was taken when the record was made, so if the observer moves afterwards, the record
  // still names his former city.
  return e == Word<const CToshi>(block, 3) ? 1 : 0;
}
#undef TAVO_RANGE
#undef TAVO_TEST

// --- Fillers ---

namespace {
// A null predicate keeps everything, and the block is then not touched, so it may be null too.
// With a predicate, the block must have all the words that predicate reads, plus word 0 for the
// element under test.
bool Keeps(ListPredicate predicate, ListArg* block, CGameObject* e) {
  return !predicate || CallListPredicate(predicate, block, e);
}
}  // namespace

// The mask has 32 bits and repeats over longer lists: mask 5 picks elements 0 and 2, then 32 and
// 34 if the capacity reaches that far.
int CGameObjectList::SetByMask(std::uint32_t mask, int append) {
  if (!append) RemoveAll();
  // The remainder keeps the shift below 32; shifting a 32-bit value by its full width or more is
  // undefined.
  for (int i = 0; i < GetCapacity(); ++i)
    if ((mask >> (i % 32)) & 1) AddTail(GetElement(i));
  return GetCount();
}

// Shared step of the officer fillers. It only appends and never clears, so the caller must clear
// first where append is 0. An invalid city adds nothing.
void CBushouList::AppendFromToshi(const CToshi* city, ListPredicate predicate, ListArg* block) {
  if (!IsValidToshi(city)) return;
  CBushouList officers(50);
  // The officers are gathered into a local list first, so only those that pass the predicate reach
  // this list.
  city->GetAllBushou(officers);
  for (CGameObject* e : officers)
    if (Keeps(predicate, block, e)) AddTail(e);
}

// Finds the force's officers by way of its cities, so one staying in a city outside GetToshiList
// is not found. An invalid force returns before the clearing step and leaves the list as it was,
// even with append 0.
int CBushouList::SetKunshuBushou(const CKunshu* force, ListPredicate predicate, ListArg* block, int append) {
  if (!IsValidKunshu(force)) return GetCount();
  if (!append) RemoveAll();
  CToshiList cities(10);
  force->GetToshiList(cities);
  // Unfiltered at this point, because the caller's predicate should see only officers of this
  // force, and the cities may also house others.
  CBushouList collected(50);
  for (CGameObject* c : cities) collected.AppendFromToshi(static_cast<CToshi*>(c), nullptr, nullptr);
  // Puts the force in word 3, where BushouOfKunshu reads it. It is kept apart from the caller's
  // block, whose words have their own meaning for the caller's predicate.
  CFilterArg own(force);
  for (CGameObject* e : collected)
    if (CallListPredicate(BushouOfKunshu, own, e) && Keeps(predicate, block, e)) AddTail(e);
  return GetCount();
}

// Goes through the cities in id order, so the officers come out grouped by city.
int CBushouList::SetToshiGroupBushou(int group, ListPredicate predicate, ListArg* block, int append) {
  if (!append) RemoveAll();
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* t = DocToshi(i);
    // Validity is checked before the group is looked up, so an unusable entry is passed over.
    if (IsValidToshi(t) && GetToshiGroup(t) == group) AppendFromToshi(t, predicate, block);
  }
  return GetCount();
}

// Officers follow the order of the given cities. An empty city list with append 0 leaves this list
// empty.
int CBushouList::SetToshiListBushou(const CToshiList& cities, ListPredicate predicate, ListArg* block, int append) {
  if (!append) RemoveAll();
  for (CGameObject* c : cities) AppendFromToshi(static_cast<CToshi*>(c), predicate, block);
  return GetCount();
}

// Clears before the city is checked, so an invalid city with append 0 gives an empty list, unlike
// SetKunshuBushou, which keeps the old contents.
int CBushouList::SetToshiBushou(const CToshi* city, ListPredicate predicate, ListArg* block, int append) {
  if (!append) RemoveAll();
  AppendFromToshi(city, predicate, block);
  return GetCount();
}

// Wraps the city in a list of one and uses the list version. An invalid city gives an empty
// wrapper, and so no officers.
int CBushouList::SetToshiBushouInStatus(const CToshi* city, int statusMask, int minActionPoints) {
  CToshiList one(1);
  if (IsValidToshi(city)) one.AddTail(const_cast<CToshi*>(city));
  return SetToshiListBushouInStatus(one, statusMask, minActionPoints);
}

int CBushouList::SetToshiServingBushou(const CToshi* city, int minActionPoints) {
  return SetToshiBushouInStatus(city, kStatusMaskServing, minActionPoints);
}

// Works in two passes because BushouStatusIn reads word 1 as a status mask while BushouCanAct
// reads it as the lower bound of action points; one block cannot serve both.
int CBushouList::SetToshiListBushouInStatus(const CToshiList& cities, int statusMask, int minActionPoints) {
  CBushouList found(50);
  // The 1 form puts the status mask into word 1 of a temporary block.
  found.SetToshiListBushou1(cities, BushouStatusIn, statusMask, 0);
  return CopyActableBushou(found, minActionPoints);
}

int CBushouList::SetToshiListServingBushou(const CToshiList& cities, int minActionPoints) {
  return SetToshiListBushouInStatus(cities, kStatusMaskServing, minActionPoints);
}

// Keeps the officers who are not locked and have at least the given points. With a minimum of 20,
// an unlocked officer with 20 stays, one with 19 goes, and a locked one goes whatever he has.
int CBushouList::CopyActableBushou(const CBushouList& other, int minActionPoints) {
  // The upper bound is the largest int, so only the minimum has an effect.
  CRangeFilterArgs canAct(minActionPoints, 0x7FFFFFFF);
  return CopyIf(other, BushouCanAct, canAct, 0);
}

// Covers the neighbours and the city itself. An invalid city leaves the list untouched and returns
// its present count.
int CBushouList::SetNearbyUndiscoveredBushou(const CToshi* city) {
  if (!IsValidToshi(city)) return GetCount();
  RemoveAll();
  CToshiList around(7);
  city->GetNeighbours(around);
  // Added after the neighbours, so the city's own undiscovered officers come last.
  around.AddTail(const_cast<CToshi*>(city));
  // One word is enough, since BushouIsUndiscovered looks only at the element.
  ListArg block[1] = {0};
  for (CGameObject* c : around) AppendFromToshi(static_cast<CToshi*>(c), BushouIsUndiscovered, block);
  return GetCount();
}

int CBushouList::SetPlayerBushou(ListPredicate predicate, ListArg* block, int append) {
  if (!append) RemoveAll();
  // The clearing has already happened by now. Without game data the answer is 0, even if append
  // kept earlier officers in the list.
  if (!GetGameDataOfDoc()) return 0;
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    // The player is checked before his officer is asked for, both for the predicate and for the
    // list.
    if (IsValidPlayer(p) && Keeps(predicate, block, p->GetBushou())) AddTail(p->GetBushou());
  }
  return GetCount();
}

namespace {
// For each container of the list in order, its cities that the predicate
// keeps.
template <class Collect>
int AppendCitiesOfEach(CToshiList& self, const CGameObjectList& containers, Collect collect, ListPredicate predicate,
                       ListArg* block, int append) {
  // Happens once, before the loop, so that the cities of each container add to those of the ones
  // before it.
  if (!append) self.RemoveAll();
  for (CGameObject* container : containers) {
    // A new list per container keeps one container's cities from being filtered and added again
    // with the next.
    CToshiList cities(10);
    collect(container, cities);
    for (CGameObject* c : cities)
      if (Keeps(predicate, block, c)) self.AddTail(c);
  }
  return self.GetCount();
}
}  // namespace

// The cast in the collector relies on the list holding nothing but forces; AppendCitiesOfEach
// itself sees plain game objects.
int CToshiList::SetKunshuListToshi(const CKunshuList& forces, ListPredicate predicate, ListArg* block, int append) {
  return AppendCitiesOfEach(
      *this, forces, [](CGameObject* f, CToshiList& out) { static_cast<CKunshu*>(f)->GetToshiList(out); }, predicate,
      block, append);
}

// A null force becomes an empty list, which still goes through the usual clearing, so append 0
// leaves no cities behind.
int CToshiList::SetKunshuToshi(const CKunshu* force, ListPredicate predicate, ListArg* block, int append) {
  CKunshuList one(1);
  if (force) one.AddTail(const_cast<CKunshu*>(force));
  return SetKunshuListToshi(one, predicate, block, append);
}

int CToshiList::SetShuuListToshi(const CShuuList& provinces, ListPredicate predicate, ListArg* block, int append) {
  return AppendCitiesOfEach(
      *this, provinces, [](CGameObject* p, CToshiList& out) { static_cast<CShuu*>(p)->CollectToshi(out); }, predicate,
      block, append);
}

int CToshiList::SetShuuToshi(const CShuu* province, ListPredicate predicate, ListArg* block, int append) {
  CShuuList one(1);
  if (province) one.AddTail(const_cast<CShuu*>(province));
  return SetShuuListToshi(one, predicate, block, append);
}

// The city serves as the one container and its neighbours are what gets collected; the city itself
// is not added by this method.
int CToshiList::SetNeighbourToshi(const CToshi* city, ListPredicate predicate, ListArg* block, int append) {
  if (!IsValidToshi(city)) {
    if (!append) RemoveAll();
    // Returns 0 even when append kept earlier cities in the list.
    return 0;
  }
  CToshiList one(1);
  one.AddTail(const_cast<CToshi*>(city));
  return AppendCitiesOfEach(
      *this, one, [](CGameObject* c, CToshiList& out) { static_cast<CToshi*>(c)->GetNeighbours(out); }, predicate,
      block, append);
}

// Covers ids 0 to 19, the same span that RankIsValidId accepts, and drops those that the list
// itself does not accept.
int CRankList::SetValidRanks(ListPredicate predicate, ListArg* block, int append) {
  if (!append) RemoveAll();
  for (int i = 0; i < 20; ++i) {
    CGameObject* r = GetElement(i);
    if (IsAcceptable(r) && Keeps(predicate, block, r)) AddTail(r);
  }
  return GetCount();
}

// Marks the ranks that forces hold, then packs the ids of the others to the front of a byte array.
// If only ranks 0 and 2 are held, the array begins 1, 3, 4.
int CRankList::SetFreeRanks(ListPredicate predicate, ListArg* block, int append) {
  bool held[kRankCount] = {};
  CKunshuList forces(54);
  forces.SetAll();
  for (CGameObject* f : forces) {
    CRank* r = static_cast<CKunshu*>(f)->GetRank();
    // Only ids 0 to 17 can be marked as held. A rank with a higher id stays available however many
    // forces have it.
    if (IsValidRank(r) && r->GetId() >= 0 && r->GetId() < 18) held[r->GetId()] = true;
  }
  BYTE ids[kRankCount];
  // The slots after the last free id keep 255 as filler, since the whole array is handed on, not
  // just the first n entries.
  std::memset(ids, 255, sizeof ids);
  int n = 0;
  for (int i = 0; i < kRankCount; ++i)
    if (!held[i]) ids[n++] = static_cast<BYTE>(i);
  if (!predicate) return SetFromByteIds(ids, kRankCount);
  // With a predicate, the free ranks go into a temporary list first, and only those it keeps are
  // copied here.
  CRankList free(21);
  free.SetFromByteIds(ids, kRankCount);
  return CopyIf(free, predicate, block, append);
}

// A rank opens the titles from its floor up to index 52, so a lower floor gives more titles: a
// floor of 40 allows 40 to 52. An invalid rank or the no-rank id allows none.
int CShougunList::SetRankShougun(const CRank* rank, int append) {
  if (!append) RemoveAll();
  if (!IsValidRank(rank) || rank->GetId() == kNoRankId) return 0;
  CRangeFilterArgs allowed(rank->GetTitleFloor(), 52);
  // Append is 1 because clearing was settled above; 0 here would throw away titles the caller
  // asked to keep.
  return SetAllIf(ShougunIndexInRange, allowed, 1);
}

// Lists the titles open to the force's rank and, when freeFlag is set, leaves out those its
// officers already hold. Holders are counted within this force only.
int CShougunList::SetFreeShougun(const CKunshu* force, int freeFlag, int append) {
  if (!append) RemoveAll();
  if (!IsValidKunshu(force)) return 0;
  CRank* rank = force->GetRank();
  if (!IsValidRank(rank) || rank->GetId() == kNoRankId) return 0;
  if (!freeFlag) return SetRankShougun(rank, 1);
  CRangeFilterArgs allowed(rank->GetTitleFloor(), 52);
  int holders[kShougunCount] = {};
  CBushouList officers(50);
  // Uses SetKunshuBushou, so a title counts as held only if its holder is in one of the force's
  // cities.
  officers.SetKunshuBushou0(force, nullptr, 0);
  for (CGameObject* e : officers) {
    CShougun* s = static_cast<CBushou*>(e)->GetShougun();
    // The id is checked against both ends before it is used as an index into holders.
    if (IsValidShougun(s) && s->GetId() >= 0 && s->GetId() < kShougunCount) ++holders[s->GetId()];
  }
  CShougunList free(50);
  for (int i = 0; i < kShougunCount; ++i)
    if (holders[i] == 0) free.AddTail(GetElement(i));
  // The rank's range is applied last, to the unheld titles, and the results are added to whatever
  // append kept.
  return CopyIf(free, ShougunIndexInRange, allowed, 1);
}

// Lists each kind that at least one of the cities can make by itself. Gold and technology are not
// pooled: at a price of 500, two cities with 300 gold each do not qualify, but one with 800 does.
int CSoubiList::SetProducibleSoubi(const CToshiList& cities) {
  RemoveAll();
  if (cities.IsEmpty()) return 0;
  // The mask is taken from the cities together. If it is 0, nothing is listed, not even kinds
  // without special needs.
  const unsigned mask = GetTokusanMask(cities);
  if (mask == 0) return 0;
  for (int i = 0; i < kSoubiCount; ++i) {
    CSoubi* kind = static_cast<CSoubi*>(GetElement(i));
    // Skips early what SoubiProducibleIn would refuse for every city, since its last test uses the
    // same mask.
    if (!IsValidSoubi(kind) || !kind->HasSpecialties(mask)) continue;
    for (CGameObject* c : cities) {
      CProductionFilterArg arg(mask, static_cast<CToshi*>(c), NoneBushou());
      if (CallListPredicate(SoubiProducibleIn, arg, kind)) {
        AddTail(kind);
        // Stops at the first city that qualifies, so a kind several cities can make is added once.
        break;
      }
    }
  }
  return GetCount();
}

// The 0 and 1 forms: a block of the element alone, or with one parameter.
#define TAVO_FORM0(Class, Name, Params, Args) \
  int Class::Name##0 Params {                 \
    ListArg block[1] = {0};                   \
    return Name Args;                         \
  }
// The parameter list must declare a name param, which goes into word 1. That suits predicates that
// read Param, but not ranges, which need word 2, or subjects, which need word 3. The block lives
// only for the call.
#define TAVO_FORM1(Class, Name, Params, Args) \
  int Class::Name##1 Params {                 \
    ListArg block[2] = {0, param};            \
    return Name Args;                         \
  }
// The arg name is used twice, as the parameter's name and as the value passed on to the full
// method. With a one-word block, the predicate may read only the element.
#define TAVO_FORMS_OF(Class, Name, Type, arg) \
  TAVO_FORM0(Class, Name, (Type arg, ListPredicate predicate, int append), (arg, predicate, block, append))
#define TAVO_FORMS1_OF(Class, Name, Type, arg)                                            \
  TAVO_FORM1(Class, Name, (Type arg, ListPredicate predicate, ListArg param, int append), \
             (arg, predicate, block, append))
// For fillers without a source argument; it makes both the 0 and the 1 form at once.
#define TAVO_FORMS_PLAIN(Class, Name)                                                        \
  TAVO_FORM0(Class, Name, (ListPredicate predicate, int append), (predicate, block, append)) \
  TAVO_FORM1(Class, Name, (ListPredicate predicate, ListArg param, int append), (predicate, block, append))
// Each line defines a member function, so its class must declare the same name and parameters.
// Some fillers get only the 0 form; a 1 form for them needs both a line here and a declaration.
TAVO_FORMS_OF(CBushouList, SetKunshuBushou, const CKunshu*, force)
TAVO_FORMS1_OF(CBushouList, SetKunshuBushou, const CKunshu*, force)
TAVO_FORMS_OF(CBushouList, SetToshiGroupBushou, int, group)
TAVO_FORMS1_OF(CBushouList, SetToshiGroupBushou, int, group)
TAVO_FORMS_OF(CBushouList, SetToshiListBushou, const CToshiList&, cities)
TAVO_FORMS1_OF(CBushouList, SetToshiListBushou, const CToshiList&, cities)
TAVO_FORMS_OF(CBushouList, SetToshiBushou, const CToshi*, city)
TAVO_FORMS_PLAIN(CBushouList, SetPlayerBushou)
TAVO_FORMS_OF(CToshiList, SetKunshuListToshi, const CKunshuList&, forces)
TAVO_FORMS_OF(CToshiList, SetKunshuToshi, const CKunshu*, force)
TAVO_FORMS_OF(CToshiList, SetShuuListToshi, const CShuuList&, provinces)
TAVO_FORMS_OF(CToshiList, SetShuuToshi, const CShuu*, province)
TAVO_FORMS_OF(CToshiList, SetNeighbourToshi, const CToshi*, city)
TAVO_FORMS_PLAIN(CRankList, SetValidRanks)
TAVO_FORMS_PLAIN(CRankList, SetFreeRanks)
#undef TAVO_FORMS_PLAIN
#undef TAVO_FORMS1_OF
#undef TAVO_FORMS_OF
#undef TAVO_FORM1
#undef TAVO_FORM0
