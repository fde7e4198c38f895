#pragma once
// The services object as the tests have it (world/Services.h). Every test
// program starts with each part's headless twins in place
// (tests/ServicesEnvironment.cpp), as a run without windows has them; a
// test that watches or answers a service puts its own twin in for its
// length with a CUseTwin, and the one before comes back after it.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/AppWindows.h"
#include "app/ApplicationServices.h"
#include "app/DocSeams.h"
#include "app/RecordingDocDisplay.h"
#include "app/SaveTask.h"
#include "app/SequencePhases.h"
#include "app/TavoDoc.h"
#include "commands/CommandServices.h"
#include "commands/actions/CommandScenes.h"
#include "commands/player/CommandDialogs.h"
#include "duel/DuelServices.h"
#include "duel/IkkiViewLink.h"
#include "editor/ExchangeFiles.h"
#include "events/EventScreens.h"
#include "events/EventServices.h"
#include "events/MonthWatch.h"
#include "mainmap/MainMapServices.h"
#include "startup/StartupServices.h"
#include "tests/support/UseTwin.h"
#include "turn/ExpeditionAction.h"
#include "turn/PlanWatch.h"
#include "turn/TurnServices.h"
#include "ui/Desktop.h"
#include "ui/InfoRequests.h"
#include "ui/UiServices.h"
#include "ui/UnitOfficers.h"
#include "war/WarCommand.h"
#include "war/WarDialogs.h"
#include "war/WarServices.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldScreen.h"
#include "war/operations/OperationsScreen.h"
#include "war/road/WarPhaseMakers.h"
#include "war/road/WarRoadDialogs.h"
#include "war/siege/SiegeMakers.h"
#include "war/siege/SiegeScreen.h"
#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeSound.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

// Puts the headless twins of every part in the services object.
void UseHeadlessServices();

// The dialog framework's services as the game installs them, the presenter
// and the document's display and choosers over the game's windows among
// them; RemoveGameDialogs takes them away and
// gives the presenter before back its place.
void UseGameDialogs();
void RemoveGameDialogs();

// The player's commands as the game has them, from now on (a run without
// windows has none).
void UsePlayerCommands();

// A battle unit's officer as the test reads it, in the dialogs' part for
// the object's life.
class CUnitOfficersTwin : public CUnitOfficers {
 public:
  explicit CUnitOfficersTwin(std::function<CBushou*(CGameObject*)> read)
      : m_read(std::move(read)), m_use(UiServices().unitOfficers, *this) {}
  CBushou* OfficerOf(CGameObject* unit) override { return m_read(unit); }
  // Outside a siege the unit's list column gives its mobility.
  int MobilityOf(CGameObject* unit) override { return unit ? unit->GetColumnValue(10) : 0; }

 private:
  std::function<CBushou*(CGameObject*)> m_read;
  CUseTwin<CUnitOfficers> m_use;
};

// A list's information request as the test answers it, in the dialogs'
// part for the object's life.
class CInfoRequestsTwin : public CInfoRequests {
 public:
  using Answer = std::function<void(int typeCode, CGameObject* object, const char* windowClass)>;
  explicit CInfoRequestsTwin(Answer answer) : m_answer(std::move(answer)), m_use(UiServices().infoRequests, *this) {}
  void RequestInfo(int typeCode, CGameObject* object, const char* windowClass) override {
    m_answer(typeCode, object, windowClass);
  }

 private:
  Answer m_answer;
  CUseTwin<CInfoRequests> m_use;
};

// The desktop as a record, in the dialogs' part for the object's life: each
// switch of the input method, and each link opened with the given answer.
class CDesktopTwin : public CDesktop {
 public:
  CDesktopTwin() : m_use(UiServices().desktop, *this) {}
  void SwitchInputMethod(bool open) override { switches.push_back(open); }
  int OpenLink(const char* target) override {
    links.emplace_back(target ? target : "");
    return answer;
  }
  std::vector<bool> switches;
  std::vector<std::string> links;
  int answer = 2;  // "file not found"

 private:
  CUseTwin<CDesktop> m_use;
};

// The save tasks' messages as a record, and the frame's Close command as a
// flag with each call kept, in the application's part for the object's life.
class CSaveTaskShellTwin : public CSaveTaskShell {
 public:
  struct Shown {
    std::string text;
    int wait;
  };
  CSaveTaskShellTwin() : m_use(AppServices().saveShell, *this) {}
  void ShowMessage(const char* text, int waitCode) override { shown.push_back({text ? text : "", waitCode}); }
  bool EnableClose(bool enable) override {
    closeCalls.push_back(enable);
    const bool was = closeEnabled;
    closeEnabled = enable;
    return was;
  }
  std::vector<Shown> shown;
  std::vector<bool> closeCalls;
  bool closeEnabled = true;

 private:
  CUseTwin<CSaveTaskShell> m_use;
};

// The war's command makers a test sets kind by kind, in the war's part for
// the object's life: none at first, or a copy of the table it is given
// (WarCommandMakers() for the game's).
class CCommandMakersTwin : public CWarCommandMakers {
 public:
  explicit CCommandMakersTwin(const CWarCommandMakers& from = CWarCommandMakers())
      : CWarCommandMakers(from), m_use(WarServices().commandMakers, *this) {}
  // Every maker from `from` in place of those set.
  void Reset(const CWarCommandMakers& from = CWarCommandMakers()) { CWarCommandMakers::operator=(from); }

 private:
  CUseTwin<const CWarCommandMakers> m_use;
};

// The main sequence's phases a test sets, in the application's part for
// the object's life: a copy of the table it is given (*AppServices().phases
// for the wired one's; none by default, and no ending) with a stand-in for
// each phase that table leaves out. A phase the test removes afterwards is
// missing, as in a game whose table lacks it.
class CSequencePhasesTwin : public CSequencePhases {
 public:
  explicit CSequencePhasesTwin(const CSequencePhases& from = CSequencePhases())
      : CSequencePhases(WithStandIns(from)), m_use(AppServices().phases, *this) {}

 private:
  CUseTwin<const CSequencePhases> m_use;
};

// A siege screen that does what another does (the headless one unless a
// test names the game's), unless a test overrides a call or gives one of
// its answers.
class CSiegeScreenTwin : public CSiegeScreen {
 public:
  // Where every call not overridden or answered goes.
  CSiegeScreen* base = &HeadlessSiegeScreen();

  // Show(): true stands for a siege screen that shows.
  std::function<bool()> show;
  // AnswerMenu(): the strategy (203), weather (206) or wind (207) dialog's
  // result in place of showing it.
  std::function<int(int idd, CWarButai* unit)> menuAnswer;
  // PickButai().
  std::function<CWarButai*(const CWarButaiList& candidates, const char* caption)> pick;

  bool Show() override { return show ? show() : Base().Show(); }
  bool IsCurrent() const override { return Base().IsCurrent(); }
  void Refresh() override { Base().Refresh(); }
  void OpenOffOrderPanel(const char* caption) override { Base().OpenOffOrderPanel(caption); }
  void OpenDefOrderPanel(const char* caption) override { Base().OpenDefOrderPanel(caption); }
  void EnablePanels(int on) override { Base().EnablePanels(on); }
  void ClosePanels() override { Base().ClosePanels(); }
  void OpenButaiPanel(bool attacker, CWarButai* unit, const char* text) override {
    Base().OpenButaiPanel(attacker, unit, text);
  }
  void RefreshWallPanel() override { Base().RefreshWallPanel(); }
  bool Play(int scene, CWarButai* a, CWarButai* b, const CWarButaiList* list, int flag) override {
    return Base().Play(scene, a, b, list, flag);
  }
  bool AreAnimationsDone() const override { return Base().AreAnimationsDone(); }
  bool IsDeveloperMode() const override { return Base().IsDeveloperMode(); }
  CWarButai* PickButai(const CWarButaiList& candidates, const char* caption) override {
    return pick ? pick(candidates, caption) : Base().PickButai(candidates, caption);
  }
  int AskStratagem(CWarButai* unit, const int* offered, int count) override {
    return Base().AskStratagem(unit, offered, count);
  }
  int AnswerMenu(int idd, CWarButai* unit, CDialog& dialog) override {
    return menuAnswer ? menuAnswer(idd, unit) : Base().AnswerMenu(idd, unit, dialog);
  }

 private:
  CSiegeScreen& Base() const { return *base; }
};

// The field's dialogs: each shown as the game shows it, unless a test gives
// its answer.
class CFieldDialogsTwin : public CFieldDialogs {
 public:
  std::function<int(CWarButai* unit, int cancelFlag)> command;
  std::function<int(CWarButai* unit)> attackKind;
  std::function<int(CWarButai* unit)> stratagem;
  std::function<int(CWarButai* unit)> strategy;
  std::function<int(CWarButai* unit)> weather;
  std::function<int(CWarButai* unit)> wind;

  int ChooseCommand(CWarButai* unit, int cancelFlag) override {
    return command ? command(unit, cancelFlag) : Game().ChooseCommand(unit, cancelFlag);
  }
  int ChooseAttackKind(CWarButai* unit) override {
    return attackKind ? attackKind(unit) : Game().ChooseAttackKind(unit);
  }
  int ChooseStratagem(CWarButai* unit) override { return stratagem ? stratagem(unit) : Game().ChooseStratagem(unit); }
  int ChooseStrategy(CWarButai* unit) override { return strategy ? strategy(unit) : Game().ChooseStrategy(unit); }
  int ChooseWeather(CWarButai* unit) override { return weather ? weather(unit) : Game().ChooseWeather(unit); }
  int ChooseWind(CWarButai* unit) override { return wind ? wind(unit) : Game().ChooseWind(unit); }

 private:
  static CFieldDialogs& Game() { return GameFieldDialogs(); }
};

// The plans' watch: each call goes to the test's function where it gave one.
class CPlanWatchTwin : public CPlanWatch {
 public:
  std::function<void(const CCommandNode& node, CTask* action, bool started)> action;
  std::function<void(const PlanRequest& request)> unbuilt;

  void OnAction(const CCommandNode& node, CTask* a, bool started) override {
    if (action) action(node, a, started);
  }
  void OnUnbuiltPlan(const PlanRequest& request) override {
    if (unbuilt) unbuilt(request);
  }
};

// The expedition's war: the test's maker where it gave one (a maker that
// answers null makes no war), else the stand-in war.
class CExpeditionWarTwin : public CExpeditionWar {
 public:
  std::function<CTask*(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target)> make;

  CTask* MakeWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) override {
    return make ? make(parent, attack, support, target) : StandInWar().MakeWar(parent, attack, support, target);
  }
};

// The unit dialogs' choices: to the test's function where it gave one,
// else applied as the expedition applies them.
class CUnitChoicesTwin : public CUnitChoices {
 public:
  std::function<void(const CBushouList& officers, int mainArmy)> apply;

  void Apply(const CBushouList& officers, int mainArmy) override {
    if (apply)
      apply(officers, mainArmy);
    else
      ExpeditionWarRoles().Apply(officers, mainArmy);
  }
};

// The field's watch: each call goes to the test's function where it gave one.
class CFieldWatchTwin : public CFieldWatch {
 public:
  std::function<void(const CWarButai* unit, int kind)> attack;
  std::function<void(const CWarButai* unit, int kind, bool acted)> stratagem;
  std::function<void(const CWarButai* unit, int kind, bool made)> action;

  void OnAttack(const CWarButai* unit, int kind) override {
    if (attack) attack(unit, kind);
  }
  void OnStratagem(const CWarButai* unit, int kind, bool acted) override {
    if (stratagem) stratagem(unit, kind, acted);
  }
  void OnAction(const CWarButai* unit, int kind, bool made) override {
    if (action) action(unit, kind, made);
  }
};

// The commands' scenes: each played as the game plays it, unless a test
// gives its own.
class CCommandScenesTwin : public CCommandScenes {
 public:
  std::function<void(CBushou* newcomer, CBushou* ruler, CBushou* strategist)> join;
  std::function<void(CBushou* applicant, CBushou* ruler, CBushou* strategist)> enterService;
  std::function<int(CBushou* officer, const CBushouList& holders, const CBushouList& givers, const CBushouList& others)>
      farewell;
  std::function<int(CHanpenAction& action)> defection;
  std::function<CTask*(CTask* parent, CBushou* officer, IkkiRecord* record)> tigerDuel;

  void PlayJoin(CBushou* newcomer, CBushou* ruler, CBushou* strategist) override {
    if (join)
      join(newcomer, ruler, strategist);
    else
      Staged().PlayJoin(newcomer, ruler, strategist);
  }
  void PlayEnterService(CGameProcess& stage, CBushou* applicant, CBushou* ruler, CBushou* strategist) override {
    if (enterService)
      enterService(applicant, ruler, strategist);
    else
      Staged().PlayEnterService(stage, applicant, ruler, strategist);
  }
  int PlayFarewell(CGameProcess& stage, CBushou* officer, const CBushouList& holders, const CBushouList& givers,
                   const CBushouList& others) override {
    return farewell ? farewell(officer, holders, givers, others)
                    : Staged().PlayFarewell(stage, officer, holders, givers, others);
  }
  int PlayDefection(CHanpenAction& action) override {
    return defection ? defection(action) : Staged().PlayDefection(action);
  }
  CTask* StartTigerDuel(CTask* parent, CBushou* officer, IkkiRecord* record) override {
    return tigerDuel ? tigerDuel(parent, officer, record) : Staged().StartTigerDuel(parent, officer, record);
  }

 private:
  static CCommandScenes& Staged() { return StagedCommandScenes(); }
};

// The commands' dialogs: each answered as by the dialogs in place when the
// twin was made (the game's, or an enclosing test's twin), unless the test
// gives its answer.
class CCommandDialogsTwin : public CCommandDialogs {
 public:
  CCommandDialogs* base = CommandServices().dialogs.Get();
  std::function<int(CCityCommandDlg& dlg)> city;
  std::function<int(CCommandReportDlg& dlg)> personal;
  std::function<int(CMainCommandDlg& dlg)> appoint;
  std::function<CToshi*(const CToshiList& cities, const char* prompt, CBushou* officer)> reinforcementCity;
  std::function<int(CBushou* asking, CBushou* shown, int mode)> serviceDetail;

  int RunCityDialog(CCityCommandDlg& dlg) override { return city ? city(dlg) : Game().RunCityDialog(dlg); }
  int RunPersonalDialog(CCommandReportDlg& dlg) override {
    return personal ? personal(dlg) : Game().RunPersonalDialog(dlg);
  }
  int RunAppointDialog(CMainCommandDlg& dlg) override { return appoint ? appoint(dlg) : Game().RunAppointDialog(dlg); }
  CToshi* ChooseReinforcementCity(const CToshiList& cities, const char* prompt, CBushou* officer) override {
    return reinforcementCity ? reinforcementCity(cities, prompt, officer)
                             : Game().ChooseReinforcementCity(cities, prompt, officer);
  }
  int AskServiceDetail(CBushou* asking, CBushou* shown, int mode) override {
    return serviceDetail ? serviceDetail(asking, shown, mode) : Game().AskServiceDetail(asking, shown, mode);
  }

 private:
  CCommandDialogs& Game() const { return *base; }
};

// The field screen: the base's (the headless one unless a test names the
// game's), unless a test gives the view, the player's turn or watches.
class CFieldScreenTwin : public CFieldScreen {
 public:
  CFieldScreen* base = &HeadlessFieldScreen();
  // The view the battle's tasks draw on in place of the base's.
  CFieldView* view = nullptr;
  // MakePlayerTurn() (MakeYasenPlayerTurn plays the player's turn as the
  // game does).
  std::function<CTask*(CTask* parent, CWarButai* unit)> playerTurn;
  // True: computer-run units fight whole battles headless.
  bool observed = false;

  bool Show() override { return base->Show(); }
  bool IsCurrent() const override { return base->IsCurrent(); }
  CFieldView& View() override { return view ? *view : base->View(); }
  CTask* MakePlayerTurn(CTask* parent, CWarButai* unit) override {
    return playerTurn ? playerTurn(parent, unit) : base->MakePlayerTurn(parent, unit);
  }
  bool IsObserved() const override { return observed || base->IsObserved(); }
  // True: the view gets no menus or panels (the bare view), whatever the
  // base gives.
  bool bare = false;
  // The kinds of the panels made, in the order the view asked for them.
  std::vector<int> madePanels;
  CWarYasenPanel* MakePanel(CWarYasenView* v, int kind) override {
    if (bare) return nullptr;
    madePanels.push_back(kind);
    return base->MakePanel(v, kind);
  }
  CVOMenu* MakeMenu(CWarYasenView* v, int which) override { return bare ? nullptr : base->MakeMenu(v, which); }
};

// The field's hooks: the game's (the trap check and the campaign's scenes),
// unless a test gives its own maker.
class CFieldHooksTwin : public CFieldHooks {
 public:
  std::function<CTask*(CTask* parent, int x, int y)> trapCheck;
  std::function<CTask*(CTask* parent, int mode, int* resultFlag, CWarButai* challenger, CWarButai* challenged)>
      sceneCheck;
  std::function<CTask*(CTask* parent, int* handled, CWarButai* challenger, CWarButai* challenged,
                       CWarCommand* challenge)>
      challengeScene;
  std::function<bool(CWarProcess& process, int armyKind)> arrivalScene;

  CTask* MakeTrapCheck(CTask* parent, int x, int y) override {
    return trapCheck ? trapCheck(parent, x, y) : Game().MakeTrapCheck(parent, x, y);
  }
  CTask* MakeSceneCheck(CTask* parent, int mode, int* resultFlag, CWarButai* challenger,
                        CWarButai* challenged) override {
    return sceneCheck ? sceneCheck(parent, mode, resultFlag, challenger, challenged)
                      : Game().MakeSceneCheck(parent, mode, resultFlag, challenger, challenged);
  }
  CTask* MakeChallengeScene(CTask* parent, int* handled, CWarButai* challenger, CWarButai* challenged,
                            CWarCommand* challenge) override {
    return challengeScene ? challengeScene(parent, handled, challenger, challenged, challenge)
                          : Game().MakeChallengeScene(parent, handled, challenger, challenged, challenge);
  }
  bool PlayArrivalScene(CWarProcess& process, int armyKind) override {
    return arrivalScene ? arrivalScene(process, armyKind) : Game().PlayArrivalScene(process, armyKind);
  }

 private:
  static CFieldHooks& Game() { return GameFieldHooks(); }
};

// The war's player dialogs: each answered as another answers it (the
// headless one unless a test names the game's), unless a test gives its
// answer.
class CWarDialogsTwin : public CWarDialogs {
 public:
  CWarDialogs* base = &HeadlessWarDialogs();
  std::function<int(int side, WarOrderChoice* choice)> siegeOrders;
  std::function<int(int side, bool campaign)> prepare;
  std::function<int(CWarButai* actor, int field)> beast;

  int ChooseSiegeOrders(int side, WarOrderChoice* choice) override {
    return siegeOrders ? siegeOrders(side, choice) : base->ChooseSiegeOrders(side, choice);
  }
  int PrepareStrategies(int side, bool campaign) override {
    return prepare ? prepare(side, campaign) : base->PrepareStrategies(side, campaign);
  }
  int ChooseBeast(CWarButai* actor, int field, int offered) override {
    return beast ? beast(actor, field) : base->ChooseBeast(actor, field, offered);
  }
};

// The siege's makers: each call goes to the siege's own unless a test
// gives its function.
class CSiegeMakersTwin : public CSiegeMakers {
 public:
  std::function<CTask*(CTask* parent, CWarButai* unit, bool player, int show, CString* log)> unitTurn;
  std::function<bool(CWarButai* unit)> conscription;

  CTask* MakeUnitTurn(CTask* parent, CWarButai* unit, bool player, int show, CString* log) override {
    return unitTurn ? unitTurn(parent, unit, player, show, log)
                    : SiegeCommandMakers().MakeUnitTurn(parent, unit, player, show, log);
  }
  bool ConfirmConscription(CWarButai* unit) override {
    return conscription ? conscription(unit) : SiegeCommandMakers().ConfirmConscription(unit);
  }
};

// The siege animations' sound: each effect to the test's function.
class CSiegeSoundTwin : public CSiegeSound {
 public:
  std::function<void(int effect)> play;
  void Play(int effect) override {
    if (play) play(effect);
  }
};

// The castle the siege's gate and wall show: the test's band and kind, or
// the running war's while `fixed` is false.
class CSiegeCastleTwin : public CSiegeCastleState {
 public:
  bool fixed = true;
  int band = 0;
  int kind = 0;
  int GetCastleDefenceBand() const override { return fixed ? band : RunningWarCastle().GetCastleDefenceBand(); }
  int GetCastleKind() const override { return fixed ? kind : RunningWarCastle().GetCastleKind(); }
};

// The operations screen: each call goes to the test's function where it
// gave one, else to another screen (the headless one unless a test names
// the game's).
class COperationsScreenTwin : public COperationsScreen {
 public:
  COperationsScreen* base = &HeadlessOperationsScreen();
  std::function<CWarSakusenViewSeam*()> current;
  std::function<bool()> show;
  std::function<CTask*(CTask* parent, int side, int confirm)> playerPhase;

  CWarSakusenViewSeam* Current() override { return current ? current() : base->Current(); }
  bool Show() override { return show ? show() : base->Show(); }
  CTask* MakePlayerPhase(CTask* parent, int side, int confirm) override {
    return playerPhase ? playerPhase(parent, side, confirm) : base->MakePlayerPhase(parent, side, confirm);
  }
};

// The war road's dialogs: answered as another answers them (the headless
// one unless a test names the game's), unless a test gives its answer.
class CWarRoadDialogsTwin : public CWarRoadDialogs {
 public:
  CWarRoadDialogs* base = &HeadlessWarRoadDialogs();
  std::function<int(const WarArmyChoice& choice, CBushouList& chosen)> army;
  std::function<int(CKunshu* captor, CBushou* ruler, CBushou* prisoner, int willing, int recruitable)> fate;

  int ChooseArmy(const WarArmyChoice& choice, CBushouList& chosen) override {
    return army ? army(choice, chosen) : base->ChooseArmy(choice, chosen);
  }
  int AskPrisonerFate(CKunshu* captor, CBushou* ruler, CBushou* prisoner, int willing, int recruitable) override {
    return fate ? fate(captor, ruler, prisoner, willing, recruitable)
                : base->AskPrisonerFate(captor, ruler, prisoner, willing, recruitable);
  }
};

// The war sequence's phases: each maker the test gives, else the base's;
// with no base (`base = nullptr`) a maker not given makes nothing and the
// phase takes its simplest outcome.
class CWarPhaseMakersTwin : public CWarPhaseMakers {
 public:
  CWarPhaseMakers* base = &WarRoadPhaseMakers();
  std::function<CTask*(CTask* parent)> operations;
  std::function<CTask*(CTask* parent)> shownField;
  std::function<CTask*(CTask* parent)> fieldDecision;
  std::function<CTask*(CTask* parent, int automatic)> siege;
  std::function<CTask*(CTask* parent)> siegeDecision;
  std::function<CTask*(CTask* parent, const WarResultBlock& block)> aftermath;

  CTask* MakeOperations(CTask* parent) override {
    return operations ? operations(parent) : base ? base->MakeOperations(parent) : nullptr;
  }
  CTask* MakeShownField(CTask* parent) override {
    return shownField ? shownField(parent) : base ? base->MakeShownField(parent) : nullptr;
  }
  CTask* MakeFieldDecision(CTask* parent) override {
    return fieldDecision ? fieldDecision(parent) : base ? base->MakeFieldDecision(parent) : nullptr;
  }
  CTask* MakeSiege(CTask* parent, int automatic) override {
    return siege ? siege(parent, automatic) : base ? base->MakeSiege(parent, automatic) : nullptr;
  }
  CTask* MakeSiegeDecision(CTask* parent) override {
    return siegeDecision ? siegeDecision(parent) : base ? base->MakeSiegeDecision(parent) : nullptr;
  }
  CTask* MakeAftermath(CTask* parent, const WarResultBlock& block) override {
    return aftermath ? aftermath(parent, block) : base ? base->MakeAftermath(parent, block) : nullptr;
  }
};

// The month's main map: shown as by the map in place when the twin was made
// (the headless one unless a test wired the game's), unless a test gives
// its own.
class CMonthMapTwin : public CMonthMap {
 public:
  CMonthMap* base = EventServices().mainMap.Get();
  std::function<bool()> show;
  std::function<void()> refresh;

  bool Show() override { return show ? show() : base->Show(); }
  void Refresh() override {
    if (refresh)
      refresh();
    else
      base->Refresh();
  }
};

// The contests' boards, likewise.
class CContestBoardsTwin : public CContestBoards {
 public:
  CContestBoards* base = EventServices().contests.Get();
  std::function<void(const RankingShow& show)> ranking;
  std::function<void(const CBushouList& contestants, const std::array<int, 5>& totals, int winner)> poetry;

  void ShowRanking(const RankingShow& show) override {
    if (ranking)
      ranking(show);
    else
      base->ShowRanking(show);
  }
  void ShowPoetry(const CBushouList& contestants, const std::array<int, 5>& totals, int winner) override {
    if (poetry)
      poetry(contestants, totals, winner);
    else
      base->ShowPoetry(contestants, totals, winner);
  }
};

// The tournament's bouts and bracket, likewise.
class CTournamentDuelsTwin : public CTournamentDuels {
 public:
  CTournamentDuels* base = EventServices().tournament.Get();
  std::function<CTask*(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB)> bout;
  std::function<void(const std::array<CBushou*, 8>& slots, const std::array<int, 7>& winners)> bracket;

  CTask* StartBout(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB) override {
    return bout ? bout(parent, a, b, mode, lifeA, lifeB) : base->StartBout(parent, a, b, mode, lifeA, lifeB);
  }
  void ShowBracket(const std::array<CBushou*, 8>& slots, const std::array<int, 7>& winners) override {
    if (bracket)
      bracket(slots, winners);
    else
      base->ShowBracket(slots, winners);
  }
};

// The month's watch: the lines it noted, and the calamity code a test fixes
// (0 or less keeps the draw).
class CMonthWatchTwin : public CMonthWatch {
 public:
  std::vector<std::string> lines;
  int disasterCode = -1;

  void OnLine(const std::string& line) override { lines.push_back(line); }
  int FixDisasterCode(int drawn) override { return disasterCode > 0 ? disasterCode : drawn; }
};

// The duel's screens: each made as by the screens in place when the twin
// was made, unless a test makes its own.
class CDuelScreensTwin : public CDuelScreens {
 public:
  CDuelScreens* base = DuelServices().screens.Get();
  std::function<std::unique_ptr<CIkkiViewLink>()> make;

  std::unique_ptr<CIkkiViewLink> Make() override { return make ? make() : base->Make(); }
};

// The exchange files: read and written as the game does, unless a test
// gives its own reader or writer.
class CExchangeFilesTwin : public CExchangeFiles {
 public:
  std::function<int(const char* fileName)> read;
  std::function<int(const char* fileName)> write;

  int Read(CTask* parent, const char* fileName) override {
    return read ? read(fileName) : GameExchangeFiles().Read(parent, fileName);
  }
  int Write(CTask* parent, const char* fileName) override {
    return write ? write(fileName) : GameExchangeFiles().Write(parent, fileName);
  }
};

// The campaign page's officer list: the test's choice.
class CCampaignOfficerChooserTwin : public CCampaignOfficerChooser {
 public:
  std::function<CBushou*(const CGameObjectList& units)> choose;
  CBushou* Choose(const CGameObjectList& units, CWnd*) override { return choose ? choose(units) : nullptr; }
};

// The quick start's menus and officer lists: the test's answers (a menu
// not answered is cancelled, as is an officer list).
class CQuickStartDialogsTwin : public CQuickStartDialogs {
 public:
  std::function<int(const char* caption, const char* const* entries, int count)> select;
  std::function<bool(const char* caption, const int* ids, int count, int max, int* picked, int* pickedCount)>
      pickOfficers;

  int Select(const char* caption, const char* const* entries, int count) override {
    return select ? select(caption, entries, count) : -1;
  }
  bool PickOfficers(const char* caption, const int* ids, int count, int max, int* picked, int* pickedCount) override {
    return pickOfficers && pickOfficers(caption, ids, count, max, picked, pickedCount);
  }
  // The question before an officer is taken: No unless answered.
  std::function<bool(const char* text)> confirm;
  bool Confirm(const char* text) override { return confirm && confirm(text); }
};

// The editors' questions as the player answers them, in the start-up's part
// for the object's life: each question and note kept, every question
// answered `answer`, the holder chosen `holder`; the portrait, skill and
// equipment choosers cancelled unless the test gives its answer.
class CEditorQuestionsTwin : public CEditorQuestions {
 public:
  CEditorQuestionsTwin() : m_use(StartupServices().editorQuestions, *this) {}
  std::vector<std::string> asked;
  std::vector<std::string> confirmed;
  std::vector<std::string> told;
  bool answer = true;
  int holder = -1;
  std::function<bool(int face, int* chosen, CBushou** holder)> face;
  std::function<bool(const char* name, std::uint32_t* bits)> skills;
  std::function<bool(const char* name, unsigned* bits)> soubi;

  bool Ask(const char* text) override {
    asked.emplace_back(text);
    return answer;
  }
  // An OK/Cancel question, kept apart from the Yes/No ones.
  bool Confirm(const char* text) override {
    confirmed.emplace_back(text);
    return answer;
  }
  void Tell(const char* text) override { told.emplace_back(text); }
  int ChooseHolder() override { return holder; }
  bool ChooseFace(int start, CWnd*, int* chosen, CBushou** owner) override {
    return face && face(start, chosen, owner);
  }
  bool EditSkills(const char* name, std::uint32_t* bits, CWnd*) override { return skills && skills(name, bits); }
  bool EditSoubi(const char* name, unsigned* bits, CWnd*) override { return soubi && soubi(name, bits); }

 private:
  CUseTwin<CEditorQuestions> m_use;
};

// The new-force dialog and its choosers as the test answers them, in the
// start-up's part for the object's life: each cancelled unless the test
// gives its answer.
class CNewForceDialogsTwin : public CNewForceDialogs {
 public:
  CNewForceDialogsTwin() : m_use(StartupServices().newForce, *this) {}
  std::function<int(NewForceSetup* forces, int force)> run;
  std::function<bool(const CBushouList& candidates, int max, CBushouList& chosen)> officers;
  std::function<bool(const CToshiList& candidates, const char* prompt, int* city)> city;

  int Run(NewForceSetup* forces, int force) override { return run ? run(forces, force) : 2; }
  bool ChooseOfficers(const CBushouList& candidates, int max, CBushouList& chosen) override {
    return officers && officers(candidates, max, chosen);
  }
  bool ChooseCity(const CToshiList& candidates, const char* prompt, int* chosen) override {
    return city && city(candidates, prompt, chosen);
  }

 private:
  CUseTwin<CNewForceDialogs> m_use;
};
// The document's display that records each call as the one of a run
// without windows does, but stands for one that shows them: the document
// asks its choosers, and the screens open their windows.
class CShownDocDisplay : public CRecordingDocDisplay {
 public:
  bool ShowsWindows() const override { return true; }
};

// The officer dialogs: each call to the test's function where it gave one,
// else as a run without windows shows them.
class COfficerDialogsTwin : public COfficerDialogs {
 public:
  std::function<void(CTavoDoc& doc, CBushou* officer, CWnd* parent)> chronology;
  std::function<void(CTavoDoc& doc, CBushou* officer, CWnd* parent)> missions;

  void ShowChronology(CTavoDoc& doc, CBushou* officer, CWnd* parent) override {
    if (chronology)
      chronology(doc, officer, parent);
    else
      UnshownOfficerDialogs().ShowChronology(doc, officer, parent);
  }
  void ShowMissions(CTavoDoc& doc, CBushou* officer, CWnd* parent) override {
    if (missions)
      missions(doc, officer, parent);
    else
      UnshownOfficerDialogs().ShowMissions(doc, officer, parent);
  }
};

// The council's scene, likewise.
class CCouncilSceneTwin : public CCouncilScene {
 public:
  std::function<void(CTavoDoc& doc, CKunshuSuccession& council)> play;
  void Play(CTavoDoc& doc, CKunshuSuccession& council) override {
    if (play)
      play(doc, council);
    else
      SpokenCouncilScene().Play(doc, council);
  }
};

// The information windows' keeper: the test's where it gives one.
class CInfoWindowsTwin : public CInfoWindows {
 public:
  std::function<std::unique_ptr<CInfoWindowKeeper>()> make;
  std::unique_ptr<CInfoWindowKeeper> MakeKeeper() override { return make ? make() : UnshownInfoWindows().MakeKeeper(); }
};
// The world's shell: the headless one's answers, unless a test finds the
// document, fixes the clock or keeps the scenario messages.
class CWorldShellTwin : public CWorldShell {
 public:
  std::function<CGameDocLink*()> find;
  std::function<SaveClock()> now;
  std::function<void(const char* text)> message;

  CGameDocLink* FindDocument() override { return find ? find() : HeadlessWorldShell().FindDocument(); }
  SaveClock Now() override { return now ? now() : HeadlessWorldShell().Now(); }
  void ShowScenarioMessage(const char* text) override {
    if (message)
      message(text);
    else
      HeadlessWorldShell().ShowScenarioMessage(text);
  }
};

// The application's windows: the settings and version dialogs the test
// gives, everything else as another's (the plain ones unless a test names
// the game's).
class CAppWindowsTwin : public CAppWindows {
 public:
  CAppWindows* base = &PlainAppWindows();
  std::function<INT_PTR(CWnd* parent)> settings;
  std::function<INT_PTR(CWnd* parent)> version;

  int ShowMessageBox(const GameMessageBoxRequest& request) override { return base->ShowMessageBox(request); }
  int RunLauncher() override { return base->RunLauncher(); }
  INT_PTR RunSettings(CWnd* parent) override { return settings ? settings(parent) : base->RunSettings(parent); }
  INT_PTR RunVersion(CWnd* parent) override { return version ? version(parent) : base->RunVersion(parent); }
};
