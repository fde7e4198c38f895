#pragma once
// The player's dialogs on the war's road: the opening's army dialogs
// (defence 3, joint 2, rescue 4, support 5) and the aftermath's prisoner
// dialog. The war reaches them as WarServices().roadDialogs. A run without
// windows has HeadlessWarRoadDialogs(): the document's script answers them.
class CBushou;
class CBushouList;
class CKunshu;
struct WarArmyChoice;

class CWarRoadDialogs {
 public:
  virtual ~CWarRoadDialogs() = default;
  // 1 on OK with the chosen officers in `chosen`, 0 on Cancel. Headless,
  // OK takes the best candidates.
  virtual int ChooseArmy(const WarArmyChoice& choice, CBushouList& chosen) = 0;
  // How the player decides on a prisoner: 0 employ, 1 release, 2 execute;
  // headless the document's choice among the three.
  virtual int AskPrisonerFate(CKunshu* captor, CBushou* ruler, CBushou* prisoner, int willing, int recruitable) = 0;
};

// The dialogs of a run without windows, and the game's.
CWarRoadDialogs& HeadlessWarRoadDialogs();
CWarRoadDialogs& GameWarRoadDialogs();
