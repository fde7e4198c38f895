// The siege unit's turn for the computer and for a player.
#include "war/siege/SiegeButaiTurn.h"

#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainSequence.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarServices.h"
#include "war/siege/SiegeCombatCommands.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeScreen.h"
#include "war/siege/SiegeSupportCommands.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

// Carries out one siege unit's turn, for the computer or for a player. The computer's process
// picks a single command, chains to it and closes the log when control comes back. The player's
// process opens a panel, and the button notice moves its state on through pickers and questions to
// a command state. Run then builds the command, refreshes the view afterwards and returns to the
// parent. Both mark the unit's siege order and opponent before handing over an attack. In the
// dialogs, 2 stands for no choice.
constexpr int kQuitCommand = 33204;
// The summon treasures are numbered in a row from here, so beast n uses item 68 + n.
constexpr int kFirstSummonTreasure = 68;

// The stratagem dialog's results in the order it lists them, with the
// command kind each stands for.
constexpr std::array<std::array<int, 2>, 8> kStratagemResults{
    {{101, 15}, {107, 22}, {108, 23}, {109, 24}, {110, 26}, {111, 27}, {112, 28}, {113, 29}}};

// "混亂", "叛變", "叛亂", "埋伏", "治療", "回復"
constexpr const char* kNameKonran = "混亂";
constexpr const char* kNameHanpen = "叛變";
constexpr const char* kNameHanran = "叛亂";
constexpr const char* kNameMaifuku = "埋伏";
constexpr const char* kNameChiryou = "治療";
constexpr const char* kNameKaifuku = "回復";

}  // namespace

CWarButai* AskSiegeButaiOfDocument(const CWarButaiList& candidates, const char* caption) {
  CGameDocLink* doc = GetGameDoc();
  if (!doc) return nullptr;
  std::vector<std::string> names;
  for (CGameObject* o : candidates) {
    const CBushou* b = ButaiOfficer(static_cast<CWarButai*>(o));
    // A unit without an officer still gets an entry, so that the chosen index matches the position
    // in candidates.
    names.push_back(b ? b->GetName() : "");
  }
  const int chosen = Services().presenter->AskChoice(caption, names);
  if (chosen < 0 || chosen >= candidates.GetCount()) return nullptr;
  return static_cast<CWarButai*>(candidates.GetAt(chosen));
}

int AskSiegeStratagemOfDocument(const int* offered, int count) {
  CGameDocLink* doc = GetGameDoc();
  if (!doc) return 2;
  std::vector<std::string> names;
  // The answer is an index into offered, so each code passed in must have a row in
  // kStratagemResults. A code without one would add no name and shift the later choices.
  for (int i = 0; i < count; ++i)
    for (const auto& entry : kStratagemResults)
      if (entry[0] == offered[i]) names.push_back(CWarCommand::GetKindName(entry[1]).GetString());
  const int chosen = Services().presenter->AskChoice(FormatWorldMessage(34087).GetString(), names);
  // A cancelled or out-of-range answer becomes 2, which differs from all the dialog codes in the
  // table.
  return chosen >= 0 && chosen < count ? offered[chosen] : 2;
}

// ---- the computer's controllers ----

CWarKoujousenAutoButaiProcess::CWarKoujousenAutoButaiProcess(CTask* parent, CWarButai* unit, bool attacker, int show,
                                                             CString* log)
    : CWarKoujousenProcess(parent), m_unit(unit), m_attacker(attacker), m_show(show), m_logTarget(log) {
  siegecmd::Begin(this, show, log);
}

void CWarKoujousenAutoButaiProcess::Run() {
  if (m_state == kStart) {
    CWarCommand* command = ChooseCommand();
    // The state is set before chaining, so that when the command hands control back the next Run
    // goes to the closing steps. The same happens when no command was found.
    m_state = 2;
    if (command) SetNext(command, 1);
    return;
  }
  // Other states above 2 do nothing here, and lower ones are brought to 2 so that the turn still
  // ends through Refresh and End.
  if (m_state > 2) return;
  if (m_state < 2) {
    m_state = 2;
    return;
  }
  siegecmd::Refresh(this);
  siegecmd::End(this, m_logTarget);
}

template <class Command>
CWarCommand* CWarKoujousenAutoButaiProcess::Probe() {
  // The question is put to a throwaway command with no parent and no log. The real one is made
  // only after Check and HasTarget both agree.
  const std::unique_ptr<Command> probe(new Command(nullptr, m_unit, m_show, nullptr));
  if (!probe->Check(-1) || !Command::HasTarget(m_unit)) return nullptr;
  CWarButaiList list;
  Command::ListTargets(list, m_unit);
  // The unit is marked only once the command is certain. A failed probe leaves its order as it
  // was, which matters because ChooseAttackerCommand reads that order afterwards.
  m_unit->SetSiegeOrder(kSiegeActionStratagem);
  // The computer takes the first target listed; HasTarget has already answered that there is one.
  m_unit->SetOpponent(static_cast<CWarButai*>(list.GetHead()));
  return new Command(this, m_unit, m_show, siegecmd::OwnLog(this));
}

CWarCommand* CWarKoujousenAutoButaiProcess::Direct(CWarCommand* command) {
  // Takes ownership of the command: it is either returned to be chained or deleted here, so
  // callers must not keep their own pointer. It serves commands that need no opponent chosen
  // first.
  if (command->Check(-1)) return command;
  delete command;  // made only to be asked
  return nullptr;
}

CWarCommand* CWarKoujousenAutoButaiProcess::TrySupportCommand() {
  std::array<int, 11> order;
  std::iota(order.begin(), order.end(), 0);
  // Swapping only rearranges the numbers, so each of the 11 choices is still tried at most once,
  // in random order, until one can be used.
  for (int i = 0; i < 11; ++i) std::swap(order[i], order[RandomInt(11)]);
  CString* log = siegecmd::OwnLog(this);
  for (int choice : order) {
    CWarCommand* command = nullptr;
    switch (choice) {
      case 0:
        command = Probe<CWarKoujousenKonranCommand>();
        break;
      case 1:
        command = Probe<CWarKoujousenKaifukuCommand>();
        break;
      case 2:
        command = Direct(new CWarKoujousenShuufukuCommand(this, m_unit, m_show, log));
        break;
      case 3:
        command = Probe<CWarKoujousenChiryouCommand>();
        break;
      case 4:
        command = Direct(new CWarKoujousenSenbokuCommand(this, m_unit, m_show, log));
        break;
      case 9:
        command = Probe<CWarKoujousenHanpenCommand>();
        break;
      case 10:
        command = Probe<CWarKoujousenMaifukuCommand>();
        break;
      default:
        command =
            Direct(new CWarKoujousenShoukanCommand(this, m_unit, kFirstSummonTreasure + choice - 5, m_show, log));
        break;
    }
    if (command) return command;
  }
  return nullptr;
}

CWarCommand* CWarKoujousenAutoButaiProcess::ChooseCommand() {
  // Without a unit or a war no command is chosen, and Run simply finishes the turn.
  if (!m_unit || !GetWarManager()) return nullptr;
  return m_attacker ? ChooseAttackerCommand() : ChooseDefenderCommand();
}

CWarCommand* CWarKoujousenAutoButaiProcess::ChooseDefenderCommand() {
  const int action = m_unit->GetSiegeOrder();
  // The support commands get their 20 percent chance before the order is looked at, so even a unit
  // under its side's order may use one. If none is possible, the normal choice goes on.
  if (RandomPercent(20))
    if (CWarCommand* support = TrySupportCommand()) return support;
  // A unit under its side's order does nothing of its own.
  if (action != kSiegeActionOwn) return nullptr;
  CString* log = siegecmd::OwnLog(this);
  CWarButai* target = PickWeakestTarget(m_unit);
  // The defender attacks only when no starvation is estimated and a target exists; otherwise it
  // stands by.
  if (!EstimateStarvationDays(m_unit, nullptr) && target) {
    m_unit->SetOpponent(target);
    m_unit->SetSiegeOrder(kSiegeActionAttack);
    return new CWarKoujousenKougekiCommand(this, m_unit, m_show, log);
  }
  m_unit->SetSiegeOrder(kSiegeActionStandBy);
  return new CWarKoujousenTaimeiCommand(this, m_unit, m_show, log);
}

CWarCommand* CWarKoujousenAutoButaiProcess::ChooseAttackerCommand() {
  if (RandomPercent(20))
    if (CWarCommand* support = TrySupportCommand()) return support;
  // As with the defender, a unit already under an order is left to it once the support chance has
  // passed.
  if (m_unit->GetSiegeOrder() != kSiegeActionOwn) return nullptr;
  CString* log = siegecmd::OwnLog(this);
  // Hunger is tested before anything else, so a starving attacker stands by even with overwhelming
  // force or a weak target at hand.
  if (EstimateStarvationDays(m_unit, nullptr)) {
    m_unit->SetSiegeOrder(kSiegeActionStandBy);
    return new CWarKoujousenTaimeiCommand(this, m_unit, m_show, log);
  }
  CWarButai* target = PickWeakestTarget(m_unit);
  if (!m_unit->HasDefected()) {
    // A loyal attacker strikes at units only when its side is overwhelmingly strong and there is a
    // target. In all other cases it goes for the gate.
    if (HasOverwhelmingSiegeForce() && target) {
      m_unit->SetOpponent(target);
      m_unit->SetSiegeOrder(kSiegeActionAttack);
      return new CWarKoujousenKougekiCommand(this, m_unit, m_show, log);
    }
    m_unit->SetSiegeOrder(kSiegeActionGate);
    return new CWarKoujousenHamonCommand(this, m_unit, m_show, log);
  }
  // A unit that has defected does not go for the gate: it attacks the weakest target or, without
  // one, stands by.
  if (target) {
    m_unit->SetOpponent(target);
    m_unit->SetSiegeOrder(kSiegeActionAttack);
    return new CWarKoujousenKougekiCommand(this, m_unit, m_show, log);
  }
  m_unit->SetSiegeOrder(kSiegeActionStandBy);
  return new CWarKoujousenTaimeiCommand(this, m_unit, m_show, log);
}

// ---- the player's controllers ----

CWarKoujousenButaiProcess::CWarKoujousenButaiProcess(CWarButai* unit, CTask* parent, bool attacker)
    : CWarKoujousenPlayerProcess(parent), m_unit(unit), m_attacker(attacker) {}

CWarButai* CWarKoujousenButaiProcess::Pick(int (*list)(CWarButaiList&, const CWarButai*), const char* caption) {
  CWarButaiList candidates;
  // The candidates come from the command's own ListTargets, so the picker offers what that command
  // accepts. Callers treat a null result as a cancel.
  list(candidates, m_unit);
  return WarServices().siegeScreen->PickButai(candidates, caption);
}

namespace {
CString PickerCaption(const char* name) {
  // The caption is made in two steps: the message text is fetched as a format, then the
  // stratagem's name is put into it.
  const CString format = FormatWorldMessage(34087);
  return FormatMessageText(format.GetString(), {name});
}
}  // namespace

CWarButai* CWarKoujousenButaiProcess::PickAttackTarget() {
  // The text is a temporary that lives until the end of the whole call. The pointer is good for
  // the picker but must not be kept beyond it.
  return Pick(&CWarKoujousenKougekiCommand::ListTargets, FormatWorldMessage(34086).GetString());
}
CWarButai* CWarKoujousenButaiProcess::PickIkkiTarget() {
  return Pick(&CWarKoujousenIkkiCommand::ListTargets, FormatWorldMessage(34086).GetString());
}
CWarButai* CWarKoujousenButaiProcess::PickKonranTarget() {
  return Pick(&CWarKoujousenKonranCommand::ListTargets, PickerCaption(kNameKonran).GetString());
}
CWarButai* CWarKoujousenButaiProcess::PickHanpenTarget() {
  return Pick(&CWarKoujousenHanpenCommand::ListTargets,
              PickerCaption(m_attacker ? kNameHanran : kNameHanpen).GetString());
}
CWarButai* CWarKoujousenButaiProcess::PickMaifukuTarget() {
  return Pick(&CWarKoujousenMaifukuCommand::ListTargets, PickerCaption(kNameMaifuku).GetString());
}
CWarButai* CWarKoujousenButaiProcess::PickChiryouTarget() {
  return Pick(&CWarKoujousenChiryouCommand::ListTargets, PickerCaption(kNameChiryou).GetString());
}
CWarButai* CWarKoujousenButaiProcess::PickKaifukuTarget() {
  return Pick(&CWarKoujousenKaifukuCommand::ListTargets, PickerCaption(kNameKaifuku).GetString());
}

bool CWarKoujousenButaiProcess::ConfirmSenboku() {
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskYesNo(FormatWorldMessage(20095, {ButaiOfficer(m_unit)}));
}

int CWarKoujousenButaiProcess::ChooseSummon() {
  CTavoDoc* doc = GetDocument();
  CGameData* data = GetGameDataOfDoc();
  // Without a document or game data the answer is 2, the same as a cancel.
  if (!doc || !data) return 2;
  // The dialog's own choice through the shared command, asked on this turn
  // as the stratagem list was.
  CWarShoukanCommand probe(this, m_unit, -1, nullptr);
  probe.ChooseBeast(0);
  // The probe starts with beast -1, so a value still below 0 means that no beast was chosen.
  if (probe.GetBeast() < 0) return 2;
  // Beasts are returned as 100 plus their index, which keeps them apart from the 2 for a cancel.
  // Beast 2 gives 102, and its treasure is item 68 + 102 - 100 = 70.
  const int result = 100 + probe.GetBeast();
  CItem* treasure = data->GetItem(kFirstSummonTreasure + result - 100);
  return Services().presenter->AskYesNo(FormatWorldMessage(20146, {ButaiOfficer(m_unit), treasure})) ? result : 2;
}

// A missing officer, an invalid city and a refused question all give NoneToshi, so the caller
// needs only one IsValidToshi test.
CToshi* CWarKoujousenButaiProcess::ChooseRetreatCity() {
  CWarManager* war = GetWarManager();
  CTavoDoc* doc = GetDocument();
  CBushou* officer = ButaiOfficer(m_unit);
  if (!war || !doc || !officer) return NoneToshi();
  CToshiList cities;
  if (m_attacker)
    war->GetWithdrawalCities(cities, m_unit);
  else
    war->GetFriendlyNeighbours(cities);
  CToshi* city = SelectToshi(cities, FormatWorldMessage(34088).GetString(), 5,
                             war->GetControllingPlayerBushou(m_unit), doc, nullptr);
  if (!IsValidToshi(city)) return NoneToshi();
  CString question;
  const int status = officer->GetStatus();
  CBushou* governor = city->GetTaishu();
  // The unit's own city is tested first and gets the plain question whatever the officer's status.
  if (city == war->GetButaiCity(m_unit) || status == 3 || status == 2)
    question = FormatWorldMessage(22000, {officer, city});
  else if (status == 1)
    question = FormatWorldMessage(22001, {officer, city});
  else if (status == 0 && IsValidBushou(governor))
    question = FormatWorldMessage(22002, {officer, governor, city});
  else
    question = FormatWorldMessage(22000, {officer, city});
  // The city counts as chosen only after a yes; a refusal looks the same to Run as picking no
  // city.
  return Services().presenter->AskYesNo(question.GetString()) ? city : NoneToshi();
}

bool CWarKoujousenButaiProcess::ConfirmStandBy() {
  CBushou* officer = ButaiOfficer(m_unit);
  CTavoDoc* doc = GetDocument();
  return officer && doc && Services().presenter->AskYesNo(FormatWorldMessage(20001, {officer}));
}

void CWarKoujousenButaiProcess::StartButaiCommand(CWarCommand* command) {
  SetNext(command, 1);
  CloseButaiPanels();
}

void CWarKoujousenButaiProcess::CloseButaiPanels() {
  // The siege screen's panels are closed even without a document; only the information windows
  // depend on one.
  WarServices().siegeScreen->ClosePanels();
  if (CTavoDoc* doc = GetDocument()) doc->CloseInfoWindows(false);
}

void CWarKoujousenButaiProcess::RefreshView() { WarServices().siegeScreen->Refresh(); }

// Fills results with the dialog codes that can be used now, in table order, and returns how many
// there are. The caller's array needs room for all eight rows of the table.
int CWarKoujousenButaiProcess::ListOfferedStratagems(int* results) const {
  int count = 0;
  // CanSummonBeast takes a task that is not const, which is why the const is cast away here.
  CTask* self = const_cast<CWarKoujousenButaiProcess*>(this);
  for (const auto& entry : kStratagemResults) {
    const int kind = entry[1];
    bool offered = false;
    if (kind == kSiegeShoukan) {
      // Asked on this turn, whose document tells the treasures; the summon
      // dialog asks the same.
      for (int t = 0; t < CWarShoukanCommand::kBeasts && !offered; ++t)
        offered = CWarShoukanCommand::CanSummonBeast(self, m_unit, 0, t);
    } else {
      // The probe is asked both whether the command is allowed and whether it finds a target, so a
      // stratagem with nobody to aim at is not offered. It is freed at the end of each pass.
      const std::unique_ptr<CWarCommand> probe(MakeWarCommand(kWarBattleSiege, kind, nullptr, m_unit, 0));
      offered = probe && probe->Check(-1) && probe->FindsTarget();
    }
    if (offered) results[count++] = entry[0];
  }
  return count;
}

void CWarKoujousenButaiProcess::RunStratagemDialog() {
  // Eight entries match the rows of kStratagemResults; a new row there needs a larger array here.
  int offered[8];
  const int count = ListOfferedStratagems(offered);
  const int result = WarServices().siegeScreen->AskStratagem(m_unit, offered, count);
  // A picked target, a yes, a summon or the repair goes on; a cancel in a
  // picker or question opens the dialog again.
  const int shift = m_attacker ? kAttackerShift : 0;
  // The order and opponent are set only with a real target, so backing out of a picker leaves the
  // unit unmarked.
  auto go = [this](CWarButai* target, int state) {
    if (!target) return;  // stays in kStratagemDialog
    m_unit->SetSiegeOrder(kSiegeActionStratagem);
    m_unit->SetOpponent(target);
    m_state = state;
  };
  switch (result) {
    case 101:
      // Confusion, defection and ambush have separate states for the two sides, so the attacker's
      // shift is added. Healing, recovery, the battleship command and the summons use one state
      // for both.
      go(PickKonranTarget(), kKonran + shift);
      return;
    case 107:
      go(PickHanpenTarget(), kHanpen + shift);
      return;
    case 108:
      go(PickMaifukuTarget(), kMaifuku + shift);
      return;
    case 109:
      go(PickKaifukuTarget(), kKaifuku);
      return;
    case 110:
      // The repair belongs to the defender. For an attacker this result only leads back to the
      // panel.
      if (m_attacker) {
        m_state = kOpenPanel;
      } else {
        m_unit->SetSiegeOrder(kSiegeActionStratagem);
        m_state = kShuufuku;
      }
      return;
    case 111:
      go(PickChiryouTarget(), kChiryou);
      return;
    case 112:
      if (ConfirmSenboku()) {
        m_unit->SetSiegeOrder(kSiegeActionStratagem);
        m_state = kSenboku;
      }
      return;
    case 113: {
      const int summon = ChooseSummon();
      // A cancel returns 2 and fails this test, so the dialog opens again. The range also keeps
      // the new state between kFirstSummon and kLastSummon.
      if (summon >= 100 && summon <= 103) {
        m_unit->SetSiegeOrder(kSiegeActionStratagem);
        m_state = kFirstSummon + summon - 100;
      }
      return;
    }
    default:
      m_state = kOpenPanel;
      return;
  }
}

CWarCommand* CWarKoujousenButaiProcess::MakeStateCommand(int state) {
  CWarButai* u = m_unit;
  // States shared by both sides are settled first, on the raw number. They must not reach the
  // subtraction below, which would turn an attacker's shared state into another number.
  switch (state) {
    case kAttack:
      return new CWarKoujousenKougekiCommand(this, u, 1, nullptr);
    case kDuel:
      return new CWarKoujousenIkkiCommand(this, u, 1, nullptr);
    case kChiryou:
      return new CWarKoujousenChiryouCommand(this, u, 1, nullptr);
    case kKaifuku:
      return new CWarKoujousenKaifukuCommand(this, u, 1, nullptr);
    case kSenboku:
      return new CWarKoujousenSenbokuCommand(this, u, 1, nullptr);
    case kFirstSummon:
    case kFirstSummon + 1:
    case kFirstSummon + 2:
    case kLastSummon:
      // The distance from kFirstSummon gives the treasure: kFirstSummon + 2 leads to item 70.
      return new CWarKoujousenShoukanCommand(this, u, kFirstSummonTreasure + state - kFirstSummon, 1, nullptr);
    default:
      break;
  }
  // The states from the stand-by to the repair differ by side: the
  // attacker's panel has the gate.
  CToshi* city = m_retreatCity;
  // Taking the shift off the attacker's state lets both sides share the cases below. It undoes the
  // addition made when the state was chosen.
  const int s = m_attacker ? state - kAttackerShift : state;
  switch (s) {
    case kAttackerGate - kAttackerShift:
      return new CWarKoujousenHamonCommand(this, u, 1, nullptr);
    case kStandBy:
      return new CWarKoujousenTaimeiCommand(this, u, 1, nullptr);
    case kRetreat:
      return new CWarKoujousenTettaiCommand(this, u, city, 1, nullptr);
    case kKonran:
      return new CWarKoujousenKonranCommand(this, u, 1, nullptr);
    case kHanpen:
      return new CWarKoujousenHanpenCommand(this, u, 1, nullptr);
    case kMaifuku:
      return new CWarKoujousenMaifukuCommand(this, u, 1, nullptr);
    case kShuufuku:
      return new CWarKoujousenShuufukuCommand(this, u, 1, nullptr);
    default:
      return nullptr;
  }
}

void CWarKoujousenButaiProcess::Run() {
  // If the unit or the war is gone, any running state drops to 2, so this pass falls through to
  // the hand-over to the parent at the end.
  if (!m_unit || !GetWarManager()) m_state = m_state > 2 ? 2 : m_state;
  switch (m_state) {
    case kStart:
      m_state = kOpenPanel;
      return;
    case kOpenPanel: {
      CBushou* officer = ButaiOfficer(m_unit);
      const CString text = FormatWorldMessage(22044, {officer});
      CSiegeScreen& screen = *WarServices().siegeScreen;
      screen.OpenButaiPanel(m_attacker, m_unit, text.GetString());
      screen.EnablePanels(1);
      // Run now idles in kAwaitPanel until OnNotify receives a button and sets the next state.
      m_state = kAwaitPanel;
      return;
    }
    case kPickAttackTarget:
    case kPickDuelTarget: {
      WarServices().siegeScreen->ClosePanels();
      CWarButai* t = m_state == kPickAttackTarget ? PickAttackTarget() : PickIkkiTarget();
      if (!t) {
        m_state = kOpenPanel;
        return;
      }
      m_unit->SetSiegeOrder(kSiegeActionAttack);
      m_unit->SetOpponent(t);
      // m_state still tells which picker was opened, so it decides between attack and duel before
      // being overwritten.
      m_state = m_state == kPickAttackTarget ? kAttack : kDuel;
      return;
    }
    case kStratagemDialog:
      WarServices().siegeScreen->ClosePanels();
      RunStratagemDialog();
      return;
    case kChooseRetreatCity: {
      CToshi* city = ChooseRetreatCity();
      if (!IsValidToshi(city)) {
        m_state = kOpenPanel;
        return;
      }
      // The city is kept in a field because the retreat command is built only on the next Run, in
      // MakeStateCommand.
      m_retreatCity = city;
      m_state = kRetreat + (m_attacker ? kAttackerShift : 0);
      return;
    }
    case kAskStandBy:
      if (!ConfirmStandBy()) {
        m_state = kOpenPanel;
        return;
      }
      // Either side's unit that stands by is marked so for the day: the
      // stand-by command leaves the mark to its controller.
      m_unit->SetSiegeOrder(kSiegeActionStandBy);
      m_state = kStandBy + (m_attacker ? kAttackerShift : 0);
      return;
    case kAwaitPanel:
      return;  // the panel's notice moves on
    case kCommandDone:
      // Reached when the chained command hands control back. The view is redrawn first, and state
      // 2 then sends the next Run to the parent.
      RefreshView();
      m_state = 2;
      return;
    case kQuitToStartup:
      // Quitting replaces the whole chain with a request for the startup sequence rather than
      // returning to the parent.
      ReplaceChain(new CMainSequenceRequest(sequence::kStartup), 1);
      return;
    default:
      break;
  }
  // The command states must stay within this range; one outside it would not be built. The state
  // moves on before chaining, so the command is not made twice, and a null command simply ends the
  // turn.
  if (m_state >= kAttack && m_state <= kLastSummon) {
    CWarCommand* command = MakeStateCommand(m_state);
    m_state = kCommandDone;
    if (command) StartButaiCommand(command);
    return;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

void CWarKoujousenButaiProcess::OnNotify(int code, LPARAM, LPARAM) {
  // Notices count only while the panel is awaited, so a second click after a choice cannot change
  // the state.
  if (m_state != kAwaitPanel) return;
  // The panel's buttons in order; the attacker's third is the gate.
  static constexpr int kDefender[5] = {kPickAttackTarget, kPickDuelTarget, kStratagemDialog, kAskStandBy,
                                       kChooseRetreatCity};
  static constexpr int kAttacker[6] = {kPickAttackTarget, kPickDuelTarget, kAttackerGate,
                                       kStratagemDialog,  kAskStandBy,     kChooseRetreatCity};
  if (m_attacker) {
    if (code < 0 || code > 5) return;
    // The gate needs neither a picker nor a question, so its order is marked here. The extra
    // button shifts the later ones: code 3 opens the stratagems for an attacker but asks about
    // standing by for a defender.
    if (code == 2) m_unit->SetSiegeOrder(kSiegeActionGate);
    m_state = kAttacker[code];
  } else {
    if (code < 0 || code > 4) return;
    m_state = kDefender[code];
  }
}

int CWarKoujousenButaiProcess::OnCommand(int id, LPARAM b, LPARAM c) {
  if (id == kQuitCommand) {
    const bool yes = AskConfirm();
    // The yes only sets the state; the chain itself is replaced on the next Run.
    if (yes) m_state = kQuitToStartup;
    return yes ? 1 : 0;
  }
  return CWarProcess::OnCommand(id, b, c);
}

// ---- the maker ----

CTask* MakeSiegeButaiTurn(CTask* parent, CWarButai* unit, bool player, int show, CString* log) {
  // Without a unit there is no turn, and the caller gets null.
  if (!unit) return nullptr;
  // A player's turn takes no display flag or log, because its commands are made with the display
  // on and no log. Only the computer's processes receive them.
  if (player) {
    if (unit->IsAttacker()) return new CWarKoujousenOffButaiProcess(unit, parent);
    return new CWarKoujousenDefButaiProcess(unit, parent);
  }
  if (unit->IsAttacker()) return new CWarKoujousenOffAutoButaiProcess(parent, unit, show, log);
  return new CWarKoujousenDefAutoButaiProcess(parent, unit, show, log);
}
