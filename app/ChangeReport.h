#pragma once
// The texts of the value-change reports: "<what> rose by n", "fell by n" or
// "is now n", with a label made from the entity's names and the list
// column's caption. Each answers an empty text when nothing is to be shown
// (an entity that is not valid, or a value that did not change).
#include "platform/mfc/String.h"

class CGameObject;
class CBushou;
class CToshi;
class CKunshu;

// Message 4081 (oldValue < 0: the value as it stands), 4082 (a rise) or 4083
// (a fall) with the label, the new value and the amount.
CString ChangeText(const char* label, int newValue, int oldValue);
// A column of an officer, force or city against its old value.
CString ObjectChangeText(const CGameObject* object, int column, int oldValue);
// An officer's value changed by `amount` (negative: a fall).
CString BushouChangeText(const CBushou* bushou, int column, int amount);
// Merit and fame after a deed: a serving vassal's merit (his fame when the
// merit stands still), else his fame.
CString BushouPairChangeText(const CBushou* bushou, int oldMerit, int oldFame);
// One officer's intimacy with another.
CString RelationChangeText(const CBushou* bushou, const CBushou* other, int oldValue);
// An officer's standing with the people of a city.
CString ToshiChangeText(const CBushou* bushou, const CToshi* toshi, int oldValue);
// One force's friendship toward another.
CString KunshuRelationChangeText(const CKunshu* kunshu, const CKunshu* other, int oldValue);
