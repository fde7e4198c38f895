/*
 * Plays the end of the game once one force owns every valid city. Run walks a state machine, one
 * state per call: it finds the winner, writes the last chronicle, switches to CEndingView, grades
 * the officers and then shows messages and scenes. Grades and scenes share one numbering, so a
 * grade of 20 plays scene 20; Evaluate must therefore run before the scene states. Casts come from
 * Pick, which ranks the force's officers by a key and falls back on the figures SetupFigures
 * prepares. The view receives its picture through the document, under kEndingSnapshotKey.
 */
#include "mainmap/Ending.h"

#include <algorithm>
#include <cstdint>

#include "app/MainFrame.h"
#include "app/MovieView.h"
#include "app/SequencePhases.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "mainmap/MainMapServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Rank.h"
#include "world/Skills.h"
#include "world/Toshi.h"

// TakeSnapshotAndSwitch names the view by its runtime class, so the class has to be creatable
// without a constructor call in the code.
IMPLEMENT_DYNCREATE(CEndingView, CTavoView)

namespace {

// A row's position is its Figure value: SetupFigures stores row i in m_figures[i], and the scenes
// index that array by the enumerators. Moving a row puts another face into the scenes.
struct FigureRow {
  const char* name;
  int face;
};
constexpr FigureRow kFigures[CEndingProcess::FIGURE_COUNT] = {
    {"幼帝", 3896}, {"兵卒", 4247}, {"兵卒", 4248}, {"武將", 4250}, {"武將", 4251}, {"使者", 4249}, {"童子", 4246},
    {"百姓", 4242}, {"百姓", 4243}, {"百姓", 4244}, {"百姓", 4245}, {"新帝", 3807}, {"帝", 3691},
};

// Relies on the status values from STATUS_KUNSHU to STATUS_IPPAN being contiguous, with both ends
// counted in.
bool Serving(const CBushou* b) { return b->GetStatus() >= STATUS_KUNSHU && b->GetStatus() <= STATUS_IPPAN; }

// Higher keys first; equal keys keep the order they came in.
void SortByKey(std::vector<CBushou*>& list, const std::vector<long long>& keys) {
  // Sorts positions instead of officers so that each key stays matched to its officer; keys needs
  // an entry for every list element. Keys {5, 9, 5} give the order 1, 0, 2.
  std::vector<std::size_t> order(list.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  std::vector<CBushou*> sorted;
  for (std::size_t i : order) sorted.push_back(list[i]);
  list.swap(sorted);
}

}  // namespace

// Gives callers an object whose PlayScene does nothing, so the sequence runs on without scenes. It
// is a function static, so the reference stays good after the call.
CEndingScenes& UnplayedEndingScenes() {
  class CUnplayed final : public CEndingScenes {
   public:
    void PlayScene(int, const std::vector<CBushou*>&) override {}
  };
  static CUnplayed scenes;
  return scenes;
}

// Starts with the None objects instead of null pointers, so the comparisons and calls on these
// members have an object to work on before Evaluate fills them.
CEndingProcess::CEndingProcess(CTask* parent)
    : CMainMapProcess(parent), m_force(NoneKunshu()), m_ruler(NoneBushou()), m_strategist(NoneBushou()),
      m_general(NoneBushou()) {}

CGameData* CEndingProcess::Data() const { return GetGameDataOfDoc(); }

void CEndingProcess::DoShowMessage(const char* text, int sound) {
  if (GetDocument()) Services().presenter->ShowMessage(text, sound, -1, 3);
}

// ---- evaluation ----

CKunshu* CEndingProcess::FindUnifier() {
  // Invalid cities are skipped, but a valid city without a valid owner, or with a second owner,
  // ends the search at once. The result is the None object, not null, also when there is no data
  // or no valid city.
  CGameData* d = Data();
  if (!d) return NoneKunshu();
  CKunshu* found = nullptr;
  for (int c = 0; c < kToshiCount; ++c) {
    CToshi* city = d->GetToshi(c);
    if (!IsValidToshi(city)) continue;
    CKunshu* owner = city->GetKunshu();
    if (!IsValidKunshu(owner) || (found && owner != found)) return NoneKunshu();
    found = owner;
  }
  return found ? found : NoneKunshu();
}

// The argument plays no part: the condition is met as soon as one force holds all valid cities.
bool CEndingProcess::Check(int) { return IsValidKunshu(FindUnifier()); }

// Overwrites the first FIGURE_COUNT extra officers of the game data with the stock figures. It has
// to run before any scene, as casts and the fallback of Pick read m_figures.
void CEndingProcess::SetupFigures() {
  CGameData* d = Data();
  if (!d) return;
  for (int i = 0; i < FIGURE_COUNT; ++i) {
    CBushou* b = d->GetExtraBushou(i);
    b->InitSpare(kFigures[i].name, "", kFigures[i].face);
    m_figures[i] = b;
  }
}

// Collects the members of m_force in index order, which is what later decides between equal keys.
// Leaving out the ruler compares with m_ruler, so ClassifyRuler must have run. The list is emptied
// even when there is no data.
void CEndingProcess::Officers(std::vector<CBushou*>& out, bool withRuler) {
  out.clear();
  CGameData* d = Data();
  if (!d) return;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && b->GetKunshu() == m_force && (withRuler || b != m_ruler)) out.push_back(b);
  }
}

namespace {
// The ruler's 60001 places him ahead of any merit up to 60000; an officer outside the status range
// gets -1 and falls behind one with merit 0.
long long MeritKey(const CBushou* b, const CBushou* ruler) {
  if (b == ruler) return 60001;
  const int s = b->GetStatus();
  return s >= STATUS_TAISHU && s <= STATUS_IPPAN ? b->GetMerit() : -1;
}
}  // namespace

// Keeps just the two statuses tested here, so an officer with STATUS_GUNSHI is not in the result
// whatever his merit. The list may hold fewer than five, and on equal merit the lower index comes
// first.
void CEndingProcess::TopFive(std::vector<CBushou*>& out) {
  Officers(out, true);
  out.erase(std::remove_if(out.begin(), out.end(),
                           [](CBushou* b) { return b->GetStatus() != STATUS_TAISHU && b->GetStatus() != STATUS_IPPAN; }),
            out.end());
  std::vector<long long> keys;
  for (CBushou* b : out) keys.push_back(MeritKey(b, m_ruler));
  SortByKey(out, keys);
  if (out.size() > 5) out.resize(5);
}

// Grades the force's rank as 1 (top), 2 (second or third) or 3 (none of these). The grade picks
// the ruler's scene and also feeds ClassifyStrategist.
void CEndingProcess::ClassifyRuler() {
  m_ruler = m_force->GetRuler();
  if (!m_ruler) m_ruler = NoneBushou();
  if (m_force->HasTopRank())
    m_rulerClass = 1;
  else if (m_force->HasSecondRank() || m_force->HasThirdRank())
    m_rulerClass = 2;
  else
    m_rulerClass = 3;
}

// War up to 59 gives 4. Above that, 5 needs intelligence and politics of at least 90 and a ruler
// not graded 3: war 70, intelligence 95, politics 92 is 5 under ruler class 1 but 6 under class 3.
// Without a strategist the class is 0 and his scene is skipped.
void CEndingProcess::ClassifyStrategist() {
  m_strategist = m_force->GetGunshi();
  if (!IsValidBushou(m_strategist)) {
    m_strategist = NoneBushou();
    m_strategistClass = 0;
    return;
  }
  const CBushou* s = m_strategist;
  if (s->GetWar() <= 59)
    m_strategistClass = 4;
  else if (m_rulerClass == 3 || s->GetIntelligence() < 90 || s->GetPolitics() < 90)
    m_strategistClass = 6;
  else
    m_strategistClass = 5;
}

// Takes the highest merit among the two statuses tested, leaving out the ruler. Starting at -1
// lets an officer with merit 0 win, and the strict comparison keeps the first of equals.
void CEndingProcess::ChooseGeneral() {
  std::vector<CBushou*> all;
  Officers(all, false);
  CBushou* best = nullptr;
  int bestMerit = -1;
  for (CBushou* b : all) {
    if (b->GetStatus() != STATUS_TAISHU && b->GetStatus() != STATUS_IPPAN) continue;
    if (b->GetMerit() > bestMerit) {
      best = b;
      bestMerit = b->GetMerit();
    }
  }
  if (!best) {
    m_general = NoneBushou();
    m_generalClass = 0;
    return;
  }
  m_general = best;
  // War must be strictly above both other values for 7; war 90 with intelligence 90 gives 8.
  m_generalClass = best->GetIntelligence() < best->GetWar() && best->GetPolitics() < best->GetWar() ? 7 : 8;
}

// The tests run from special to general, so their order matters. Holders of the three roles get 0
// because they have had their own scenes. With STATUS_IPPAN, war 95 gives 10 only with one of the
// two skills; lacking both, and with the other three values below 90, he becomes 12. Kind 13 takes
// the remaining statuses, and HasServingPlayer counts it as not serving.
void CEndingProcess::ClassifyPlayerOfficer(CBushou* o, int index) {
  if (index < 0 || index >= 8) return;
  m_players[index] = o;
  int kind;
  const int s = o->GetStatus();
  if (o == m_ruler || o == m_strategist || o == m_general)
    kind = 0;
  else if (s == STATUS_TAISHU)
    kind = 9;
  else if (s == STATUS_IPPAN && o->GetWar() > 89 && (o->HasSkill(kSkillDuel) || o->HasSkill(kSkillPeerless)))
    kind = 10;
  else if (s == STATUS_IPPAN && o->GetIntelligence() < 90 && o->GetPolitics() < 90 && o->GetCharisma() < 90)
    kind = 12;
  else if (s != STATUS_IPPAN)
    kind = 13;
  else
    kind = 11;
  m_firstKinds[index] = kind;
}

bool CEndingProcess::IsRulerUnloved(CBushou* o) {
  // The force's own list (city by city), so that equal merit keeps its order.
  std::vector<CBushou*> others;
  // Measures how close the given officer is to the five others with the most merit. He need not be
  // the ruler: ClassifyFate asks the same about the strategist.
  CBushouList members(50);
  if (IsValidKunshu(m_force)) m_force->GetBushouList(members);
  for (CGameObject* m : members)
    if (m != m_ruler) others.push_back(static_cast<CBushou*>(m));
  // With fewer than five others there is no judgement and the answer is FALSE; this also ensures
  // that the resize below only shortens the list.
  if (others.size() <= 4) return false;
  std::vector<long long> keys;
  for (CBushou* b : others) keys.push_back(MeritKey(b, m_ruler));
  SortByKey(others, keys);
  others.resize(5);
  long long sum = 0;
  for (CBushou* b : others)
    if (IsValidBushou(b)) sum += o->GetIntimacyRaw(b);
  // The division drops the fraction: a sum of 254 gives 50 and counts as unloved, 255 gives 51 and
  // does not. An invalid officer adds nothing, yet the divisor stays 5.
  return sum / 5 < 51;
}

// Ranks the active officers of the whole game, not just those of m_force. On equal fame the lower
// index takes the last place within n.
bool CEndingProcess::IsAmongMostFamous(CBushou* o, int n) {
  CGameData* d = Data();
  if (!d) return false;
  std::vector<CBushou*> all;
  std::vector<long long> keys;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && b->IsActive()) {
      all.push_back(b);
      keys.push_back(b->GetFame());
    }
  }
  SortByKey(all, keys);
  if (static_cast<int>(all.size()) > n) all.resize(static_cast<std::size_t>(n));
  return std::find(all.begin(), all.end(), o) != all.end();
}

// TopFive yields at most five officers, so an n above 5 changes nothing. The ranking is rebuilt on
// each call.
bool CEndingProcess::IsAmongTopVassals(CBushou* o, int n) {
  std::vector<CBushou*> top;
  TopFive(top);
  if (static_cast<int>(top.size()) > n) top.resize(static_cast<std::size_t>(n));
  return std::find(top.begin(), top.end(), o) != top.end();
}

// The length-of-service part never excludes anyone with the game's years,
// so only the intimacy toward the ruler decides.
bool CEndingProcess::IsDistant(CBushou* o) { return o->GetIntimacyRaw(m_ruler) < 51; }

// Adds up the officer's intimacy toward the serving members, the ruler included, and fails once
// one value or the running sum reaches the limit. With a limit of 3000, 1400 and 1500 still leave
// him isolated at 2900; another 100 ends that. With nobody serving the answer is true.
bool CEndingProcess::IsIsolated(CBushou* o, int limit) {
  std::vector<CBushou*> all;
  Officers(all, true);
  long long sum = 0;
  for (CBushou* b : all) {
    if (!Serving(b)) continue;
    const int v = o->GetIntimacyRaw(b);
    sum += v;
    if (v >= limit || sum >= limit) return false;
  }
  return true;
}

// Peace asks for developed cities and few troops: the allowance is 12000 men per officer of the
// force, applied to each city's reserve, to the soldiers, and to both totals together.
bool CEndingProcess::IsRealmAtPeace() {
  CGameData* d = Data();
  if (!d) return false;
  const long long limit = 12000LL * m_force->GetBushouCount();
  long long dev = 0, devCap = 0, com = 0, comCap = 0, order = 0, reserve = 0, n = 0;
  for (int c = 0; c < kToshiCount; ++c) {
    CToshi* t = d->GetToshi(c);
    if (!t || t == NoneToshi()) continue;
    if (t->GetReserveTroops() >= limit) return false;
    dev += t->GetDevelopment();
    devCap += t->GetDevelopmentMax();
    com += t->GetCommerce();
    comCap += t->GetCommerceMax();
    order += t->GetPublicOrder();
    reserve += t->GetReserveTroops();
    ++n;
  }
  const long long soldiers = m_force->GetTotalSoldiers();
  // Percentages are compared by multiplication, which avoids rounding. Development and commerce
  // must exceed 70% of their caps, so 700 of 1000 fails and 701 passes; public order must average
  // above 80. As the comparisons are strict, a realm without cities fails too.
  return 10 * dev > 7 * devCap && 10 * com > 7 * comCap && 10 * order > 8 * 100 * n && soldiers < limit &&
         soldiers + reserve < limit;
}

// The role decides first, in the order ruler, strategist, general; the first kind counts only for
// the rest. The index must be below m_playerCount, and ClassifyPlayerOfficer must have filled that
// slot.
void CEndingProcess::ClassifyFate(int index) {
  CBushou* o = m_players[index];
  int kind = 31;
  if (o == m_ruler) {
    // Joint promises that were not kept are added to the breaches: 3 promises, 1 breach and 2 kept
    // make 2, which still allows 15, while 1 kept makes 3 and leads to 16.
    const int breaches =
        m_force->GetJointPromiseCount() + m_force->GetBreachCount() - m_force->GetJointKeptCount();
    kind = IsRulerUnloved(o) ? 14 : (m_force->GetCourtContribution() >= 250 && breaches <= 2) ? 15 : 16;
  } else if (o == m_strategist) {
    // Class 4 looks at one skill alone. Class 5 reaches 20 only when all the conditions hold and
    // otherwise ends at 21, and class 6 has just 19 and 22.
    if (m_strategistClass == 4)
      kind = o->HasSkill(kSkillStigmata) ? 17 : 18;
    else if (m_strategistClass == 5)
      kind = IsRulerUnloved(o) ? 19
             : (o->GetIntimacyRaw(m_ruler) >= 51 && o->GetLoyalty() >= 90 && o->GetCharisma() > 89 &&
                IsAmongMostFamous(o, 10))
                 ? 20
                 : 21;
    else
      kind = IsRulerUnloved(o) ? 19 : 22;
  } else if (o == m_general) {
    kind = IsDistant(o) ? 23 : 22;
  } else {
    // Kind 0 does not get this far, since the role tests above catch the same three officers that
    // were given it.
    switch (m_firstKinds[index]) {
      case 9:
        kind = IsDistant(o)                  ? 23
               : !IsAmongTopVassals(o, 5)    ? 26
               : (o->GetIntelligence() < o->GetWar() && o->GetPolitics() < o->GetWar()) ? 24
                                                                                       : 25;
        break;
      case 10:
        // Distance from the ruler outweighs everything else here. Kind 28 needs all three items
        // and all three skills; one missing gives 29. DecideVerdict treats 28 as a reason for
        // verdict 33.
        kind = IsDistant(o) ? 27
               : (o->HasSoubi(4) && o->HasSoubi(8) && o->HasSoubi(16) && o->HasSkill(kSkillCharge) &&
                  o->HasSkill(kSkillDuel) && o->HasSkill(kSkillForcedMarch))
                   ? 28
                   : 29;
        break;
      case 11:
        kind = IsDistant(o) ? 27 : IsAmongTopVassals(o, 5) ? 30 : 29;
        break;
      case 12:
        kind = IsDistant(o) ? 27 : 31;
        break;
      case 13:
        // The skills and the item are tested before the ability values, so an officer with one of
        // them gets 32 even when a value is 90 or more.
        if (o->HasSkill(kSkillMedicine) || o->HasSkill(kSkillDivination) || o->HasSoubi(8192))
          kind = 32;
        else if (o->GetWar() < 90 && o->GetIntelligence() <= 89 && o->GetPolitics() <= 89 && o->GetCharisma() <= 89)
          kind = 31;
        else
          kind = 29;
        break;
      default:
        kind = 31;
    }
  }
  m_secondKinds[index] = kind;
}

// One verdict covers all players: the first with fate 14, 19, 23 or 28, or an isolated one,
// settles it as 33. Otherwise, and also without players, the state of the realm chooses between 34
// and 35.
void CEndingProcess::DecideVerdict() {
  for (int i = 0; i < m_playerCount; ++i) {
    const int k = m_secondKinds[i];
    if (k == 14 || k == 19 || k == 23 || k == 28 || IsIsolated(m_players[i], 3000)) {
      m_verdict = 33;
      return;
    }
  }
  m_verdict = IsRealmAtPeace() ? 34 : 35;
}

// The order is fixed by what each step reads: the strategist needs the ruler's class, the
// general's choice leaves out m_ruler, the players are compared with all three, fates build on the
// first kinds, and the verdict on the fates.
void CEndingProcess::Evaluate() {
  ClassifyRuler();
  ClassifyStrategist();
  ChooseGeneral();
  m_playerCount = 0;
  CGameData* d = Data();
  for (int i = 0; d && i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    // Only eight slots exist; a ninth would overrun the arrays.
    if (IsValidBushou(b) && b->IsPlayer() && b->IsActive() && m_playerCount < 8)
      ClassifyPlayerOfficer(b, m_playerCount++);
  }
  for (int i = 0; i < m_playerCount; ++i) ClassifyFate(i);
  DecideVerdict();
}

// Kind 0 counts as serving, so a player who is ruler, strategist or general is enough. Without
// players the result is false. The answer decides the music and whether the movie is shown.
bool CEndingProcess::HasServingPlayer() const {
  for (int i = 0; i < m_playerCount; ++i)
    if (m_firstKinds[i] != 13) return true;
  return false;
}

// ---- pickers ----

CBushou* CEndingProcess::Pick(Key key, CBushou* arg, CBushou* ex1, CBushou* ex2, int flag, Figure fallback) {
  // Candidates are the force's officers without the ruler; exclusions that are not valid officers
  // have no effect.
  std::vector<CBushou*> list;
  Officers(list, false);
  // The flag matters only under strategist class 4, where it removes officers with STATUS_GUNSHI
  // from the choice.
  const bool noStrategists = flag && m_strategistClass == 4;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](CBushou* b) {
                              return (IsValidBushou(ex1) && b == ex1) || (IsValidBushou(ex2) && b == ex2) ||
                                     (noStrategists && b->GetStatus() == STATUS_GUNSHI);
                            }),
             list.end());
  // A fallback figure keeps the cast filled when no officer remains.
  if (list.empty()) return m_figures[fallback] ? m_figures[fallback] : NoneBushou();
  std::vector<long long> keys;
  // Keys are narrowed to 32 bits, so a key formula has to stay within that range for the order to
  // hold.
  for (CBushou* b : list) keys.push_back(static_cast<std::int32_t>(key(*this, b, arg)));
  SortByKey(list, keys);
  return list.front();
}

namespace {
// Folds the id into the key so that the lower id wins between equal values, for ids from 0 to 619.
// Value 10 gives 6814 for id 5 and 6813 for id 6, while value 11 with id 619 gives 6820 and still
// ranks higher.
long long Ranked(long long v, const CBushou* b) { return v * 620 - b->GetId() + 619; }
// Without a valid other officer the values are all 0, and the lowest id is chosen.
long long IntimacyToward(CEndingProcess&, CBushou* b, CBushou* other) {
  return Ranked(IsValidBushou(other) ? b->GetIntimacyRaw(other) : 0, b);
}
}  // namespace

CBushou* CEndingProcess::PickStatesman(int flag) {
  return Pick([](CEndingProcess&, CBushou* b, CBushou*) { return Ranked(b->GetPolitics() + b->GetServiceYears(), b); },
              nullptr, nullptr, nullptr, flag, GENERAL1);
}
// A year of service outweighs any merit up to 60000: 20 years with merit 0 make 1200020, 19 years
// with merit 60000 make 1200019.
CBushou* CEndingProcess::PickVeteran(CBushou* excluded, int flag) {
  return Pick([](CEndingProcess&, CBushou* b, CBushou*) {
        return static_cast<long long>(b->GetServiceYears()) * 60001 + b->GetMerit();
      },
              nullptr, excluded, nullptr, flag, GENERAL2);
}
// Duty below 12 is worth 111 points, so politics 20 with duty 11 scores 131 and beats politics 100
// with duty 15. The id is not part of this key; equal scores go to the lower index.
CBushou* CEndingProcess::PickAdvisor(CBushou* excluded1, CBushou* excluded2) {
  return Pick([](CEndingProcess&, CBushou* b, CBushou*) {
        return static_cast<long long>(b->GetPolitics() + (b->GetDuty() < 12 ? 111 : 0));
      },
              nullptr, excluded1, excluded2, 0, ENVOY);
}
// The strategist is both the one measured against and the one left out, otherwise he could be cast
// beside himself.
CBushou* CEndingProcess::PickStrategistFriend() {
  return Pick(&IntimacyToward, m_strategist, m_strategist, nullptr, 0, GENERAL1);
}
CBushou* CEndingProcess::PickGeneralFriend() {
  return Pick([](CEndingProcess& self, CBushou* b, CBushou*) {
        return Ranked(IsValidBushou(self.m_general) ? b->GetIntimacyRaw(self.m_general) : 0, b);
      },
              nullptr, m_general, m_strategist, 0, GENERAL2);
}
// Officers outside the top five get value 0. The added 1 keeps a top officer whose three values
// sum to 0 ahead of them.
CBushou* CEndingProcess::PickLoyalPillar(int flag) {
  return Pick([](CEndingProcess& self, CBushou* b, CBushou*) {
        const bool inTop = self.IsAmongTopVassals(b, 5);
        return Ranked(inTop ? b->GetLoyalty() + b->GetDuty() + b->GetIntimacyRaw(self.m_ruler) + 1 : 0, b);
      },
              nullptr, nullptr, nullptr, flag, GENERAL1);
}
// Turns intimacy round so that the least intimate of the top five wins: 40 gives 49961, 300 gives
// 49701. Up to an intimacy of 50000 a top officer still ranks above the 0 of the others.
CBushou* CEndingProcess::PickStrategistRival() {
  return Pick([](CEndingProcess& self, CBushou* b, CBushou*) {
        const bool inTop = self.IsAmongTopVassals(b, 5);
        const int intimacy = IsValidBushou(self.m_strategist) ? b->GetIntimacyRaw(self.m_strategist) : 0;
        return Ranked(inTop ? 50001 - intimacy : 0, b);
      },
              nullptr, m_strategist, nullptr, 0, GENERAL1);
}
CBushou* CEndingProcess::PickFriendOf(CBushou* officer, int flag) {
  return Pick(&IntimacyToward, officer, officer, nullptr, flag, GENERAL1);
}
// Years and politics count together and come first; merit up to 60000 only separates officers with
// the same sum.
CBushou* CEndingProcess::PickElder(CBushou* officer, CBushou* other, int flag) {
  return Pick([](CEndingProcess&, CBushou* b, CBushou*) {
        return b->GetMerit() + static_cast<long long>(b->GetServiceYears() + b->GetPolitics()) * 60001;
      },
              nullptr, officer, other, flag, GENERAL2);
}
// Ranks like PickFriendOf, but with flag 0, so officers with STATUS_GUNSHI stay eligible under
// strategist class 4.
CBushou* CEndingProcess::PickCompanionOf(CBushou* officer) {
  return Pick(&IntimacyToward, officer, officer, nullptr, 0, GENERAL1);
}
namespace {
// The large deduction puts officers with less merit than the given one behind those with at least
// as much, with intimacy deciding inside each group. Its size leaves the key within the 32 bits
// that Pick keeps.
long long PeerKey(CEndingProcess& self, CBushou* b, CBushou* officer) {
  long long k = IntimacyToward(self, b, officer);
  if (IsValidBushou(officer) && b->GetMerit() < officer->GetMerit()) k -= 1294967296LL;
  return k;
}
}  // namespace
CBushou* CEndingProcess::PickPeerOf(CBushou* officer) {
  return Pick(&PeerKey, officer, officer, m_strategist, 0, GENERAL2);
}
// Chooses exactly as PickPeerOf does; only the figure used when nobody is left differs.
CBushou* CEndingProcess::PickPeerOrEnvoyOf(CBushou* officer) {
  return Pick(&PeerKey, officer, officer, m_strategist, 0, ENVOY);
}

// ---- the sequence ----

void CEndingProcess::Message(int id, std::initializer_list<CBushou*> persons,
                             std::initializer_list<const CMessageObject*> params) {
  // One invalid person drops the message as a whole, so no text appears about someone who does not
  // exist. The params are not checked here.
  for (CBushou* b : persons)
    if (!IsValidBushou(b)) return;
  MainMapServices().endingScenes->Note("message " + std::to_string(id));
  std::vector<const CMessageObject*> list(params);
  // The list ends with a null entry, which the count passed along does not include.
  list.push_back(nullptr);
  const char* text = GetMessageTextList(static_cast<DWORD>(id), static_cast<int>(params.size()), list.data());
  if (text && *text) ShowMessage(text, -1);
}

// The scene plays with its complete cast or not at all. The vector is a temporary, so PlayScene
// can use it only during the call.
void CEndingProcess::Scene(int scene, std::initializer_list<CBushou*> cast) {
  for (CBushou* b : cast)
    if (!IsValidBushou(b)) return;
  MainMapServices().endingScenes->PlayScene(scene, std::vector<CBushou*>(cast));
}

void CEndingProcess::WriteFinalChronicle() {
  CGameData* d = Data();
  if (!d) return;
  for (int slot = 0; slot < 8; ++slot) {
    CBushou* o = d->GetPlayerBushou(slot);
    if (!IsValidBushou(o)) continue;
    // Asks the force for its ruler because m_ruler is set by Evaluate, which runs two states
    // later.
    const bool isRuler = o == m_force->GetRuler();
    const char* text = isRuler ? GetMessageText(46187, 1, o) : GetMessageText(46188, 2, o, m_force->GetRuler());
    MainMapServices().endingScenes->Note("chronicle " + std::to_string(o->GetId()));
    if (text && *text) o->AddHistory(text, 0, isRuler ? 1 : 31, -1, -1);
    // Each player reads his officer's life, the last entry included.
    if (CGameDocLink* doc = GetGameDoc()) doc->ShowChronology(o);
  }
}

// The snapshot has to be taken while the old view is still the main one, and stored before the
// switch, because the ending view fetches it on becoming active.
void CEndingProcess::TakeSnapshotAndSwitch() {
  CTavoDoc* doc = GetDocument();
  if (!doc) return;
  if (auto* view = dynamic_cast<CTavoView*>(doc->GetMainView())) {
    CRect client;
    view->GetClientRect(&client);
    // Without a picture the ending stays on black.
    // The snapshot comes with the one reference the document keeps.
    if (CDIB* image = view->CreateSnapshot(client, true, true, 0x80000000))
      doc->SetBackground(image, kEndingSnapshotKey);
  }
  if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(RUNTIME_CLASS(CEndingView));
}

void CEndingProcess::Run() {
  // Evaluate sets m_ruler during kEvaluate, so r is the real ruler only in the states after that
  // one.
  CBushou* r = m_ruler;
  switch (m_state) {
    case kFindUnifier:
      if (CTavoDoc* doc = GetDocument()) doc->SetModifiedFlag(FALSE);
      m_force = FindUnifier();
      SetupFigures();
      m_state = kUnificationMessage;
      return;
    case kUnificationMessage: {
      const CMessageObject* rank = m_force->GetRank();
      // The text is filled in two steps: force and rank here, year and month by FormatMessageText.
      // Without a valid record both numbers are 0.
      const char* format = GetMessageText(28000, 2, m_force, rank);
      CGameRecord* rec = Data() ? Data()->GetGameRecord() : nullptr;
      MainMapServices().endingScenes->Note("message 28000");
      if (format && *format) {
        const int year = IsValidGameRecord(rec) ? rec->GetYear() : 0;
        const int month = IsValidGameRecord(rec) ? rec->GetMonth() : 0;
        const CString text = FormatMessageText(format, {year, month});
        ShowMessage(text, -1);
      }
      WriteFinalChronicle();
      m_state = kSwitchToEnding;
      return;
    }
    case kSwitchToEnding:
      TakeSnapshotAndSwitch();
      m_state = kEvaluate;
      return;
    case kEvaluate:
      Evaluate();
      m_state = kEndingMusic;
      return;
    case kEndingMusic: {
      const int music = HasServingPlayer() ? 22 : 23;
      MainMapServices().endingScenes->Note("bgm " + std::to_string(music));
      ::ChangeBGM(music, SOUND_LOOP);
      m_state = kRulerScene;
      return;
    }
    case kRulerScene: {
      // Each choice is kept out of the next, so nobody appears twice. With a single officer
      // besides the ruler, he becomes a, and the figures GENERAL2 and ENVOY fill b and c. Under
      // class 3 b is not shown but still limits c.
      CBushou* a = PickStatesman(0);
      CBushou* b = PickVeteran(a, 0);
      CBushou* c = PickAdvisor(a, b);
      if (m_rulerClass == 1) Scene(1, {r, a, b, c});
      if (m_rulerClass == 2) Scene(2, {r, a, b, c});
      if (m_rulerClass == 3) {
        Message(28016, {r}, {r});
        Scene(3, {r, a, c});
      }
      m_state = kStrategistScene;
      return;
    }
    case kStrategistScene: {
      CBushou* s = m_strategist;
      if (m_strategistClass != 0) {
        CBushou* x = PickStrategistFriend();
        if (m_strategistClass == 4) {
          Message(28022, {r, s}, {r, s});
          Scene(4, {r, s, x});
        } else if (m_strategistClass == 5) {
          Message(28029, {r, s}, {r, s});
          Scene(5, {s, x});
        } else {
          Message(28032, {r, s}, {r, s});
          Scene(6, {r, s, x});
        }
      }
      m_state = kGeneralScene;
      return;
    }
    case kGeneralScene: {
      CBushou* g = m_general;
      // Class 0, meaning no general was found, matches neither branch and just moves on.
      if (m_generalClass == 7) {
        Message(28038, {r, g}, {r, g});
        Scene(7, {g, m_figures[SOLDIER1], m_figures[SOLDIER2]});
      } else if (m_generalClass == 8) {
        CBushou* x = PickGeneralFriend();
        Message(28042, {r, g}, {r, g});
        Scene(8, {r, g, x});
      }
      m_state = kPlayerScenes;
      return;
    }
    case kPlayerScenes:
      // All players are handled in one call. Those of kind 0 fall to the default, as their role
      // scenes came before.
      for (int i = 0; i < m_playerCount; ++i) {
        CBushou* o = m_players[i];
        CToshi* city = o->GetToshi();
        switch (m_firstKinds[i]) {
          case 9:
            Message(28049, {r, o}, {r, o, city});
            Scene(9, {o, m_figures[COMMONER3], m_figures[COMMONER4]});
            break;
          case 10:
            Message(28055, {r, o}, {r, o});
            Scene(10, {o, PickPeerOf(o)});
            break;
          case 11:
            Message(28060, {o}, {o});
            Scene(11, {o, PickPeerOrEnvoyOf(o)});
            break;
          case 12:
            Message(28065, {r, o}, {r, o});
            Scene(12, {o, m_figures[COMMONER1]});
            break;
          case 13:
            Message(28072, {o}, {o});
            Scene(13, {o, m_figures[COMMONER1]});
            break;
          default:
            break;
        }
      }
      m_state = kPlayerFates;
      return;
    case kPlayerFates:
      for (int i = 0; i < m_playerCount; ++i) RunFate(i);
      m_state = kVerdictScene;
      return;
    case kVerdictScene: {
      CBushou** f = m_figures;
      if (m_verdict == 33) {
        Message(36136, {r}, {r});
        Scene(33, {r, f[EMPEROR], f[ENVOY], f[SOLDIER1]});
        Message(36142, {r}, {r});
      } else if (m_verdict == 34) {
        Message(36143, {r}, {r});
        Scene(34, {f[COMMONER1], f[COMMONER2], f[COMMONER3], f[COMMONER4]});
        Message(36152, {r}, {r});
      } else if (m_verdict == 35) {
        Message(36153, {r}, {r});
        Scene(35, {f[GENERAL1], f[SOLDIER1], f[SOLDIER2]});
        Message(36159, {r}, {r});
      }
      m_state = kEndingMovie;
      return;
    }
    case kEndingMovie:
      m_state = 2;
      // The clear mark and the movie require a serving player; with only kind 13 players, or none,
      // the sequence goes on without them.
      if (HasServingPlayer()) {
        CTavoDoc::SetGameClear(1);
        MainMapServices().endingScenes->Note("movie");
        SetNext(new CMovieProcess(this, "ending.avi", false), 1);
      }
      return;
    default:
      // A state without a case of its own ends the sequence by handing control back to the parent
      // task.
      SetNext(GetParent(), 0);
      return;
  }
}

// Plays the fate stored in m_secondKinds, where the case number is also the scene number. Flag 1
// in the picks keeps officers with STATUS_GUNSHI out when the strategist is of class 4.
void CEndingProcess::RunFate(int i) {
  CBushou* r = m_ruler;
  CBushou* o = m_players[i];
  CBushou** f = m_figures;
  CToshi* city = o->GetToshi();
  switch (m_secondKinds[i]) {
    case 14: {
      CBushou* p = PickLoyalPillar(1);
      Message(36000, {o}, {o});
      Scene(14, {o, p, f[GENERAL1], f[GENERAL2]});
      break;
    }
    case 15: {
      CBushou* p = PickStatesman(1);
      Message(36006, {o}, {o});
      Scene(15, {o, p});
      break;
    }
    case 16: {
      CBushou* a = PickStatesman(1);
      CBushou* b = PickVeteran(a, 1);
      Message(36012, {o}, {o});
      Scene(16, {o, a, b, f[SOLDIER1]});
      break;
    }
    case 17:
      Message(36018, {o, r}, {o, r});
      Scene(17, {o, f[CHILD]});
      break;
    case 18:
      Message(36027, {o, r}, {o, r});
      Scene(18, {o, f[COMMONER1]});
      break;
    case 19: {
      CBushou* x = PickStrategistRival();
      Message(36034, {o}, {o});
      Scene(19, {o, x});
      break;
    }
    case 20: {
      CBushou* x = PickStrategistFriend();
      Message(36044, {r, o}, {r, o});
      Scene(20, {r, o, x});
      break;
    }
    case 21:
      Message(36054, {r, o}, {r, o});
      Scene(21, {o, f[YOUNG_EMPEROR]});
      break;
    case 22: {
      // The friend is chosen first so that he can be excluded from the choice of the elder; the
      // two are then different persons.
      CBushou* a = PickFriendOf(o, 1);
      CBushou* e = PickElder(o, a, 1);
      Message(36063, {r, o}, {r, o});
      Scene(22, {r, o, a, e});
      break;
    }
    case 23:
      Message(36073, {r, o}, {r, o});
      Scene(23, {r, o, f[SOLDIER2]});
      Message(36080, {r, o}, {r, o});
      break;
    case 24:
      Message(36081, {r, o}, {r, o, city});
      Scene(24, {o, f[SOLDIER1]});
      break;
    case 25:
      Message(36084, {r, o}, {r, o, city});
      Scene(25, {r, o, f[ENVOY]});
      break;
    case 26:
      Message(36091, {r, o}, {r, o, city});
      Scene(26, {o, f[GENERAL1], f[SOLDIER1]});
      break;
    case 27:
      Message(36097, {r, o}, {r, o});
      Scene(27, {o, f[COMMONER1]});
      break;
    case 28:
      Message(36106, {r, o}, {r, o});
      Scene(28, {o, f[GENERAL2]});
      break;
    case 29:
      Message(36109, {r, o}, {r, o});
      Scene(29, {o, f[COMMONER1], f[COMMONER2], f[COMMONER3], f[COMMONER4]});
      break;
    case 30:
      Message(36117, {r, o}, {r, o});
      Scene(30, {o, f[NEW_EMPEROR]});
      break;
    case 31: {
      CBushou* x = PickCompanionOf(o);
      Message(36126, {o}, {o});
      Scene(31, {o, x});
      break;
    }
    case 32:
      Message(36133, {o}, {o});
      Scene(32, {o, f[COMMONER1]});
      break;
    default:
      break;
  }
}

// ---- the view ----

void CEndingView::OnSwitchView(int active) {
  // On activation the snapshot becomes the view's background; on leaving, that background is
  // removed from the document again.
  CGameDoc* doc = GetGameDocument();
  if (!doc) return;
  if (active)
    TakeOverSnapshot();
  else
    doc->RemoveBackground(0xE900);
}

void CEndingView::TakeOverSnapshot() { TakeOverViewSnapshot(GetGameDocument(), kEndingSnapshotKey); }

// Moves a picture from its handover key to 0xE900. Without a picture under the key the current
// background stays, so a second call changes nothing.
void TakeOverViewSnapshot(CGameDoc* doc, int key) {
  if (!doc) return;
  CDIB* image = doc->GetBackground(key);
  if (!image) return;
  // The extra reference must come before RemoveBackground: the document's own may be the last one,
  // and the image has to survive until it is stored again.
  image->AddRef();
  doc->RemoveBackground(key);
  doc->SetBackground(image, 0xE900);
}

namespace {
CTask* MakeEnding(CTask* parent) { return new CEndingProcess(parent); }
// The process built here serves only for the check and is gone on return; the one that plays the
// ending is made by MakeEnding.
bool GameHasEnded(CTask* parent) {
  CEndingProcess probe(parent);
  return probe.RunCheck(-1);
}
}  // namespace

// Registers two functions and creates no process itself: one makes the ending task, the other
// tells whether the ending is due.
void AddEndingPhase(CSequencePhases& phases) {
  phases.Add(SequencePhase::Ending, &MakeEnding);
  phases.endingCheck = &GameHasEnded;
}
