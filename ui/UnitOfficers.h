#pragma once
// Who leads a battle unit: the information windows of a unit show its
// officer. The war's model answers (WarUnitOfficers() in war/); one of the
// dialog framework's services (ui/UiServices.h).
class CBushou;
class CGameObject;

class CUnitOfficers {
 public:
  virtual ~CUnitOfficers() = default;
  // The officer of the unit, or null (or the none officer) when it has
  // none.
  virtual CBushou* OfficerOf(CGameObject* unit) = 0;
  // The unit's mobility, in a siege too (where its list column is blank).
  virtual int MobilityOf(CGameObject* unit) = 0;
};

// Without the war's model: no unit has an officer.
CUnitOfficers& NoUnitOfficers();
