#pragma once
// The world's answers to the message layer: its none objects, the officer
// queries and relations of the message scripts, the game record's calendar
// and the keyed random numbers. WireGame places it in the engine's part of
// the services (EngineServices().messageWorld).
#include "engine/MessageObject.h"

class CWorldMessageWorld : public CMessageWorld {
 public:
  const CMessageObject* GetNoneObject(int typeCode) const override;
  LONG QueryOfficer(const CMessageObject& officer, MessageOfficerQuery query) const override;
  LONG ForceHasCustomName(const CMessageObject& force) const override;
  LONG Relation(MessageRelation relation, const CMessageObject& a, const CMessageObject& b) const override;
  LONG HoldsItem(const CMessageObject& officer, LONG item) const override;
  LONG HasItemKind(const CMessageObject& officer, LONG kind) const override;
  LONG GetRecordValue(MessageRecordValue value) const override;
  LONG KeyedRandom(LONG n, LONG key1, LONG key2) const override;
};

// The world's answers to the messages' parameters, as the game puts them in
// the engine's part of the services.
const CMessageWorld& WorldMessageWorld();
