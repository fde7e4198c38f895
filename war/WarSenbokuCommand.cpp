// The summon and divination stratagems shared by the field battle and the
// siege.
#include "war/WarSenbokuCommand.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCues.h"
#include "war/WarDialogs.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

constexpr int kSummonMerit = 100;
constexpr int kDivinationMerit = 50;
constexpr int kSicknessPicture = 7699;

// Beasts 0 to 3 map to items 68 to 71, so beast 2 is item 70. Without game data the result is
// NoneItem(), which is why callers test it with IsValidItem before use.
CItem* BeastTreasure(int beast) {
  CGameData* data = GetGameDataOfDoc();
  return data ? data->GetItem(CWarShoukanCommand::kFirstBeastTreasure + beast) : NoneItem();
}

// Asked of the war manager (the unit's controlling player), which is what the
// unit's player mark records when the armies are updated; asked live it cannot
// lag behind a change of control between two updates.
bool IsPlayerRun(const CWarButai* u) {
  // A missing war or unit counts as not player-run. ChooseBeast then leaves the beast given at
  // construction, and the two confirm methods go ahead without a question.
  const CWarManager* war = GetWarManager();
  return war && u && war->IsUnitUnderPlayer(u);
}

}  // namespace

// ---- summon ----

CWarShoukanCommand::CWarShoukanCommand(CTask* parent, CWarButai* unit, int beast, CItem* treasure)
    : CWarCommand(parent, kWarCommandSummon, unit), m_beast(beast), m_treasure(treasure ? treasure : NoneItem()) {}

// The target is ignored. The cheap conditions on the officer, the 100 points and the held items
// come first, because the beast test alone looks at neither points nor the target.
bool CWarShoukanCommand::Check(int) {
  const CBushou* b = ButaiOfficer(m_unit);
  if (!b || m_unit->GetStratagemPoints() < kCost || !b->HasItems()) return false;
  // Offered when the field's summon dialog would show a beast.
  for (int beast = 0; beast < kBeasts; ++beast)
    if (CanSummonBeast(this, m_unit, 1, beast)) return true;
  return false;
}

// The two battles answer differently. The field only looks for the beast's treasure in the
// officer's hands, so point costs are left to Check. The siege builds its own summon command and
// asks that command's Check, which may apply further rules. Because Check above asks with field 1,
// it does not come back into itself through this method.
bool CWarShoukanCommand::CanSummonBeast(CTask* asker, CWarButai* unit, int field, int beast) {
  if (!unit || beast < 0 || beast >= kBeasts) return false;
  if (field == 1) {
    const CItem* item = BeastTreasure(beast);
    return unit->HasBushou() && IsValidItem(item) && unit->GetBushou()->HoldsItem(item);
  }
  // The siege's own summon is asked with the beast's treasure.
  CWarCommand* c = MakeWarCommand(kWarBattleSiege, kWarCommandSummon, asker, unit, kFirstBeastTreasure + beast);
  // A siege command that cannot be made means the beast is not on offer.
  if (!c) return false;
  const bool ok = c->Check(-1);
  delete c;  // made only for the question
  return ok;
}

// Beasts 0 and 2 give 1 | 4 = 5, and 0 means nothing can be summoned.
int CWarShoukanCommand::OfferedBeasts(int field) {
  int offered = 0;
  for (int beast = 0; beast < kBeasts; ++beast)
    if (CanSummonBeast(this, m_unit, field, beast)) offered |= 1 << beast;
  return offered;
}

void CWarShoukanCommand::ChooseBeast(int field) {
  if (!IsPlayerRun(m_unit)) return;
  const int result = WarServices().warDialogs->ChooseBeast(m_unit, field, OfferedBeasts(field));
  // Any other result leaves both the beast and the treasure as they were, so the following
  // confirmation works on the earlier choice.
  if (result < 100 || result > 103) return;
  // Beast and treasure change together, since the messages and the loss of the item use only the
  // treasure. Result 103 gives beast 3 and item 71.
  m_beast = result - 100;
  m_treasure = BeastTreasure(m_beast);
}

// Called after the choice and before any cost is taken. An invalid treasure stops the summon for
// everyone; a computer's unit then passes unasked, while a player's unit needs both a document and
// a yes.
bool CWarShoukanCommand::ConfirmSummon() {
  if (!IsValidItem(m_treasure)) return false;
  if (!IsPlayerRun(m_unit)) return true;
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskYesNo(FormatWorldMessage(20146, {ButaiOfficer(m_unit), m_treasure}));
}

void CWarShoukanCommand::AnnounceSummon() {
  CBushou* b = ButaiOfficer(m_unit);
  ShowBushouSpeech(b, FormatWorldMessage(20147, {b, m_treasure}));
}

// The costs are charged here and not at the confirmation, so a refused summon leaves points, mark
// and merit untouched. SetLoseTreasure has to be called before this to make the officer lose the
// item; by default it is kept.
void CWarShoukanCommand::FinishSummon() {
  CBushou* b = ButaiOfficer(m_unit);
  if (!b) return;
  // The result is shown by the unit's side, whereas the choice and the question go by the
  // controlling player.
  const bool shown = m_unit->IsPlayerSide();
  if (m_loseTreasure) {
    if (shown) ShowMessage(FormatWorldMessage(20149, {m_treasure}), -1);
    // Dropped, not only removed: the treasure's bonuses and skills go too.
    if (IsValidItem(m_treasure)) b->DropItem(m_treasure);
  } else if (shown) {
    ShowMessage(FormatWorldMessage(20148, {m_treasure}), -1);
  }
  // The points are not tested again, so Check must have found at least 100: 130 points become 30.
  m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - kCost);
  m_unit->SetMark(kMarkActed);
  m_unit->AddMerit(kSummonMerit);
  RaiseChiryoku(b, 1, 0);
}

// ---- divination ----

CWarSenbokuCommand::CWarSenbokuCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kWarCommandDivination, unit) {}

// Needs the divination skill and 20 points. Whether a particular fortune can work is asked
// separately through the Can methods.
bool CWarSenbokuCommand::Check(int) {
  const CBushou* b = ButaiOfficer(m_unit);
  return b && b->HasSkill(kSkillDivination) && m_unit->GetStratagemPoints() >= kCost;
}

bool CWarSenbokuCommand::ConfirmDivination() {
  // IsPlayerRun is false for a null unit, so it must stay in front of the call on m_unit. A
  // player's unit that cannot take a command at the moment acts without the question, as a
  // computer's does.
  if (!IsPlayerRun(m_unit) || !m_unit->CanTakePlayerCommand()) return true;
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskYesNo(FormatWorldMessage(20095, {Actor()}));
}

void CWarSenbokuCommand::AnnounceDivination() { Say(Actor(), 20096, {Actor()}); }

// Charges the 20 points and marks the unit as having acted, whichever fortune was drawn. The
// fortune methods themselves take no points, so the deriving command must call this once for each
// divination.
void CWarSenbokuCommand::FinishDivination() {
  if (!m_unit) return;
  m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - kCost);
  m_unit->SetMark(kMarkActed);
  m_unit->AddMerit(kDivinationMerit);
  RaiseChiryoku(Actor(), 1, 0);
}

CBushou* CWarSenbokuCommand::Actor() const { return ButaiOfficer(m_unit); }

// The enemy is told from the acting unit's role: an attacker gets the defending force, a defender
// the attacking one. The result is null without a war or unit.
CKunshu* CWarSenbokuCommand::EnemyForce() const {
  const CWarManager* war = GetWarManager();
  if (!war || !m_unit) return nullptr;
  return m_unit->IsAttacker() ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
}

// Picks the side in the same way as EnemyForce, so the two describe the same opponent. Famine and
// its condition test the city with IsValidToshi before touching it.
CToshi* CWarSenbokuCommand::EnemyCity() const {
  const CWarManager* war = GetWarManager();
  if (!war || !m_unit) return nullptr;
  return m_unit->IsAttacker() ? war->GetDefenceCity() : war->GetAttackCity();
}

void CWarSenbokuCommand::Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params) {
  ShowBushouSpeech(speaker, FormatWorldMessage(id, params));
}

void CWarSenbokuCommand::Tell(int id, std::initializer_list<const CGameObject*> params) {
  ShowMessage(FormatWorldMessage(id, params), -1);
}

bool CWarSenbokuCommand::CanDesert(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  return t && !t->IsKunshu();
}

// The attempt can still fail after it was allowed: the roll against the target's duty may end the
// method after two speeches, with the unit left as it was.
void CWarSenbokuCommand::Desert(CWarButai* target) {
  CBushou* a = Actor();
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  Say(a, 20097, {a, t});
  if (t->GetDuty() < RandomInt(4)) {
    Say(t, 20098, {t, a});
    Say(a, 20099, {a, t});
    return;
  }
  Say(t, 20100, {t, a});
  // There is no victor to credit, hence the null first argument. The officer was fetched before
  // this call, so the closing speech can still name him after his unit is defeated.
  DefeatButai(nullptr, target, NoneToshi(), 1, 0, 1, 0);
  Say(a, 20101, {a, t});
}

bool CWarSenbokuCommand::CanFamine() const {
  const CToshi* city = EnemyCity();
  return IsValidToshi(city) && city->GetFood() > 0;
}

// The speech and the closing message appear even when there is no valid city; only the food change
// depends on it.
void CWarSenbokuCommand::Famine() {
  CToshi* city = EnemyCity();
  CKunshu* force = EnemyForce();
  Say(Actor(), 20103, {Actor(), force});
  if (IsValidToshi(city)) {
    // A tenth is lost and then 1000 to 1999 more: 20000 becomes something from 16001 to 17000. The
    // 64-bit product keeps a large store from overflowing when multiplied by 9, and the floor
    // below stops a small store from going negative.
    const long long food = static_cast<long long>(city->GetFood()) * 9 / 10 - RandomInt(1000) - 1000;
    city->SetFood(static_cast<int>(std::max(food, 0LL)));
  }
  Tell(20104, {Actor(), force});
}

// Higher health values are worse here: 0 needs no cure and 7 is the worst state the fortunes set.
// An officer already at 7 is no target.
bool CWarSenbokuCommand::CanSicken(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  return t && t->GetHealth() < 7;
}

void CWarSenbokuCommand::Sicken(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  Say(Actor(), 20105, {Actor(), t});
  ShowPictureMessage(kSicknessPicture, "", war_cue::kWaitSpeech);
  // Goes straight to the worst state whatever the value was, unlike the flood, which worsens it by
  // one step.
  t->SetHealth(7);
  Tell(20106, {Actor(), t});
}

bool CWarSenbokuCommand::CanRaiseSpirits() const {
  const CWarManager* war = GetWarManager();
  // The selected unit's side; with no unit selected (a computer's turn, the
  // siege) the actor's own side, whose morale the fortune raises.
  const CWarButai* selected = war ? war->GetSelectedButai() : nullptr;
  // The limit of 100 matches the cap in RaiseSpirits, so a side already at full morale is not
  // offered the fortune.
  return war && war->GetSideMorale(selected ? selected : m_unit) < 100;
}

// Adds 10 to the morale of the actor's side, held at 100: 95 becomes 100, not 105. The setter is
// picked by the unit's role because each side's morale is stored separately.
void CWarSenbokuCommand::RaiseSpirits() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return;
  CKunshu* own = m_unit->GetKunshu();
  Say(Actor(), 20107, {Actor(), own});
  const int morale = std::min(war->GetSideMorale(m_unit) + 10, 100);
  m_unit->IsAttacker() ? war->SetAttackerMorale(morale) : war->SetDefenderMorale(morale);
  Tell(20109, {Actor(), own});
}

bool CWarSenbokuCommand::CanLowerSpirits() const {
  const CWarManager* war = GetWarManager();
  // The floor is the one LowerSpirits uses, so whenever this holds the morale really falls.
  return war && m_unit && war->GetSideMorale(m_unit) > 5;
}

// A bad fortune for the actor's own side, not for the enemy. Morale drops by 10 but stops at 5, so
// 40 becomes 30 and 12 becomes 5.
void CWarSenbokuCommand::LowerSpirits() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return;
  CKunshu* own = m_unit->GetKunshu();
  Say(Actor(), 20110, {Actor(), own});
  const int morale = std::max(war->GetSideMorale(m_unit) - 10, 5);
  m_unit->IsAttacker() ? war->SetAttackerMorale(morale) : war->SetDefenderMorale(morale);
  Tell(20111, {Actor(), own});
}

bool CWarSenbokuCommand::CanRefresh(const CWarButai* target) const { return target && target->GetStamina() < 100; }
void CWarSenbokuCommand::SpeakRefresh(CWarButai* target) { Say(Actor(), 20112, {Actor(), ButaiOfficer(target)}); }
// Fills stamina to 100 whatever it was. The speech is a separate method, so a caller can put other
// steps between the two.
void CWarSenbokuCommand::Refresh(CWarButai* target) {
  if (!target) return;
  target->SetStamina(100);
  Tell(20116, {Actor(), ButaiOfficer(target)});
}

// The counterpart of CanSicken: health 0 is sound, anything above it can be cured.
bool CWarSenbokuCommand::CanCure(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  return t && t->GetHealth() > 0;
}
void CWarSenbokuCommand::SpeakCure(CWarButai* target) { Say(Actor(), 20117, {Actor(), ButaiOfficer(target)}); }
void CWarSenbokuCommand::Cure(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  t->CureHealth();
  Tell(20121, {Actor(), t});
}

bool CWarSenbokuCommand::CanGrow(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  if (!t) return false;
  // One ability below 100 is enough. The indexes 0 to 3 follow the order that Grow uses for its
  // words and its switch.
  for (int i = 0; i < 4; ++i)
    if (t->GetBaseAbility(i) < 100) return true;
  return false;
}

void CWarSenbokuCommand::Grow(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  // The order must match both GetBaseAbility's indexes and the cases below, or the message would
  // name a different ability from the one raised.
  static const char* const kWords[4] = {"武力", "智力", "政治", "魅力"};
  // Only abilities below 100 enter the draw, so a full one is not wasted on. With ability 0 at 100
  // and the rest lower, the list is 1, 2, 3 and a roll of 1 raises ability 2.
  std::vector<int> open;
  for (int i = 0; i < 4; ++i)
    if (t->GetBaseAbility(i) < 100) open.push_back(i);
  // Leaves before the speech, and before a draw from an empty list.
  if (open.empty()) return;
  Say(Actor(), 20122, {Actor(), t});
  const int which = open[static_cast<std::size_t>(RandomInt(static_cast<int>(open.size())))];
  // Through the base setters, so that the ability in use rises with it.
  switch (which) {
    case 0:
      t->AddBaseWar(1);
      break;
    case 1:
      t->AddBaseIntelligence(1);
      break;
    case 2:
      t->AddBasePolitics(1);
      break;
    default:
      t->AddBaseCharisma(1);
      break;
  }
  ShowMessage(FormatWorldMessageWith(20126, {Actor(), t}, {kWords[which]}), -1);
}

bool CWarSenbokuCommand::CanLengthenLife(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  return t && t->GetLifespan() < 7;
}
// Adds one step without testing the limit of 7 itself, so CanLengthenLife must be asked first.
void CWarSenbokuCommand::LengthenLife(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  Say(Actor(), 20127, {Actor(), t});
  t->AddLifespan(1);
  Tell(20131, {Actor(), t});
}

bool CWarSenbokuCommand::CanShortenLife(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  // A lifespan of 1 is not shortened, so the single step taken by ShortenLife leaves at least 1.
  return t && t->GetLifespan() > 1;
}
void CWarSenbokuCommand::ShortenLife(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  Say(Actor(), 20132, {Actor(), t});
  t->SubLifespan(1);
  Tell(20136, {Actor(), t});
}

bool CWarSenbokuCommand::CanFlood() const {
  const CWarManager* war = GetWarManager();
  return war && war->GetWeather()->IsHeavyRain();
}
void CWarSenbokuCommand::SpeakFlood(CWarButai* target) { Say(Actor(), 20137, {Actor(), ButaiOfficer(target)}); }

// Asks for nine tenths of the soldiers, rounded down, so 1000 lose 900 and a single soldier loses
// none. The wounded are cut to a tenth, 250 to 25, and health worsens by one step unless it is
// already 7.
void CWarSenbokuCommand::Flood(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  target->LoseHeishi(m_unit, target->GetHeishi() * 9 / 10, true);
  target->SetWounded(target->GetWounded() / 10);
  if (t->GetHealth() < 7) t->WorsenHealth(1);
  Tell(20138, {Actor(), t});
}

void CWarSenbokuCommand::SpeakPlague() { Say(Actor(), 20139, {Actor(), EnemyForce()}); }

void CWarSenbokuCommand::Plague(const CWarButaiList& units) {
  for (CGameObject* o : units) {
    auto* u = static_cast<CWarButai*>(o);
    // Empty entries and units without an officer are passed over.
    if (!u || !u->HasBushou()) continue;
    // A fifth of the soldiers is lost, and the wounded fall to eight tenths: 1000 lose 200, and
    // 250 wounded become 200. Fewer than five soldiers lose none through the rounding.
    u->LoseHeishi(m_unit, u->GetHeishi() / 5, true);
    u->SetWounded(u->GetWounded() * 8 / 10);
  }
  Tell(20140, {Actor(), EnemyForce()});
}

bool CWarSenbokuCommand::CanCrumbleWall() const {
  const CWarManager* war = GetWarManager();
  // Only the attacker gains from this. The wall must be above 1 because nine tenths of 1 rounds
  // down to 0; from 2 it stops at 1, so the fortune weakens the wall without breaking it.
  return war && m_unit && m_unit->IsAttacker() && war->GetDefenceCityWall() > 1;
}

void CWarSenbokuCommand::SpeakCrumbleWall() { Say(Actor(), 20141, {Actor()}); }

void CWarSenbokuCommand::CrumbleWall() {
  // Sets the wall directly, without the panel refresh and the sound that DamageCityWall adds.
  if (CWarManager* war = GetWarManager()) war->SetDefenceCityWall(war->GetDefenceCityWall() * 9 / 10);
  Tell(20142, {Actor()});
}
