#pragma once
// Ready-made answers for the list operations: the filter argument records,
// the predicates and key functions over officers, treasures, forces, court
// ranks, general titles, equipment kinds and cities. A predicate keeps the
// element of word 0 when it answers 1; a key answers the value to sort by.
#include <cstdint>

#include "world/GameObjectList.h"

// {element, low, high}; ranges are inclusive.
struct CRangeFilterArgs {
  CRangeFilterArgs(int low, int high) : words{0, low, high} {}
  operator ListArg*() { return words; }
  ListArg words[3];
};

// {element, low, high, subject, second subject}.
struct CFilterArg {
  explicit CFilterArg(const void* subject) : CFilterArg(subject, nullptr, 0, 0x7FFFFFFF) {}
  CFilterArg(const void* subject, int low, int high) : CFilterArg(subject, nullptr, low, high) {}
  CFilterArg(const void* subject, const void* second) : CFilterArg(subject, second, 0, 0x7FFFFFFF) {}
  CFilterArg(const void* subject, const void* second, int low, int high)
      : words{0, low, high, reinterpret_cast<ListArg>(subject), reinterpret_cast<ListArg>(second)} {}
  operator ListArg*() { return words; }
  ListArg words[5];
};
// A further name of the same record, which the force lists use. Callers
// may take any name of it alike; no caller takes a second one besides these
// two, so none is declared.
struct CFilterArg3 : CFilterArg {
  using CFilterArg::CFilterArg;
};

// {element, observer officer, his force, his city}, taken when made.
struct CRelationFilterArg {
  explicit CRelationFilterArg(const CBushou* observer);
  operator ListArg*() { return words; }
  ListArg words[4];
};

// {element, specialty mask, city, officer}.
struct CProductionFilterArg {
  CProductionFilterArg(unsigned mask, const CToshi* city, const CBushou* officer);
  CProductionFilterArg(unsigned mask, const CBushou* officer);
  explicit CProductionFilterArg(const CSoubi* kind);
  operator ListArg*() { return words; }
  ListArg words[4];
};

#define TAVO_LIST_FN(name) int name(ListArg* block);
// Officers.
TAVO_LIST_FN(BushouInToshi)
TAVO_LIST_FN(BushouOfKunshu)
TAVO_LIST_FN(BushouStatusIn)
TAVO_LIST_FN(BushouIsKunshu)
TAVO_LIST_FN(BushouIsTaishu)
TAVO_LIST_FN(BushouIsGunshi)
TAVO_LIST_FN(BushouIsIppan)
TAVO_LIST_FN(BushouIsZaiya)
TAVO_LIST_FN(BushouIsUndiscovered)
TAVO_LIST_FN(BushouIsWaiting)
TAVO_LIST_FN(BushouIsDead)
TAVO_LIST_FN(BushouIsServing)
TAVO_LIST_FN(BushouIsActive)
TAVO_LIST_FN(BushouIsVassal)
TAVO_LIST_FN(BushouIsPlayer)
TAVO_LIST_FN(BushouIsComputer)
TAVO_LIST_FN(BushouWarInRange)
TAVO_LIST_FN(BushouIntelligenceInRange)
TAVO_LIST_FN(BushouPoliticsInRange)
TAVO_LIST_FN(BushouCharismaInRange)
TAVO_LIST_FN(BushouAbilitySumInRange)
TAVO_LIST_FN(BushouGradedWarInRange)
TAVO_LIST_FN(BushouGradedIntelligenceInRange)
TAVO_LIST_FN(BushouGradedPoliticsInRange)
TAVO_LIST_FN(BushouGradedCharismaInRange)
TAVO_LIST_FN(BushouGradedSumInRange)
TAVO_LIST_FN(BushouFameInRange)
TAVO_LIST_FN(BushouMeritInRange)
TAVO_LIST_FN(BushouLoyaltyInRange)
TAVO_LIST_FN(BushouTrainingInRange)
TAVO_LIST_FN(BushouCalmInRange)
TAVO_LIST_FN(BushouBraveryInRange)
TAVO_LIST_FN(BushouDutyInRange)
TAVO_LIST_FN(BushouSoldiersInRange)
TAVO_LIST_FN(BushouSalaryInRange)
TAVO_LIST_FN(BushouActionPointsInRange)
TAVO_LIST_FN(BushouCanAct)
TAVO_LIST_FN(BushouIsRelative)
TAVO_LIST_FN(BushouIsNotRelative)
TAVO_LIST_FN(BushouDislikesFor)
TAVO_LIST_FN(BushouNotDislikes)
TAVO_LIST_FN(BushouIntimacyInRange)
TAVO_LIST_FN(BushouIntimacyRawInRange)
TAVO_LIST_FN(BushouCommandMarkedIs)
TAVO_LIST_FN(BushouKnownTo)
TAVO_LIST_FN(BushouIsDuelCandidate)
TAVO_LIST_FN(BushouIsAdviserCandidate)
TAVO_LIST_FN(BushouWarKey)
TAVO_LIST_FN(BushouIntelligenceKey)
TAVO_LIST_FN(BushouPoliticsKey)
TAVO_LIST_FN(BushouCharismaKey)
TAVO_LIST_FN(BushouAbilitySumKey)
TAVO_LIST_FN(BushouGradedWarKey)
TAVO_LIST_FN(BushouGradedIntelligenceKey)
TAVO_LIST_FN(BushouGradedPoliticsKey)
TAVO_LIST_FN(BushouGradedCharismaKey)
TAVO_LIST_FN(BushouGradedSumKey)
TAVO_LIST_FN(BushouFameKey)
TAVO_LIST_FN(BushouLoyaltyKey)
TAVO_LIST_FN(BushouTrainingKey)
TAVO_LIST_FN(BushouCalmKey)
TAVO_LIST_FN(BushouBraveryKey)
TAVO_LIST_FN(BushouDutyKey)
TAVO_LIST_FN(BushouSoldiersKey)
TAVO_LIST_FN(BushouSalaryKey)
TAVO_LIST_FN(BushouRankKey)
TAVO_LIST_FN(BushouIntimacyKey)
TAVO_LIST_FN(BushouIntimacyRawKey)
// Treasures.
TAVO_LIST_FN(ItemIsFreeFlag1)
TAVO_LIST_FN(ItemHasFlag2)
TAVO_LIST_FN(ItemPriceInRange)
TAVO_LIST_FN(ItemPriceKey)
TAVO_LIST_FN(ItemHeldBy)
TAVO_LIST_FN(ItemKindIs)
// Forces.
TAVO_LIST_FN(KunshuIsPlayer)
TAVO_LIST_FN(KunshuIsComputer)
TAVO_LIST_FN(KunshuRankInRange)
TAVO_LIST_FN(KunshuRankKey)
TAVO_LIST_FN(KunshuFriendshipInRange)
TAVO_LIST_FN(KunshuFriendshipValueKey)
TAVO_LIST_FN(KunshuIsAlliedWith)
TAVO_LIST_FN(KunshuAlliancePeriodInRange)
TAVO_LIST_FN(KunshuBorders)
TAVO_LIST_FN(KunshuIsNotAlliedWith)
TAVO_LIST_FN(KunshuBordersToshi)
// Court ranks.
TAVO_LIST_FN(RankIdInRange)
TAVO_LIST_FN(RankIdKey)
TAVO_LIST_FN(RankFameInRange)
TAVO_LIST_FN(RankFameKey)
TAVO_LIST_FN(RankFirstShougunInRange)
TAVO_LIST_FN(RankFirstShougunKey)
TAVO_LIST_FN(RankIsValidId)
// General titles.
TAVO_LIST_FN(ShougunIndexInRange)
TAVO_LIST_FN(ShougunIndexKey)
TAVO_LIST_FN(ShougunValueInRange)
TAVO_LIST_FN(ShougunValueKey)
// Equipment kinds.
TAVO_LIST_FN(SoubiPriceInRange)
TAVO_LIST_FN(SoubiPriceKey)
TAVO_LIST_FN(SoubiTechInRange)
TAVO_LIST_FN(SoubiTechKey)
TAVO_LIST_FN(SoubiSpecialtiesIn)
TAVO_LIST_FN(SoubiProducibleIn)
// Cities.
TAVO_LIST_FN(ToshiDevelopmentInRange)
TAVO_LIST_FN(ToshiDevelopmentKey)
TAVO_LIST_FN(ToshiCommerceInRange)
TAVO_LIST_FN(ToshiCommerceKey)
TAVO_LIST_FN(ToshiPublicOrderInRange)
TAVO_LIST_FN(ToshiPublicOrderKey)
TAVO_LIST_FN(ToshiTechnologyInRange)
TAVO_LIST_FN(ToshiTechnologyKey)
TAVO_LIST_FN(ToshiDefenceInRange)
TAVO_LIST_FN(ToshiDefenceKey)
TAVO_LIST_FN(ToshiPopulationInRange)
TAVO_LIST_FN(ToshiPopulationKey)
TAVO_LIST_FN(ToshiGoldInRange)
TAVO_LIST_FN(ToshiGoldKey)
TAVO_LIST_FN(ToshiFoodInRange)
TAVO_LIST_FN(ToshiFoodKey)
TAVO_LIST_FN(ToshiReserveTroopsInRange)
TAVO_LIST_FN(ToshiReserveTroopsKey)
TAVO_LIST_FN(ToshiCanAttack)
TAVO_LIST_FN(ToshiDistanceInRange)
TAVO_LIST_FN(ToshiDistanceKey)
TAVO_LIST_FN(ToshiKnowledgeInRange)
TAVO_LIST_FN(ToshiReputationInRange)
TAVO_LIST_FN(ToshiKnownTo)
TAVO_LIST_FN(ToshiIsUnowned)
TAVO_LIST_FN(ToshiHasTaishu)
TAVO_LIST_FN(ToshiHasNoTaishu)
TAVO_LIST_FN(ToshiIsOwnedBy)
TAVO_LIST_FN(ToshiIsNotOwnedBy)
TAVO_LIST_FN(ToshiIsFriendlyTo)
TAVO_LIST_FN(ToshiIsNotFriendlyTo)
TAVO_LIST_FN(ToshiInGroup)
TAVO_LIST_FN(ToshiFeatureIs)
#undef TAVO_LIST_FN
