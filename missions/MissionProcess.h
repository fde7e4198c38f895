#pragma once
// The officers' missions: once a month every player officer without a
// mission may be offered one by his force, and every running mission is
// judged. A mission code 0-25 has one order process (chooses the target,
// stores the mission, interviews the player) and one result process (judges
// the mission and reports). Speech, messages and questions go through the
// turn display, so headless runs record them and answer from a script.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/GameProcess.h"
#include "engine/MessageFormat.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"

class CBushou;
class CKunshu;
class CToshi;
class CShuu;
class CGameRecord;
class CGameObject;
class CSoubi;

constexpr int kMissionCodeCount = 26;
constexpr int kMissionNone = 255;
constexpr int kMissionRefused = 254;

// Sound effects of the missions.
constexpr int kMissionSoundInterview = 83;
constexpr int kMissionSoundSuccess = 84;
constexpr int kMissionSoundFailure = 85;
constexpr int kMissionSoundSkill = 1;

// ---- keyed numbers of the missions ----
// Repeatable numbers from the game record's mission key: the same keys give
// the same number until the key is renewed (once a month, after the results).
int MissionRandom(int n, int a, int b);
bool MissionChance(int p, int a, int b);

// Message `id` formatted with objects, then its %d / %s fields filled in
// order from `values` (a name never acts as a format).
CString MissionText(int id, std::initializer_list<const CGameObject*> params, std::initializer_list<int> values = {});
// A format without names filled the same way: each %s the text, each %d the
// next of `values`.
CString FillFormat(const CString& format, std::initializer_list<int> values, const char* text = nullptr);
// Message `id` with objects, its own fields filled as FillFormat fills them.
CString MissionFill(int id, std::initializer_list<const CGameObject*> params, std::initializer_list<int> values,
                    const char* text = nullptr);
// Message `id` with objects, then its fields filled in order by `values`,
// texts and numbers mixed.
CString MissionFormat(int id, std::initializer_list<const CGameObject*> params,
                      std::initializer_list<MessageArg> values);

// Message `id` with its objects in order, then its fields filled by
// `values`; the lists are those a code passes to every text of a mission.
using MissionObjects = std::vector<const CGameObject*>;
using MissionValues = std::vector<MessageArg>;
CString MissionLine(int id, const MissionObjects& objects, const MissionValues& values = {});
MissionObjects Join(MissionObjects head, const MissionObjects& tail);

// The speeches of one step, by who the officer is: a ruler alone, a ruler
// with his counterpart (the counterpart first), or a vassal (the officer
// first); 0 where the step has no such line.
struct MissionSpeeches {
  int rulerAlone = 0;
  int rulerCounterpart = 0, rulerOfficer = 0;
  int vassalOfficer = 0, vassalCounterpart = 0;
};

// The interview lines of an order: the opening by who the officer is, the
// answer to acceptance, the refusal and the counterpart's reply.
struct MissionInterview {
  int envoy = 0;                               // ruler alone: {o, c}
  int rulerOpens = 0, counterpartAnswers = 0;  // ruler: {o, c}, {c, o}
  int vassalHears = 0;                         // not ruler: {c, o}
  int accepted = 0, refused = 0, reply = 0;    // {o, c}, {o, c}, {c, o}
  bool loyaltyCost = true;                     // a refused counterpart of a ruler loses 5 loyalty
};

class CMissionProcess : public CMainMapProcess {
 public:
  using CMainMapProcess::CMainMapProcess;
  // Who gives, accepts and judges the mission of `officer`: his ruler, or,
  // for a ruler, the first of his force by post and merit (the none officer
  // when he is alone).
  static CBushou* GetCounterpart(CBushou* officer);
  static CGameRecord* Record();
  static int Year();
  static int Month();

 protected:
  // States below the first step: 0 and 1 end, 2 returns to the parent.
  bool HandleEndStates(int& state);
  void Say(CBushou* speaker, const CString& text);
  // `sound` is the effect the message window plays and holds for (the
  // plain window's own wait by default).
  void Tell(const CString& text, int sound = kPlainMessageWait);
  void Envoy(const CString& text);
  // Yes (true) or No; a headless script that has run dry answers No.
  static bool AskYes(const CString& text);
  static void PlaySound(int effect);
  // The process's own messages (its change reports) reach the presenter
  // like its speeches, with or without a document to run under.
  void DoShowMessage(const char* text, int sound) override;
  void AddHistoryOf(CBushou* officer, const CString& text, int statusMask);
};

// ---- results ----
class CMissionResultProcess : public CMissionProcess {
 public:
  // The month's verdict on the mission: success, failure or still running.
  static constexpr int kStart = 1000;
  static constexpr int kJudge = 1001;
  static constexpr int kSuccess = 1002;
  static constexpr int kFailure = 1003;
  static constexpr int kAfterSuccess = 1004;
  static constexpr int kInProgress = 1005;    // no verdict yet: the mission goes on
  static constexpr int kResetMission = 1006;  // the mission is over

  CMissionResultProcess(CBushou* officer, CTask* parent);
  bool Check(int arg) override;
  void Run() override;
  CBushou* GetBushou() const { return m_bushou; }
  // Why the mission failed, as the member's Judge set it; -1 before.
  int GetReason() const { return m_reason; }

  // 0 in progress, 1 success, 2 failure.
  virtual int Judge() { return 0; }
  virtual void OnSuccess() {}
  virtual void OnFailure() {}
  // A treasure, or gold when no treasure came.
  virtual void OnAfterSuccess();
  // The one-time deadline extension.
  virtual void OnInProgress();

  bool IsDue() const;
  bool IsAbandoned() const;
  void ShowSuccessMessage(const CString& text);
  void ShowFailureMessage(const CString& text);
  static void Reward(CBushou* officer, int n);
  static void Penalize(CBushou* officer, int n);
  static void RaiseForceLoyalty(CBushou* officer, int n);
  static void LowerForceLoyalty(CBushou* officer, int n);
  bool RewardItem();
  void RewardGold();
  bool RewardSkill(std::uint32_t mask);
  void RewardWar();
  void RewardIntelligence();
  void RewardPolitics();
  void RewardCharisma();
  static CToshi* GetMissionPlace(CBushou* officer);

 protected:
  // The shared reports: the chronology, the merit and fame change, and the
  // abandonment failure (messages for a free officer and for one who left).
  void ShowChronology();
  void ReportPair(int oldMerit, int oldFame);
  void ReportAbandoned(int freeMessage, int leftMessage, int freeHistory, int leftHistory, const CGameObject* target);
  // The member pattern's reports. `extra` follows the speaker and the
  // listener in every speech, `values` follow the date.
  void ClosingSpeeches(const MissionSpeeches& lines, const MissionObjects& extra, const MissionValues& values);
  void ReportSuccessSteps(const CString& message, const CString& history, int mask, const MissionSpeeches& lines,
                          const MissionObjects& extra, const MissionValues& values, int reward, bool forceLoyalty);
  void ReportDeadlineSteps(const CString& message, const CString& history, int mask, const MissionSpeeches& lines,
                           const MissionObjects& extra, const MissionValues& values, bool forceLoyalty);
  // Reached, but not through him: three speeches (counterpart, officer,
  // counterpart) and the penalty.
  void ReportWithoutHim(const CString& message, const CString& history, int mask, int first, int second, int third,
                        const MissionObjects& extra, const MissionValues& values);
  void ReportAbandonedSteps(const CString& message, const CString& history);
  // A failure that costs him nothing: the message and the history entry.
  void ReportPlainFailure(const CString& message, const CString& history, int mask);

  // How a verdict is reported after its message: a success has the success
  // sound, the chronology, +1 intimacy with the counterpart and a reward; a
  // failure the failure sound, -10 intimacy and a penalty. `change` is the
  // reward or penalty (0 none, and then no change is shown), `loyalty` what
  // the vassals of a ruler gain (success) or lose (failure).
  struct Verdict {
    bool success = false;
    int change = 0;
    int loyalty = 0;
    bool chronology = true;
    bool historyLast = false;  // the history entry after the speeches
    CBushou* partner = nullptr;  // who shares the intimacy change: the counterpart when none
  };
  // The one order every report of a verdict keeps: message, history entry,
  // chronology, speeches, then merit and fame noted, the reward or penalty,
  // intimacy, force loyalty and the change shown.
  void ReportVerdict(const CString& message, const CString& history, int mask, const Verdict& how,
                     const std::function<void()>& speeches);

  // A failure for `reason` (Judge's answer 2).
  int Fail(int reason) {
    m_reason = reason;
    return 2;
  }

  int m_state = kProcessFirstState;
  CBushou* m_bushou;
  int m_success = 0;
  int m_reason = -1;

 private:
  void RaiseVassalLoyalty();
  void RewardAbility(int ability, std::uint32_t skillMask);
};

// ---- orders ----
class CMissionOrderProcess : public CMissionProcess {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kAnnounce = 1001;
  static constexpr int kAssign = 1002;
  static constexpr int kConfirm = 1003;  // only a confirmed order goes on
  static constexpr int kAfterAssign = 1004;

  CMissionOrderProcess(int code, CBushou* officer, CTask* parent);
  bool Check(int arg) override;
  void Run() override;

  virtual void Announce() {}
  virtual int Confirm() { return 0; }
  virtual void Assign();
  virtual void AfterAssign() {}

  CBushou* GetBushou() const { return m_bushou; }
  int GetMissionCode() const { return m_code; }
  int GetMonths() const { return m_months; }
  void SetMonths(int months) { m_months = months; }
  void ShowEnvoySpeech(const CString& text) { Envoy(text); }
  // The member pattern's interview: opening, the mission dialog, the
  // question loop, and acceptance or refusal. 1 when accepted.
  int Interview(const MissionInterview& lines, const CString& question, const CString& refusal,
                const MissionObjects& extra = {}, const MissionValues& values = {});
  // The same interview, each line made by `line` (id, whether the
  // counterpart speaks it).
  using InterviewLine = std::function<CString(int id, bool counterpartSpeaks)>;
  int Interview(const MissionInterview& lines, const CString& question, const CString& refusal,
                const InterviewLine& line);

 protected:
  // The question loop: Yes accepts; No asks the refusal question, whose Yes
  // refuses and whose No asks again. True when accepted.
  bool AskAcceptance(const CString& question, const CString& refusal);
  void ShowMissionDialog();
  // Withdraws the stored mission and marks the refusal.
  void Withdraw();
  int DueYear() const;
  int DueMonth() const;

  int m_state = kProcessFirstState;
  CBushou* m_bushou;
  int m_code;
  int m_months = 0;
};

// Whether the officer's city lies in the same connected territory of his
// force as his ruler's city.
bool StandsInRulersTerritory(const CBushou* officer);

// Orders whose officer (below the ruler) must stand in his ruler's
// territory group.
class CTerritoryMissionOrderProcess : public CMissionOrderProcess {
 public:
  using CMissionOrderProcess::CMissionOrderProcess;
  bool Check(int arg) override;
};

// Orders that weigh the roads of the officer's force: building one lays
// out the route table the estimates below read.
class CRouteMissionOrderProcess : public CTerritoryMissionOrderProcess {
 public:
  CRouteMissionOrderProcess(int code, CBushou* officer, CTask* parent);
};

// ---- the route table of the equipment and troop-kind missions ----
constexpr int kRouteAllied = 254;
constexpr int kRouteUnreached = 255;
constexpr int kRouteNowhere = 0x7FFFFFFF;
constexpr int kSoubiMonthsImpossible = 255;
void BuildMissionRouteTable(CBushou* officer);
int GetMissionRoute(int from, int to);        // the raw byte
int GetRouteDistance(int ownCity, int city);  // -1 for allied or unreached
// Steps from the nearest city of his force to a city of the specialty, or
// to a city where the equipment of that place scope is made; kRouteNowhere
// when the roads reach none.
int GetNearestSpecialtyDistance(CBushou* officer, int specialty);
int GetNearestPlaceDistance(CBushou* officer, int scope);
// Months before his force can make the kind (5 a step to each missing
// source, 8 to train a skilled hand); kSoubiMonthsImpossible when a source
// lies beyond the roads or the force holds no city.
int EstimateSoubiMonths(CBushou* officer, const CSoubi* soubi);
// The kind needs no skill, or some active officer anywhere has them all.
bool SoubiSkillHolderExists(const CSoubi* soubi);

// ---- shared counts and names ----
// 0-3 the four abilities, 4-35 the skills; empty outside.
const char* GetMissionAbilityName(int index);
inline bool IsBasicAbility(int index) { return index >= 0 && index <= 3; }
// Development and commerce at p % of their caps and order above 89.
bool IsToshiDeveloped(const CToshi* city, int p);
int CountDevelopedToshi(CBushou* officer, int p);
int CountHeldItemsOfKind(CBushou* officer, int kind);
// Soldiers its officers lead plus the reserve troops of its cities; 0 for
// the none force.
std::int64_t GetKunshuTroops(CKunshu* force);
// Officers of the force who can lead the troop kind.
int CountHeikaUsers(CKunshu* force, int kind);
// The equipment kinds a troop kind needs (none for foot soldiers), in the
// order the texts name them; answers their number.
int GetHeikaSoubi(int kind, int pieces[3]);

// ---- the dispatchers and factories ----
using MissionOrderMaker = CMissionOrderProcess* (*)(CBushou* officer, CTask* parent);
using MissionResultMaker = CMissionResultProcess* (*)(CBushou* officer, CTask* parent);
// A code's classes; a code without an order maker is never a candidate, one
// without a result maker is never judged.
struct MissionCodeMakers {
  MissionOrderMaker order = nullptr;
  MissionResultMaker result = nullptr;
};
// The makers of every code, by code. The dispatch reads the table in the
// missions' part (missions/MissionServices.h).
struct CMissionCodes {
  MissionCodeMakers byCode[kMissionCodeCount] = {};
};
template <class Order, class Result>
constexpr MissionCodeMakers MissionClasses() {
  return {[](CBushou* officer, CTask* parent) -> CMissionOrderProcess* { return new Order(officer, parent); },
          [](CBushou* officer, CTask* parent) -> CMissionResultProcess* { return new Result(officer, parent); }};
}
// Every code the game offers and judges.
const CMissionCodes& MissionCodes();

int FindMissionCode(const std::vector<int>& list, int code);
int FindMissionCodePair(const std::vector<int>& list, int a, int b);
CKunshu* PickNeighbourKunshu(CBushou* officer);
// The codes whose order process accepts the officer now, ascending.
std::vector<int> CollectMissionCandidates(CBushou* officer);
// The code to offer from the candidates (not empty).
int ChooseMissionCode(CBushou* officer, const std::vector<int>& candidates);
CMissionOrderProcess* CreateMissionOrderProcess(CBushou* officer, CTask* parent);
CMissionResultProcess* CreateMissionResultProcess(CBushou* officer, CTask* parent);

// Works through the eight player slots, pushing one child per officer.
class CMissionSlotDispatcher : public CMissionProcess {
 public:
  // One player slot after another: each slot's officer gets his mission task.
  static constexpr int kFirstSlot = 1000;
  static constexpr int kSlotMission = 1001;
  static constexpr int kNextSlot = 1002;
  static constexpr int kAllSlotsDone = 1003;

  explicit CMissionSlotDispatcher(CTask* parent) : CMissionProcess(parent) {}
  void Run() override;

 protected:
  // The child for the officer of a slot, or none.
  virtual CTask* MakeFor(CBushou* officer) = 0;
  virtual void BeforeReturn() {}

 private:
  int m_state = kProcessFirstState;
  int m_slot = 0;
};

class CMissionOrderDispatcher : public CMissionSlotDispatcher {
 public:
  using CMissionSlotDispatcher::CMissionSlotDispatcher;
  bool Check(int arg) override;

 protected:
  CTask* MakeFor(CBushou* officer) override;
};

class CMissionResultDispatcher : public CMissionSlotDispatcher {
 public:
  using CMissionSlotDispatcher::CMissionSlotDispatcher;
  bool Check(int arg) override;
  static void RenewMissionKey();

 protected:
  CTask* MakeFor(CBushou* officer) override;
  // The keyed chances change once a month, after all results.
  void BeforeReturn() override { RenewMissionKey(); }
};

// The missions' dialogs: the order's mission dialog and the chronology.
void RegisterMissionTemplates();
// The main sequence's two mission phases: the orders and the results.
class CSequencePhases;
void AddMissionPhases(CSequencePhases& phases);
// An officer's chronology and missions as the game's windows.
class COfficerDialogs;
COfficerDialogs& MissionOfficerDialogs();
