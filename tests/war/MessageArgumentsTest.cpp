// A message picks its objects by kind: the first city handed to it is
// {city1}, whatever officers come before it. Texts that counted their
// objects across kinds showed "ErrorCode[...]" to the player instead of a
// question or a speech, and a text the game asks for that was never written
// left a player's chronicle without its line.
#include <string>
#include <vector>

#include "tests/war/WarRulesFixture.h"
#include "world/Item.h"
#include "world/Rank.h"
#include "world/Shuu.h"

namespace warrules {
namespace {

using MessageArgumentsTest = WarSampleTest;

TEST_F(MessageArgumentsTest, CallersObjectsFillEveryText) {
  CBushou* a = Data().GetBushou(0);
  CBushou* b = Data().GetBushou(1);
  CBushou* c = Data().GetBushou(2);
  CToshi* city = attackCity_;
  CToshi* other = defenceCity_;
  CShougun* title = Data().GetShougun(3);
  CShougun* title2 = Data().GetShougun(4);
  CItem* treasure = Data().GetItem(0);
  CKunshu* force = city->GetKunshu();
  CRank* rank = Data().GetRank(1);
  ASSERT_TRUE(IsValidBushou(a) && IsValidBushou(b) && IsValidBushou(c) && IsValidItem(treasure));
  ASSERT_TRUE(IsValidKunshu(force) && IsValidRank(rank));
  ASSERT_TRUE(IsValidShougun(title) && IsValidShougun(title2));
  struct Row {
    int id;
    std::vector<const CGameObject*> objects;
    std::vector<const char*> named;  // the names the text must show
  };
  const std::vector<Row> rows = {
      {22000, {a, city}, {a->GetName(), city->GetName()}},                   // the field's and the siege's retreat question
      {22001, {a, city}, {a->GetName(), city->GetName()}},
      {22002, {a, b, city}, {a->GetName(), b->GetName(), city->GetName()}},
      {46104, {a, city}, {city->GetName()}},                      // history lines
      {46131, {a, city}, {city->GetName()}},
      {47055, {a, b, title}, {b->GetName(), title->GetName()}},
      {47057, {a, b, title}, {b->GetName(), title->GetName()}},
      {47060, {a, b, city}, {b->GetName(), city->GetName()}},
      {46185, {a, city}, {}},  // a player's officer's first chronicle lines
      {46178, {a, city, force, rank}, {city->GetName(), rank->GetName()}},
      {46179, {a, city, rank}, {city->GetName(), rank->GetName()}},
      {46180, {a, city}, {city->GetName()}},
      {46181, {a, b, city}, {b->GetName(), city->GetName()}},
      {46182, {a, b, city, other}, {b->GetName(), city->GetName()}},
      {46183, {a, b, city}, {b->GetName(), city->GetName()}},
      {46184, {a, city}, {city->GetName()}},
      {47048, {a, b, c, city}, {b->GetName(), c->GetName(), city->GetName()}},  // a city handed over
      {47106, {a, b, c, city}, {b->GetName(), c->GetName(), city->GetName()}},
      {47049, {a, b, city}, {b->GetName(), city->GetName()}},
      {23072, {a, force, Data().GetKoutei(0)}, {a->GetName()}},  // the emperor's city passes to a force
      {47073, {a, b}, {b->GetName()}},
      {47011, {a, treasure}, {treasure->GetName()}},  // a player's officer gains or loses an event treasure
      {47012, {a, treasure}, {treasure->GetName()}},
      {47020, {a, treasure}, {treasure->GetName()}},
      {47021, {a, treasure}, {treasure->GetName()}},
      {47044, {a, treasure}, {treasure->GetName()}},
      {47045, {a, treasure}, {treasure->GetName()}},
      {5025, {a, b, city}, {a->GetName(), b->GetName(), city->GetName()}},              // appointing a governor
      {5026, {a, city}, {a->GetName(), city->GetName()}},
      {5027, {a, city}, {a->GetName(), city->GetName()}},
      {5030, {a, b, city}, {b->GetName(), city->GetName()}},
      {5035, {a, b, city}, {b->GetName(), city->GetName()}},
      {5053, {a, b, c, city}, {a->GetName(), c->GetName(), city->GetName()}},
      {5063, {a, b, treasure}, {b->GetName(), treasure->GetName()}},         // rewards and confiscation
      {5072, {a, b, treasure}, {b->GetName(), treasure->GetName()}},
      {5078, {a, b, city, other}, {city->GetName(), other->GetName()}},      // a city's policy
      {5086, {a, b, c, city, other}, {b->GetName(), c->GetName(), city->GetName(), other->GetName()}},
      {6000, {a, b, title}, {b->GetName(), title->GetName()}},               // general titles
      {6005, {a, b, title, title2}, {b->GetName(), title->GetName(), title2->GetName()}},
      {6006, {a, b, title, title2}, {a->GetName(), title->GetName(), title2->GetName()}},
      {6010, {a, b, title}, {b->GetName(), title->GetName()}},
  };
  for (const Row& r : rows) {
    CString text;
    switch (r.objects.size()) {
      case 2: text = FormatWorldMessage(r.id, {r.objects[0], r.objects[1]}); break;
      case 3: text = FormatWorldMessage(r.id, {r.objects[0], r.objects[1], r.objects[2]}); break;
      case 4: text = FormatWorldMessage(r.id, {r.objects[0], r.objects[1], r.objects[2], r.objects[3]}); break;
      default: text = FormatWorldMessage(r.id, {r.objects[0], r.objects[1], r.objects[2], r.objects[3], r.objects[4]});
    }
    const std::string shown = text.GetString();
    EXPECT_FALSE(shown.empty()) << r.id << " has no text";
    EXPECT_EQ(shown.find("ErrorCode"), std::string::npos) << r.id << ": " << Utf8(shown);
    for (const char* name : r.named)
      EXPECT_NE(shown.find(name), std::string::npos) << r.id << " does not name " << Utf8(name) << ": " << Utf8(shown);
  }
}

}  // namespace
}  // namespace warrules
