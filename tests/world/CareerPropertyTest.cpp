// Many random career operations on a full world; after each one every
// invariant of the world's references must still hold.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

// Draws of the test itself use a private generator, so the world's own
// random stream stays the one the operations use.
struct Dice {
  std::uint32_t seed;
  // A bound below 1 gives 0 without drawing, so an empty range never reaches the modulo. Otherwise
  // the seed steps on and the result lies below n, so dice(5) picks one of 0 to 4.
  int operator()(int n) { return n < 1 ? 0 : RandomNext(seed) % n; }
};

// Returns the text of the first broken rule, or an empty string when all hold, so callers compare
// with "". The city pass has to run first, because it fills the set of linked officers that the
// officer pass reads.
std::string CheckWorld(CGameData& d) {
  std::set<const CBushou*> linked;
  for (int t = 0; t < kToshiCount; ++t) {
    CToshi* city = d.GetToshi(t);
    int n = 0, heads = 0;
    for (CBushou* b = city->GetChainHead(); b != NoneBushou(); b = b->GetNextBushou(), ++n) {
      if (n > kBushouCount) return "chain loop in city " + std::to_string(t);
      // The set spans the chains of all cities, so an officer met again fails here, whether
      // another city also links him or his own chain loops back to him.
      if (!linked.insert(b).second) return "officer in two chains: " + std::to_string(b->GetId());
      if (b->GetToshi() != city) return "chain member elsewhere: " + std::to_string(b->GetId());
      if (b->IsDead()) return "dead officer linked: " + std::to_string(b->GetId());
      // Only a ruler or governor of the city's own force counts as a head. The increment stands
      // last in the condition, so it runs just for those, and the second one found is the fault.
      if ((b->IsKunshu() || b->IsTaishu()) && b->GetKunshu() == city->GetKunshu() && ++heads > 1)
        return "two heads in city " + std::to_string(t);
    }
    CKunshu* owner = city->GetKunshu();
    // NoneKunshu() marks an unowned city and is allowed. Any other owner must be a record in use,
    // and must list the city in its own chain as well.
    if (owner != NoneKunshu() && !IsValidKunshu(owner)) return "city owned by a free record " + std::to_string(t);
    if (IsValidKunshu(owner) && !owner->GetToshiChain().Contains(city)) return "owner lacks city " + std::to_string(t);
  }
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d.GetBushou(i);
    if (!IsValidBushou(b)) continue;
    const std::string id = std::to_string(i);
    // An active officer without a valid city is exempt, since there is no chain he could be in.
    if (b->IsActive() && IsValidToshi(b->GetToshi()) && !linked.count(b)) return "active officer not linked: " + id;
    if (b->IsServing() && !IsValidKunshu(b->GetKunshu())) return "serving without a force: " + id;
    // With the line above, this ties the two fields together: a serving officer has a valid force,
    // and anyone else has exactly NoneKunshu().
    if (!b->IsServing() && b->GetKunshu() != NoneKunshu()) return "outsider keeps a force: " + id;
    // Checks from the officer to the force. The force loop below checks the other way, so a ruler
    // changed on one side only is caught.
    if (b->IsKunshu() && b->GetKunshu()->GetRuler() != b) return "ruler status without the force: " + id;
    if (b->IsGunshi() && b->GetKunshu()->GetGunshi() != b) return "strategist status without the post: " + id;
    if (b->IsDead() && b->HasItems()) return "dead officer holds treasures: " + id;
    if (b->IsDead() && b->IsPlayer()) return "dead officer plays: " + id;
    // Each treasure in his chain must name him as holder. The treasure loop further down checks
    // the reverse, that a valid holder's chain contains the treasure.
    for (CItem* it = b->GetItemChain().GetHead(); it != NoneItem(); it = it->GetNextItem())
      if (it->GetHolder() != b) return "treasure chain and holder differ: " + id;
  }
  for (int k = 0; k < kKunshuCount; ++k) {
    CKunshu* f = d.GetKunshu(k);
    if (!IsValidKunshu(f)) continue;
    const std::string id = std::to_string(k);
    CBushou* r = f->GetRuler();
    if (!r->IsKunshu() || r->GetKunshu() != f) return "force's ruler is not its ruler: " + id;
    CBushou* s = f->GetGunshi();
    // The strategist's post may be empty, but whoever fills it must serve this very force.
    if (s != NoneBushou() && (!s->IsServing() || s->GetKunshu() != f)) return "stray strategist in force " + id;
    for (CToshi* t = f->GetToshiChain().GetHead(); t != NoneToshi(); t = t->GetNextToshi())
      if (t->GetKunshu() != f) return "force lists a city it does not own: " + id;
    for (int o = 0; o < kKunshuCount; ++o) {
      CKunshu* g = d.GetKunshu(o);
      if (!IsValidKunshu(g) || g == f) continue;
      // k is the index of f and o that of g, so entry o of f has to equal entry k of g. A setter
      // that writes only one side fails here.
      if (f->GetFriendshipAt(o) != g->GetFriendshipAt(k)) return "friendship not symmetric: " + id;
      if (f->GetAlliancePeriodAt(o) != g->GetAlliancePeriodAt(k)) return "alliance not symmetric: " + id;
    }
  }
  for (int i = 0; i < kItemCount; ++i) {
    CItem* it = d.GetItem(i);
    CBushou* h = it->GetHolder();
    if (IsValidItem(it) && IsValidBushou(h) && !h->GetItemChain().Contains(it)) return "holder lacks treasure";
  }
  for (int s = 0; s < kPlayerCount; ++s) {
    // A slot without a valid officer is fine. One with an officer needs him alive and pointing
    // back to the same slot.
    CBushou* p = d.GetPlayer(s)->GetBushou();
    if (IsValidBushou(p) && (p->GetPlayerIndex() != s || p->IsDead())) return "player slot and officer differ";
  }
  return "";
}

// Saves the world, checks the body as a load would, loads it into a fresh
// world and saves again: empty when both saves are equal.
std::string CheckSaveRoundTrip(CGameData& d) {
  // Both buffers start zeroed, so a byte the writer does not touch compares equal instead of
  // showing up as a false difference.
  std::vector<BYTE> saved(kExtendedBodySize, 0);
  WriteWholeBody(d, saved.data());
  std::string why;
  if (!CheckBody(BodyLayout::Extended, saved.data(), &why)) return "save refused: " + why;
  std::vector<BYTE> resaved(kExtendedBodySize, 0);
  {
    // The second world lives only inside this block. Callers make their own document current again
    // with SetGameDoc afterwards.
    CWorldFixtureDoc other;
    ReadWholeBody(other.Data(), BodyLayout::Extended, saved.data());
    WriteWholeBody(other.Data(), resaved.data());
  }
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i] == resaved[i]) continue;
    // Turns the first differing byte into a table, record and byte. With a table at offset 1000
    // and records of 20 bytes, byte 1047 gives at = 47, reported as record 2, byte 7. A byte in
    // none of these tables is reported by its plain position.
    for (int t = SAVE_TABLE_SHUU; t < kSaveTableCount; ++t) {
      const BodyTable where = GetBodyTable(BodyLayout::Extended, static_cast<SaveTable>(t));
      const int at = static_cast<int>(i) - where.offset;
      if (at >= 0 && at < where.count * where.size)
        return std::string("save differs after a load: ") + SaveTableName(static_cast<SaveTable>(t)) + "[" +
               std::to_string(at / where.size) + "] byte " + std::to_string(at % where.size);
    }
    return "save differs after a load at byte " + std::to_string(i);
  }
  return "";
}

// Picks one of the force's cities at random, or NoneToshi() if it has none. The empty test is
// needed because dice(0) returns 0, which would index an empty list.
CToshi* CityOf(CKunshu* k, Dice& dice) {
  CToshiList cities(10);
  k->GetToshiList(cities);
  return cities.IsEmpty() ? NoneToshi() : cities.GetAt(dice(cities.GetCount()));
}

// Draws at most 100 times for a force in use that holds a city. It can give up with NoneKunshu(),
// so callers test the result before using it.
CKunshu* AnyForce(CGameData& d, Dice& dice) {
  for (int tries = 0; tries < 100; ++tries) {
    CKunshu* k = d.GetKunshu(dice(kKunshuCount));
    if (IsValidKunshu(k) && k->GetToshiCount() > 0) return k;
  }
  return NoneKunshu();
}

// Random career operations; after each the world is whole, and every 50
// it saves, passes the load's checks and loads back the same.
void RunCareerOperations(CWorldFixtureDoc& doc, unsigned seed) {
  CGameData& d = doc.Data();
  SetRandomSeed(seed);
  // The multiplication wraps modulo 2^32 and starts the test's generator away from the world's
  // seed: seed 2 becomes 1013904226.
  Dice dice{seed * 2654435761u};
  // Indexed by op for the failure message, so the order must match the switch cases and the count
  // must match dice(8).
  const char* names[] = {"join", "leave", "move", "promote", "die", "found", "absorb", "succeed"};
  for (int step = 0; step < 400; ++step) {
    const int op = dice(8);
    CBushou* b = d.GetBushou(dice(kBushouCount));
    // An unused or inactive officer uses up the step. Nothing has changed then, so no check runs
    // either.
    if (!IsValidBushou(b) || !b->IsActive()) continue;
    switch (op) {
      case 0: {  // join another force, in one of its cities
        CKunshu* k = AnyForce(d, dice);
        if (b->IsKunshu() || !IsValidKunshu(k)) break;
        const int kinds[] = {0, 1, 2, 3, 5};
        b->JoinKunshu(k, CityOf(k, dice), kinds[dice(5)]);
        break;
      }
      case 1:  // leave the force
        if (b->IsServing() && !b->IsKunshu()) b->DisbandAndBecomeZaiya(b->GetToshi());
        // Tested afresh after the line above, so an officer who has just left his force may also
        // go into hiding in the same step.
        if (b->IsZaiya() && dice(2)) b->ZaiyaBecomesUndiscovered(d.GetToshi(dice(kToshiCount)));
        break;
      case 2:  // move: within the force, or anywhere for an outsider
        if (b->IsServing())
          b->MoveTo(CityOf(b->GetKunshu(), dice));
        else
          b->MoveTo(d.GetToshi(dice(kToshiCount)));
        break;
      case 3:  // promote
        if (b->IsVassal()) {
          if (dice(2))
            b->BecomeTaishuIn(b->GetToshi());
          else
            b->BecomeGunshiIn(b->GetToshi());
        }
        break;
      case 4:
        ReportDeathAndDie(b);
        break;
      case 5:
        if (b->IsVassal()) b->BecomeIndependent(b->GetToshi());
        break;
      case 6: {
        CKunshu* k = AnyForce(d, dice);
        CKunshu* other = AnyForce(d, dice);
        // Both draws may return the same force, and a force must not absorb itself.
        if (IsValidKunshu(k) && IsValidKunshu(other) && k != other) k->Absorb(other);
        break;
      }
      case 7:  // the ruler leaves his force
        // The drawn officer only selects the force and the destination city; the one who leaves is
        // that force's ruler. The failure message still names the drawn officer.
        if (IsValidKunshu(b->GetKunshu())) b->GetKunshu()->GetRuler()->MoveZaiyaTo(b->GetToshi());
        break;
    }
    const std::string fault = CheckWorld(d);
    // ASSERT returns from the current function, which must therefore be void. The run stops at the
    // first broken step, before later operations can hide its cause.
    ASSERT_EQ(fault, "") << "after step " << step << " (" << names[op] << " on officer " << b->GetId() << ")";
    if (step % 50 == 49) {
      const std::string saveFault = CheckSaveRoundTrip(d);
      // Done before the assertion, because a failing ASSERT returns at once and would leave this
      // world not current.
      SetGameDoc(&doc);
      ASSERT_EQ(saveFault, "") << "after step " << step;
    }
  }
}

class CareerProperty : public ::testing::TestWithParam<unsigned> {};

TEST_P(CareerProperty, EveryOperationKeepsTheWorldWhole) {
  CWorldFixtureDoc doc;
  BuildFullWorld(doc);
  CGameData& d = doc.Data();
  for (int i = 0; i < 60; ++i) {
    CItem* it = d.GetItem(i);
    it->SetName("T");
    // Hands the 60 treasures to officers 18, 25, 32 and so on up to 431.
    d.GetBushou(18 + i * 7)->ReceiveItem(it);
  }
  // Sets pairs 0 and 1, 3 and 4, up to 15 and 16, with values 30 to 45. Only one side is called,
  // so the check below also proves that the setter writes both.
  for (int k = 0; k < 18; k += 3) d.GetKunshu(k)->SetFriendship(d.GetKunshu(k + 1), 30 + k);
  d.GetBushou(30)->TakePlayerSlot(0);
  d.GetBushou(3)->TakePlayerSlot(1);  // a ruler
  // The starting world must pass first, so that a later fault belongs to an operation and not to
  // the setup.
  ASSERT_EQ(CheckWorld(d), "");
  RunCareerOperations(doc, GetParam());
}

// The same on the generated sample scenario, two players among its officers.
TEST_P(CareerProperty, EveryOperationKeepsAScenarioWorldWholeAndSavable) {
  CWorldFixtureDoc doc;
  ReadWholeBody(doc.Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  CGameData& d = doc.Data();
  int slot = 0;
  // The first two active officers in id order take slots 0 and 1.
  for (int i = 0; i < kBushouCount && slot < 2; ++i)
    if (IsValidBushou(d.GetBushou(i)) && d.GetBushou(i)->IsActive()) d.GetBushou(i)->TakePlayerSlot(slot++);
  ASSERT_EQ(CheckWorld(d), "");
  ASSERT_EQ(CheckSaveRoundTrip(d), "");
  // The round trip above built a second document, so this one is made current again before the
  // operations run.
  SetGameDoc(&doc);
  RunCareerOperations(doc, GetParam());
}

// Each seed runs both tests above, giving twelve runs, and a failure can be repeated from its
// seed.
INSTANTIATE_TEST_SUITE_P(Seeds, CareerProperty, ::testing::Values(1u, 2u, 3u, 17u, 99u, 2024u));

}  // namespace
