// Missions 14 (own a named treasure) and 15 (hold more treasures of a kind).
#include <vector>

#include "missions/PersonalMissionCodes.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Kunshu.h"

// The base check runs first, and its failure keeps the officer's status from being looked at. The
// shift turns the status number into the one-bit mask that IsStatusIn takes.
bool CKunshuMissionOrderProcess::Check(int arg) {
  return CMissionOrderProcess::Check(arg) && GetBushou()->IsStatusIn(1 << STATUS_KUNSHU);
}

// ---- 14 ----

CItem* CMissionOrderProcess14::ChooseItem(const CBushou* b) {
  CGameData* d = GetGameDataOfDoc();
  CKunshu* own = b->GetKunshu();
  const bool seikon = b->HasSkill(kSkillStigmata);
  std::vector<CItem*> list;
  // A candidate must be held by an officer serving a valid force other than his own. Treasures
  // without a holder, or whose holder is zaiya, are passed over, and a seijuu is offered only to
  // an officer with the stigmata skill.
  for (int i = 0; i < kItemCount; ++i) {
    CItem* item = d->GetItem(i);
    if (!IsValidItem(item)) continue;
    CBushou* holder = item->GetHolder();
    if (!IsValidBushou(holder) || holder->IsZaiya()) continue;
    CKunshu* force = holder->GetKunshu();
    if (!IsValidKunshu(force) || force == own) continue;
    if (item->IsSeijuu() && !seikon) continue;
    list.push_back(item);
  }
  // Returning here keeps MissionRandom from being asked to pick out of zero entries. Check
  // recognises the result with IsValidItem and does not offer the mission.
  if (list.empty()) return NoneItem();
  return list[static_cast<std::size_t>(MissionRandom(static_cast<int>(list.size()), b->GetId(), 0))];
}

bool CMissionOrderProcess14::Check(int arg) {
  return CKunshuMissionOrderProcess::Check(arg) && IsValidItem(ChooseItem(GetBushou()));
}

// Check does not keep its choice, so the treasure is chosen again here and stored for Words and
// Assign. A gyokuji or seijuu gets 24 months, anything else 6; validity is tested before the item
// is asked what it is.
void CMissionOrderProcess14::Announce() {
  m_item = ChooseItem(GetBushou());
  SetMonths(IsValidItem(m_item) && (m_item->IsGyokuji() || m_item->IsSeijuu()) ? 24 : 6);
}

void CMissionOrderProcess14::Assign() {
  CMissionOrderProcess::Assign();
  // The result process reads the treasure from the officer, not from this order, so it has to be
  // stored on him. A null m_item is stored as the none item.
  GetBushou()->SetMissionItem(m_item ? m_item : NoneItem());
}

MissionWords CMissionOrderProcess14::Words() const {
  MissionWords w = CInterviewOrder::Words();
  w.x1 = m_item ? m_item : NoneItem();
  return w;
}

int CMissionOrderProcess14::Confirm() {
  InterviewLines l;
  l.envoy = 48025;
  l.rulerO = 48027;
  l.rulerC = 48029;
  l.question = 48033;
  l.refusal = 48035;
  l.accepted = 48043;
  l.refusedO = 48037;
  l.refusedC = 48039;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

MissionWords CMissionResultProcess14::Words() const {
  MissionWords w = CMemberResultProcess::Words();
  w.x1 = m_bushou->GetMissionItem();
  return w;
}

// Success is tested before the deadline, so a treasure gained by the time the mission falls due
// still counts. The officer must hold it himself: one in the hands of his vassal does not pass.
// The numbers given to Fail are the reasons OnFailure switches on.
int CMissionResultProcess14::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CItem* item = b->GetMissionItem();
  if (IsValidItem(item) && item->GetHolder() == b) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess14::OnSuccess() {
  ReportSteps s;
  s.message = 48047, s.history = 46289, s.historyMask = 1;
  s.lines.rulerO = 48052, s.lines.rulerC = 48054, s.lines.rulerAlone = 48049, s.lines.rulerOFirst = true;
  s.reward = 500;
  s.forceLoyalty = true;
  Success(s);
}

void CMissionResultProcess14::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 48058, s.history = 46291, s.historyMask = 1;
      s.lines.rulerO = 48063, s.lines.rulerC = 48064, s.lines.rulerAlone = 48060, s.lines.rulerOFirst = true;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    case 1: Abandoned(48067, 48068, 46293, 46295); break;
    default: break;
  }
}

// ---- 15 ----

void CMissionOrderProcess15::ChooseKind(const CBushou* b, int& kind, int& amount) {
  CGameData* d = GetGameDataOfDoc();
  CKunshu* own = b->GetKunshu();
  std::vector<int> kinds, counts;
  for (int j = 0; j < 12; ++j) {
    if (j == 9 || j == 11) continue;  // the imperial seal and the sacred beasts
    // Counts the treasures of kind j that are not yet with an officer of his own force. Unlike in
    // mission 14, those with no holder or a zaiya holder count as well.
    int n = 0;
    for (int i = 0; i < kItemCount; ++i) {
      CItem* item = d->GetItem(i);
      if (!IsValidItem(item) || item->GetKind() != j) continue;
      CBushou* holder = item->GetHolder();
      if (IsValidBushou(holder) && !holder->IsZaiya() && holder->GetKunshu() == own) continue;
      ++n;
    }
    // At least two must be left to gain, because the smallest amount asked for below is 2. The two
    // lists grow together, so one index serves both.
    if (n > 1) kinds.push_back(j), counts.push_back(n);
  }
  // Kind 12 is one past the last kind and means that nothing was found; Check tests for it with
  // kind < 12.
  kind = 12;
  amount = 0;
  if (kinds.empty()) return;
  const std::size_t at = static_cast<std::size_t>(MissionRandom(static_cast<int>(kinds.size()), b->GetId(), 0));
  kind = kinds[at];
  // The amount runs from 2 to 5 and does not exceed what is left to gain. With 4 left,
  // MissionRandom(3) gives 0 to 2, so 2 to 4 are asked for; with 9 left the sum could reach 9 and
  // is cut to 5.
  amount = std::min(5, MissionRandom(counts[at] - 1, b->GetId(), 0) + 2);
}

bool CMissionOrderProcess15::Check(int arg) {
  if (!CKunshuMissionOrderProcess::Check(arg)) return false;
  int kind = 12, amount = 0;
  ChooseKind(GetBushou(), kind, amount);
  return kind < 12;
}

void CMissionOrderProcess15::Announce() {
  ChooseKind(GetBushou(), m_kind, m_amount);
  // Six months are given for each treasure asked for, so from 12 months for 2 up to 30 for 5.
  SetMonths(m_amount * 6);
}

void CMissionOrderProcess15::Assign() {
  CMissionOrderProcess::Assign();
  CBushou* b = GetBushou();
  b->SetMissionItemKind(m_kind);
  // The goal is stored as a total, not as an increase: with 3 held and 2 asked for, it is 5. Judge
  // compares the same count with it, so a treasure lost on the way has to be made up.
  b->SetMissionAmount5(CountHeldItemsOfKind(b, m_kind) + m_amount);
}

MissionWords CMissionOrderProcess15::Words() const {
  MissionWords w = CInterviewOrder::Words();
  w.name = GetItemKindName(m_kind);
  return w;
}

int CMissionOrderProcess15::Confirm() {
  InterviewLines l;
  l.envoy = 48026;
  l.rulerO = 48031;
  l.rulerC = 48032;
  l.question = 48034;
  l.refusal = 48036;
  l.accepted = 48045;
  l.refusedO = 48040;
  l.refusedC = 48042;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

MissionWords CMissionResultProcess15::Words() const {
  MissionWords w = CMemberResultProcess::Words();
  w.name = GetItemKindName(m_bushou->GetMissionItemKind());
  return w;
}

int CMissionResultProcess15::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  // Reaching or passing the total is enough, and as in mission 14 this comes before the deadline
  // test.
  if (CountHeldItemsOfKind(b, b->GetMissionItemKind()) >= b->GetMissionAmount5()) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess15::OnSuccess() {
  ReportSteps s;
  s.message = 48048, s.history = 46290, s.historyMask = 1;
  s.lines.rulerO = 48056, s.lines.rulerC = 48057, s.lines.rulerAlone = 48051, s.lines.rulerOFirst = true;
  s.reward = 500;
  s.forceLoyalty = true;
  Success(s);
}

void CMissionResultProcess15::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 48059, s.history = 46292, s.historyMask = 1;
      s.lines.rulerO = 48065, s.lines.rulerC = 48066, s.lines.rulerAlone = 48062, s.lines.rulerOFirst = true;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    // The messages are those of mission 14; only the history entries differ.
    case 1: Abandoned(48067, 48068, 46294, 46296); break;
    default: break;
  }
}
