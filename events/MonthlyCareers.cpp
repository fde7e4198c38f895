// Careers in the month: debuts of waiting officers, the long-service
// ceremony of the players' officers, promotions, and the ruler's gift.
#include <algorithm>
#include <string>

#include "app/ApplicationServices.h"
#include "app/Scene.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "events/MonthlyProcess.h"
#include "events/SceneDialogues.h"
#include "events/StageScripts.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

// Shared by the long-service ceremony and the promotion scene, so a change here is heard in both.
constexpr int kCeremonyMusic = 18;

// Treasures bound to an officer: his horse or weapon is never handed
// away by him, and always goes to him.
struct Signature {
  int officer;
  // -1 fills an empty second place, because 0 is itself an item id in this table, listed for
  // officers 80 and 515.
  int items[2];
};
constexpr Signature kSignatures[] = {{80, {9, 0}},  {271, {6, 2}}, {288, {13, -1}}, {290, {13, -1}}, {292, {13, -1}},
                                     {311, {7, -1}}, {339, {10, -1}}, {493, {12, -1}}, {515, {8, 0}}};

// The scan goes on past rows that do not match, so one item may be bound to several officers: item
// 13 belongs to 288, 290 and 292. Both pointers are used unchecked and must be valid.
bool IsSignatureOf(const CBushou* b, const CItem* item) {
  for (const Signature& s : kSignatures)
    if (s.officer == b->GetId())
      for (int id : s.items)
        if (id == item->GetId()) return true;
  return false;
}

bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

}  // namespace

// ---- debuts ----

void CMonthlyProcess::JoinForce(CBushou* officer, CKunshu* force, CToshi* city, CBushou* ruler) {
  // He first becomes a free officer of the city and from there enters the force. Callers pass a
  // city and a ruler they have already checked.
  officer->BecomeZaiyaIn(city);
  officer->JoinKunshu(force, city, 1);
  const int d = officer->AishouDistance(ruler);
  // Compatibility sets the starting loyalty. A distance of 40 gives 95 - 8 = 87 plus 0 to 5; a
  // distance of 100 gives 75 to 80, which the floor lifts to 80.
  officer->SetLoyalty(std::clamp(std::max(95 - d / 5, 0) + RandomInt(6), 80, 100));
  officer->SetActionPoints(0);
  MonthLog("debut " + std::to_string(officer->GetId()) + " joins " + std::to_string(force->GetId()) + " in " +
           std::to_string(city->GetId()));
  // Players hear of the debut when one of them rules or advises the force, or when the city is a
  // player's.
  if (IsPlayerOfficer(force->GetRuler()) || (IsPlayerOfficer(force->GetGunshi())) || city->IsPlayerToshi())
    Tell(FormatWorldMessage(17002, {officer, ruler}));
}

int CMonthlyProcess::BringOutWaitingOfficers() {
  // Debuts happen in January. Each return gives 1, whether or not anyone came out.
  if (m_month != 1) return 1;
  CGameData* d = Data();
  if (!d) return 1;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    // A debut year already past still qualifies, so an officer who was left waiting is picked up
    // by the next January run.
    if (!IsValidBushou(b) || b->GetStatus() != STATUS_WAITING || b->GetDebutYear() > m_year) continue;
    bool placed = false;
    // 1. The officer he is linked with, when that one rules.
    CBushou* linked = b->GetLinkedBushou();
    if (IsValidBushou(linked) && linked->IsKunshu() && IsValidKunshu(linked->GetKunshu()) &&
        IsValidToshi(linked->GetToshi())) {
      JoinForce(b, linked->GetKunshu(), linked->GetToshi(), linked);
      if (linked->IsPlayer()) {
        Say(linked, FormatWorldMessage(17000, {linked, b}));
        Say(b, FormatWorldMessage(17001, {b, linked}));
        // 51 lies just above the limit of 50 that JudgeScore of the poetry contest sets for
        // favouring a friend.
        linked->SetIntimacy(b, 51);
      }
      placed = true;
    }
    // 2. His parent.
    CBushou* parent = d->GetBushou(b->GetParentId());
    if (!placed && b->GetParentId() >= 0 && b->GetParentId() < kBushouCount && IsValidBushou(parent) &&
        IsValidToshi(parent->GetToshi())) {
      CToshi* city = parent->GetToshi();
      CBushou* ruler = parent->GetKunshu()->GetRuler();
      // A serving parent brings him into the parent's own force. When no branch fits, for example
      // because that force has no valid ruler, `placed` stays false and steps 3 and 4 take over.
      if (parent->IsStatusIn(kStatusMaskServing) && IsValidBushou(ruler)) {
        JoinForce(b, parent->GetKunshu(), city, ruler);
        if (ruler->IsPlayer() && ruler->IsRelativeOf(b)) ruler->SetIntimacy(b, 51);
        // This comes after the ruler's 51 on purpose of order: when the parent is himself the
        // ruler, the closer tie of 81 is the one set last.
        if (parent->IsPlayer()) parent->SetIntimacy(b, 81);
        if (ruler->IsPlayer() || parent->IsPlayer()) Say(b, FormatWorldMessage(17003, {b, ruler, parent}));
        placed = true;
      } else if (parent->GetStatus() == STATUS_ZAIYA && parent->IsPlayer()) {
        b->BecomeZaiyaIn(city);
        b->SetActionPoints(0);
        parent->SetIntimacy(b, 81);
        Say(b, FormatWorldMessage(17004, {b, parent}));
        Tell(FormatWorldMessage(17005, {b, parent}));
        MonthLog("debut " + std::to_string(b->GetId()) + " free in " + std::to_string(city->GetId()));
        placed = true;
      } else if (parent->GetStatus() == STATUS_ZAIYA || parent->GetStatus() == STATUS_UNDISCOVERED) {
        // A free parent who is no player, or one still undiscovered, does not reveal his child:
        // the officer waits unseen in the same city.
        b->BecomeUndiscoveredIn(city);
        MonthLog("debut " + std::to_string(b->GetId()) + " unseen in " + std::to_string(city->GetId()));
        placed = true;
      }
    }
    // 3. A ruler of his bloodline.
    if (!placed && b->GetBloodline() != 0xFFFF) {
      // The scan begins at a random force and wraps round, so low-numbered forces get no
      // preference among rulers of one bloodline. The modulo also covers a start at or beyond
      // kKunshuCount.
      const int start = RandomInt(100);
      for (int k = 0; k < kKunshuCount && !placed; ++k) {
        CKunshu* force = d->GetKunshu((start + k) % kKunshuCount);
        CBushou* ruler = force->GetRuler();
        if (!IsValidKunshu(force) || !IsValidBushou(ruler) || ruler->GetBloodline() != b->GetBloodline()) continue;
        if (IsValidToshi(ruler->GetToshi())) {
          JoinForce(b, force, ruler->GetToshi(), ruler);
          if (ruler->IsPlayer()) {
            Say(b, FormatWorldMessage(17006, {b, ruler}));
            ruler->SetIntimacy(b, 51);
          }
          placed = true;
        }
        // The first ruler of the bloodline ends the search even when he has no valid city; the
        // officer then goes into hiding by step 4.
        break;
      }
    }
    // 4. He hides until someone finds him.
    if (!placed) {
      CToshi* home = b->GetToshi();
      // A city already set for him is kept; the random one is a fallback, so that HideIn gets a
      // city in either case.
      if (!IsValidToshi(home)) home = d->GetToshi(RandomInt(kToshiCount));
      b->HideIn(home);
      MonthLog("debut " + std::to_string(b->GetId()) + " hides in " + std::to_string(home->GetId()));
    }
    // Independent of how he was placed: a player who is his parent gets the history line even when
    // the child hides elsewhere.
    for (int slot = 0; slot < kPlayerCount; ++slot) {
      CBushou* q = d->GetPlayerBushou(slot);
      if (IsValidBushou(q) && q->GetId() == b->GetParentId())
        AddHistoryTo(q, FormatWorldMessage(47052, {q, b}), kStatusMaskActive);
    }
  }
  return 1;
}

// ---- the long-service ceremony ----

void CMonthlyProcess::CeremonyFor(CBushou* officer) {
  // Force and ruler are used unchecked here; RewardLongService tests both before it calls.
  CKunshu* force = officer->GetKunshu();
  CBushou* ruler = force->GetRuler();
  const int years = officer->GetServiceYears();
  // The ceremony's music; the piece before it comes back at the end, just
  // after the history line is written (which shows and sounds nothing, so
  // the player hears no difference from the music returning first).
  const CSceneMusic music(kCeremonyMusic);
  Say(ruler, FormatWorldMessage(17010, {ruler, officer, force}));
  Say(officer, FormatWorldMessageWith(17011, {officer, ruler}, {years}));
  Say(ruler, FormatWorldMessage(17012, {ruler, officer}));
  const CString picture = FormatWorldMessage(17013, {officer, ruler});
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->ShowPictureMessage(3321, picture.GetString(), 87);
  else Tell(picture);
  std::string line = "ceremony " + std::to_string(officer->GetId()) + " years " + std::to_string(years);
  // Four rewards with equal chance. One that cannot be given, such as a raise at full salary, is
  // not replaced by another; the loyalty and gold further down still follow.
  switch (RandomInt(4)) {
    case 0:
      if (officer->GetSalary() <= 249) {
        const int old = officer->GetSalary();
        // The raise is 10, 20 or 30 but stops at 250: from a salary of 240 each draw gives 10.
        officer->AddSalary(std::min(250 - old, RandomInt(3) * 10 + 10));
        ReportObjectChange(officer, 28, old, 87);
        line += " salary " + std::to_string(officer->GetSalary());
      }
      break;
    case 1: {
      CItem* gift = ChooseRulerGift(ruler, officer);
      if (IsValidItem(gift)) {
        ruler->PassItemAndRefresh(gift, officer);
        Tell(FormatWorldMessage(17014, {officer, gift}));
        line += " treasure " + std::to_string(gift->GetId());
      }
      break;
    }
    case 2: {
      CShougunList titles(50);
      titles.SetFreeShougun(force, 1, 0);
      titles.SortByColumn(0, 1);
      const int v = IsValidShougun(officer->GetShougun()) ? officer->GetShougun()->GetValue() : 0;
      for (CGameObject* e : titles) {
        auto* title = static_cast<CShougun*>(e);
        // Takes the first free title in sorted order that is worth 1 to 10 more than his present
        // one. An officer without a title counts as 0, so values 1 to 10 suit him. With no match
        // he gets nothing.
        if (title->GetValue() >= v + 1 && title->GetValue() <= v + 10) {
          officer->SetShougun(title);
          Tell(FormatWorldMessage(17015, {officer, title}));
          line += " title " + std::to_string(title->GetId());
          break;
        }
      }
      break;
    }
    default: {
      const int merit = officer->GetMerit();
      if (merit <= 59999) {
        const int oldFame = officer->GetFame();
        // A twentieth of his merit, at least 1, and never past 60000: merit 30000 gains 1500,
        // merit 59990 gains 10. Fame rises by the same amount.
        const int c = std::min(60000 - merit, std::max(1, merit / 20));
        officer->AddMerit(c);
        officer->AddFame(c);
        TurnDisplay().ReportBushouPairChange(officer, merit, oldFame, 87);
        line += " merit " + std::to_string(c);
      }
      break;
    }
  }
  CBushou* lord = officer->GetRuler();
  if (IsValidBushou(lord)) {
    // The less his duty, the more loyalty this adds: duty 7 gives 3, duty 10 or more gives
    // nothing.
    officer->AddLoyalty(std::max(10 - officer->GetDuty(), 0));
    CPlayer* player = Data()->GetPlayer(officer->GetPlayerIndex());
    if (IsValidPlayer(player) && player->GetIntimacy(lord) == 0) officer->SetIntimacy(lord, 1);
    const int gold = officer->GetGold();
    if (gold <= 2999999) {
      // Four salaries, at least 40, within a purse limit of 3000000: salary 100 pays 400, but a
      // man with 2999900 gets 100. At the limit the whole block is skipped, and with it the extra
      // loyalty.
      const int b = std::min(3000000 - gold, std::max(40, officer->GetSalary() * 4));
      officer->AddGold(b);
      Tell(FormatWorldMessageWith(17016, {officer}, {b}));
      officer->AddLoyalty(5 + RandomInt(2));
    }
  }
  AddHistoryTo(officer, FormatWorldMessage(47084, {officer, ruler}), kStatusMaskVassal);
  MonthLog(line);
}

int CMonthlyProcess::RewardLongService() {
  if (m_month != 1) return 1;
  CGameData* d = Data();
  if (!d) return 1;
  for (int slot = 0; slot < kPlayerCount; ++slot) {
    CBushou* officer = d->GetPlayerBushou(slot);
    if (!IsValidBushou(officer) || !officer->IsStatusIn(kStatusMaskVassal)) continue;
    const int years = officer->GetServiceYears();
    // Zero years is no anniversary: only completed fives are honoured.
    if (years <= 0 || years % 5 != 0) continue;
    // CeremonyFor follows these pointers without a test of its own, so this check must stay ahead
    // of the call.
    if (!IsValidKunshu(officer->GetKunshu()) || !IsValidBushou(officer->GetKunshu()->GetRuler())) continue;
    CeremonyFor(officer);
  }
  return 1;
}

// ---- promotions ----

int CMonthlyProcess::PromoteOfficers() {
  CGameData* d = Data();
  if (!d) return 1;
  // Indexed by the new grade. Grades 0 to 3 can rise, so places 1 to 4 are read and the 0 in front
  // is padding.
  static constexpr int kSalaryRise[5] = {0, 20, 30, 40, 50};
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (!IsValidBushou(b) || !b->IsStatusIn(kStatusMaskVassal)) continue;
    const int g = b->GetGrade();
    // One grade at most in each call: an officer whose merit already suffices for two steps takes
    // the second the next time this runs.
    if (g < 0 || g > 3 || b->GetMerit() < MeritForGrade(g + 1)) continue;
    b->AddLoyalty(5 + RandomInt(2));
    if (b->IsPlayer()) {
      CKunshu* force = b->GetKunshu();
      CBushou* ruler = force->GetRuler();
      if (!IsValidKunshu(force) || !IsValidBushou(ruler)) continue;
      {
        // The inner block ends the music's lifetime with the scene, before the grade changes. The
        // audience is therefore played while he still holds his old grade.
        const CSceneMusic music(kCeremonyMusic);
        CAudienceSceneScript script(b, ruler, force->GetGunshi());
        CPromotionSceneDialogue dialogue(b, ruler, force->GetGunshi());
        PlayMonthScene(script, dialogue);
      }
      b->SetGrade(g + 1);
      b->AddSalary(kSalaryRise[g + 1]);
      AddHistoryTo(b, FormatWorldMessage(46166, {b}), kStatusMaskVassal);
    } else {
      b->SetGrade(g + 1);
      b->AddSalary(kSalaryRise[g + 1]);
    }
    MonthLog("promote " + std::to_string(b->GetId()) + " grade " + std::to_string(g + 1));
  }
  return 1;
}

// ---- the ruler's gift ----

CItem* CSubPhase::ChooseRulerGift(CBushou* giver, CBushou* receiver) {
  // The giver's goods are sorted into a pool of useful gifts, his best pieces are taken out again,
  // and one of the rest is drawn. An item bound to the receiver skips all this and is returned at
  // once. When nothing suits, the answer is NoneItem(), not null.
  if (!IsValidBushou(giver) || !IsValidBushou(receiver)) return NoneItem();
  CItemList owned(10);
  giver->CollectItems(owned);
  CItemList candidates(10);
  for (CGameObject* e : owned) {
    const int id = e->GetId();
    if (id != 54 && id != 55 && id != 56) candidates.AddTail(e);
  }
  if (candidates.IsEmpty()) return NoneItem();
  ItemBonusRecord bonus;
  receiver->ComputeItemBonuses(&bonus);
  const bool hasHorse = receiver->HasMeiba() != 0;
  // The order decides ties: keepBest replaces on a strictly greater effect, so the first of equals
  // is kept. Shuffling makes that piece a matter of chance.
  candidates.Shuffle(6);
  CItemList pool(10);
  CItem* keptWeapon = nullptr;
  CItem* keptBook = nullptr;
  CItem* keptPaper = nullptr;
  bool signatureWeapon = false;
  auto keepBest = [](CItem*& kept, CItem* item) {
    if (!kept || item->GetEffect() > kept->GetEffect()) kept = item;
  };
  for (CGameObject* e : candidates) {
    auto* item = static_cast<CItem*>(e);
    switch (item->GetKind()) {
      case 0:
        if (IsSignatureOf(giver, item)) break;
        if (IsSignatureOf(receiver, item)) return item;
        // A horse is no gift for someone who has one already; his own signature horse was returned
        // above regardless of that.
        if (!hasHorse) pool.AddTail(item);
        break;
      case 1:
        if (IsSignatureOf(giver, item)) {
          // His signature weapon takes the kept place whatever its effect, and the flag stops
          // later weapons from taking it back. A stronger ordinary weapon can then be given away.
          keptWeapon = item;
          signatureWeapon = true;
          break;
        }
        if (IsSignatureOf(receiver, item)) return item;
        if (!signatureWeapon) keepBest(keptWeapon, item);
        if (item->GetEffect() > bonus.war) pool.AddTail(item);
        break;
      case 4:
      case 5:
      case 6:
        // Kinds 4, 5 and 6 share one kept place, so he holds back a single best piece among all
        // three. Kinds 7 and 8 do the same with theirs.
        keepBest(keptBook, item);
        // Worth giving if it beats the bonus the receiver already has; an equal effect does not
        // count.
        if (item->GetEffect() > bonus.intelligence) pool.AddTail(item);
        break;
      case 7:
      case 8:
        keepBest(keptPaper, item);
        if (item->GetEffect() > bonus.politics) pool.AddTail(item);
        break;
      case 9:
        break;
      default:
        pool.AddTail(item);
        break;
    }
  }
  // Done after the scan, since the best of each group is unknown until every item was seen. A kept
  // piece may be absent from the pool. A lone weapon thus stays with its owner unless it is the
  // receiver's signature.
  for (CItem* kept : {keptWeapon, keptBook, keptPaper})
    if (kept) pool.Remove(kept);
  // An empty pool yields null, which is turned into NoneItem() for the callers that test with
  // IsValidItem.
  CItem* gift = pool.GetRandom();
  return gift ? gift : NoneItem();
}
