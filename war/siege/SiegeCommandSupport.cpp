/*
 * Gives a siege command its shared plumbing: switching messages and logging on, passing the log to
 * its caller at the end, and asking the siege view for scenes. The view helpers go through IsShown
 * first, so a command runs the same steps whether or not the battle is displayed. A command calls
 * Begin before its work and End as its last act, since End also makes the parent the next task.
 */
#include "war/siege/SiegeCommandSupport.h"

#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/siege/SiegeScreen.h"
#include "world/GameData.h"
#include "world/GameRecord.h"

namespace {
CSiegeScreen& Screen() { return *WarServices().siegeScreen; }
}  // namespace

namespace siegecmd {

void Begin(CWarProcess* task, int show, CString* logTarget) {
  task->SetShowMessages(show != 0);
  task->SetLogging(logTarget != nullptr);
}

void End(CWarProcess* task, CString* logTarget) {
  if (logTarget) *logTarget = task->GetMessageLog();
  task->SetNext(task->GetParent(), 0);
}

// The log is the task's own string; only the task itself writes to it
// through its display, and its children replace it when they end.
CString* OwnLog(CWarProcess* task) { return const_cast<CString*>(&task->GetMessageLog()); }

bool IsShown(const CWarProcess* task) { return task->IsShowingMessages() && Screen().IsCurrent(); }

bool IsAnimated(const CWarProcess* task) {
  // The unshown case is settled before the game record is fetched. A record that is not valid
  // counts as animations on.
  if (!IsShown(task)) return false;
  CGameRecord* rec = DocGameRecord();
  return !(IsValidGameRecord(rec) && rec->IsBattleAnimationOff());
}

void Refresh(const CWarProcess* task) {
  if (IsShown(task)) Screen().Refresh();
}

bool Play(const CWarProcess* task, int scene, CWarButai* a, CWarButai* b, const CWarButaiList* list, int flag) {
  return IsShown(task) && Screen().Play(scene, a, b, list, flag);
}

// Unshown counts as done, so a command waiting in a playing state moves on instead of waiting for
// a scene that was never started.
bool AnimationsDone(const CWarProcess* task) { return !IsShown(task) || Screen().AreAnimationsDone(); }

bool IsDeveloperMode(const CWarProcess* task) { return IsShown(task) && Screen().IsDeveloperMode(); }

bool IsLoyalAttacker(const CWarButai* u) { return u && u->IsAttacker() && !u->HasDefected(); }
bool IsLoyalDefender(const CWarButai* u) { return u && u->IsDefender() && !u->HasDefected(); }

// The list is emptied even when the answer is 0. With enemies false the unit itself is included if
// it is active.
int CollectSide(CWarButaiList& list, const CWarButai* unit, bool enemies) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  if (!war || !unit) return 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive()) continue;
    const bool same = (u->IsAttacker() && unit->IsAttacker()) || (u->IsDefender() && unit->IsDefender());
    if (same != enemies) list.AddTail(u);
  }
  return list.GetCount();
}

}  // namespace siegecmd
