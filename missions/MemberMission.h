#pragma once
// What the personal and court missions share: the texts that name the
// officer, his counterpart and the mission's objects, the interview with its
// accept and refuse steps, and the success and failure reports with their
// rewards and penalties.
#include <string>
#include <vector>

#include "missions/MissionProcess.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Skills.h"

class CItem;
class CMeishou;
class CRank;

// The mission's cast and objects. A text names them as {first, second,
// objects...}; since a message picks its objects by kind, an object a text
// does not use is harmless. `name` fills every %s of a text.
struct MissionWords {
  CBushou* o = nullptr;
  CBushou* c = nullptr;
  const CGameObject* x1 = nullptr;
  const CGameObject* x2 = nullptr;
  const CGameObject* x3 = nullptr;
  std::string name;

  bool HasC() const { return IsValidBushou(c); }
  // The officer first, then the counterpart.
  CString Of(int id, std::initializer_list<int> values = {}) const;
  // The counterpart first, then the officer.
  CString OfC(int id, std::initializer_list<int> values = {}) const;

 private:
  CString Make(int id, CBushou* first, CBushou* second, std::initializer_list<int> values) const;
};

// The interview's messages; 0 leaves a line out.
struct InterviewLines {
  int envoy = 0;    // ruler without a counterpart: the envoy brings it
  int rulerO = 0;   // ruler: he speaks first
  int rulerC = 0;   // then his counterpart
  int vassalC = 0;  // below the ruler: the counterpart gives it
  int question = 0;
  int refusal = 0;
  int accepted = 0;
  int refusedO = 0;
  int refusedC = 0;
  bool refusalCostsLoyalty = false;  // the counterpart of a ruler who refuses loses 5 loyalty
};

// The interview over any order base.
template <class Base>
class CInterviewOrder : public Base {
 public:
  using Base::Base;

 protected:
  virtual MissionWords Words() const {
    MissionWords w;
    w.o = this->GetBushou();
    w.c = CMissionProcess::GetCounterpart(w.o);
    return w;
  }
  int Interview(const InterviewLines& l) {
    const MissionWords w = Words();
    MissionInterview lines;
    lines.envoy = l.envoy;
    lines.rulerOpens = l.rulerO;
    lines.counterpartAnswers = l.rulerC;
    lines.vassalHears = l.vassalC;
    lines.accepted = l.accepted;
    lines.refused = l.refusedO;
    lines.reply = l.refusedC;
    lines.loyaltyCost = l.refusalCostsLoyalty;
    const CString question = w.Of(l.question, {this->DueYear(), this->DueMonth(), this->GetMonths()});
    return CMissionOrderProcess::Interview(lines, question, w.Of(l.refusal), [&](int id, bool counterpartSpeaks) {
      return counterpartSpeaks ? w.OfC(id) : w.Of(id);
    });
  }
  void History(int id, int mask) { this->AddHistoryOf(this->GetBushou(), Words().Of(id), mask); }
};

// Speeches of a report, by who the officer is now.
struct ReportLines {
  int rulerC = 0, rulerO = 0;  // ruler with a counterpart: the counterpart, then he
  int rulerAlone = 0;          // ruler alone
  int vassalO = 0, vassalC = 0;  // below the ruler: he, then the counterpart
  bool rulerOFirst = false;      // the ruler speaks before his counterpart
  bool vassalCFirst = false;     // the counterpart speaks before him
};

// A report: the message and history, the speeches, the reward or penalty.
struct ReportSteps {
  int message = 0;
  int history = 0;
  int historyMask = 15;
  bool chronology = true;  // success: the chronology dialog
  ReportLines lines;
  int reward = 0;   // success: Reward n; 0 none
  int penalty = 0;  // failure: Penalize n; 0 none
  bool forceLoyalty = false;  // +1 on success, -3 on the deadline
  bool historyLast = false;   // the history entry after the speeches
};

class CMemberResultProcess : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;

 protected:
  virtual MissionWords Words() const;
  // Sets the reason and answers failure.
  int Fail(int reason) {
    m_reason = reason;
    return 2;
  }
  void Success(const ReportSteps& s);
  void Deadline(const ReportSteps& s);
  void Speeches(const ReportLines& l);
  // The abandonment report, with the mission's name in its texts.
  void Abandoned(int freeMessage, int leftMessage, int freeHistory, int leftHistory);
  // A plain failure: message and history, nothing else changes.
  void PlainFailure(int message, int history, int mask);

  // The contests leave marks in the player record. A host's mission:
  // abandoned 1, declined 2, held: success, the deadline 0.
  int JudgeHost(unsigned declined, unsigned held);
  // The ruler declined to hold it: he says so and pays for it.
  void HostDeclined(int message, int history, int speech);
  // An entrant's mission, judged once the contest is over, with the reasons
  // first (abandoned) … first + 4 (lost).
  int JudgeEntrant(unsigned held, unsigned entered, unsigned won, int first);
  // His force held no contest: not his fault.
  void NoContest(int message, int history, int speech);
};

// ---- shared tests of these missions ----
namespace member {
// Whether the officer has skill number `skill` (0-31, world/Skills.h).
bool Has(const CBushou* b, int skill);
bool HiddenAbilities();
bool LongMissions();  // the new-game option that lengthens some missions
// The monthly growth step of an ability below its known value, in
// fiftieths: 20 (30 with 鍛鍊) without hidden abilities, else by the gap.
int GrowthStep(const CBushou* b, int gap);
// Whether a force with `n` entrants of its own (at most `most`) has the
// lead time to host a contest due in `months`.
bool HostLeadTime(int n, int most, int months);
// Officers of the force with a status in `mask`, table order.
std::vector<CBushou*> Members(const CKunshu* force, int mask);
// How many officers of the force pass `test` (a list predicate): those who
// would enter its contests (BushouIsDuelCandidate, BushouIsAdviserCandidate).
int CountInForce(const CKunshu* force, ListPredicate test);
}  // namespace member
