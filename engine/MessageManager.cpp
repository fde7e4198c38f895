/*
 * Supplies message scripts with their parameters: object slots by kind, text slots and number
 * slots, all named by one-byte codes. Callers fill the slots through the setters or GetText; while
 * a script runs, ReadOperand, Parameter and AssignParam decode its bytes and read or replace them.
 * An unset object slot holds its kind's none object, not null, and the tests for a set slot
 * compare with that object. An object used as a value travels through expressions as a number from
 * a table emptied for each run. The top bit of a message id chooses between the two registered
 * managers.
 */
#include "engine/MessageManager.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/EngineServices.h"
#include "engine/Random.h"

namespace {

// Parameter codes: base code of each kind's five slots, by type code.
constexpr int kBaseCode[kMsgObjectTypes] = {11, 1, 21, 41, 31, 71, 81, 51, 61};
// Parameter tests these ranges from the top down: 201 and up are functions, 121-129 texts, 101-109
// numbers, and the rest object slots.
constexpr int kNumberBase = 101;
constexpr int kTextBase = 121;
constexpr int kFunctionBase = 201;

// Kinds of the set-tests 16-24, in that order.
constexpr int kSetTestKinds[9] = {kMsgBushou, kMsgToshi,   kMsgKunshu, kMsgItem,  kMsgShuu,
                                  kMsgKoutei, kMsgShougun, kMsgKani,   kMsgSenjou};

constexpr const char* kParamError[kMsgObjectTypes] = {
    "州緩衝器設置錯誤",   "武將緩衝器設置錯誤", "皇帝緩衝器設置錯誤", "君主緩衝器設置錯誤", "寶物緩衝器設置錯誤",
    "官位緩衝器設置錯誤", "戰場緩衝器設置錯誤", "將軍緩衝器設置錯誤", "都市緩衝器設置錯誤",
};

// Expression values that stand for an object: kReferenceBase + index.
constexpr LONG kReferenceBase = 0x40000000;

// Stand-in none objects until the world supplies its own.
class CNoneObject : public CMessageObject {
 public:
  explicit CNoneObject(int type) : type_(type) {}
  int GetTypeCode() const override { return type_; }
  int GetId() const override { return -1; }
  bool IsValid() const override { return false; }
  LONG GetColumnValue(int) const override { return 0; }
  const char* GetColumnTextPtr(int) const override { return nullptr; }

 private:
  int type_;
};

// The order must follow the type codes, because GetNoneObject indexes this table by type.
const CNoneObject g_none[kMsgObjectTypes] = {CNoneObject(0), CNoneObject(1), CNoneObject(2),
                                             CNoneObject(3), CNoneObject(4), CNoneObject(5),
                                             CNoneObject(6), CNoneObject(7), CNoneObject(8)};

const CMessageWorld g_defaultWorld;

CMessageManager* g_general = nullptr;
CMessageManager* g_officerLines = nullptr;

// As the world's tests do: a kind's none object is never set, whatever its
// own test answers (provinces and general titles keep the bare test, and the
// none court rank keeps id 0, which a rank's test accepts).
bool IsValidObject(const CMessageObject* o) {
  // The none test is by pointer identity, so it has to use the same GetNoneObject that filled the
  // slots.
  return o && o != CMessageManager::GetNoneObject(o->GetTypeCode()) && o->IsValid();
}

}  // namespace

// The services must hold a world before a manager is constructed: the constructor already asks it
// for the none objects.
const CMessageWorld& GetMessageWorld() { return *EngineServices().messageWorld; }
const CMessageWorld& HeadlessMessageWorld() { return g_defaultWorld; }

const CMessageObject* CMessageManager::GetNoneObject(int typeCode) {
  if (typeCode < 0 || typeCode >= kMsgObjectTypes) return nullptr;
  // The world is asked at every call and its own none object wins; the table above serves only
  // where it answers null.
  const CMessageObject* none = GetMessageWorld().GetNoneObject(typeCode);
  return none ? none : &g_none[typeCode];
}

CMessageManager::CMessageManager(const char* fileName) {
  SetFileName(fileName);
  ResetParams();
}

CMessageManager::~CMessageManager() = default;

void CMessageManager::ResetParams() {
  for (int k = 0; k < kMsgObjectTypes; ++k)
    for (auto& slot : objects_[k]) slot = GetNoneObject(k);
  for (auto& t : texts_) t = EmptyText();
  for (auto& n : numbers_) n = 0;
  references_.clear();
}

// Replaces all slots of one kind by position: with a count of 2, slots 2 to 4 become the none
// object. A null, invalid or wrongly typed entry also becomes the none object and does not shift
// its neighbours.
void CMessageManager::SetParams(int typeCode, const CMessageObject* const* objects, int count) {
  if (typeCode < 0 || typeCode >= kMsgObjectTypes) return;
  for (int i = 0; i < kSlots; ++i) {
    const CMessageObject* o = (objects && i < count) ? objects[i] : nullptr;
    objects_[typeCode][i] = IsValidObject(o) && o->GetTypeCode() == typeCode ? o : GetNoneObject(typeCode);
  }
}

void CMessageManager::SetStringParams(const char* const* texts, int count) {
  for (int i = 0; i < kSlots; ++i) texts_[i] = (texts && i < count && texts[i]) ? texts[i] : EmptyText();
}

void CMessageManager::SetNumberParams(const LONG* values, int count) {
  for (int i = 0; i < kSlots; ++i) numbers_[i] = (values && i < count) ? values[i] : 0;
}

// Sorts a mixed list into slots by kind, in list order: officer A, province P, officer B gives
// officer slots 0 and 1 and province slot 0. Slots the list does not reach keep what an earlier
// call or setter put there.
const char* CMessageManager::GetText(DWORD id, int count, const CMessageObject* const* objects) {
  int used[kMsgObjectTypes] = {};
  for (int i = 0; objects && i < count; ++i) {
    const CMessageObject* o = objects[i];
    if (!o) continue;
    const int type = o->GetTypeCode();
    if (type < 0 || type >= kMsgObjectTypes) continue;
    // The none object passes although it is invalid, so a caller can hold a slot empty and keep
    // later objects of that kind in position; a null or another invalid object uses up no slot.
    if (!o->IsValid() && o != GetNoneObject(type)) continue;
    if (used[type] < kSlots) objects_[type][used[type]++] = o;  // a sixth of a kind is dropped
  }
  return BuildText(id);
}

LONG CMessageManager::RunScript(DWORD id) {
  references_.clear();  // object values live for one run
  return CMessageScript::RunScript(id);
}

// The same object gets the same value throughout a run, so two operands naming it compare equal.
// The third distinct object becomes 0x40000002.
LONG CMessageManager::Reference(const CMessageObject* object) {
  // Few distinct objects can be named in one text, so the table stays small.
  for (std::size_t i = 0; i < references_.size(); ++i)
    if (references_[i] == object) return kReferenceBase + static_cast<LONG>(i);
  references_.push_back(object);
  return kReferenceBase + static_cast<LONG>(references_.size() - 1);
}

const CMessageObject* CMessageManager::Dereference(LONG value, int typeCode) const {
  // Only a value made from an object of the same kind names an object; any
  // other number leaves the slot empty.
  if (value < kReferenceBase) return GetNoneObject(typeCode);
  const std::size_t index = static_cast<std::size_t>(value - kReferenceBase);
  // The index test comes first, since a script can compute a large number that no table entry
  // stands behind.
  if (index >= references_.size() || !references_[index] || references_[index]->GetTypeCode() != typeCode)
    return GetNoneObject(typeCode);
  return references_[index];
}

// Byte 2 introduces a parameter code, and a digit or '%' starts a decimal. Any other byte is
// consumed and counts as 0.
LONG CMessageManager::ReadOperand(char* text) {
  const BYTE b = ReadByte();
  if (b == 2) return Parameter(ReadByte(), text);
  if ((b >= '0' && b <= '9') || b == '%') return ReadDecimal(b);
  return 0;
}

LONG CMessageManager::Parameter(BYTE code, char* text) {
  if (code >= kFunctionBase) return ScriptFunction(code - kFunctionBase);
  // Nine codes are reserved per group but only the slots below kSlots exist: 123 copies text slot
  // 2, while 127 leaves the buffer as it was.
  if (code >= kTextBase && code < kTextBase + 9) {
    const int n = code - kTextBase;
    if (n < kSlots) CopyText(text, texts_[n]);
    return 0;
  }
  if (code >= kNumberBase && code < kNumberBase + 9) {
    const int n = code - kNumberBase;
    if (n >= kSlots) return 0;
    if (text) std::snprintf(text, kTextBufferSize, "%ld", static_cast<long>(numbers_[n]));
    return numbers_[n];
  }
  for (int type = 0; type < kMsgObjectTypes; ++type) {
    // The bases lie ten apart and each range spans nine codes, so at most one kind matches. Code
    // 33 is 33 - 31 = 2, slot 2 of type code 4.
    if (code >= kBaseCode[type] && code < kBaseCode[type] + 9) return ObjectOperand(type, code - kBaseCode[type], text);
  }
  return 0;
}

LONG CMessageManager::ObjectOperand(int typeCode, int number, char* text) {
  if (number >= kSlots) return 0;
  const CMessageObject* o = objects_[typeCode][number];
  if (!IsValidObject(o)) RaiseError(kParamError[typeCode]);
  const BYTE attribute = ReadByte();
  // A byte below 32 is no attribute but belongs to what follows, so it is put back, and the
  // operand stands for the object itself.
  if (attribute < 32) {
    PutBack();
    return Reference(o);
  }
  const CMessageWorld& world = GetMessageWorld();
  if (typeCode == kMsgBushou && attribute >= kQueryEmperorRank && attribute <= kQueryGold)
    return world.QueryOfficer(*o, static_cast<MessageOfficerQuery>(attribute));
  if (typeCode == kMsgKunshu && attribute == 241) return world.ForceHasCustomName(*o);
  // The cast wraps below 100: attribute 131 reads column 31, while attribute 32 gives -68 and so
  // column 188.
  const int column = static_cast<BYTE>(attribute - 100);
  const LONG value = o->GetColumnValue(column);
  if (text) CopyText(text, o->GetColumnTextPtr(column));
  return value;
}

const CMessageObject* CMessageManager::ObjectArgument(int typeCode) {
  ReadByte();  // the code 2
  // Being unsigned, a code below the base wraps to a huge number and fails the same test as a slot
  // that is too high. The indexing after it relies on RaiseError not returning.
  const unsigned number = static_cast<unsigned>(ReadByte() - kBaseCode[typeCode]);
  if (number >= kSlots) RaiseError(kParamError[typeCode]);
  return objects_[typeCode][number];
}

LONG CMessageManager::ScriptFunction(int n) {
  const CMessageWorld& world = GetMessageWorld();
  // Both arguments are read before either is tested, so the script position ends up past them even
  // when one is unset and the answer is 0.
  auto both = [&](MessageRelation relation, int secondType) -> LONG {
    const CMessageObject* a = ObjectArgument(kMsgBushou);
    const CMessageObject* b = ObjectArgument(secondType);
    return IsValidObject(a) && IsValidObject(b) ? world.Relation(relation, *a, *b) : 0;
  };
  switch (n) {
    case 0:
      return RandomPercent(ReadExpression(nullptr)) ? 1 : 0;
    case 1:
      return RandomInt(ReadExpression(nullptr));
    case 2: {
      const LONG range = ReadExpression(nullptr);
      const CMessageObject* a = objects_[kMsgBushou][0];
      const CMessageObject* b = objects_[kMsgBushou][1];
      // The key is the ids of officer slots 0 and 1, taken from the slots and not from the script;
      // 0x7FFFFFFF stands in for an unset one.
      return world.KeyedRandom(range, IsValidObject(a) ? a->GetId() : 0x7FFFFFFF,
                               IsValidObject(b) ? b->GetId() : 0x7FFFFFFF);
    }
    case 3:
      return both(kRelParentOrChild, kMsgBushou);
    case 4:
      return both(kRelSibling, kMsgBushou);
    case 5:
      return both(kRelRelative, kMsgBushou);
    case 6:
      return both(kRelAllied, kMsgBushou);
    case 7:
      return both(kRelFriendship, kMsgBushou);
    case 8:
      return both(kRelAishou, kMsgBushou);
    case 9:
    case 10: {
      const CMessageObject* a = ObjectArgument(kMsgBushou);
      // Read before the validity test, so an unset officer still leaves the script past the whole
      // call.
      const LONG value = ReadExpression(nullptr);
      if (!IsValidObject(a)) return 0;
      return n == 9 ? world.HoldsItem(*a, value) : world.HasItemKind(*a, value);
    }
    case 11:
      return world.GetRecordValue(kRecordScenario);
    case 12:
      return world.GetRecordValue(kRecordYear);
    case 13:
      return world.GetRecordValue(kRecordSeason);
    case 14:
      return world.GetRecordValue(kRecordMonth);
    case 15:
      return both(kRelSameForce, kMsgBushou);
    case 25:
      return both(kRelToshiReputation, kMsgToshi);
    case 26:
      return both(kRelIntimacy, kMsgBushou);
    case 27:
      return both(kRelToshiKnowledge, kMsgToshi);
    default:
      // Function 19, code 220, takes kSetTestKinds[3] and so tests an item slot. An unknown
      // function reads nothing and answers 0.
      if (n >= 16 && n <= 24) return IsValidObject(ObjectArgument(kSetTestKinds[n - 16])) ? 1 : 0;
      return 0;
  }
}

void CMessageManager::AssignParam() {
  if (ReadByte() != 2) return;
  const BYTE code = ReadByte();
  // The expression is read before the slot is looked up, so the script moves past it even when the
  // code names no object slot and the value is dropped.
  const LONG value = ReadExpression(nullptr);
  for (int type = 0; type < kMsgObjectTypes; ++type) {
    const int number = code - kBaseCode[type];
    if (number >= 0 && number < kSlots) {
      // A value of another kind, or a plain number such as 0, empties the slot.
      objects_[type][number] = Dereference(value, type);
      return;
    }
  }
}

// On success both managers are open but not yet registered; that is left to SetMessageManagers. On
// failure both pointers are null and the failure has been reported.
bool CreateMessageManagers(std::unique_ptr<CMessageManager>& general, std::unique_ptr<CMessageManager>& officerLines,
                           std::string* reason) {
  constexpr const char* kFailed = "%s失敗。";
  const char* failure = nullptr;
  char text[128];
  general.reset(new (std::nothrow) CMessageManager(kMessageFileName));
  if (!general) {
    failure = "確保訊息用記憶體";
  } else if (!general->Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize)) {
    // Copied now, because the reset below destroys the manager that is asked for it.
    if (reason) *reason = general->GetError();
    failure = "初期化訊息管理";
  } else {
    officerLines.reset(new (std::nothrow) CMessageManager(kBushouMessageFileName));
    if (!officerLines) {
      failure = "確保武將訊息用記憶體";
    } else if (!officerLines->Open(kBushouMessageHighestBlock, kMessageBlockArea, kMessageBufferSize)) {
      if (reason) *reason = officerLines->GetError();
      // This step's text is complete as it stands.
      general.reset();
      officerLines.reset();
      ReportMessageScriptFailure("初期化武將訊息管理失敗。");
      return false;
    }
  }
  if (!failure) return true;
  // The allocation branches leave reason as the caller passed it, so there this text appears only
  // if it came in empty.
  if (reason && reason->empty()) *reason = "out of memory for the message files";
  std::snprintf(text, sizeof text, kFailed, failure);
  general.reset();
  officerLines.reset();
  ReportMessageScriptFailure(text);
  return false;
}

// The pointers are borrowed: the owner must replace or clear them here before destroying the
// managers.
void SetMessageManagers(CMessageManager* general, CMessageManager* officerLines) {
  g_general = general;
  g_officerLines = officerLines;
}

CMessageManager* GetMessageManager() { return g_general; }
CMessageManager* GetBushouMessageManager() { return g_officerLines; }

const char* GetMessageTextExList(const char* const* texts, const LONG* numbers, DWORD id, int count,
                                 const CMessageObject* const* objects) {
  // Id 0x80000005 means message 5 of the officer lines; the bit is masked off before the lookup.
  CMessageManager* manager = (id & 0x80000000u) ? g_officerLines : g_general;
  if (!manager) return CMessageScript::EmptyText();
  // A non-null array must hold kSlots entries, since that count is passed on. A null one leaves
  // the earlier parameters in place.
  if (texts) manager->SetStringParams(texts, CMessageManager::kSlots);
  if (numbers) manager->SetNumberParams(numbers, CMessageManager::kSlots);
  return manager->GetText(id & 0x7FFFFFFFu, count, objects);
}

const char* GetCompletedMessageTextList(const char* const* texts, const LONG* numbers, DWORD id, int count,
                                        const CMessageObject* const* objects, std::span<const MessageArg> args) {
  CMessageManager* manager = (id & 0x80000000u) ? g_officerLines : g_general;
  if (!manager) return CMessageScript::EmptyText();
  manager->SetCompletion(args.data(), args.size());
  // The id goes on with its top bit, so the call picks the same manager that just received the
  // completion arguments.
  return GetMessageTextExList(texts, numbers, id, count, objects);
}

const char* GetMessageTextList(DWORD id, int count, const CMessageObject* const* objects) {
  return GetMessageTextExList(nullptr, nullptr, id, count, objects);
}
