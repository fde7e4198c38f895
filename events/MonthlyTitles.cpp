// Rulers rise in court rank each January: duke, king or emperor, by grant,
// abdication or their own proclamation, after a debate at court in which
// the state may be given a name.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/ApplicationServices.h"
#include "app/Scene.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "events/MonthlyPhases.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "platform/text/Big5.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Presenter.h"
#include "world/Rank.h"
#include "world/Toshi.h"

namespace {

// Each January this walks the forces, tests each ruler for a rise in rank and, for one that
// qualifies, runs a child task that carries the rise out. The test yields a kind from 0 to 5, an
// index into this table, and the kind then selects the texts, costs, picture and new rank. In a
// player's force the child debates, lets the ruler decide and settles a state name before
// announcing and applying the rise; other forces go straight to the announcement. Rank, friendship
// and court contribution change only in the last step, so a declined rise leaves them untouched.
constexpr TitleKind kKinds[6] = {
    {.newRank = 2,
     .proposal = 17035,
     .question = 17047,
     .friendshipLoss = 0,
     .contributionLoss = 0,
     .picture = 3325,
     .announcement = 17073,
     .historyRuler = 46167,
     .historyOthers = 46168},
    {.newRank = 1,
     .proposal = 17036,
     .question = 17047,
     .friendshipLoss = 0,
     .contributionLoss = 0,
     .picture = 3325,
     .announcement = 17073,
     .historyRuler = 46169,
     .historyOthers = 46170},
    {.newRank = 1,
     .proposal = 17037,
     .question = 17048,
     .friendshipLoss = 20,
     .contributionLoss = 100,
     .picture = 3325,
     .announcement = 17074,
     .historyRuler = 46171,
     .historyOthers = 46172},
    {.newRank = 0,
     .proposal = 17038,
     .question = 17047,
     .friendshipLoss = 20,
     .contributionLoss = 0,
     .picture = 3324,
     .announcement = 17073,
     .historyRuler = 46176,
     .historyOthers = 46176},
    {.newRank = 0,
     .proposal = 17039,
     .question = 17048,
     .friendshipLoss = 20,
     .contributionLoss = 250,
     .picture = 3324,
     .announcement = 17074,
     .historyRuler = 46177,
     .historyOthers = 46177},
    {.newRank = 0,
     .proposal = 17040,
     .question = 17048,
     .friendshipLoss = 50,
     .contributionLoss = 250,
     .picture = 3324,
     .announcement = 17074,
     .historyRuler = 46175,
     .historyOthers = 46175},
};

// 勢力名無效。 and the other verdicts of the name test.
constexpr const char* kNameInvalid = "勢力名無效。";
constexpr const char* kNameHalfWidth = "勢力名不能使用半形文字。";
constexpr const char* kNameBadText = "勢力名不能使用不正確的文字。";
constexpr const char* kNameNotChinese = "請用中文字組成勢力名。";
// Set on success so that the caller's verdict is filled either way; EnterStateName returns before
// it would show this one.
constexpr const char* kNameGood = "正常的勢力名。";
// The 100 in these labels is plain text. The real charge is made in Debate and NameState, and
// StrategistMaySpeak tests for the same amount, so all of them have to change together.
constexpr const char* kFor =
    "贊成即位（發言力消耗"
    "100）";
constexpr const char* kAgainst =
    "反對即位（發言力消耗"
    "100）";
constexpr const char* kNoPetition = "不上奏";
constexpr const char* kPetition =
    "上奏（發言力消耗"
    "100）";
constexpr const char* kChange = "變更";

// Holding this item is the condition for kind 5, a proclamation without the emperor at hand.
constexpr int kEmperorSeal = 54;
// Goes to the ruler with kinds 0 and 1, but only while nobody holds it.
constexpr int kCeremonialTreasure = 55;

bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

// An invalid speaker or an empty text is skipped silently, so callers need not test for either.
void Speak(CBushou* speaker, const CString& text) {
  if (IsValidBushou(speaker) && !text.IsEmpty()) Services().presenter->ShowBushouSpeech(speaker, text.GetString());
}

// A lower id is a higher rank, with 0 at the top. The -1 for a missing rank meets none of the rank
// tests in FindAdvancement, neither for the force itself nor for a rival.
int RankId(const CKunshu* force) {
  CRank* r = force->GetRank();
  return IsValidRank(r) ? r->GetId() : -1;
}

}  // namespace

// Out-of-range kinds are clamped, so the -1 of FindAdvancement would read as entry 0; Run
// therefore filters it out before a kind gets this far.
const TitleKind& GetTitleKind(int kind) { return kKinds[std::clamp(kind, 0, 5)]; }

// Kinds 2, 4 and 5 are worded as the ruler's own proclamation and kind 3 as an abdication in his
// favour; the rest share the neutral wording.
const char* TitleVerb(int kind) {
  if (kind == 2 || kind == 4 || kind == 5) return "自立為";
  if (kind == 3) return "受禪讓為";
  return "即位為";
}

// ---- the examination of the forces ----

CTitleAdvancePhase::CTitleAdvancePhase(CTask* parent) : CSubPhase(parent) {}

bool CTitleAdvancePhase::Start() {
  CGameData* d = GetGameDataOfDoc();
  return d && d->GetGameRecord()->GetMonth() == 1;
}

// Returns the first kind whose conditions hold, or -1. The tests overlap, so their order matters:
// a ruler of rank 3 with the emperor in his city, fame 18500 and contribution 240 meets both of
// the first two tests and gets kind 0, rising one rank instead of two.
int CTitleAdvancePhase::FindAdvancement(CKunshu* force) {
  CGameData* d = GetGameDataOfDoc();
  if (!d || !IsValidKunshu(force)) return -1;
  CBushou* ruler = force->GetRuler();
  if (!IsValidBushou(ruler)) return -1;
  CBushouList officers(50);
  force->GetBushouList(officers);
  int others = 0;
  for (CGameObject* e : officers)
    if (e != ruler && e != force->GetGunshi()) ++others;
  // Neither the ruler nor the strategist counts here, so a force with both needs at least seven
  // officers.
  if (others < 5) return -1;
  const int rank = RankId(force);
  const int fame = ruler->GetFame();
  const int contribution = force->GetCourtContribution();
  CKoutei* emperor = d->GetKoutei(0);
  // The emperor counts as present when the city he is in belongs to this force. With no valid
  // emperor both flags stay false, which leaves only kinds 2 and 5 open.
  const bool emperorHere =
      IsValidKoutei(emperor) && IsValidToshi(emperor->GetToshi()) && emperor->GetToshi()->GetKunshu() == force;
  const bool abdicated = IsValidKoutei(emperor) && emperor->IsAbdicated();
  bool rivalCrowned = false;
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = d->GetKunshu(i);
    if (k != force && IsValidKunshu(k) && (RankId(k) == 0 || RankId(k) == 1)) rivalCrowned = true;
  }
  if (rank == 3 && fame >= 16000 && emperorHere && contribution >= 200) return 0;
  if ((rank == 2 || rank == 3) && fame >= 18000 && emperorHere && contribution >= 230) return 1;
  if (rank >= 3 && fame >= 18000 && !emperorHere && rivalCrowned) return 2;
  if (rank == 1 && fame >= 20000 && emperorHere && !abdicated && contribution >= 250) return 3;
  if (rank == 1 && fame >= 20000 && !emperorHere && abdicated) return 4;
  // Reached by a ruler of rank 3 only if kind 2 did not apply: with a crowned rival about, the
  // seal's holder becomes king first.
  if (rank >= 2 && fame >= 20000 && !emperorHere && d->GetItem(kEmperorSeal)->GetHolder() == ruler) return 5;
  return -1;
}

void CTitleAdvancePhase::Run() {
  if (HandleEndStates(m_state)) return;
  CGameData* d = GetGameDataOfDoc();
  switch (m_state) {
    case kFirstForce:
      m_index = 0;
      m_force = nullptr;
      m_state = kCheckForce;
      break;
    case kCheckForce: {
      m_force = d ? d->GetKunshu(m_index) : nullptr;
      // The next state is set before the child is pushed, so that the walk goes on with the
      // following force once the child returns.
      m_state = kNextForce;
      const int kind = m_force && IsValidRank(m_force->GetRank()) ? FindAdvancement(m_force) : -1;
      if (kind >= 0) {
        MonthLog("title " + std::to_string(m_force->GetId()) + " kind " + std::to_string(kind));
        SetNext(new CStateNamePhase(this, m_force, kind), 1);
      }
      break;
    }
    case kNextForce:
      m_state = ++m_index >= kKunshuCount ? 2 : kCheckForce;
      break;
    default:
      m_state = kProcessFirstState;
      break;
  }
}

// ---- the court debate ----

CStateNamePhase::CStateNamePhase(CTask* parent, CKunshu* force, int kind)
    : CSubPhase(parent),
      m_force(force),
      m_ruler(force ? force->GetRuler() : nullptr),
      m_strategist(force ? force->GetGunshi() : nullptr),
      m_kind(std::clamp(kind, 0, 5)),
      m_rank(force ? force->GetRank() : nullptr),
      m_newRank(nullptr) {
  if (CGameData* d = GetGameDataOfDoc()) m_newRank = d->GetRank(GetTitleKind(m_kind).newRank);
  if (IsValidKunshu(force)) {
    CBushouList officers(50);
    force->GetBushouList(officers);
    // The ruler and the strategist have parts of their own in the debate, so the proposer is drawn
    // from the remaining officers only.
    for (CGameObject* e : officers)
      if (e != m_ruler && e != m_strategist) m_others.AddTail(e);
  }
}

// Without other officers there would be nobody to propose the rise, so the phase refuses to start.
bool CStateNamePhase::Start() {
  return IsValidKunshu(m_force) && IsValidBushou(m_ruler) && !m_others.IsEmpty();
}

// Clearing the whole buffer first and copying at most one byte less than its size keeps the name
// terminated, and a null name simply empties it.
void CStateNamePhase::SetStateName(const char* name) {
  std::memset(m_name, 0, sizeof m_name);
  if (name) std::strncpy(m_name, name, sizeof m_name - 1);
}

// Only a player strategist is held to the price of 100; a computer strategist may speak with any
// value.
bool CStateNamePhase::StrategistMaySpeak() const {
  return IsValidBushou(m_strategist) && !(IsPlayerOfficer(m_strategist) && m_strategist->GetGunshiValue() < 100);
}

void CStateNamePhase::Run() {
  if (HandleEndStates(m_state)) return;
  switch (m_state) {
    case kPickProposer: {
      // The proposer: the best politician, computer officers and those of
      // duty 12 or less first; an officer of duty above 12 is the last to
      // urge the rise, as a strategist of such duty objects to it.
      CBushouList sorted(50);
      sorted.CopyFrom(&m_others);
      sorted.Sort0(
          [](ListArg* block) {
            const CBushou* b = ListElement<CBushou>(block);
            // The two bonuses of 200 rank the groups before politics does. A computer officer of
            // duty 10 with politics 60 scores 461, while a player of the same duty with politics
            // 95 scores 296.
            return b->GetPolitics() + 1 + (b->IsPlayer() ? 0 : 200) + (b->GetDuty() <= 12 ? 200 : 0);
          },
          0);
      m_proposer = sorted.GetHead();
      m_opinion = -1;
      SetStateName(nullptr);
      // Only a player's force debates. The others skip the decision too, so for them a rise that
      // qualifies is carried out.
      m_state = m_force->IsPlayerKunshu() ? kDebate : kAnnounce;
      break;
    }
    case kDebate:
      Debate();
      if (!Decide()) {
        m_state = 2;
        break;
      }
      NameState();
      // The accepted title is then announced with its accession scene.
      m_state = kAnnounce;
      break;
    case kAnnounce:
      Announce();
      m_state = kApply;
      break;
    case kApply:
      Apply();
      m_state = 2;
      break;
    default:
      m_state = kProcessFirstState;
      break;
  }
}

// Leaves the strategist's view in m_opinion for Decide: 0 for, 1 against, 2 no petition, and still
// -1 when he could not speak. Only 0 and 1 cost him 100 and give him a line.
void CStateNamePhase::Debate() {
  const TitleKind& k = GetTitleKind(m_kind);
  Speak(m_proposer, FormatWorldMessage(17033, {m_proposer, m_ruler}));
  Speak(m_ruler, FormatWorldMessage(17034, {m_ruler, m_proposer}));
  Speak(m_proposer, FormatWorldMessage(k.proposal, {m_proposer, m_ruler}));
  if (!StrategistMaySpeak()) return;
  if (IsPlayerOfficer(m_strategist)) {
    const CString text =
        FormatWorldMessageWith(17041, {m_ruler, m_newRank}, {TitleVerb(m_kind), m_strategist->GetGunshiValue()});
    const int answer = Services().presenter->AskChoice(text.GetString(), {kFor, kAgainst, kNoPetition});
    // A closed or unexpected answer counts as no petition, so it costs the player nothing.
    m_opinion = answer >= 0 && answer <= 2 ? answer : 2;
  } else {
    m_opinion = m_strategist->GetDuty() > 12 ? 1 : 0;
  }
  if (m_opinion == 0 || m_opinion == 1) {
    m_strategist->SubGunshiValue(100);
    Speak(m_strategist, FormatWorldMessage(m_opinion == 0 ? 17045 : 17046, {m_strategist, m_ruler, m_newRank}));
  }
}

// A player ruler has the last word whatever the strategist said. A computer ruler refuses only on
// an objection, so silence and abstention both let the rise go ahead.
bool CStateNamePhase::Decide() {
  bool accept;
  if (IsPlayerOfficer(m_ruler))
    accept =
        Services().presenter->AskYesNo(FormatWorldMessage(GetTitleKind(m_kind).question, {m_newRank}).GetString()) != 0;
  else
    accept = m_opinion != 1;
  Speak(m_ruler, FormatWorldMessage(accept ? 17049 : 17050, {m_ruler, m_proposer, m_newRank}));
  if (!accept) MonthLog("title declined " + std::to_string(m_force->GetId()));
  return accept;
}

// Offers the city's name first, then lets a player strategist and after him a player ruler replace
// it. A force that already has a name of its own keeps it.
void CStateNamePhase::NameState() {
  if (m_force->HasCustomName()) return;
  CToshi* city = m_ruler->GetToshi();
  // A ruler without a city has no name to propose: nobody is asked and the
  // state stays unnamed rather than taking an empty name.
  if (!IsValidToshi(city)) return;
  SetStateName(city->GetName());
  // The proposed name is a value filled into the line, never a format.
  Speak(m_proposer, FormatWorldMessageWith(17051, {m_proposer, m_ruler}, {m_name}));
  // The value is tested again because the debate may have taken 100 already. From 250 a spoken
  // opinion leaves 150, enough to petition; from 150 it leaves 50 and the petition is not offered.
  if (StrategistMaySpeak() && IsPlayerOfficer(m_strategist) && m_strategist->GetGunshiValue() >= 100) {
    const CString text =
        FormatMessageText(FormatWorldMessage(17052, {}).GetString(), {m_strategist->GetGunshiValue()});
    // The 100 is charged only when a name was accepted; cancelling the entry costs nothing.
    if (Services().presenter->AskChoice(text.GetString(), {kPetition, kNoPetition}) == 0 && EnterStateName()) {
      Speak(m_strategist, FormatWorldMessageWith(17056, {m_strategist, m_ruler}, {m_name}));
      m_strategist->SubGunshiValue(100);
    }
  }
  if (IsPlayerOfficer(m_ruler)) {
    const CString text = FormatWorldMessage(17057, {});
    // The result can be ignored, since a cancelled entry puts the previous name back into m_name.
    if (Services().presenter->AskChoice(text.GetString(), {kChange, m_name}) == 0) EnterStateName();
  }
  Speak(m_ruler, FormatWorldMessageWith(17058, {m_ruler}, {m_name}));
  // The force is one of the arguments of the history text, so it receives its name before the
  // entry is written.
  m_force->SetCustomName(m_name);
  WriteNameHistory();
}

// The entry goes to each valid player officer, whichever force he serves.
void CStateNamePhase::WriteNameHistory() {
  CGameData* d = GetGameDataOfDoc();
  CGameRecord* r = d->GetGameRecord();
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    if (!IsValidBushou(q)) continue;
    const CString text = FormatWorldMessage(46173, {q, m_ruler, m_force});
    if (!text.IsEmpty()) q->AddHistory(text.GetString(), 0, kStatusMaskActive, r->GetYear(), r->GetMonth());
  }
}

// Returns 1 with the accepted name in m_name, or 0 with the name that stood there before.
int CStateNamePhase::EnterStateName() {
  char kept[13];
  std::memcpy(kept, m_name, sizeof kept);
  CGameDocLink* doc = GetGameDoc();
  if (!doc) return 0;
  // Asked again after every refused name, for as long as the player keeps
  // trying; only a cancel (or input that has run out) ends it without one.
  for (;;) {
    CString text = m_name;
    // A cancelled entry, or a script that has run dry, leaves no name.
    if (!Services().presenter->InputText(FormatWorldMessage(17055, {}).GetString(), text, 13, 12)) {
      SetStateName(kept);
      return 0;
    }
    SetStateName(text.GetString());
    CString verdict;
    // The length is checked on the typed text because SetStateName cuts it to the buffer, and a
    // cut copy could pass the test. Too long an entry skips the validation and so gets its verdict
    // on the next line.
    if (text.GetLength() <= 12 && ValidateStateName(verdict)) return 1;
    if (text.GetLength() > 12) verdict = kNameInvalid;
    // The message window without a sound, the whole verdict at once.
    Services().presenter->ShowMessage(verdict.GetString(), -1, -1, 0x7FFFFFFF);
    // Restoring the name here makes the next prompt start from the last good name instead of the
    // refused one.
    SetStateName(kept);
  }
}

int CStateNamePhase::ValidateStateName(CString& error) const {
  return ValidateStateName(m_name, static_cast<int>(strnlen(m_name, sizeof m_name)), error);
}

// Takes 1 to 12 bytes, which is at most six two-byte characters, and stops at the first pair that
// fails, so that pair decides the verdict.
int CStateNamePhase::ValidateStateName(const char* name, int length, CString& error) {
  if (!name || length < 1 || length > 12) {
    error = kNameInvalid;
    return 0;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(name);
  for (int i = 0; i < length; i += 2) {
    const unsigned lead = p[i];
    // Every byte that leads no pair is a character of its own, 0x80 and
    // 0xFF as much as ASCII.
    if (!text::IsBig5Lead(static_cast<BYTE>(lead))) {
      error = kNameHalfWidth;
      return 0;
    }
    // A lead byte needs its trail within the name.
    const unsigned trail = i + 1 < length ? p[i + 1] : 0;
    // With an odd length the last lead byte gets 0 as its trail, which is no Big5 trail byte, so
    // half a character is refused here.
    if (!text::IsBig5Trail(static_cast<BYTE>(trail))) {
      error = kNameBadText;
      return 0;
    }
    // Big5 keeps punctuation and symbols under the lead bytes A1 to A3. A full-width comma, A1 41,
    // is a valid pair and gets this far, but is refused as not Chinese; A4 40 passes.
    if (!((lead >= 0xA4 && lead <= 0xF9) || (lead == 0x81 && trail == 0x5B))) {
      error = kNameNotChinese;
      return 0;
    }
  }
  error = kNameGood;
  return 1;
}

// Forces that held no debate get their state name here, from the ruler's city. The scene itself is
// shown for a player's force only.
void CStateNamePhase::Announce() {
  if (!m_force->HasCustomName() && IsValidToshi(m_ruler->GetToshi())) {
    SetStateName(m_ruler->GetToshi()->GetName());
    m_force->SetCustomName(m_name);
    WriteNameHistory();
  }
  if (!m_force->IsPlayerKunshu()) return;
  CGameData* d = GetGameDataOfDoc();
  // Has to be worked out before Apply, which hands the treasure over; afterwards it would have a
  // holder and the scene would no longer show it as granted.
  const bool grant = (m_kind == 0 || m_kind == 1) && !IsValidBushou(d->GetItem(kCeremonialTreasure)->GetHolder());
  const CSceneMusic music(18);
  CAccessionSceneScript script(m_kind == 0 || m_kind == 1 || m_kind == 3);
  CAccessionSceneDialogue dialogue(m_ruler, m_newRank, m_kind, grant ? 1 : 0);
  PlayMonthScene(script, dialogue);
}

void CStateNamePhase::Apply() {
  CGameData* d = GetGameDataOfDoc();
  const TitleKind& k = GetTitleKind(m_kind);
  // The loss is taken from what the other forces feel towards this one; for kinds 0 and 1 it is
  // zero.
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* other = d->GetKunshu(i);
    if (other != m_force && IsValidKunshu(other)) other->SubFriendship(m_force, k.friendshipLoss);
  }
  m_force->SubCourtContribution(k.contributionLoss);
  for (CGameObject* e : m_others) static_cast<CBushou*>(e)->AddLoyalty(3);
  // The strategist was left out of m_others, so he gets his share of loyalty separately.
  if (IsValidBushou(m_strategist)) m_strategist->AddLoyalty(3);
  CItem* treasure = d->GetItem(kCeremonialTreasure);
  if ((m_kind == 0 || m_kind == 1) && IsValidItem(treasure) && !IsValidBushou(treasure->GetHolder()))
    m_ruler->ReceiveItem(treasure);
  const CString announcement = FormatWorldMessage(k.announcement, {m_force, m_newRank});
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->ShowPictureMessage(k.picture, announcement.GetString(), 87);
  else
    Services().presenter->ShowMessage(announcement.GetString());
  // The new rank already counts for forces checked later in the same January: a king made here can
  // serve as the crowned rival that opens kind 2 for a force with a higher index.
  m_force->SetRank(m_newRank);
  // Closes kind 3 from now on and opens kind 4 to kings who do not have the emperor.
  if (m_kind == 3 && IsValidKoutei(d->GetKoutei(0))) d->GetKoutei(0)->SetAbdicated();
  CGameRecord* r = d->GetGameRecord();
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* q = d->GetPlayerBushou(slot);
    if (!IsValidBushou(q)) continue;
    CString text;
    int mask = kStatusMaskActive;
    // For kinds 0 to 2 a player who is the ruler himself gets his own wording and mask. From kind
    // 3 on all players share one text, which is why both history columns of the table agree there.
    if (m_kind <= 2 && q == m_ruler) {
      text = FormatWorldMessage(k.historyRuler, {q, m_force});
      mask = 1;
    } else if (m_kind <= 2) {
      text = FormatWorldMessage(k.historyOthers, {q, m_ruler, m_force});
    } else {
      text = FormatWorldMessage(k.historyRuler, {q, m_ruler});
    }
    if (!text.IsEmpty()) q->AddHistory(text.GetString(), 0, mask, r->GetYear(), r->GetMonth());
  }
  MonthLog("title " + std::to_string(m_force->GetId()) + " rank " + std::to_string(RankId(m_force)));
}
