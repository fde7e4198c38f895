/*
 * Answers the message layer's questions about world objects. Each officer, city or force handed in
 * is first checked by its type code, then cast to its world class and asked through that class's
 * own methods. An object of the wrong kind gives 0 instead of an error, so a caller cannot tell it
 * from a plain no. The class adds no state of its own, and one const instance serves all callers.
 */
#include "world/MessageWorld.h"

#include "world/GameData.h"

namespace {
// The message layer hands back objects it was given: entities of the kind
// its type code names.
const CBushou* AsBushou(const CMessageObject& o) {
  // static_cast checks nothing at run time, so comparing the type code first is what makes the
  // cast valid.
  return o.GetTypeCode() == TYPE_BUSHOU ? static_cast<const CBushou*>(&o) : nullptr;
}
const CToshi* AsToshi(const CMessageObject& o) {
  return o.GetTypeCode() == TYPE_TOSHI ? static_cast<const CToshi*>(&o) : nullptr;
}
}  // namespace

// A kind outside these nine gives null, not a none object, so the caller has to test the result.
const CMessageObject* CWorldMessageWorld::GetNoneObject(int typeCode) const {
  switch (typeCode) {
    case TYPE_SHUU:
      return NoneShuu();
    case TYPE_BUSHOU:
      return NoneBushou();
    case TYPE_KOUTEI:
      return NoneKoutei();
    case TYPE_KUNSHU:
      return NoneKunshu();
    case TYPE_ITEM:
      return NoneItem();
    case TYPE_RANK:
      return NoneRank();
    case TYPE_SPOT:
      return NoneSpot();
    case TYPE_SHOUGUN:
      return NoneShougun();
    case TYPE_TOSHI:
      return NoneToshi();
    default:
      return nullptr;
  }
}

LONG CWorldMessageWorld::QueryOfficer(const CMessageObject& officer, MessageOfficerQuery query) const {
  const CBushou* b = AsBushou(officer);
  if (!b) return 0;
  CKunshu* k = b->GetKunshu();
  // The three rank queries below call into k only after this holds, so an officer without a valid
  // force answers 0.
  const bool ruler = b->IsKunshu() && IsValidKunshu(k);
  switch (query) {
    case kQueryEmperorRank:
      return b->HoldsEmperorRank();
    case kQuerySecondRank:
      return ruler && k->HasSecondRank();
    case kQueryThirdRank:
      return ruler && k->HasThirdRank();
    case kQueryFourthRank:
      return ruler && k->HasFourthRank();
    case kQueryMale:
      return !b->IsFemale();
    case kQueryFemale:
      return b->IsFemale() != 0;
    case kQueryGunshi:
      return b->IsGunshi();
    case kQueryAzana:
      return b->GetAzana()[0] != 0;
    case kQueryGold:
      // An amount, not a yes or no.
      return b->GetGold();
  }
  return 0;
}

LONG CWorldMessageWorld::ForceHasCustomName(const CMessageObject& force) const {
  return force.GetTypeCode() == TYPE_KUNSHU && static_cast<const CKunshu&>(force).HasCustomName();
}

LONG CWorldMessageWorld::Relation(MessageRelation relation, const CMessageObject& a, const CMessageObject& b) const {
  const CBushou* x = AsBushou(a);
  if (!x) return 0;
  // These two pair an officer with a city, so they must be handled before b is required to be an
  // officer.
  if (relation == kRelToshiReputation || relation == kRelToshiKnowledge) {
    const CToshi* t = AsToshi(b);
    if (!t) return 0;
    return relation == kRelToshiReputation ? x->GetToshiReputation(t) : x->GetToshiKnowledge(t);
  }
  const CBushou* y = AsBushou(b);
  if (!y) return 0;
  switch (relation) {
    case kRelParentOrChild:
      return x->IsParentOrChildOf(y);
    case kRelSibling:
      return x->IsSiblingOf(y);
    case kRelRelative:
      return x->IsRelativeOf(y);
    case kRelAllied:
      return x->IsAlliedWith(y);
    case kRelFriendship:
      return IsValidKunshu(x->GetKunshu()) ? x->GetKunshu()->GetFriendship(y->GetKunshu()) : 0;
    case kRelAishou:
      return x->AishouDistance(y);
    case kRelSameForce:
      // Two officers that both point at the none force would compare equal; the validity test
      // makes them answer 0.
      return IsValidKunshu(x->GetKunshu()) && x->GetKunshu() == y->GetKunshu();
    case kRelIntimacy:
      return x->GetIntimacy(y);
    default:
      return 0;
  }
}

LONG CWorldMessageWorld::HoldsItem(const CMessageObject& officer, LONG item) const {
  const CBushou* b = AsBushou(officer);
  return b && b->HoldsItem(DocItem(item));
}

LONG CWorldMessageWorld::HasItemKind(const CMessageObject& officer, LONG kind) const {
  const CBushou* b = AsBushou(officer);
  return b && b->HasItemKind(kind);
}

LONG CWorldMessageWorld::GetRecordValue(MessageRecordValue value) const {
  CGameRecord* r = DocGameRecord();
  // Without a valid record every value reads 0.
  if (!IsValidGameRecord(r)) return 0;
  switch (value) {
    case kRecordScenario:
      return r->GetScenarioNumber();
    case kRecordYear:
      return r->GetYear();
    case kRecordSeason:
      return r->GetSeason();
    case kRecordMonth:
      return r->GetMonth();
  }
  return 0;
}

// The leading :: picks the global function; without it the name would find this method, which
// would call itself without end.
LONG CWorldMessageWorld::KeyedRandom(LONG n, LONG key1, LONG key2) const { return ::KeyedRandom(n, key1, key2); }

const CMessageWorld& WorldMessageWorld() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // good.
  static const CWorldMessageWorld world;
  return world;
}
