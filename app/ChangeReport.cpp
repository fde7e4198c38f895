/*
 * Turns a change in a game value into a message for the player. The entity functions check their
 * objects, build a label from names and a column caption, and pass it on to ChangeText, which
 * picks the message by comparing the new value with the old. Apart from BushouChangeText, which is
 * given the amount, they read the new value from the entity itself, so they must be called after
 * the change is made, with the value from before it.
 */
#include "app/ChangeReport.h"

#include "engine/MessageManager.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

constexpr const char* kOfWhat = "%s的%s";
constexpr const char* kBothOf = "%s的%s和%s";
constexpr const char* kBetween = "%s和%s的%s";
constexpr int kMeritColumn = 29, kFameColumn = 30, kIntimacyColumn = 127;
constexpr int kStandingColumn = 58, kFriendshipColumn = 16;

CString ColumnName(const CGameObject* object, int column) {
  CString name;
  object->GetColumnName(column, name);
  return name;
}

}  // namespace

// From 50 to 62 gives message 4082 with the amount 12, from 50 to 45 gives 4083 with the amount 5,
// and 50 to 50 gives an empty text. A negative old value means there is none to compare with, and
// it is tested first so that -1 is not taken for the start of a rise.
CString ChangeText(const char* label, int newValue, int oldValue) {
  int id = 0, amount = 0;
  if (oldValue < 0) {
    id = 4081;
  } else if (newValue > oldValue) {
    id = 4082;
    amount = newValue - oldValue;
  } else if (newValue < oldValue) {
    id = 4083;
    amount = oldValue - newValue;
  } else {
    return CString();
  }
  // The formatter reads a full set of text and number slots: the value as it
  // now stands, then (for a rise or a fall) by how much it moved.
  const char* texts[CMessageManager::kSlots] = {label};
  const LONG numbers[CMessageManager::kSlots] = {newValue, amount};
  const char* text = GetMessageTextExList(texts, numbers, static_cast<DWORD>(id), 0, nullptr);
  return CString(text ? text : "");
}

CString ObjectChangeText(const CGameObject* object, int column, int oldValue) {
  if (!object || !object->IsValid()) return CString();
  CString name;
  // The column that holds the name depends on the type. An object of another type leaves the name
  // empty, and its label is then the caption alone.
  switch (object->GetTypeCode()) {
    case TYPE_BUSHOU:
      object->GetColumnText(2, name);
      break;
    case TYPE_KUNSHU:
    case TYPE_TOSHI:
      object->GetColumnText(1, name);
      break;
    default:
      break;
  }
  const CString caption = ColumnName(object, column);
  CString label;
  if (name.IsEmpty())
    label = caption;
  else
    label.Format(kOfWhat, name.GetString(), caption.GetString());
  return ChangeText(label, static_cast<int>(object->GetColumnValue(column)), oldValue);
}

CString BushouChangeText(const CBushou* bushou, int column, int amount) {
  if (!IsValidBushou(bushou)) return CString();
  // A value shown beside its base is named by the column of its experience.
  switch (column) {
    case 12:
    case 15:
    case 18:
    case 21:
      // Column 12 becomes 14 and column 21 becomes 23. Only the caption depends on this, since no
      // value is read from the column here.
      column += 2;
      break;
    default:
      break;
  }
  CString label;
  label.Format(kOfWhat, bushou->GetName(), ColumnName(bushou, column).GetString());
  // Measured against 0, the amount serves as both the new value and the movement: 5 is told as a
  // rise of 5, -3 as a fall of 3, and 0 gives an empty text.
  return ChangeText(label, amount, 0);
}

CString BushouPairChangeText(const CBushou* bushou, int oldMerit, int oldFame) {
  if (!IsValidBushou(bushou)) return CString();
  if (!bushou->IsVassal()) return ObjectChangeText(bushou, kFameColumn, oldFame);
  // Merit and fame move together; when merit stands still (at its cap) the
  // fame's own change is still told.
  if (bushou->GetMerit() == oldMerit) return ObjectChangeText(bushou, kFameColumn, oldFame);
  CString label;
  label.Format(kBothOf, bushou->GetName(), ColumnName(bushou, kMeritColumn).GetString(),
               ColumnName(bushou, kFameColumn).GetString());
  // The label names both columns, but the numbers are those of the merit; oldFame is not used on
  // this path.
  return ChangeText(label, bushou->GetMerit(), oldMerit);
}

CString RelationChangeText(const CBushou* bushou, const CBushou* other, int oldValue) {
  if (!IsValidBushou(bushou) || !IsValidBushou(other)) return CString();
  CString label;
  label.Format(kBetween, bushou->GetName(), other->GetName(), ColumnName(bushou, kIntimacyColumn).GetString());
  return ChangeText(label, bushou->GetIntimacy(other), oldValue);
}

CString ToshiChangeText(const CBushou* bushou, const CToshi* toshi, int oldValue) {
  if (!IsValidBushou(bushou) || !IsValidToshi(toshi)) return CString();
  CString label;
  // The label names the city and not the officer, although the value is his own reputation there.
  label.Format(kOfWhat, toshi->GetName(), ColumnName(toshi, kStandingColumn).GetString());
  return ChangeText(label, bushou->GetToshiReputation(toshi), oldValue);
}

CString KunshuRelationChangeText(const CKunshu* kunshu, const CKunshu* other, int oldValue) {
  if (!IsValidKunshu(kunshu) || !IsValidKunshu(other)) return CString();
  CString label;
  label.Format(kBetween, kunshu->GetName(), other->GetName(), ColumnName(kunshu, kFriendshipColumn).GetString());
  return ChangeText(label, kunshu->GetFriendship(other), oldValue);
}
