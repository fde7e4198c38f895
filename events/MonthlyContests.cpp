// The yearly contests of fame: the Dippers' ranking of the ten most famous
// officers every second January, and the poetry contest of the players'
// forces every second July.
#include <algorithm>
#include <string>

#include "app/ApplicationServices.h"
#include "app/Scene.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "events/EventScreens.h"
#include "events/EventServices.h"
#include "events/MonthlyPhases.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Presenter.h"
#include "world/Shougou.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

constexpr const char* kNorthDipper = "北斗";
constexpr const char* kSouthDipper = "南斗";
constexpr int kNorthPortrait = 4253;
constexpr int kSouthPortrait = 4254;

// Officer ids. These poets get 100 extra in PoetKey, a base score of their own, and a judge's
// place ahead of the other officers.
constexpr int kPoets[5] = {271, 267, 153, 29, 361};
// Paired by index with kGuestPortraits; both must keep the same length and order.
constexpr const char* kGuestJudges[4] = {"文淵", "清風", "墨卿", "雲鶴"};
constexpr int kGuestPortraits[4] = {4255, 4256, 4257, 4258};
constexpr const char* kMessenger = "使者";
constexpr int kMessengerPortrait = 4249;
constexpr const char* kJoin = "參加";
constexpr const char* kDecline = "不參加";
constexpr const char* kWatch = "參觀";
constexpr const char* kTooFew = "由於人數不足，\n漢詩大會取消。";

bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

// Empty text and invalid speakers are dropped here, so callers may pass an adviser who was not
// found.
void Speak(CBushou* speaker, const CString& text) {
  if (IsValidBushou(speaker) && !text.IsEmpty()) Services().presenter->ShowBushouSpeech(speaker, text.GetString());
}

// Without game data this gives 0, an even year, so both contests' Start refuse and their later
// steps can rely on the data.
int Year() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetGameRecord()->GetYear() : 0;
}
int MonthOfYear() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetGameRecord()->GetMonth() : 0;
}

// Politics or intelligence grows by n: the weaker of the two, or either
// by chance when they are equal.
void GainLetters(CBushou* b, int mode) {
  // 7 to 17 points of experience. The coin is tossed only on equal values, so unequal ones use up
  // no draw for it.
  const int n = RandomInt(11) + 7;
  const bool politics =
      b->GetIntelligence() < b->GetPolitics() || (b->GetIntelligence() == b->GetPolitics() && RandomPercent(50));
  if (politics) b->AddPoliticsExp(n, mode);
  else b->AddIntelligenceExp(n, mode);
}

}  // namespace

// ---- the Dippers ----

CDipperPhase::CDipperPhase(CTask* parent) : CSubPhase(parent) {
  for (RankingEntry& e : m_previous) e = {nullptr, -1};
}

// Odd years in January; the poetry contest shares the odd years but waits for July.
bool CDipperPhase::Start() { return Year() % 2 != 0 && MonthOfYear() == 1; }

void CDipperPhase::SetUp() {
  CGameData* d = GetGameDataOfDoc();
  // The two deities borrow the spare officers 0 and 1. The poetry contest fills the same places
  // with its guest judges, so names and portraits must be set anew each time.
  d->GetExtraBushou(0)->InitSpare(kNorthDipper, "", kNorthPortrait);
  d->GetExtraBushou(1)->InitSpare(kSouthDipper, "", kSouthPortrait);
  m_leader = m_blessed = m_riser = m_playerRiser = NoneBushou();
  m_rows.fill(RankingRow{-1, NoneBushou(), -1});
  m_marks.fill(0);
  d->GetGameRecord()->GetRanking(m_previous);
  // A stored ranking names officers 0-619 at places 0-9; anything else is
  // read as absent.
  for (RankingEntry& e : m_previous)
    if (!IsValidBushou(e.bushou) || e.bushou->GetId() < 0 || e.bushou->GetId() >= kBushouCount || e.score < 0 ||
        e.score > 9)
      e = {nullptr, -1};
  // No valid officer in the top place means there is no earlier ranking to compare with, which
  // changes how Compare picks the riser.
  m_first = !IsValidBushou(m_previous[0].bushou);
}

void CDipperPhase::BuildRanking() {
  CBushouList all(50);
  all.SetAll();
  m_ranked.RemoveAll();
  CBushouList active(50);
  for (CGameObject* e : all)
    if (static_cast<CBushou*>(e)->IsStatusIn(kStatusMaskActive)) active.AddTail(e);
  // Highest fame first, so place 0 of m_ranked is the leader. With fewer than ten active officers
  // the list stays short and kCheckRanking ends the phase.
  active.Sort0([](ListArg* block) { return ListElement<CBushou>(block)->GetFame(); }, 0);
  m_ranked.AppendFirst(active, 10);
}

void CDipperPhase::Compare() {
  // g is the shared rank and f the fame it stands for. The rank moves to the current place only
  // when fame drops: fames 900, 800, 800, 700 get ranks 0, 1, 1, 3.
  int g = 0;
  int f = 60001;
  RankingEntry stored[10];
  for (int i = 0; i < 10; ++i) {
    CBushou* b = m_ranked.GetAt(i);
    stored[i] = {NoneBushou(), -1};
    if (!IsValidBushou(b)) continue;
    if (b->GetFame() < f) {
      f = b->GetFame();
      g = i;
    }
    // Stays -1 for an officer who was not in the earlier ranking.
    int p = -1;
    for (const RankingEntry& e : m_previous)
      if (e.bushou == b) p = e.score;
    m_rows[static_cast<std::size_t>(i)] = {g, b, p};
    // Mark 1 is a newcomer or a riser, 2 one who fell, 0 one who held his rank. Lower numbers are
    // better: from rank 4 to rank 2 is a rise.
    m_marks[static_cast<std::size_t>(i)] = p == -1 || g < p ? 1 : g > p ? 2 : 0;
    stored[i] = {b, g};
  }
  // Ranks are stored, not list places, so tied officers are compared fairly next time. m_previous
  // still holds the old ranking for this run.
  GetGameDataOfDoc()->GetGameRecord()->SetRanking(stored);
  m_leader = m_ranked.GetAt(0);
  CBushouList worthy(10);
  for (CGameObject* e : m_ranked) {
    auto* b = static_cast<CBushou*>(e);
    // To be blessed an officer must lack the skill, wear at least five pieces and know at least
    // ten skills. One of those who qualify is drawn.
    if (!b->HasOwnSkill(kSkillStigmata) && b->CountSoubi() >= 5 && b->CountSkills() >= 10) worthy.AddTail(b);
  }
  m_blessed = worthy.IsEmpty() ? NoneBushou() : worthy.GetAt(RandomInt(worthy.GetCount()));
  // Finds the best-placed officer with the wanted mark, or with any mark for -1. Place 0 is left
  // out because the leader has his own lines, and so is the blessed one. Players with 3000000 gold
  // are passed over, as the gift of gold could add nothing.
  auto pick = [&](int mark, bool player) -> CBushou* {
    for (int i = 1; i < 10; ++i) {
      CBushou* b = m_ranked.GetAt(i);
      if (!IsValidBushou(b) || b == m_blessed || IsPlayerOfficer(b) != player) continue;
      if (mark >= 0 && m_marks[static_cast<std::size_t>(i)] != mark) continue;
      if (player && b->GetGold() >= 3000000) continue;
      return b;
    }
    return nullptr;
  };
  // With nothing stored everyone would be marked as new, so the second place is simply taken and
  // no player is rewarded.
  if (m_first) {
    m_riser = m_ranked.GetAt(1);
    m_playerRiser = NoneBushou();
  } else {
    // Preference falls from a riser to one who held his rank, then to anyone who is no player. The
    // last resort is the second place, whoever holds it.
    CBushou* r = pick(1, false);
    if (!r) r = pick(0, false);
    if (!r) r = pick(-1, false);
    m_riser = r ? r : m_ranked.GetAt(1);
    // No fallback here: a player has to have risen, or be new, to be rewarded.
    CBushou* pr = pick(1, true);
    m_playerRiser = pr ? pr : NoneBushou();
  }
}

// Returns the lines in speaking order, each with the side that speaks: 0 is spare officer 1, 1 is
// spare officer 0. Absent officers are left out, while the two closing lines are added in any
// case.
std::vector<std::pair<int, CString>> RankingBalloons(const RankingShow& show) {
  std::vector<std::pair<int, CString>> out;
  if (IsValidBushou(show.leader)) {
    out.push_back({0, FormatWorldMessage(17021, {show.leader})});
    out.push_back({1, FormatWorldMessage(17022, {show.leader})});
  }
  if (IsValidBushou(show.riser)) {
    out.push_back({0, FormatWorldMessage(17023, {show.riser})});
    out.push_back({1, FormatWorldMessage(17024, {show.riser})});
  }
  if (CBushou* p = show.playerRiser; IsValidBushou(p)) {
    out.push_back({1, FormatWorldMessage(17025, {p})});
    const int lifespan = p->GetLifespan();
    // The test and the amount of gold must match those in kRewardPlayerRiser, or the deity
    // promises something else than the player gets. With lifespan 4 the limit is 4 * 6 + 35 = 59,
    // so life is offered from age 60.
    if (p->GetAge() > lifespan * 6 + 35 && lifespan < 7)
      out.push_back({0, FormatWorldMessage(17026, {p})});
    else
      out.push_back({0, FormatWorldMessageWith(17027, {p}, {std::min(3000, 3000000 - p->GetGold())})});
  }
  if (IsValidBushou(show.blessed)) {
    out.push_back({1, FormatWorldMessage(17028, {show.blessed})});
    out.push_back({0, FormatWorldMessage(17029, {show.blessed})});
  }
  out.push_back({0, FormatWorldMessage(17031)});
  out.push_back({1, FormatWorldMessage(17032)});
  return out;
}

void SpeakRankingBalloons(const RankingShow& show) {
  // Without the board the deities still speak, one line after another.
  CGameData* d = GetGameDataOfDoc();
  if (!d) return;
  for (const auto& [side, text] : RankingBalloons(show)) Speak(d->GetExtraBushou(side == 0 ? 1 : 0), text);
}

void CDipperPhase::Run() {
  // Each call carries out one state and stores the next. Setting 2 leaves the finish to
  // HandleEndStates.
  if (HandleEndStates(m_state)) return;
  CGameData* d = GetGameDataOfDoc();
  switch (m_state) {
    case kSetUp:
      SetUp();
      m_state = kBuildRanking;
      break;
    case kBuildRanking:
      BuildRanking();
      m_state = kCheckRanking;
      break;
    case kCheckRanking:
      // Fewer than ten officers end the phase before a message is shown or Compare runs, so the
      // stored ranking stays untouched.
      m_state = m_ranked.GetCount() == 10 ? kIntroduce : 2;
      break;
    case kIntroduce: {
      const CString intro = FormatWorldMessage(17017);
      if (CTavoDoc* doc = GetActiveTavoDoc()) doc->ShowPictureMessage(3290, intro.GetString(), 87);
      else
        Services().presenter->ShowMessage(intro.GetString());
      Services().presenter->ShowMessage(FormatWorldMessage(17018).GetString());
      Speak(d->GetExtraBushou(1), FormatWorldMessage(17019));
      Speak(d->GetExtraBushou(0), FormatWorldMessage(17020));
      m_state = kShowRanking;
      break;
    }
    case kShowRanking: {
      // Must come before the screen and the rewards: it fills the rows and chooses the officers
      // they are about.
      Compare();
      std::string line = "dippers:";
      for (const RankingRow& r : m_rows)
        if (IsValidBushou(r.officer)) {
          // Appended piece by piece: g++ 12 warns (-Wrestrict) on " " + a temporary.
          line.append(" ").append(std::to_string(r.rank + 1)).append(":").append(std::to_string(r.officer->GetId()));
          if (r.previous < 0)
            line.append("(new)");
          else
            line.append("(").append(std::to_string(r.previous + 1)).append(")");
        }
      MonthLog(line);
      const RankingShow show{&m_rows, m_leader, m_blessed, m_riser, m_playerRiser};
      // Shown before any reward is given, so the gold named in the balloons is still worked out
      // from the old purse.
      EventServices().contests->ShowRanking(show);
      m_state = kPause;
      break;
    }
    case kPause:
    case kPause + 1:
      // Two calls pass here, for kPause and kPause + 1, and the state then stands at kPause + 2.
      // Inserting a value in the enumeration would upset that.
      m_state = m_state + 1;
      break;
    case kRewardPlayerRiser:
      if (CBushou* p = m_playerRiser; IsValidBushou(p)) {
        const int lifespan = p->GetLifespan();
        if (p->GetAge() > lifespan * 6 + 35 && lifespan < 7) {
          p->AddLifespan(1);
          MonthLog("dippers lengthen " + std::to_string(p->GetId()));
        } else {
          // The purse stops at 3000000: a player with 2998500 gets 1500 instead of 3000.
          const int g = std::min(3000, 3000000 - p->GetGold());
          p->AddGold(g);
          MonthLog("dippers gold " + std::to_string(p->GetId()) + " " + std::to_string(g));
        }
      }
      m_state = kBless;
      break;
    case kBless:
      if (CBushou* b = m_blessed; IsValidBushou(b)) {
        Services().presenter->ShowMessage(FormatWorldMessageWith(17030, {b}, {SkillName(25)}).GetString());
        b->AddSkill(kSkillStigmata);
        MonthLog("dippers bless " + std::to_string(b->GetId()));
      }
      m_state = kLastStep;
      break;
    case kLastStep:
      m_state = 2;
      break;
    default:
      m_state = kProcessFirstState;
      break;
  }
}

// ---- the poetry contest ----

bool IsFamousPoet(const CBushou* b) {
  if (!b) return false;
  return std::find(std::begin(kPoets), std::end(kPoets), b->GetId()) != std::end(kPoets);
}

// One talent of 70 is enough. Rulers and free officers fall out by the status test.
bool IsPoetryQualified(const CBushou* b) {
  return IsValidBushou(b) && b->IsStatusIn(kStatusMaskVassal) && (b->GetIntelligence() > 69 || b->GetPolitics() > 69);
}

// The better talent counts in full and the other by half: 80 and 71 give 80 + 35 + 1 = 116, or 216
// for a famous poet.
int PoetKey(const CBushou* b) {
  const int i = b->GetIntelligence();
  const int p = b->GetPolitics();
  return std::max(i, p) + std::min(i, p) / 2 + 1 + (IsFamousPoet(b) ? 100 : 0);
}

namespace {
void SortByPoetKey(CBushouList& list) {
  list.Sort0([](ListArg* block) { return PoetKey(ListElement<CBushou>(block)); }, 0);
}
}  // namespace

CPoetryContestPhase::CPoetryContestPhase(CTask* parent) : CSubPhase(parent) {}

bool CPoetryContestPhase::Start() { return Year() % 2 != 0 && MonthOfYear() == 7; }

void CPoetryContestPhase::Spectate(CBushou* b) {
  // One spectator is enough to have the whole contest shown.
  m_display = 1;
  // A spectator's rise goes untold; only the contestants' is told.
  GainLetters(b, 2);
}

// Settles judges first and contestants second, and returns true once three judges and five
// contestants stand ready. It may already have asked and told players things when it returns
// false.
bool CPoetryContestPhase::PrepareContest() {
  CGameData* d = GetGameDataOfDoc();
  m_contestants.RemoveAll();
  m_judges.RemoveAll();
  m_display = 0;
  if (!d || !IsValidKunshu(m_force) || !m_force->IsPlayerKunshu()) return false;
  CBushou* ruler = m_force->GetRuler();
  if (!IsValidBushou(ruler)) return false;
  if (IsPlayerOfficer(ruler)) m_display = 1;
  CBushouList officers(50);
  m_force->GetBushouList(officers);
  if (officers.GetCount() < 8) return false;
  CBushouList candidates(50);
  for (CGameObject* e : officers)
    if (e != ruler && IsPoetryQualified(static_cast<CBushou*>(e))) candidates.AddTail(e);
  SortByPoetKey(candidates);
  // Eight are three judges and five contestants. Players are still counted here and leave the list
  // below, so the number is tested again once the judges are chosen.
  if (candidates.GetCount() < 8) return false;
  CBushouList players(10);
  for (CGameObject* e : officers)
    if (static_cast<CBushou*>(e)->IsPlayer()) players.AddTail(e);
  SortByPoetKey(players);
  // Players never judge. They are invited one by one further down instead of being entered like
  // the others.
  candidates.RemoveAll(players);
  // The judges: the force's famous poets first, then its own learned men,
  // then guests.
  CBushouList poets(10), rest(50);
  for (CGameObject* e : candidates)
    (IsFamousPoet(static_cast<CBushou*>(e)) ? poets : rest).AddTail(e);
  poets.Shuffle(10);
  poets.RemoveAll(players);
  rest.Shuffle(10);
  CBushouList guests(4);
  for (int i = 0; i < 4; ++i) {
    CBushou* g = d->GetExtraBushou(i);
    // Overwrites the spare officers 0 to 3, including the two that the Dippers use.
    g->InitSpare(kGuestJudges[i], "", kGuestPortraits[i]);
    guests.AddTail(g);
  }
  guests.Shuffle(10);
  if (!poets.IsEmpty()) m_judges.AddTail(poets.RemoveHead());
  if (!rest.IsEmpty()) m_judges.AddTail(rest.RemoveHead());
  // The third judge comes from one of the two groups by coin toss, with no second try. With no
  // famous poet and the coin on that side, one officer of the force sits with two guests.
  CBushouList& third = RandomPercent(50) ? poets : rest;
  if (!third.IsEmpty()) m_judges.AddTail(third.RemoveHead());
  while (m_judges.GetCount() < 3 && !guests.IsEmpty()) m_judges.AddTail(guests.RemoveHead());
  // Nobody may judge and compete at once. Five must remain even if players could fill the places,
  // as their answers are not known yet.
  candidates.RemoveAll(m_judges);
  if (candidates.GetCount() < 5) return false;
  // A ruler who is a player may cancel the contest for his force. This is asked before the
  // invitations, so a refusal troubles nobody else.
  if (IsPlayerOfficer(ruler)) {
    CBushou* adviser = FindContestAdviser(m_force, officers, ruler);
    Speak(adviser, FormatWorldMessage(17097, {adviser, ruler}));
    if (!Services().presenter->AskYesNo(FormatWorldMessage(17098).GetString())) {
      Speak(adviser, FormatWorldMessage(17077, {adviser, ruler}));
      ruler->SetPlayerFlag20();
      MonthLog("poetry declined " + std::to_string(m_force->GetId()));
      return false;
    }
  }
  for (CGameObject* e : players) {
    // Five accepted players fill the contest: nobody after them is asked,
    // nor made a spectator.
    if (m_contestants.GetCount() >= 5) break;
    auto* b = static_cast<CBushou*>(e);
    if (IsPoetryQualified(b)) {
      // 0 joins, 2 watches, and anything else counts as declined and is acknowledged by the
      // messenger.
      const int answer = InviteToContest(b, 17099, 17100);
      if (answer == 0) {
        m_contestants.AddTail(b);
        m_display = 1;
      } else if (answer == 2) {
        Spectate(b);
      } else {
        MessengerSays(FormatWorldMessage(17080, {b}));
      }
    } else if (m_display) {
      // The contest is going to be shown anyway, so he watches without being asked. That depends
      // on the players before him in the list, since an earlier yes turned the display on.
      Spectate(b);
    } else {
      MessengerSays(FormatWorldMessage(17101, {b}));
      if (Services().presenter->AskYesNo(FormatWorldMessage(17102, {b}).GetString())) Spectate(b);
    }
  }
  // Free places go to the best remaining candidates, who are still in the order of their poet key.
  for (CGameObject* e : candidates) {
    if (m_contestants.GetCount() >= 5) break;
    m_contestants.AddTail(e);
  }
  if (m_contestants.GetCount() < 5) {
    Services().presenter->ShowMessage(kTooFew);
    return false;
  }
  return true;
}

void CPoetryContestPhase::Run() {
  if (HandleEndStates(m_state)) return;
  CGameData* d = GetGameDataOfDoc();
  switch (m_state) {
    case kFirstForce:
      m_force = nullptr;
      m_index = 0;
      m_display = 0;
      m_state = kClearContest;
      break;
    case kClearContest:
      m_contestants.RemoveAll();
      m_judges.RemoveAll();
      m_display = 0;
      m_state = kLoadForce;
      break;
    case kLoadForce:
      m_force = d ? d->GetKunshu(m_index) : nullptr;
      m_state = kHoldContest;
      break;
    case kHoldContest:
      // Set before the contest task is started, so that this phase moves on to the next force when
      // it runs again, whether a contest was held or not.
      m_state = kNextForce;
      if (PrepareContest()) {
        MonthLog("poetry " + std::to_string(m_force->GetId()));
        SetNext(new CPoetryContestRun(this, m_force, m_contestants, m_judges, m_display), 1);
      }
      break;
    case kNextForce:
      m_state = ++m_index >= kKunshuCount ? 2 : kClearContest;
      break;
    default:
      m_state = kProcessFirstState;
      break;
  }
}

CPoetryContestRun::CPoetryContestRun(CTask* parent, CKunshu* force, const CBushouList& contestants,
                                     const CBushouList& judges, int display)
    : CSubPhase(parent), m_force(force), m_display(display) {
  // Own copies, because the parent phase empties its lists before it turns to the next force.
  m_contestants.CopyFrom(&contestants);
  m_judges.CopyFrom(&judges);
  // This order is the order of recital, and it also decides ties in FindWinner.
  m_contestants.Shuffle(3);
  m_judges.Shuffle(3);
  CGameData* d = GetGameDataOfDoc();
  if (IsValidKunshu(force)) {
    // Flags go to a playing ruler and to each player in the force, whether he competes or not;
    // contestants get a further one below.
    if (IsPlayerOfficer(force->GetRuler())) force->GetRuler()->SetPlayerFlag10();
    for (int slot = 0; d && slot < kPlayerCount; ++slot) {
      CBushou* q = d->GetPlayerBushou(slot);
      if (IsValidBushou(q) && q->GetKunshu() == force) q->SetPlayerFlag10();
    }
  }
  for (CGameObject* e : m_contestants)
    if (IsPlayerOfficer(static_cast<CBushou*>(e))) static_cast<CBushou*>(e)->SetPlayerFlag40();
}

// Run counts to five and three with fixed limits and takes the host from the force, so anything
// less must be refused here.
bool CPoetryContestRun::Start() {
  return IsValidKunshu(m_force) && IsValidBushou(m_force->GetRuler()) && m_contestants.GetCount() == 5 &&
         m_judges.GetCount() == 3;
}

void CPoetryContestRun::Speak(CBushou* speaker, const CString& text, int placement) {
  // An unseen contest goes through the same states and draws the same scores; just the speeches
  // are left out.
  if (m_display && IsValidBushou(speaker) && !text.IsEmpty())
    Services().presenter->ShowBushouSpeech(speaker, text.GetString(), kPlainMessageWait, placement);
}

// The judges' comments come in the mirrored speech window.
constexpr int kJudgePlacement = 0x10000;

int CPoetryContestRun::BaseScore(const CBushou* c) const {
  // A famous poet starts at 22 or 23 whatever his talents. For others a best talent of 90 gives 18
  // or 19.
  if (IsFamousPoet(c)) return 22 + RandomInt(2);
  return std::max(c->GetPolitics(), c->GetIntelligence()) / 5 + RandomInt(2);
}

int CPoetryContestRun::JudgeScore(CBushou* c, CBushou* judge) {
  // Judges with a higher id get no tie with the contestant: neither the bonus for friendship nor a
  // first acquaintance.
  const bool ownOfficer = judge->GetId() <= 519;
  int score = m_base;
  // The one thing that lets the three scores of a contestant differ: a player gains 1 or 2 points
  // from a judge he is close to.
  if (IsPlayerOfficer(c) && ownOfficer && c->GetIntimacy(judge) > 50) score += 1 + RandomInt(2);
  // The guests judge strictly, as the famous poets do; every other officer
  // of the force, a newly made one among them, by his own talent.
  int leniency = 0;
  if (!judge->IsSpare() && !IsFamousPoet(judge)) {
    const int best = std::max(judge->GetPolitics(), judge->GetIntelligence());
    // Leniency changes the comment, not the score. At a score of 18, a judge of talent 75 feels 21
    // and gives the best comment, while a guest stays at 18 and gives the middle one.
    leniency = best < 80 ? 3 : best < 90 ? 2 : 1;
  }
  const int felt = score + leniency;
  const int comment = felt >= 21 ? 17120 : felt >= 17 ? 17121 : 17122;
  Speak(judge, FormatWorldMessage(comment, {judge, c}), kJudgePlacement);
  if (ownOfficer && c->GetIntimacy(judge) == 0) c->SetIntimacy(judge, 1);
  return score;
}

// The first of the highest totals wins. If another has the same total, the winner is raised by one
// so that the numbers show him ahead: 60, 63, 63 becomes 60, 64, 63. A tie at 100 stays, as totals
// may not pass 100. With no total above 0 the answer is -1.
int CPoetryContestRun::FindWinner() {
  int winner = -1;
  int best = 0;
  for (int i = 0; i < 5; ++i)
    if (m_totals[static_cast<std::size_t>(i)] > best) {
      best = m_totals[static_cast<std::size_t>(i)];
      winner = i;
    }
  if (winner < 0) return -1;
  for (int i = 0; i < 5; ++i)
    if (i != winner && m_totals[static_cast<std::size_t>(i)] == best && best != 100) {
      m_totals[static_cast<std::size_t>(winner)] = std::min(best + 1, 100);
      break;
    }
  return winner;
}

// The officer column of gold, as the change reports name it.
constexpr int kGoldColumn = 137;

void CSubPhase::MessengerSays(const CString& text) {
  if (!text.IsEmpty()) Services().presenter->ShowNamedSpeech(kMessenger, kMessengerPortrait, text.GetString());
}

CBushou* CSubPhase::FindContestAdviser(CKunshu* force, const CBushouList& officers, CBushou* ruler) {
  // The strategist speaks when there is one; otherwise the officer of most merit apart from the
  // ruler, or NoneBushou() when nobody is left.
  CBushou* adviser = IsValidKunshu(force) ? force->GetGunshi() : NoneBushou();
  if (IsValidBushou(adviser)) return adviser;
  CBushouList byMerit(50);
  for (CGameObject* e : officers)
    if (e != ruler) byMerit.AddTail(e);
  byMerit.SortByColumn(29, 0);  // merit, stable: of equals the first in the list
  return byMerit.IsEmpty() ? NoneBushou() : static_cast<CBushou*>(byMerit.GetHead());
}

int CSubPhase::InviteToContest(CBushou* officer, int announce, int question) {
  MessengerSays(FormatWorldMessage(announce, {officer}));
  const int answer =
      Services().presenter->AskChoice(FormatWorldMessage(question, {officer}).GetString(), {kJoin, kDecline, kWatch});
  // Whatever is neither joining nor watching becomes 1, so callers have three answers to deal
  // with.
  return answer == 0 || answer == 2 ? answer : 1;
}

bool CSubPhase::GiveContestPrize(CBushou* w, CBushou* host, bool display, ContestPrize& prize) {
  // 10, 20 or 30, kept within a salary of 250: at 235 the raise is at most 15, and at 250 or above
  // it is 0.
  int r = std::min(std::max(250 - w->GetSalary(), 0), RandomInt(3) * 10 + 10);
  // Merit, fame and gold are read before the prize, because the change reports at the end need the
  // old values.
  const int merit = w->GetMerit();
  const int fame = w->GetFame();
  const int gold = w->GetGold();
  if (w->GetIntimacy(host) == 0) w->SetIntimacy(host, 1);
  // A ruler who is a player has none of his treasures chosen for him, so his prize can only be the
  // raise.
  CItem* t = IsPlayerOfficer(host) ? NoneItem() : ChooseRulerGift(host, w);
  if (!IsValidKunshu(host->GetKunshu())) return false;
  // Treasure or raise, never both. When both are possible a coin decides; a winner at full salary
  // gets the treasure if there is one. With neither, the fixed rewards below remain.
  if (r > 0 && (!IsValidItem(t) || !RandomPercent(50))) t = NoneItem();
  else r = 0;
  if (display) {
    const CSceneMusic music(prize.music);
    // The scene runs before anything changes hands and is told the raise and the treasure it has
    // to show.
    CPrizeSceneScript script(w, host, host->GetKunshu()->GetGunshi());
    CPrizeSceneDialogue dialogue(w, host, r, t);
    PlayMonthScene(script, dialogue);
  } else {
    Services().presenter->ShowMessage(FormatWorldMessage(prize.unseenMessage, {w}).GetString());
  }
  w->AddMerit(500);
  w->AddFame(500);
  w->AddGold(1000);
  if (IsValidItem(t)) host->PassItemAndRefresh(t, w);
  else w->AddSalary(r);
  TurnDisplay().ReportBushouPairChange(w, merit, fame, 87);
  ReportObjectChange(w, kGoldColumn, gold, 87);
  w->AddLoyalty(5 + RandomInt(2));
  // Handed back for the caller's log, and filled in only when the prize was really given.
  prize.treasure = t;
  prize.salaryRise = r;
  return true;
}

void CPoetryContestRun::GivePrize() {
  CBushou* w = m_winner;
  CBushou* host = m_host;
  if (!IsValidBushou(w) || !IsValidBushou(host)) return;
  // The count rises by one for each win, so the tests for exactly 5 and 10 each grant their title
  // once.
  w->AddPoetryWins(1);
  if (w->GetPoetryWins() == 5) ApplyBushouShougou(w, 8, 0);
  if (w->GetPoetryWins() == 10) ApplyBushouShougou(w, 10, 0);
  ContestPrize prize{20, 17124};
  if (!GiveContestPrize(w, host, m_display != 0, prize)) return;
  CItem* t = prize.treasure;
  const int r = prize.salaryRise;
  if (IsPlayerOfficer(w)) {
    CGameData* d = GetGameDataOfDoc();
    const CString text = FormatWorldMessage(47099, {w});
    if (!text.IsEmpty())
      w->AddHistory(text.GetString(), 0, kStatusMaskVassal, d->GetGameRecord()->GetYear(),
                    d->GetGameRecord()->GetMonth());
    w->SetPlayerFlag80();
  }
  MonthLog("poetry prize " + std::to_string(w->GetId()) + (IsValidItem(t) ? " treasure " + std::to_string(t->GetId())
                                                                           : " salary " + std::to_string(r)));
}

void CPoetryContestRun::Run() {
  // Two loops spread over the states: m_index walks the five contestants and m_judge, inside it,
  // the three judges.
  if (HandleEndStates(m_state)) return;
  switch (m_state) {
    case kWelcome:
      m_index = 0;
      m_host = m_force->GetRuler();
      m_totals.fill(0);
      m_state = kHostSpeaks;
      break;
    case kHostSpeaks:
      Speak(m_host, FormatWorldMessage(17103, {m_host}));
      m_state = kNextContestant;
      break;
    case kNextContestant:
      m_contestant = NoneBushou();
      m_judge = 0;
      std::fill(std::begin(m_scores), std::end(m_scores), 0);
      m_state = kTakeContestant;
      break;
    case kTakeContestant:
      m_contestant = m_contestants.GetAt(m_index);
      m_state = kIntroduce;
      break;
    case kIntroduce: {
      // The first and the last contestant have their own introduction; the three between them
      // share one.
      const int intro = m_index == 0 ? 17104 : m_index == 4 ? 17106 : 17107;
      Speak(m_host, FormatWorldMessage(intro, {m_host, m_contestant}));
      m_state = kRecite;
      break;
    }
    case kRecite:
      // The poem follows the place in the order, 17108 to 17112, and not the officer.
      Speak(m_contestant, FormatWorldMessage(17108 + m_index, {m_contestant}));
      m_state = kBaseScore;
      break;
    case kBaseScore:
      // Drawn once for each contestant, so all three judges start from the same number.
      m_base = BaseScore(m_contestant);
      m_state = kTakeJudge;
      break;
    case kTakeJudge:
      m_judgeNow = m_judges.GetAt(m_judge);
      m_state = kJudge;
      break;
    case kJudge:
      m_scores[m_judge] = JudgeScore(m_contestant, m_judgeNow);
      m_state = kNextJudge;
      break;
    case kNextJudge:
      if (++m_judge < 3) {
        m_state = kTakeJudge;
        break;
      }
      m_totals[static_cast<std::size_t>(m_index)] = std::min(m_scores[0] + m_scores[1] + m_scores[2], 100);
      m_state = kEndRecital;
      break;
    case kEndRecital:
      if (m_contestant->GetIntimacy(m_host) == 0) m_contestant->SetIntimacy(m_host, 1);
      m_state = ++m_index >= 5 ? kJudgeWinner : kNextContestant;
      break;
    case kJudgeWinner: {
      Speak(m_host, FormatWorldMessage(17123, {m_host}));
      // Has to run before the totals are logged and shown, since it may raise the winner's by one.
      const int w = FindWinner();
      std::string line = "poetry totals:";
      for (int i = 0; i < 5; ++i)
        line.append(" ").append(std::to_string(m_contestants.GetAt(i)->GetId())).append("=").append(
            std::to_string(m_totals[static_cast<std::size_t>(i)]));
      MonthLog(line);
      if (w >= 0) {
        m_winner = m_contestants.GetAt(w);
        if (m_display) EventServices().contests->ShowPoetry(m_contestants, m_totals, w);
        GivePrize();
        // Every contestant learns from the contest, the winner included, after the prize has been
        // given.
        for (CGameObject* e : m_contestants) GainLetters(static_cast<CBushou*>(e), 0);
      }
      m_state = 2;
      break;
    }
    default:
      m_state = kProcessFirstState;
      break;
  }
}
