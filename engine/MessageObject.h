#pragma once
// What the message layer needs of the game: the objects passed as message
// parameters (officers, cities, forces …) and the queries of the message
// scripts. The world implements both; the engine knows only these
// interfaces.
#include "engine/TypedObject.h"
#include "platform/win/Types.h"

// Type codes of the nine kinds of parameter object.
enum MessageObjectType {
  kMsgShuu = 0,     // province
  kMsgBushou = 1,   // officer
  kMsgKoutei = 2,   // emperor
  kMsgKunshu = 3,   // force
  kMsgItem = 4,     // treasure
  kMsgKani = 5,     // court rank
  kMsgSenjou = 6,   // place
  kMsgShougun = 7,  // general title
  kMsgToshi = 8,    // city
  kMsgObjectTypes = 9
};

// The type code (the kinds above) and the kind's validity test, which the
// kind's none object fails, are CTypedObject's: one override serves the
// world's entities and the message layer alike.
class CMessageObject : public CTypedObject {
 public:
  virtual int GetId() const = 0;
  // The columns of the list dialogs (0-255): a value and, where the column
  // is a text, that text (null or empty when it has none).
  virtual LONG GetColumnValue(int column) const = 0;
  virtual const char* GetColumnTextPtr(int column) const = 0;
};

// Officer queries of the attribute bytes 241-249.
enum MessageOfficerQuery {
  kQueryEmperorRank = 241,  // a ruler whose force holds court rank 0
  kQuerySecondRank = 242,   // a ruler whose force holds court rank 1
  kQueryThirdRank = 243,
  kQueryFourthRank = 244,
  kQueryMale = 245,
  kQueryFemale = 246,
  kQueryGunshi = 247,  // is a strategist
  kQueryAzana = 248,   // has a style name
  kQueryGold = 249,
};

// Two-object questions of the script functions.
enum MessageRelation {
  kRelParentOrChild,  // officer, officer
  kRelSibling,
  kRelRelative,
  kRelAllied,
  kRelFriendship,       // of A's force toward B's force
  kRelAishou,           // affinity distance
  kRelSameForce,        // both serve the same valid force
  kRelIntimacy,         // A's intimacy with B
  kRelToshiReputation,  // officer, city
  kRelToshiKnowledge,   // officer, city
};

enum MessageRecordValue { kRecordScenario, kRecordYear, kRecordSeason, kRecordMonth };

// Filled by the world at start-up. Every answer defaults to 0, so texts can
// be built before a game exists.
class CMessageWorld {
 public:
  virtual ~CMessageWorld() = default;
  // The kind's none object; null leaves the message layer's own.
  virtual const CMessageObject* GetNoneObject(int typeCode) const {
    (void)typeCode;
    return nullptr;
  }
  virtual LONG QueryOfficer(const CMessageObject& officer, MessageOfficerQuery query) const {
    (void)officer, (void)query;
    return 0;
  }
  // The force carries a name of its own.
  virtual LONG ForceHasCustomName(const CMessageObject& force) const {
    (void)force;
    return 0;
  }
  // Called only with valid objects.
  virtual LONG Relation(MessageRelation relation, const CMessageObject& a, const CMessageObject& b) const {
    (void)relation, (void)a, (void)b;
    return 0;
  }
  // The officer holds treasure i (the document's treasure by index).
  virtual LONG HoldsItem(const CMessageObject& officer, LONG item) const {
    (void)officer, (void)item;
    return 0;
  }
  virtual LONG HasItemKind(const CMessageObject& officer, LONG kind) const {
    (void)officer, (void)kind;
    return 0;
  }
  virtual LONG GetRecordValue(MessageRecordValue value) const {
    (void)value;
    return 0;
  }
  // A repeatable number 0..n-1 from two keys and the month.
  virtual LONG KeyedRandom(LONG n, LONG key1, LONG key2) const {
    (void)n, (void)key1, (void)key2;
    return 0;
  }
};

// The world in use: the engine's part of the services holds it.
const CMessageWorld& GetMessageWorld();
// The world of a run without one: the defaults above.
const CMessageWorld& HeadlessMessageWorld();
