#pragma once
// A small world for the player commands: a force with its home H and a
// second city C in one territory group, a city F of the force in another
// group, a foreign city X; a player ruler, a governor of C, generals, a
// strategist and a free officer; and the scripted command dialog.
#include <functional>
#include <vector>

#include "app/Scene.h"
#include "commands/CommandServices.h"
#include "commands/actions/ApprovalAskers.h"
#include "commands/player/ApprovalDialogs.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/MarketCommandDlg.h"
#include "commands/player/ProductionCommand.h"
#include "commands/player/StratagemCommands.h"
#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace cmdtest {

using namespace turntest;

// The dialog script: what every command dialog answers.
struct DialogScript {
  DialogScript() {
    dialogTwin.city = &Run;
    current = this;
  }
  ~DialogScript() { current = nullptr; }
  static int Run(CCityCommandDlg& dlg) {
    DialogScript* s = current;
    ++s->runs;
    s->modes.push_back(dlg.GetMode());
    if (auto* d = dynamic_cast<CDomesticCommandDlg*>(&dlg)) {
      d->InitChoice();
      s->initiallyChosen = d->GetChosen().GetCount();
      s->couldChoose = d->CanChoose();
      if (s->pick) d->SetChosen(*s->pick);
      if (s->before) s->before(*d);
    }
    if (auto* m = dynamic_cast<CMarketCommandDlg*>(&dlg)) {
      m->InitChoice();
      s->firstExecutor = m->GetExecutor();
      if (s->executor) m->SetExecutor(s->executor);
      s->maxAmount = m->GetMaxAmount();
      if (m->GetMode() != 2) m->SetAmount(s->amount);
      s->shownAmount = m->GetAmount();
      s->couldExecute = m->CanExecute();
    }
    if (auto* p = dynamic_cast<CSeisanDlg*>(&dlg)) {
      p->InitChoice();
      if (s->receiver) p->SetReceiver(s->receiver);
      if (s->soubi) p->SetSoubi(s->soubi);
      s->shownProducers = p->GetShownProducers().GetCount();
      s->shownSoubi = p->GetShownSoubi().GetCount();
      if (s->executor) p->SetProducer(s->executor);
      s->couldExecute = p->CanExecute();
    }
    if (auto* g = dynamic_cast<CStratagemDlg*>(&dlg)) g->InitChoice();
    return dlg.GetMode() == 2 && s->approverAnswer >= 0 ? s->approverAnswer : s->answer;
  }
  static inline DialogScript* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  int answer = 1;
  int approverAnswer = -1;  // the approver's dialog, when it differs
  const CBushouList* pick = nullptr;
  std::function<void(CDomesticCommandDlg&)> before;
  int runs = 0;
  std::vector<int> modes;
  int initiallyChosen = -1;
  bool couldChoose = false;
  // The trade dialogs: the executor and amount asked for, what was offered.
  CBushou* executor = nullptr;
  int amount = 0;
  CBushou* firstExecutor = nullptr;
  int maxAmount = -1;
  int shownAmount = -1;
  bool couldExecute = false;
  // The production dialog: receiver and kind asked for (the producer is
  // `executor`), and how many producers and kinds were offered.
  CBushou* receiver = nullptr;
  CSoubi* soubi = nullptr;
  int shownProducers = -1;
  int shownSoubi = -1;
};

// The game's approver for the object's life: a human approver answers a
// proposal in the command's own dialog.
struct GameApprovers {
  CUseTwin<CApprovalAskers> approvals{CommandServices().approvals, GameApprovalAskers()};
};

struct World {
  World() {
    home = doc.MakeToshi(0, "H");
    city = doc.MakeToshi(1, "C");
    far = doc.MakeToshi(2, "F");
    foreign = doc.MakeToshi(3, "X");
    ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU, nullptr, home);
    force = doc.MakeKunshu(0, ruler, home);
    city->SetKunshu(force);
    far->SetKunshu(force);
    CBushou* other = doc.MakeBushou(10, "Q", STATUS_KUNSHU, nullptr, foreign);
    doc.MakeKunshu(1, other, foreign);
    CGameData& d = doc.Data();
    d.SetToshiGroup(0, 0);
    d.SetToshiGroup(1, 0);
    d.SetToshiGroup(2, 2);
    d.SetToshiGroup(3, 3);
    gov = doc.MakeBushou(1, "G", STATUS_TAISHU, force, city);
    city->SetTaishu(gov);
    for (int i = 0; i < 3; ++i) gen[i] = doc.MakeBushou(2 + i, "N", STATUS_IPPAN, force, city);
    gunshi = doc.MakeBushou(5, "S", STATUS_GUNSHI, force, home);
    force->SetGunshi(gunshi);
    homeGen = doc.MakeBushou(6, "M", STATUS_IPPAN, force, home);
    farGen = doc.MakeBushou(7, "P", STATUS_IPPAN, force, far);
    free = doc.MakeBushou(8, "Z", STATUS_ZAIYA, nullptr, city);
    for (CBushou* b : {ruler, gov, gen[0], gen[1], gen[2], gunshi, homeGen, farGen, free}) b->SetActionPoints(200);
    for (CToshi* t : {home, city, far, foreign}) {
      t->SetGold(1000);
      t->SetPublicOrder(50);
      t->SetDevelopmentMax(900);
      t->SetDevelopment(300);
      t->SetCommerceMax(900);
      t->SetCommerce(300);
      t->SetDefence(300);
      t->SetTechnology(300);
    }
  }
  void MakePlayer(CBushou* b, int slot = 0) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  CBushouList List(std::initializer_list<CBushou*> officers) {
    CBushouList l(50);
    for (CBushou* b : officers) l.AddTail(b);
    return l;
  }
  // Runs a task below the root until it has ended.
  bool Run(CTask* task, int limit = 40) { return RunBelow(root, task, limit); }
  CWorldFixtureDoc doc;
  DisplayScope scope;
  CRootTask root;
  CToshi *home, *city, *far, *foreign;
  CBushou *ruler, *gov, *gen[3], *gunshi, *homeGen, *farGen, *free;
  CKunshu* force;
};

// The stage and the first four actors of the last scene an action played,
// kept in place of playing it.
struct SceneSeen {
  int stage = -1;
  std::vector<int> actors;
};
template <class Action>
struct SceneWatch : Action {
  using Action::Action;
  int DoPlayScene(CSceneScript* script, CSceneDialogue*) override {
    seen->stage = script->GetStage();
    seen->actors.clear();
    for (int k = 0; k < 4; ++k) seen->actors.push_back(script->GetActorBase(k));
    return -1;
  }
  SceneSeen* seen = nullptr;
};
template <class Action, class... Args>
Action* WatchScenes(SceneSeen& seen, Args... args) {
  auto* a = new SceneWatch<Action>(args...);
  a->seen = &seen;
  return a;
}

}  // namespace cmdtest
