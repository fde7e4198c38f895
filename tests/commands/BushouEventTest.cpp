// The officer event base: his strategist, his ruler's city and whether he
// holds every sacred beast.
#include <gtest/gtest.h>

#include "commands/actions/BushouEvent.h"
#include "tests/commands/CommandsTestSupport.h"
#include "world/Item.h"

using namespace cmdtest;

namespace {

// Checks the officer event base's getters on a small world, with a subclass whose Execute does
// nothing because only the getters are called. MakeItem turns existing item slots into items of a
// chosen kind for the sacred beast test.
class CPlainBushouEvent : public CBushouEvent {
 public:
  using CBushouEvent::CBushouEvent;
  CTask* Execute() override { return nullptr; }
};

CItem* MakeItem(CGameData& d, int id, int kind) {
  CItem* item = d.GetItem(id);
  item->SetName("I");
  item->SetKind(kind);
  return item;
}

}  // namespace

TEST(BushouEvent, StrategistAndRulersCity) {
  World w;
  CPlainBushouEvent served(&w.root, 5, w.gen[0]);
  EXPECT_EQ(served.GetGunshi(), w.gunshi);
  EXPECT_EQ(served.GetRulerToshi(), w.home);
  EXPECT_STREQ(served.GetName(), "※不明（Main）");
  CPlainBushouEvent free(&w.root, 5, w.free);
  EXPECT_EQ(free.GetGunshi(), NoneBushou());
  EXPECT_EQ(free.GetRulerToshi(), NoneToshi());
  // The event was built before this change, so the getter must look the strategist up at each
  // call, not keep the one found earlier.
  w.force->SetGunshi(nullptr);
  EXPECT_EQ(served.GetGunshi(), NoneBushou()) << "a force without a strategist";
  CPlainBushouEvent nobody(&w.root, 5, nullptr);
  EXPECT_EQ(nobody.GetBushou(), NoneBushou());
}

TEST(BushouEvent, HoldsAllSeijuu) {
  World w;
  CPlainBushouEvent e(&w.root, 5, w.gen[0]);
  EXPECT_FALSE(e.HoldsAllSeijuu()) << "no sacred beast in the game";
  CItem* a = MakeItem(w.doc.Data(), 0, 11);
  CItem* b = MakeItem(w.doc.Data(), 1, 11);
  // Kind 1 is no sacred beast: another officer holds this item to the end, yet the last check
  // still expects true.
  MakeItem(w.doc.Data(), 2, 1)->SetHolder(w.gen[1]);
  a->SetHolder(w.gen[0]);
  EXPECT_FALSE(e.HoldsAllSeijuu()) << "one of two";
  b->SetHolder(w.gen[0]);
  EXPECT_TRUE(e.HoldsAllSeijuu());
}
