// The steps every mission shares with the player: the interview of an
// order and the success, deadline, without-him and abandonment reports.
#include "app/ChangeReport.h"
#include "missions/MissionProcess.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

constexpr int kFameColumn = 30;  // the officer column of fame

// The formatter takes its objects as a braced list, whose length is fixed when compiled, so each
// size needs its own case. Five is the most that reach a message: after the two speakers there is
// room for three extras.
CString WithObjects(int id, const MissionObjects& o, std::span<const MessageArg> v) {
  auto at = [&](std::size_t i) { return o[i]; };
  switch (o.size()) {
    case 0:
      return FormatWorldMessageWith(id, {}, v);
    case 1:
      return FormatWorldMessageWith(id, {at(0)}, v);
    case 2:
      return FormatWorldMessageWith(id, {at(0), at(1)}, v);
    case 3:
      return FormatWorldMessageWith(id, {at(0), at(1), at(2)}, v);
    case 4:
      return FormatWorldMessageWith(id, {at(0), at(1), at(2), at(3)}, v);
    default:
      return FormatWorldMessageWith(id, {at(0), at(1), at(2), at(3), at(4)}, v);
  }
}

}  // namespace

// An id of 0 or below means the line is not given and yields an empty text, so callers pass
// optional lines on unchecked.
CString MissionLine(int id, const MissionObjects& objects, const MissionValues& values) {
  if (id <= 0) return CString();
  return WithObjects(id, objects, values);
}

// The head is a copy, so the caller's list stays as it was. Order counts: Join({c, b}, extra)
// gives c, b, then the extras in their own order.
MissionObjects Join(MissionObjects head, const MissionObjects& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Builds the line maker for the overload below, with the speaker as first object and the listener
// as second. The maker refers to locals and parameters of this call, which holds because that
// overload uses it only before returning.
int CMissionOrderProcess::Interview(const MissionInterview& lines, const CString& question, const CString& refusal,
                                    const MissionObjects& extra, const MissionValues& values) {
  CBushou* b = GetBushou();
  CBushou* c = GetCounterpart(b);
  return Interview(lines, question, refusal, [&](int id, bool counterpartSpeaks) {
    return counterpartSpeaks ? MissionLine(id, Join({c, b}, extra), values)
                             : MissionLine(id, Join({b, c}, extra), values);
  });
}

// Returns 1 when the player accepts and 0 when he refuses. The flag given to the maker tells who
// speaks: false for the officer himself, true for his counterpart.
int CMissionOrderProcess::Interview(const MissionInterview& lines, const CString& question, const CString& refusal,
                                    const InterviewLine& line) {
  CBushou* b = GetBushou();
  CBushou* c = GetCounterpart(b);
  const bool hasC = IsValidBushou(c);
  // Ids of 0 or below never reach the maker, so one supplied by a caller need not handle them.
  auto own = [&](int id) { return id > 0 ? line(id, false) : CString(); };
  auto theirs = [&](int id) { return id > 0 ? line(id, true) : CString(); };
  PlaySound(kMissionSoundInterview);
  // A vassal only hears the order. The envoy steps in only for a ruler with no valid counterpart;
  // a ruler who has one opens the talk himself even if an envoy's text is set.
  if (!b->IsKunshu()) {
    Say(c, theirs(lines.vassalHears));
  } else if (!hasC && lines.envoy) {
    ShowEnvoySpeech(own(lines.envoy));
  } else {
    // A ruler's mission without an envoy's text: he opens it himself.
    Say(b, own(lines.rulerOpens));
    Say(c, theirs(lines.counterpartAnswers));
  }
  // The dialog comes before the question, so the mission is shown before the player is asked to
  // accept it.
  ShowMissionDialog();
  if (AskAcceptance(question, refusal)) {
    Say(b, own(lines.accepted));
    if (hasC) b->AddIntimacy(c, 1);
    return 1;
  }
  Say(b, own(lines.refused));
  if (hasC) {
    Say(c, theirs(lines.reply));
    // Refusing costs 10 intimacy where accepting gains 1. The loyalty loss falls on the
    // counterpart and only under a ruler; a vassal's refusal leaves loyalty alone even with
    // loyaltyCost set.
    b->SubIntimacy(c, 10);
    if (lines.loyaltyCost && b->IsKunshu()) c->SubLoyalty(5);
  }
  Withdraw();
  return 0;
}

// A ruler's counterpart speaks before him, while a vassal speaks before his counterpart. In both
// cases the speaker is the first object of his own line.
void CMissionResultProcess::ClosingSpeeches(const MissionSpeeches& lines, const MissionObjects& extra,
                                            const MissionValues& values) {
  CBushou* b = m_bushou;
  CBushou* c = GetCounterpart(b);
  auto line = [&](int id, CBushou* first, CBushou* second) {
    return MissionLine(id, Join({first, second}, extra), values);
  };
  if (b->IsKunshu()) {
    if (IsValidBushou(c)) {
      Say(c, line(lines.rulerCounterpart, c, b));
      Say(b, line(lines.rulerOfficer, b, c));
    } else {
      // The counterpart is not valid here but still fills the second place, so the extras start at
      // the third as in the other lines.
      Say(b, line(lines.rulerAlone, b, c));
    }
  } else {
    Say(b, line(lines.vassalOfficer, b, c));
    Say(c, line(lines.vassalCounterpart, c, b));
  }
}

// Runs the shared order of a report: message, history, speeches, then the changes to the figures,
// and last the report of merit and fame. The speeches are therefore given before any figure has
// moved.
void CMissionResultProcess::ReportVerdict(const CString& message, const CString& history, int mask, const Verdict& how,
                                          const std::function<void()>& speeches) {
  CBushou* b = m_bushou;
  // A partner set in the verdict replaces the counterpart for the intimacy change only; the
  // speeches choose their own speakers.
  CBushou* c = how.partner ? how.partner : GetCounterpart(b);
  if (how.success)
    ShowSuccessMessage(message);
  else
    ShowFailureMessage(message);
  // The history entry is written once, either before the chronology and speeches or, with
  // historyLast, after them.
  if (!how.historyLast) AddHistoryOf(b, history, mask);
  if (how.success && how.chronology) ShowChronology();
  if (speeches) speeches();
  if (how.historyLast) AddHistoryOf(b, history, mask);
  // Both figures must be read before Reward or Penalize, since ReportPair is given the old values
  // at the end.
  const int oldMerit = b->GetMerit();
  const int oldFame = b->GetFame();
  // A change of 0 skips both the merit and fame step and its closing report, while intimacy and
  // force loyalty can still move.
  if (how.change) {
    if (how.success)
      Reward(b, how.change);
    else
      Penalize(b, how.change);
  }
  // Intimacy is only moved toward a real counterpart, for the feat missions
  // too: with the none officer it names nobody, and a player's record would
  // keep a figure for nobody.
  if (IsValidBushou(c)) {
    if (how.success)
      b->AddIntimacy(c, 1);
    else
      b->SubIntimacy(c, 10);
  }
  if (how.loyalty) {
    if (how.success)
      RaiseForceLoyalty(b, how.loyalty);
    else
      LowerForceLoyalty(b, how.loyalty);
  }
  if (how.change) ReportPair(oldMerit, oldFame);
}

// Success raises force loyalty by 1 when asked for, against the 3 that a missed deadline takes
// away.
void CMissionResultProcess::ReportSuccessSteps(const CString& message, const CString& history, int mask,
                                               const MissionSpeeches& lines, const MissionObjects& extra,
                                               const MissionValues& values, int reward, bool forceLoyalty) {
  Verdict how;
  how.success = true;
  how.change = reward;
  how.loyalty = forceLoyalty ? 1 : 0;
  ReportVerdict(message, history, mask, how, [&] { ClosingSpeeches(lines, extra, values); });
}

void CMissionResultProcess::ReportDeadlineSteps(const CString& message, const CString& history, int mask,
                                                const MissionSpeeches& lines, const MissionObjects& extra,
                                                const MissionValues& values, bool forceLoyalty) {
  Verdict how;
  how.change = 100;
  how.loyalty = forceLoyalty ? 3 : 0;
  ReportVerdict(message, history, mask, how, [&] { ClosingSpeeches(lines, extra, values); });
}

// The counterpart has the first and last word and the officer the middle one, whether or not he is
// a ruler. The penalty is 100, as for a deadline, but no force loyalty change is set.
void CMissionResultProcess::ReportWithoutHim(const CString& message, const CString& history, int mask, int first,
                                             int second, int third, const MissionObjects& extra,
                                             const MissionValues& values) {
  CBushou* b = m_bushou;
  CBushou* c = GetCounterpart(b);
  auto line = [&](int id, CBushou* x, CBushou* y) { return MissionLine(id, Join({x, y}, extra), values); };
  Verdict how;
  how.change = 100;
  ReportVerdict(message, history, mask, how, [&] {
    Say(c, line(first, c, b));
    Say(b, line(second, b, c));
    Say(c, line(third, c, b));
  });
}

// Leaves merit, fame, intimacy and loyalty untouched and has no speeches.
void CMissionResultProcess::ReportPlainFailure(const CString& message, const CString& history, int mask) {
  ShowFailureMessage(message);
  AddHistoryOf(m_bushou, history, mask);
}

// Does not go through ReportVerdict: the cost is a fixed 100 fame, merit stays, and the intimacy
// lost is with his superior, not his counterpart. Being free changes only the history mask.
void CMissionResultProcess::ReportAbandonedSteps(const CString& message, const CString& history) {
  CBushou* b = m_bushou;
  const bool free = b->IsZaiya();
  ShowFailureMessage(message);
  AddHistoryOf(b, history, free ? 16 : 15);
  // Read before SubFame, because the closing report needs the old value.
  const int oldFame = b->GetFame();
  b->SubFame(100);
  CBushou* superior = b->GetSuperior();
  if (IsValidBushou(superior) && superior->IsStatusIn(kStatusMaskServing)) b->SubIntimacy(superior, 10);
  // Only his fame changed: a merit-and-fame report would show nothing for
  // an officer who now serves another force.
  ReportObjectChange(b, kFameColumn, oldFame, kPlainMessageWait);
}
