#pragma once
// The services object as the tests have it (world/Services.h). Every test
// program starts with each part's headless twins in place
// (tests/ServicesEnvironment.cpp), as a run without windows has them; a
// test that watches or answers a service puts its own twin in for its
// length with a CUseTwin, and the one before comes back after it.
#include <functional>
#include <type_traits>

#include "duel/DuelServices.h"
#include "duel/IkkiViewLink.h"
#include "events/EventScreens.h"
#include "events/EventServices.h"
#include "mainmap/MainMapServices.h"
#include "startup/StartupServices.h"
#include "war/WarServices.h"
#include "war/field/FieldDialogs.h"
#include "war/siege/SiegeScreen.h"

// Puts the headless twins of every part in the services object.
void UseHeadlessServices();

// The twin in a part's place for the object's life.
template <class Interface>
class CUseTwin {
 public:
  CUseTwin(Service<Interface>& slot, std::type_identity_t<Interface>& twin) : m_slot(slot), m_before(slot) {
    m_slot = Service<Interface>(twin);
  }
  ~CUseTwin() { m_slot = m_before; }
  CUseTwin(const CUseTwin&) = delete;
  CUseTwin& operator=(const CUseTwin&) = delete;

 private:
  Service<Interface>& m_slot;
  Service<Interface> m_before;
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

// The duel's screens: each made as by the screens in place when the twin
// was made, unless a test makes its own.
class CDuelScreensTwin : public CDuelScreens {
 public:
  CDuelScreens* base = DuelServices().screens.Get();
  std::function<std::unique_ptr<CIkkiViewLink>()> make;

  std::unique_ptr<CIkkiViewLink> Make() override { return make ? make() : base->Make(); }
};
