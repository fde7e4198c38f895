/*
 * Runs the scripted scenes of the campaign battles as a task over the field. Step turns the battle
 * number into a state, FindDueScene tests the table's rows against the present war, and PlayScene
 * shows the first row that holds and applies its effects. The row then names what follows: the
 * end, a scripted duel with its after part, or a fire whose traps and losses FireStep works
 * through. Event flags kept by the war manager stop a scene from coming twice, unless its row
 * ignores its own flag. GameFieldHooks gives the field battle its way in to all this.
 */
#include "war/campaign/SenjutsuEventProcess.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "duel/IkkiProcess.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/campaign/CampaignScenes.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldView.h"
#include "war/field/WarYasenIdouCommand.h"
#include "war/field/WarYasenTrapProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// ---- the notation ----

std::vector<std::string_view> Split(std::string_view text, char sep) {
  // The parts are views into the caller's text, which must outlive them. They are trimmed of
  // spaces, and empty ones are dropped, so "a; ;b;" gives just "a" and "b".
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t at = text.find(sep);
    std::string_view part = text.substr(0, at);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) out.push_back(part);
    if (at == std::string_view::npos) break;
    // Skips the separator too; a trailing one leaves the text empty and ends the loop.
    text.remove_prefix(at + 1);
  }
  return out;
}

// Each piece is copied into a string because atoi needs a terminator that a view lacks. "80,12"
// gives 80 and 12, and a piece that is no number gives 0.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> out;
  for (std::string_view n : Split(text, ',')) out.push_back(std::atoi(std::string(n).c_str()));
  return out;
}

// Without a map or a cell the answer is false, so an unknown place counts as dry land.
bool IsWater(int x, int y) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(x, y) : nullptr;
  return c && c->IsWater();
}

// Steps along rows and columns: 1 means side by side, while a diagonal neighbour is already 2
// away. Neither unit may be null.
int Distance(const CWarButai* a, const CWarButai* b) {
  return std::abs(a->GetPos().x - b->GetPos().x) + std::abs(a->GetPos().y - b->GetPos().y);
}

// One item of a scene's sequence.
struct SceneItem {
  enum Kind { kSpeech, kLabelled, kNarration, kPicture, kPictureMessage } kind = kNarration;
  int officer = -1;
  char label = 0;
  // The face number of a labelled speaker, or the picture number for the two picture kinds.
  int face = -1;
  int placement = 0;
  int message = 0;
};

// "233/0:45060" becomes a speech by officer 233 with placement 0 and message 45060;
// "s4248/2:41261" becomes label s with face 4248, placement 2 and message 41261. A null sequence
// gives no items.
std::vector<SceneItem> ParseSequence(const char* sequence) {
  std::vector<SceneItem> items;
  for (std::string_view part : Split(sequence ? sequence : "", ';')) {
    SceneItem item;
    const std::string text(part);
    if (text[0] == 'N') {
      item.kind = SceneItem::kNarration;
      // Steps over the "N:" to reach the number.
      item.message = std::atoi(text.c_str() + 2);
    } else if (text[0] == 'P' || text[0] == 'Q') {
      item.kind = text[0] == 'P' ? SceneItem::kPicture : SceneItem::kPictureMessage;
      item.face = std::atoi(text.c_str() + 1);
    } else {
      const char* p = text.c_str();
      // N, P and Q were taken above, so any other leading letter is read as a speaker's label.
      if (std::isalpha(static_cast<unsigned char>(*p))) {
        item.kind = SceneItem::kLabelled;
        item.label = *p++;
        item.face = std::atoi(p);
      } else {
        item.kind = SceneItem::kSpeech;
        item.officer = std::atoi(p);
      }
      const char* slash = std::strchr(p, '/');
      const char* colon = std::strchr(p, ':');
      // An item without its slash or its colon is dropped, and the rest of the sequence still
      // plays.
      if (!slash || !colon) continue;
      item.placement = std::atoi(slash + 1);
      item.message = std::atoi(colon + 1);
    }
    items.push_back(item);
  }
  return items;
}

// Turns an officer number into his record, or null when the data is absent, the number is out of
// range or the record is not valid. Callers lean on that null to skip him.
CBushou* Officer(int id) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data && id >= 0 && id < kBushouCount ? data->GetBushou(id) : nullptr;
  return IsValidBushou(b) ? b : nullptr;
}

// Plays a sequence over the field, whose date, days and both sides' panel
// stay in sight: each officer's words in his speech window at its placement
// (1 low on the left, 2 high on the right, 0 the plain window), a speaker
// who is no officer under his label and face, the narrator's words in the
// message window waiting for the player, a picture in the picture window and
// a picture message in its own. The scene's sound comes first.
void PlaySequence(CWarProcess& process, const char* sequence, bool sound) {
  const std::vector<SceneItem> items = ParseSequence(sequence);
  // An empty sequence stays silent even when its row asks for the sound.
  if (sound && !items.empty()) PlaySE(86, 0);
  for (const SceneItem& item : items) {
    switch (item.kind) {
      case SceneItem::kSpeech:
        // A speaker who is no officer is left out and the scene runs on.
        if (CBushou* b = Officer(item.officer)) {
          const CString text = FormatWorldMessage(item.message);
          if (item.placement == 0)
            process.ShowBushouSpeech(b, text.GetString());
          else
            process.ShowBushouSpeechEx(b, text.GetString(), item.placement);
        }
        break;
      case SceneItem::kLabelled:
        process.ShowNamedSpeechEx(CampaignSceneLabel(item.label), item.face,
                                  FormatWorldMessage(item.message).GetString(), item.placement);
        break;
      case SceneItem::kNarration:
        process.ShowMessage(FormatWorldMessage(item.message).GetString(), -1);
        break;
      case SceneItem::kPicture:
        process.ShowPicture(item.face);
        break;
      case SceneItem::kPictureMessage:
        process.ShowPictureMessage(item.face, "", war_cue::kWaitSpeech);
        break;
    }
  }
}

// Battle 5's first reinforcement comes with words of its own.
constexpr const char* kArrivalSequence = "218/2:45010; 198/1:45011; N:45012";
// The event number that marks the arrival as played; PlayCampaignArrivalScene both tests and sets
// it.
constexpr int kArrivalFlag = 15;

}  // namespace

// ---- construction ----

CWarSenjutsuEventProcess::CWarSenjutsuEventProcess(int mode, int* resultFlag, CWarButai* challenger,
                                                   CWarButai* challenged, CTask* parent)
    : CWarYasenBaseProcess(parent),
      m_mode(mode),
      m_resultFlag(resultFlag),
      m_challenger(challenger),
      m_challenged(challenged),
      m_duelA(NoneBushou()),
      m_duelB(NoneBushou()) {}

CWarSenjutsuEventProcess::~CWarSenjutsuEventProcess() = default;

// Remembers whether the task really started, because End resets the war's last attack only in that
// case. A refused start clears the caller's flag, so it reads as no scene played.
bool CWarSenjutsuEventProcess::Start() {
  const bool due = CTask::Start();
  if (!due && m_resultFlag) *m_resultFlag = 0;
  m_started = due;
  return due;
}

// Makes the full search without changing anything. Step searches again when it comes to play, so
// the scene is chosen by the state of the war at that moment.
bool CWarSenjutsuEventProcess::IsAvailable(int) {
  CWarManager* war = GetWarManager();
  return war && war->IsCampaignBattle() && FindDueScene() != nullptr;
}

// ---- conditions ----

CWarButai* CWarSenjutsuEventProcess::FindUnit(int id) const {
  CWarManager* war = GetWarManager();
  CBushou* b = Officer(id);
  return war && b ? war->FindButaiOfBushou(b) : nullptr;
}
bool CWarSenjutsuEventProcess::IsUnitActive(int id) const {
  const CWarButai* u = FindUnit(id);
  return u && u->IsActive();
}
// Also false when the officer has no unit, so a false answer does not prove that the computer runs
// him.
bool CWarSenjutsuEventProcess::IsUnitPlayerControlled(int id) const {
  const CWarButai* u = FindUnit(id);
  return u && u->TestMark(kMarkPlayer);
}
// Looks at the position alone and does not ask whether the unit is still active.
bool CWarSenjutsuEventProcess::IsOfficerOnWater(int id) const {
  const CWarButai* u = FindUnit(id);
  return u && IsWater(u->GetPos().x, u->GetPos().y);
}
bool CWarSenjutsuEventProcess::AreAdjacent(int a, int b) const {
  const CWarButai* ua = FindUnit(a);
  const CWarButai* ub = FindUnit(b);
  return ua && ub && ua->IsActive() && ub->IsActive() && Distance(ua, ub) == 1;
}
// The null test comes first because FindUnit may also return null, and two nulls would otherwise
// count as a match.
bool CWarSenjutsuEventProcess::IsChallenger(int id) const {
  return m_challenger && m_challenger->IsActive() && m_challenger == FindUnit(id);
}
bool CWarSenjutsuEventProcess::IsChallenged(int id) const {
  return m_challenged && m_challenged->IsActive() && m_challenged == FindUnit(id);
}
bool CWarSenjutsuEventProcess::IsSceneDone(int n) const {
  CWarManager* war = GetWarManager();
  return war && war->IsCampaignEvent(n);
}
// A player's unit must have made the challenge itself, while a computer's unit needs just to stand
// beside its foe on land. If a has no unit the second branch is taken and AreAdjacent refuses it.
bool CWarSenjutsuEventProcess::IsDuelPair(int a, int b) const {
  if (IsUnitPlayerControlled(a)) return m_mode == 1 && IsChallenger(a) && IsChallenged(b);
  return m_mode == 0 && AreAdjacent(a, b) && !IsOfficerOnWater(a) && !IsOfficerOnWater(b);
}

namespace {

// Tests one trigger term. It uses the war manager unchecked, relying on FindDueScene having made
// sure there is one.
bool HoldsTerm(const CWarSenjutsuEventProcess& p, const CampaignSceneRow& row, std::string_view term) {
  CWarManager* war = GetWarManager();
  // Turns round the whole term: "!A:3,7" holds as soon as one of the two units is not active. A
  // negated term that is not recognised holds as well.
  if (term.front() == '!') return !HoldsTerm(p, row, term.substr(1));
  if (term == "m0" || term == "m1" || term == "m2") return p.GetMode() == term[1] - '0';
  if (term == "X") return row.test && row.test(p);
  if (term == "MDA") return war->GetDefenderMorale() < war->GetAttackerMorale();
  if (term == "MAD") return war->GetAttackerMorale() < war->GetDefenderMorale();
  if (term[0] == 'T') {
    const int days = war->GetDaysLeft();
    // This must be tested before the two-character forms: "T<=5" read as "T<" would leave "=5",
    // which atoi turns into 0.
    if (term.substr(0, 3) == "T<=") return days <= std::atoi(std::string(term.substr(3)).c_str());
    const int n = std::atoi(std::string(term.substr(2)).c_str());
    return term[1] == '=' ? days == n : days < n;
  }
  const std::size_t colon = term.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = term.substr(0, colon);
  const std::vector<int> ids = Numbers(term.substr(colon + 1));
  if (ids.empty()) return false;
  // Demands the test of all the listed officers and stops at the first who fails.
  const auto each = [&](auto test) {
    for (int id : ids)
      if (!test(id)) return false;
    return true;
  };
  if (kind == "A") return each([&](int id) { return p.IsUnitActive(id); });
  if (kind == "W") return each([&](int id) { return p.IsOfficerOnWater(id); });
  if (kind == "P") return p.IsUnitPlayerControlled(ids[0]);
  if (kind == "d") return p.IsSceneDone(ids[0]);
  if (kind == "G") {
    const CWarButai* u = p.FindUnit(ids[0]);
    return u && u->IsOut();
  }
  if (kind == "I") {
    const CWarButai* u = p.FindUnit(ids[0]);
    if (!u || !u->IsActive()) return false;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      const CWarButai* o = war->GetButai(i);
      // Friend and foe alike break the isolation; a diagonal neighbour does not, being at distance
      // 2.
      if (o != u && o->IsActive() && Distance(o, u) == 1) return false;
    }
    return true;
  }
  if (kind == "L") {
    const CWarButai* a = war->GetLastAttacker();
    const CWarButai* b = war->GetLastAttacked();
    const CWarButai* u = p.FindUnit(ids[0]);
    return a && b && u && (u == a || u == b);
  }
  if (ids.size() < 2) return false;
  if (kind == "J") return p.AreAdjacent(ids[0], ids[1]);
  if (kind == "D") return p.IsDuelPair(ids[0], ids[1]);
  // Differs from D in the computer's branch alone, where the mode is not looked at. A player's
  // unit still needs mode 1 and the challenge.
  if (kind == "E") {
    if (p.IsUnitPlayerControlled(ids[0])) return p.IsDuelPair(ids[0], ids[1]);
    return p.AreAdjacent(ids[0], ids[1]) && !p.IsOfficerOnWater(ids[0]) && !p.IsOfficerOnWater(ids[1]);
  }
  if (kind == "R") {
    const CBushou* b = Officer(ids[0]);
    const CKunshu* k = b ? b->GetKunshu() : nullptr;
    // The ruler is checked for null before the comparison, since Officer may return null too and
    // the two would then match.
    return IsValidKunshu(k) && k->GetRuler() && k->GetRuler() == Officer(ids[1]);
  }
  if (kind == "V") {
    const CWarButai* seen = p.FindUnit(ids[0]);
    const CWarButai* by = p.FindUnit(ids[1]);
    return seen && by && seen->IsVisibleToUnit(by);
  }
  // An unknown term fails, so a misspelt one keeps its row from playing unless it is negated.
  return false;
}

}  // namespace

// The first row that holds wins, so the order of rows within a battle is their priority. A row
// with an empty trigger holds at once, provided its flag is clear or ignored.
const CampaignSceneRow* CWarSenjutsuEventProcess::FindDueScene() const {
  CWarManager* war = GetWarManager();
  if (!war || !war->IsCampaignBattle()) return nullptr;
  const int battle = war->GetCampaignBattle();
  for (const CampaignSceneRow& row : CampaignSceneRows()) {
    if (row.battle != battle || (!row.ownFlagIgnored && IsSceneDone(row.flag))) continue;
    bool holds = true;
    for (std::string_view term : Split(row.trigger, ';'))
      if (!HoldsTerm(*this, row, term)) {
        holds = false;
        break;
      }
    if (holds) return &row;
  }
  return nullptr;
}

// ---- the steps ----

void CWarSenjutsuEventProcess::Step() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      if (m_resultFlag) *m_resultFlag = 0;
      // Each battle has a state of its own, the first one plus its number, but they all share the
      // default branch below.
      m_state = war && war->IsCampaignBattle() ? kFirstBattleScenes + war->GetCampaignBattle() : kYasenTaskEnd;
      break;
    case kScriptedDuel:
      // The state moves on before the duel takes over, so the next step goes to the after part
      // whether or not a duel was fought.
      m_state = kAfterDuel;
      // Without both duelists there is no duel; the after part still follows.
      if (!IsValidBushou(m_duelA) || !IsValidBushou(m_duelB)) return;
      // The duel gets the addresses of m_duel and m_script, so this task must outlive it;
      // FinishScriptedDuel later reads the lives back from m_duel.
      SetNext(new CIkkiProcess(this, m_duelA, m_duelB, &m_duel, &m_script), 1);
      return;
    case kAfterDuel: {
      FinishScriptedDuel();
      // Set before the effects run, so that an effect which changes the state, as StartFire does,
      // has the last word.
      m_state = kYasenTaskEnd;
      for (const CampaignSceneRow& row : CampaignSceneRows()) {
        // Finds the row again by battle and flag, not by its trigger, which may no longer hold
        // after the duel and the first effects.
        if (row.battle != war->GetCampaignBattle() || row.flag != m_sceneCode) continue;
        PlaySequence(*this, row.after, false);
        for (std::string_view e : Split(row.afterEffects ? row.afterEffects : "", ';')) ApplyEffect(e);
        if (row.afterEffect) row.afterEffect(*this);
        FinishScene(row.flag);
        break;
      }
      break;
    }
    default:
      if (m_state >= kFirstBattleScenes && m_state <= kLastBattleScenes) {
        const CampaignSceneRow* row = FindDueScene();
        if (!row) {
          m_state = kYasenTaskEnd;
          break;
        }
        PlayScene(*row);
      } else if (m_state >= kFireGatherUnits && m_state <= kFireCasualties) {
        // FireStep calls End itself, so this returns past the check below, which would end the
        // task a second time. A new fire state must be numbered within this range to arrive here.
        FireStep();
        return;
      }
      break;
  }
  // Ends the task in the same step that reached an end state. A state that is to go on must be
  // numbered above kYasenTaskEnd.
  if (m_state <= kYasenTaskEnd) End();
}

// Forgetting the last attack keeps an L term from holding again until a new attack is recorded. A
// task that never started leaves that record alone for others to test.
void CWarSenjutsuEventProcess::End() {
  if (CWarManager* war = GetWarManager(); war && m_started) {
    war->SetLastAttack(nullptr, nullptr);
    war->SetLastStandBy(nullptr);
  }
  SetNext(GetParent(), 0);
}

void CWarSenjutsuEventProcess::PlayScene(const CampaignSceneRow& row) {
  bool sound = row.sound;
  // Battle 6's fire wants fair weather and an east wind; the hermit on the
  // field calls them up first.
  if (row.battle == 6 && row.flag == 21 && IsUnitActive(233)) {
    CWarWeather* w = GetWarManager()->GetWeather();
    const int weather = w->GetWeather();
    // Winds 1 to 3 are good enough and stay as they are; 0 or 4 brings in the hermit, as does rain
    // in either strength.
    if (weather == kWeatherRain || weather == kWeatherHeavyRain || w->GetWind() < 1 || w->GetWind() > 3) {
      PlaySequence(*this, "233/0:45060; 233/0:45061; N:45062", sound);
      // The sound has already opened the hermit's words and must not play again before the scene
      // itself.
      sound = false;
      w->SetWeather(kWeatherFair);
      w->SetWind(2);
      GetFieldViewOfBattle()->UpdateView(kFieldUpdateWeather, nullptr, nullptr);
    }
  }
  PlaySequence(*this, row.sequence, sound);
  // Taken from the row before its effects, because StartFire, when called from one, sets the state
  // itself and must not be overwritten.
  m_state = row.next;
  for (std::string_view e : Split(row.effects ? row.effects : "", ';')) ApplyEffect(e);
  if (row.effect) row.effect(*this);
  // Step uses this after the duel to find the row whose after part is due.
  m_sceneCode = row.next == kScriptedDuel ? row.flag : kNoScene;
  // A scene with a duel ends after its after part.
  if (row.next != kScriptedDuel) FinishScene(row.flag);
}

// Applies one item of an effects string; unknown or incomplete items are passed over. Items run
// from left to right, each seeing what the earlier ones changed.
void CWarSenjutsuEventProcess::ApplyEffect(std::string_view e) {
  CWarManager* war = GetWarManager();
  if (e.size() > 3 && (e.substr(0, 3) == "att" || e.substr(0, 3) == "def")) {
    // In "att+5" the sign is at index 3 and the number starts at index 4. Anything but a plus
    // subtracts.
    const int n = std::atoi(std::string(e.substr(4)).c_str());
    const bool add = e[3] == '+';
    if (e[0] == 'a')
      add ? war->AddAttackerMorale(n) : (void)war->SubAttackerMorale(n);
    else
      add ? war->AddDefenderMorale(n) : (void)war->SubDefenderMorale(n);
    return;
  }
  const std::size_t colon = e.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view kind = e.substr(0, colon);
  const std::vector<int> ids = Numbers(e.substr(colon + 1));
  if (ids.empty()) return;
  CWarButai* u = FindUnit(ids[0]);
  if (kind == "sw") {
    SwitchSide(ids[0]);
  } else if (kind == "wd") {
    Withdraw(ids[0]);
  } else if (kind == "dc") {
    ToDefenceCity(ids[0]);
  } else if (kind == "cf") {
    if (u) u->SetMark(kMarkConfused);
  } else if (kind == "unc") {
    // Two marks are set, and SwitchSide clears just kMarkAtWill. An unc placed before sw for the
    // same officer therefore loses that one mark.
    if (u) u->SetMark(kMarkAtWill | kMarkAtWillScene);
  } else if (kind == "beat" && ids.size() == 2) {
    CWarButai* beaten = FindUnit(ids[1]);
    if (u && beaten && beaten->IsActive()) DefeatButai(u, beaten, NoneToshi(), 1, 0, 0, 0);
  } else if (kind == "duel" && ids.size() == 3) {
    SetupScriptedDuel(ids[0], ids[1], ids[2]);
  }
}

// ---- effects ----

void CWarSenjutsuEventProcess::FinishScene(int n) {
  if (CWarManager* war = GetWarManager()) war->SetCampaignEvent(n);
  if (m_resultFlag) *m_resultFlag = 1;
}

// Moves a unit with its officer to the other side: a defender gets the attackers' force and city
// and army kind 0, any other unit the defenders' and kind 3. The unit need not be active for this.
void CWarSenjutsuEventProcess::SwitchSide(int id) {
  CWarManager* war = GetWarManager();
  CWarButai* u = FindUnit(id);
  if (!war || !u) return;
  // Must come before the change of force, while the unit still belongs to the side that took the
  // captives.
  ReleaseCaptives(u, 0);
  const bool defender = u->IsDefender();
  CKunshu* force = defender ? war->GetAttackerKunshu() : war->GetDefenderKunshu();
  CToshi* city = defender ? war->GetAttackCity() : war->GetDefenceCity();
  const int kind = defender ? 0 : 3;
  u->SetKunshu(force);
  u->SetArmyKind(kind);
  u->SetRole(kRoleButaichou);
  u->GetBushou()->JoinKunshu(force, city, 3);
  // Whatever it was told by its old side no longer binds it.
  u->ResetFieldState();
  war->UpdatePlayerArmies();
  u->ClearMark(kMarkConfused);
  // The provoker may now be on its own side, so both the provoker and the unit it was ordered
  // against are dropped with the mark.
  if (u->TestMark(kMarkProvoked)) {
    u->ClearMark(kMarkProvoked);
    u->SetProvoker(nullptr);
    u->SetOrderUnit(nullptr);
  }
  u->ClearMark(kMarkAtWill | kMarkHeld | kMarkForcedMarch);
  // Both armies' sight is worked out anew, since one loses this unit's eyes and the other gains
  // them.
  if (CWarYasenMap* map = GetWarYasenMap()) {
    map->UpdateSideSight(0);
    map->UpdateSideSight(3);
  }
  GetFieldViewOfBattle()->UpdateView(kFieldUpdateAll, nullptr, nullptr);
  if (!u->IsActive()) return;
  // North, east, south, west: enemies lying in ambush beside it are found out.
  static constexpr int kDx[4] = {0, 1, 0, -1}, kDy[4] = {-1, 0, 1, 0};
  for (int d = 0; d < 4; ++d) {
    CWarButai* o = war->GetButaiAt(u->GetPos().x + kDx[d], u->GetPos().y + kDy[d]);
    // Allegiance is judged after the change, so it is the unit's former comrades in ambush who are
    // revealed. Confused ones are passed over.
    if (!o || !o->IsActive() || o->IsConfused() || !CWarManager::AreEnemies(o, u) || !o->IsAmbushing()) continue;
    o->ClearMark(kMarkAmbush);
    ShowBushouSpeech(o->GetBushou(), FormatWorldMessage(20073, {o->GetBushou(), u->GetBushou()}));
  }
}

// The unit leaves with no victor named, towards the city GetButaiCity gives for it. ToDefenceCity
// differs in the city alone.
void CWarSenjutsuEventProcess::Withdraw(int id) {
  CWarManager* war = GetWarManager();
  CWarButai* u = FindUnit(id);
  if (!war || !u || !u->IsActive()) return;
  DefeatButai(nullptr, u, war->GetButaiCity(u), 0, 1, 1, 0);
}

void CWarSenjutsuEventProcess::ToDefenceCity(int id) {
  CWarManager* war = GetWarManager();
  CWarButai* u = FindUnit(id);
  if (!war || !u || !u->IsActive()) return;
  DefeatButai(nullptr, u, war->GetDefenceCity(), 0, 1, 1, 0);
}

// Only prepares the duel; the fight starts in the kScriptedDuel step, so the row must also name
// that as its next state.
void CWarSenjutsuEventProcess::SetupScriptedDuel(int a, int b, int type) {
  CWarButai* ua = FindUnit(a);
  CWarButai* ub = FindUnit(b);
  if (!ua || !ub) {
    // Without both duelists the duel is not fought; the after part still
    // follows.
    m_duelA = m_duelB = NoneBushou();
    return;
  }
  m_duelA = ua->GetBushou();
  m_duelB = ub->GetBushou();
  m_duel = IkkiRecord{};
  // The duel starts from the units' present stamina, and FinishScriptedDuel writes what is left
  // back to them.
  m_duel.lifeA = ua->GetStamina();
  m_duel.lifeB = ub->GetStamina();
  m_duel.playerA = m_duel.playerB = 0;
  // One of the three switches is set according to type: type 1 gives 0, 1, 0. A type outside 0 to
  // 2 leaves all three clear.
  m_script = IkkiScriptRecord{type == 0 ? 1 : 0, type == 1 ? 1 : 0, type == 2 ? 1 : 0};
}

// Both duelists gain from the fight, whoever came out ahead. Their units are looked up afresh and
// may be missing, so each is tested before its ambush mark and stamina are touched.
void CWarSenjutsuEventProcess::FinishScriptedDuel() {
  CWarManager* war = GetWarManager();
  if (!war || !IsValidBushou(m_duelA) || !IsValidBushou(m_duelB)) return;
  RaiseBuryoku(m_duelA, 1, 0);
  RaiseBuryoku(m_duelB, 1, 0);
  CWarButai* a = war->FindButaiOfBushou(m_duelA);
  CWarButai* b = war->FindButaiOfBushou(m_duelB);
  if (a) a->ClearMark(kMarkAmbush);
  if (b) b->ClearMark(kMarkAmbush);
  if (a) a->SetStamina(m_duel.lifeA);
  if (b) b->SetStamina(m_duel.lifeB);
}

// ---- fire ----

bool CWarSenjutsuEventProcess::IsFireable(int x, int y) const {
  CWarYasenMap* map = GetWarYasenMap();
  if (!map || x < 0 || y < 0 || x >= kWarMapSize || y >= kWarMapSize) return false;
  const CWarMapCell* c = map->GetCell(x, y);
  return !c->IsBurning() && !c->IsWater() && c->GetTerrain() != kTerrainPeak;
}

// Adds the four neighbours and then the centre. The crosses of units standing close together
// overlap, so one cell can be offered more than once.
void CWarSenjutsuEventProcess::AddFireCross(CWarMapNodeList& list, int x, int y) {
  static constexpr int kDx[5] = {0, -1, 1, 0, 0}, kDy[5] = {-1, 0, 0, 1, 0};
  for (int i = 0; i < 5; ++i)
    if (IsFireable(x + kDx[i], y + kDy[i])) list.AddPos(x + kDx[i], y + kDy[i]);
}

namespace {
enum FireCollection { kFireNoOwn, kFireAll, kFireAround };
}

// The -1 positions are placeholders; CollectFire reads x and y for kFireAround alone.
void CWarSenjutsuEventProcess::CollectFireNoOwn() { CollectFire(kFireNoOwn, -1, -1); }
void CWarSenjutsuEventProcess::CollectFireAll() { CollectFire(kFireAll, -1, -1); }
void CWarSenjutsuEventProcess::CollectFireAround(int x, int y) { CollectFire(kFireAround, x, y); }

// Works out what will burn and who will suffer without lighting anything. The lists are emptied
// first, so an earlier fire leaves nothing behind, even when there is no war or map.
void CWarSenjutsuEventProcess::CollectFire(int collection, int x, int y) {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  m_fireCells.RemoveAll();
  m_burningUnits.RemoveAll();
  m_casualtyUnits.RemoveAll();
  if (!war || !map) return;
  std::vector<CWarMapPos> defenders;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // Units already burning, or standing on a burning cell, are not caught a second time.
    if (!u->IsActive() || u->TestMark(kMarkBurning)) continue;
    const CWarMapPos pos = u->GetPos();
    const CWarMapCell* cell = map->GetCell(pos.x, pos.y);
    if (!cell || cell->IsBurning()) continue;
    if (u->IsAttacker()) {
      m_casualtyUnits.AddTail(u);
      const bool water = cell->IsWater();
      // Water cells cannot burn, so a unit afloat carries the fire itself.
      if (water) m_burningUnits.AddTail(u);
      if (collection == kFireAll && !water && cell->GetTerrain() != kTerrainPeak) m_fireCells.AddPos(pos.x, pos.y);
      AddFireCross(m_fireCells, pos.x, pos.y);
    } else {
      defenders.push_back(pos);
    }
  }
  if (collection == kFireAround) AddFireCross(m_fireCells, x, y);
  // Defenders' cells are taken out last, since an attacker's cross may cover a defender whichever
  // of them comes first in the slots. The inner loop repeats until no copy of the cell remains.
  for (const CWarMapPos& d : defenders)
    while (m_fireCells.RemovePos(d.x, d.y)) {
    }
}

// Lights what CollectFire gathered and must run after it, because burning cells are refused there.
// The cells need no further check, having passed the bounds test when they were collected.
void CWarSenjutsuEventProcess::Ignite() {
  CWarYasenMap* map = GetWarYasenMap();
  if (!map) return;
  for (int i = 0; i < m_fireCells.GetCount(); ++i) {
    const CWarMapPos pos = static_cast<CWarMapNode*>(m_fireCells.GetAt(i))->GetPos();
    map->GetCell(pos.x, pos.y)->SetBurning();
  }
  for (int i = 0; i < m_burningUnits.GetCount(); ++i) static_cast<CWarButai*>(m_burningUnits.GetAt(i))->SetMark(kMarkBurning);
  GetFieldViewOfBattle()->UpdateView(kFieldUpdateFire, nullptr, nullptr);
  PlaySE(23, 0);
}

void CWarSenjutsuEventProcess::StartFire(CWarButai* source, int collection, int x, int y, bool confuseAttackers) {
  SetFireSource(source);
  CollectFire(collection, x, y);
  if (confuseAttackers) {
    CWarManager* war = GetWarManager();
    // Confuses all active attackers, including those whom CollectFire passed over because they
    // were already on fire.
    for (int i = 0; war && i < kWarButaiSlots; ++i)
      if (CWarButai* u = war->GetButai(i); u->IsActive() && u->IsAttacker()) u->SetMark(kMarkConfused);
  }
  Ignite();
  if (CWarManager* war = GetWarManager()) war->SetWeatherLock(3);
  // From here Step hands over to FireStep, which deals with traps and losses one at a time.
  m_state = kFireGatherUnits;
}

// Goes through three lists in turn: traps under burning units, traps in burning cells, then the
// attackers' losses. Each is copied into a work list that shrinks from step to step.
void CWarSenjutsuEventProcess::FireStep() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!war || !map) {
    m_state = kYasenTaskEnd;
    End();
    return;
  }
  auto trapCheck = [&](int x, int y) {
    const CWarMapCell* c = map->GetCell(x, y);
    if (!c || c->GetTrapFlags() == 0) return false;
    // The trap runs as a task of its own while the state here stays the same, so the next step
    // carries on with the rest of the list.
    SetNext(new CWarYasenTrapCheckProcess(this, x, y), 1);
    return true;
  };
  switch (m_state) {
    case kFireGatherUnits:
      m_workUnits.Assign(m_burningUnits);
      m_state = kFireTrapUnits;
      return;
    case kFireTrapUnits:
      // Units and cells without a trap are passed over in the same step:
      // a step of its own would show nothing and only hold up the fire.
      // Each trap still takes its own step, and each loss below too.
      while (!m_workUnits.IsEmpty()) {
        // Taken off the list before the check, so the unit is not asked about again when the trap
        // is over.
        auto* u = static_cast<CWarButai*>(m_workUnits.RemoveHead());
        if (trapCheck(u->GetPos().x, u->GetPos().y)) return;
      }
      m_state = kFireGatherCells;
      return;
    case kFireGatherCells:
      m_workCells.Assign(m_fireCells);
      m_state = kFireTrapCells;
      return;
    case kFireTrapCells:
      while (!m_workCells.IsEmpty()) {
        const CWarMapPos pos = m_workCells.RemoveHeadPos();
        if (trapCheck(pos.x, pos.y)) return;
      }
      m_state = kFireGatherCasualties;
      return;
    case kFireGatherCasualties:
      m_workUnits2.Assign(m_casualtyUnits);
      m_state = kFireCasualties;
      return;
    case kFireCasualties:
      if (m_workUnits2.IsEmpty()) {
        m_state = kYasenTaskEnd;
        End();
        return;
      }
      // One unit per step, with m_fireSource, set by StartFire, named as the cause.
      war->InflictCasualties(static_cast<CWarButai*>(m_workUnits2.RemoveHead()), m_fireSource, 0);
      return;
    default:
      return;
  }
}

// ---- the seams ----

CTask* MakeSenjutsuEventProcess(CTask* parent, int mode, int* resultFlag, CWarButai* challenger,
                                CWarButai* challenged) {
  return new CWarSenjutsuEventProcess(mode, resultFlag, challenger, challenged, parent);
}

bool CheckChallengeScene(CTask* challenge, CWarButai* challenger, CWarButai* challenged) {
  if (!challenge) return false;
  // A probe on the stack that is asked but never run. Mode 1 lets the challenge terms hold, and
  // the null flag means that it has nothing to report to.
  CWarSenjutsuEventProcess probe(1, nullptr, challenger, challenged, challenge);
  return probe.IsAvailable(-1);
}

// Plays once, in battle 5, when an army of kind 1 arrives. True means the words were shown; false
// means nothing was shown or changed.
bool PlayCampaignArrivalScene(CWarProcess& process, int armyKind) {
  CWarManager* war = GetWarManager();
  if (!war || war->GetCampaignBattle() != 5 || armyKind != 1 || war->IsCampaignEvent(kArrivalFlag)) return false;
  // The herald speaks from the right, the commander answers from the left.
  PlaySequence(process, kArrivalSequence, false);
  war->SetCampaignEvent(kArrivalFlag);
  return true;
}

namespace {

// The field battle's own trap check, and the campaign's scenes on its field.
class CGameFieldHooks final : public CFieldHooks {
 public:
  CTask* MakeTrapCheck(CTask* parent, int x, int y) override { return new CWarYasenTrapCheckProcess(parent, x, y); }
  CTask* MakeSceneCheck(CTask* parent, int mode, int* resultFlag, CWarButai* challenger,
                        CWarButai* challenged) override {
    return MakeSenjutsuEventProcess(parent, mode, resultFlag, challenger, challenged);
  }
  // A challenge on a campaign field first asks whether a scene takes it over.
  CTask* MakeChallengeScene(CTask* parent, int* handled, CWarButai* challenger, CWarButai* challenged,
                            CWarCommand* challenge) override {
    // Serves just as the probe's parent; the scene itself is made under parent, not under the
    // challenge.
    CTask* asking = challenge ? static_cast<CTask*>(challenge) : parent;
    // Null tells the caller that no scene takes the challenge over. Otherwise handled becomes 1
    // once the scene has finished.
    if (!CheckChallengeScene(asking, challenger, challenged)) return nullptr;
    return MakeSenjutsuEventProcess(parent, 1, handled, challenger, challenged);
  }
  bool PlayArrivalScene(CWarProcess& process, int armyKind) override {
    return PlayCampaignArrivalScene(process, armyKind);
  }
};

}  // namespace

// One shared object, built at the first call and kept until the program ends; callers must not
// delete it.
CFieldHooks& GameFieldHooks() {
  static CGameFieldHooks hooks;
  return hooks;
}
