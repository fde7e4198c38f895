// The steps every mission shares with the player: the interview of an
// order and the success, deadline, without-him and abandonment reports.
#include "app/ChangeReport.h"
#include "missions/MissionProcess.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

constexpr int kFameColumn = 30;  // the officer column of fame

CString WithObjects(int id, const MissionObjects& o) {
  auto at = [&](std::size_t i) { return o[i]; };
  switch (o.size()) {
    case 0:
      return FormatWorldMessage(id);
    case 1:
      return FormatWorldMessage(id, {at(0)});
    case 2:
      return FormatWorldMessage(id, {at(0), at(1)});
    case 3:
      return FormatWorldMessage(id, {at(0), at(1), at(2)});
    case 4:
      return FormatWorldMessage(id, {at(0), at(1), at(2), at(3)});
    default:
      return FormatWorldMessage(id, {at(0), at(1), at(2), at(3), at(4)});
  }
}

}  // namespace

CString MissionLine(int id, const MissionObjects& objects, const MissionValues& values) {
  if (id <= 0) return CString();
  const CString text = WithObjects(id, objects);
  if (values.empty()) return FormatMessageText(text.GetString(), nullptr, 0);
  return FormatMessageText(text.GetString(), values.data(), values.size());
}

MissionObjects Join(MissionObjects head, const MissionObjects& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

int CMissionOrderProcess::Interview(const MissionInterview& lines, const CString& question, const CString& refusal,
                                    const MissionObjects& extra, const MissionValues& values) {
  CBushou* b = GetBushou();
  CBushou* c = GetCounterpart(b);
  const bool hasC = IsValidBushou(c);
  auto line = [&](int id, CBushou* first, CBushou* second) {
    return MissionLine(id, Join({first, second}, extra), values);
  };
  PlaySound(kMissionSoundInterview);
  if (!b->IsKunshu()) {
    Say(c, line(lines.vassalHears, c, b));
  } else if (!hasC) {
    ShowEnvoySpeech(line(lines.envoy, b, c));
  } else {
    Say(b, line(lines.rulerOpens, b, c));
    Say(c, line(lines.counterpartAnswers, c, b));
  }
  ShowMissionDialog();
  if (AskAcceptance(question, refusal)) {
    Say(b, line(lines.accepted, b, c));
    if (hasC) b->AddIntimacy(c, 1);
    return 1;
  }
  Say(b, line(lines.refused, b, c));
  if (hasC) {
    Say(c, line(lines.reply, c, b));
    b->SubIntimacy(c, 10);
    if (lines.loyaltyCost && b->IsKunshu()) c->SubLoyalty(5);
  }
  Withdraw();
  return 0;
}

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
      Say(b, line(lines.rulerAlone, b, c));
    }
  } else {
    Say(b, line(lines.vassalOfficer, b, c));
    Say(c, line(lines.vassalCounterpart, c, b));
  }
}

void CMissionResultProcess::ReportSuccessSteps(const CString& message, const CString& history, int mask,
                                               const MissionSpeeches& lines, const MissionObjects& extra,
                                               const MissionValues& values, int reward, bool forceLoyalty) {
  CBushou* b = m_bushou;
  CBushou* c = GetCounterpart(b);
  ShowSuccessMessage(message);
  AddHistoryOf(b, history, mask);
  ShowChronology();
  ClosingSpeeches(lines, extra, values);
  const int oldMerit = b->GetMerit();
  const int oldFame = b->GetFame();
  Reward(b, reward);
  if (IsValidBushou(c)) b->AddIntimacy(c, 1);
  if (forceLoyalty) RaiseForceLoyalty(b, 1);
  ReportPair(oldMerit, oldFame);
}

void CMissionResultProcess::ReportDeadlineSteps(const CString& message, const CString& history, int mask,
                                                const MissionSpeeches& lines, const MissionObjects& extra,
                                                const MissionValues& values, bool forceLoyalty) {
  CBushou* b = m_bushou;
  CBushou* c = GetCounterpart(b);
  ShowFailureMessage(message);
  AddHistoryOf(b, history, mask);
  ClosingSpeeches(lines, extra, values);
  const int oldMerit = b->GetMerit();
  const int oldFame = b->GetFame();
  Penalize(b, 100);
  if (IsValidBushou(c)) b->SubIntimacy(c, 10);
  if (forceLoyalty) LowerForceLoyalty(b, 3);
  ReportPair(oldMerit, oldFame);
}

void CMissionResultProcess::ReportWithoutHim(const CString& message, const CString& history, int mask, int first,
                                             int second, int third, const MissionObjects& extra,
                                             const MissionValues& values) {
  CBushou* b = m_bushou;
  CBushou* c = GetCounterpart(b);
  auto line = [&](int id, CBushou* x, CBushou* y) { return MissionLine(id, Join({x, y}, extra), values); };
  ShowFailureMessage(message);
  AddHistoryOf(b, history, mask);
  Say(c, line(first, c, b));
  Say(b, line(second, b, c));
  Say(c, line(third, c, b));
  const int oldMerit = b->GetMerit();
  const int oldFame = b->GetFame();
  Penalize(b, 100);
  if (IsValidBushou(c)) b->SubIntimacy(c, 10);
  ReportPair(oldMerit, oldFame);
}

void CMissionResultProcess::ReportAbandonedSteps(const CString& message, const CString& history) {
  CBushou* b = m_bushou;
  const bool free = b->IsZaiya();
  ShowFailureMessage(message);
  AddHistoryOf(b, history, free ? 16 : 15);
  const int oldFame = b->GetFame();
  b->SubFame(100);
  CBushou* superior = b->GetSuperior();
  if (IsValidBushou(superior) && superior->IsStatusIn(kStatusMaskServing)) b->SubIntimacy(superior, 10);
  // Only his fame changed: a merit-and-fame report would show nothing for
  // an officer who now serves another force.
  ReportObjectChange(b, kFameColumn, oldFame, kPlainMessageWait);
}
