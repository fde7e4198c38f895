// Emperor, history entries, ranks, landmarks, places, campaign battles,
// chronicle entries, provinces, general titles, equipment and the text
// records of registered officers and treasures.
#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

namespace {

// Byte 14 of the record holds the city and the word at 2 the flags. Reading a record may leave the
// emperor without a city, but setting none from code may not.
TEST(Emperor, ResidenceRulesAndRecord) {
  CWorldFixtureDoc doc;
  CKoutei* e = doc.Data().GetKoutei(0);
  BYTE rec[kKouteiRecordSize] = {};
  std::memcpy(rec + 4, "Xian", 4);
  rec[14] = 255;
  PutU16(rec, 2, 0xC001);
  ASSERT_TRUE(e->ReadScenarioRecord(rec));
  EXPECT_EQ(e->GetToshi(), NoneToshi());
  EXPECT_TRUE(e->IsAbdicated());
  e->SetToshi(NoneToshi());
  // Asking for no city puts him in city 19, and the written record then carries 19 instead of the
  // 255 it was read from.
  EXPECT_EQ(e->GetToshi(), doc.Data().GetToshi(19));
  BYTE out[kKouteiRecordSize];
  e->WriteSaveRecord(out);
  EXPECT_EQ(out[14], 19);
  EXPECT_EQ(GetU16(out, 2), 0xC001u);  // unknown bits carried
  e->Clear();
  EXPECT_FALSE(IsValidKoutei(e));
}

TEST(History, DatesTextsAndRecords) {
  CWorldFixtureDoc doc;
  CHistory* h = doc.Data().GetHistory(20);
  EXPECT_FALSE(IsValidHistory(h));
  h->SetText(std::string(100, 'x').c_str());
  // The text is cut to 72 bytes, and text without a year does not make the entry valid.
  EXPECT_EQ(std::strlen(h->GetTextPtr()), 72u);
  EXPECT_FALSE(IsValidHistory(h));
  h->SetYear(200);
  CString text;
  h->GetColumnText(1, text);
  EXPECT_EQ(text, "200年");
  // A year takes 13 steps in the sort date, so an entry without a month stays below 200 * 13 + 1 =
  // 2601, ahead of the first month.
  EXPECT_LT(h->GetSortDate(), 200 * 13 + 1);
  BYTE rec[kHistoryRecordSize] = {};
  h->WriteSaveExRecord(rec);
  EXPECT_EQ(GetU16(rec, 0), 0u);  // no valid officer
  PutU16(rec, 0, 0);
  // Read into another entry, so that the values checked below can only come from the record.
  CHistory* g = doc.Data().GetHistory(21);
  g->ReadSaveExRecord(rec);
  EXPECT_EQ(g->GetBushou(), NoneBushou());
  EXPECT_EQ(g->GetYear(), 200);
  EXPECT_EQ(g->GetMonth(), 0);
  PutU16(rec, 0, 5000);  // officer out of range
  g->ReadSaveExRecord(rec);
  EXPECT_EQ(g->GetBushou(), NoneBushou());
}

TEST(TextFields, SettersCutAtCharacterBoundaries) {
  CWorldFixtureDoc doc;
  CToshi* t = doc.Data().GetToshi(0);
  t->SetName("a長安");  // ASCII then two Big5 characters: five bytes
  // Three bytes remain. A fourth would be the first half of the second character, so the whole
  // character is dropped.
  EXPECT_STREQ(t->GetName(), "a長");
  CNewBushou* n = doc.Data().GetNewBushou(0);
  std::string full(149, 'b');
  n->SetText(full.c_str());
  EXPECT_TRUE(IsValidNewBushou(n));
  CString text;
  n->GetText(text);
  EXPECT_EQ(text.GetLength(), 149);
  BYTE rec[kNewBushouRecordSize + 1];
  // A guard byte just past the record: writing a text of the full 149 bytes must not spill over
  // it.
  rec[kNewBushouRecordSize] = 0x77;
  n->WriteSaveRecord(rec);
  EXPECT_EQ(rec[0], 1);
  EXPECT_EQ(rec[kNewBushouRecordSize], 0x77);
  CNewBushou* m = doc.Data().GetNewBushou(1);
  m->ReadSaveRecord(rec);
  m->GetText(text);
  EXPECT_EQ(text.GetLength(), 149);
  // Entry 2 was never filled. The call returns -1 and also empties the text, which still holds the
  // 149 bytes from the entry before.
  EXPECT_EQ(doc.Data().GetNewBushou(2)->GetColumnText(1, text), -1);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_FALSE(IsValidNewBushou(doc.Data().GetNewBushou(2)));
}

// A rank keeps no list of its own here: the forces are given their rank, and the rank's columns
// then show who holds it.
TEST(Ranks, HoldersColumnAndRecords) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CKunshu* k3 = doc.MakeKunshu(3, doc.MakeBushou(3, "Wu", STATUS_KUNSHU), doc.MakeToshi(3, "A"));
  CKunshu* k7 = doc.MakeKunshu(7, doc.MakeBushou(7, "Shu", STATUS_KUNSHU), doc.MakeToshi(7, "B"));
  k3->SetRank(d.GetRank(5));
  k7->SetRank(d.GetRank(5));
  CString text;
  d.GetRank(5)->GetColumnText(2, text);
  EXPECT_EQ(text,
            "Wu‧Shu");
  // The number for the same column, by which two holders give 2.
  EXPECT_EQ(d.GetRank(5)->GetColumnValue(2), 2);
  k3->SetRank(d.GetRank(20));
  d.GetRank(20)->GetColumnText(2, text);
  // Rank 20 shows a dash and -1 although force 3 holds it; it is also the rank a force is left
  // with once dissolved.
  EXPECT_EQ(text, "－");
  EXPECT_EQ(d.GetRank(20)->GetColumnValue(2), -1);
  BYTE scen[kRankScenarioRecordSize] = {};
  PutU16(scen, 0, 1200);
  std::memcpy(scen + 2, "Duke", 4);
  scen[14] = 12;
  d.GetRank(2)->ReadScenarioRecord(scen);
  BYTE save[kRankSaveRecordSize];
  d.GetRank(2)->WriteSaveRecord(save);
  d.GetRank(2)->SetFame(70000);
  // 70000 does not fit the 16-bit fame of the record and becomes 0, not the 4464 that wrapping
  // would leave. The save was written before this, so reading it brings back 1200.
  EXPECT_EQ(d.GetRank(2)->GetFame(), 0);
  d.GetRank(2)->ReadSaveRecord(save);
  EXPECT_STREQ(d.GetRank(2)->GetName(), "Duke");  // saves carry no names
  EXPECT_EQ(d.GetRank(2)->GetFame(), 1200);
  EXPECT_EQ(d.GetRank(2)->GetTitleFloor(), 12);
  // The image number is 3326 plus the index, 3326 + 29 = 3355; the none record answers with the
  // bare base.
  EXPECT_EQ(d.GetMeishou(29)->GetImageId(), 3355);
  EXPECT_EQ(NoneMeishou()->GetImageId(), 3326);
  EXPECT_STREQ(NoneMeishou()->GetName(), "");
}

// A place does not name its city in its own record. The city's record lists six routes, with
// neighbours from byte 50 and the places on them from byte 62, and the place is found through
// those.
TEST(Places, DisplayNameAndCampaignChains) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  BYTE city[kToshiScenarioRecordSize] = {};
  std::memcpy(city + 36, "Ye", 2);
  for (int s = 0; s < 6; ++s) city[50 + s] = city[62 + s] = 255;
  city[50] = 6, city[51] = 7, city[52] = 8;  // the place lies on the third route
  city[62 + 2] = 40;
  city[68] = city[73] = city[74] = 255;
  PutU16(city, 12, 0xFFFF);
  d.ReadToshiScenario(city, 5);
  BYTE rec[kSpotRecordSize] = {'F', 'o', 'r', 'd', 0, 0, 0, 0, 3, 2};
  CSpot* s = d.GetSpot(40);
  s->ReadScenarioRecord(rec);
  EXPECT_EQ(s->GetToshi(), d.GetToshi(5));
  EXPECT_EQ(s->GetDisplayName(), "Ye附近");
  // A place without a name is no place, and lies near no city.
  BYTE unnamed[kSpotRecordSize] = {0, 0, 0, 0, 0, 0, 0, 0, 3, 2};
  s->ReadScenarioRecord(unnamed);
  EXPECT_EQ(s->GetToshi(), NoneToshi());
  s->ReadScenarioRecord(rec);
  // The city's row was not read again, so the link survives a spell in which the place had no
  // name.
  EXPECT_EQ(s->GetToshi(), d.GetToshi(5));
  // A route beyond the row's first empty slot is no route.
  city[50 + 1] = 255;
  d.ReadToshiScenario(city, 5);
  // The third slot still holds city 8 and place 40, but the second is now 255, and the row ends
  // there.
  EXPECT_EQ(s->GetToshi(), NoneToshi());
  CSpot* lonely = d.GetSpot(41);
  lonely->ReadScenarioRecord(rec);
  // With no city the name is left out and only the suffix remains.
  EXPECT_EQ(lonely->GetDisplayName(), "附近");
  rec[8] = 25;
  lonely->ReadScenarioRecord(rec);
  // Byte 8 decides how the place is shown: with 3 it goes by its city, with 25 by its own name.
  EXPECT_EQ(lonely->GetDisplayName(), "Ford");
  lonely->SetLayoutNumber(7);
  // 7 is refused and the 2 from byte 9 of the record stays.
  EXPECT_EQ(lonely->GetLayoutNumber(), 2);
  // 20 is also the answer of the none record, so battle 10 has nothing before it, while battle 11
  // follows 10.
  EXPECT_EQ(d.GetSenjutsuBattle(10)->GetPrerequisite(), 20);
  EXPECT_EQ(d.GetSenjutsuBattle(11)->GetPrerequisite(), 10);
  EXPECT_EQ(d.GetSenjutsuBattle(4)->GetClearedMessageId(), -1);
  EXPECT_STREQ(d.GetSenjutsuBattle(19)->GetScriptFile(), "D_Camp19.gd");
  EXPECT_EQ(NoneSenjutsuBattle()->GetPrerequisite(), 20);
  EXPECT_EQ(NoneSenjutsuBattle()->GetMonth(), 9);
}

TEST(Chronicle, TableIsChronologicalAndYearOnlyDatesComeFirst) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  for (int i = 1; i < kNenpyouCount; ++i)
    EXPECT_LE(d.GetNenpyou(i - 1)->GetDateKey(), d.GetNenpyou(i)->GetDateKey()) << i;
  CNenpyou* first = d.GetNenpyou(0);
  EXPECT_EQ(first->GetYear(), 155);
  // The key is the year times 13 plus the month, so a date without a month, here 2015, sorts ahead
  // of that year's months.
  EXPECT_EQ(first->GetDateKey(), 155 * 13);
  // Message numbers run with the index from 41000, as entry 0 and its "M41000" show below.
  EXPECT_EQ(d.GetNenpyou(244)->GetMessageId(), 41244);
  CString text;
  first->GetColumnText(1, text);
  EXPECT_EQ(text, "155年");
  first->GetColumnText(4, text);
  EXPECT_EQ(text, "M41000");
  EXPECT_EQ(NoneNenpyou()->GetMessageId(), -1);
}

TEST(Provinces, OwnerAndColumns) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CKunshu* a = doc.MakeKunshu(0, doc.MakeBushou(0, "A", STATUS_KUNSHU), doc.MakeToshi(0, "C0"));
  CKunshu* b = doc.MakeKunshu(1, doc.MakeBushou(1, "B", STATUS_KUNSHU), doc.MakeToshi(1, "C1"));
  doc.MakeToshi(2, "C2")->SetKunshu(a);
  BYTE rec[kShuuScenarioRecordSize] = {};
  std::memcpy(rec, "Ji", 2);
  // Six city slots start at byte 16, and 255 marks an empty one.
  rec[16] = 0;
  rec[17] = 2;
  for (int i = 2; i < 6; ++i) rec[16 + i] = 255;
  CShuu* p = d.GetShuu(4);
  p->ReadScenarioRecord(rec);
  EXPECT_EQ(p->GetOwnerKunshu(), a);
  EXPECT_TRUE(p->IsOwnedBy(a));
  rec[18] = 1;
  p->ReadScenarioRecord(rec);
  // One city of another force is enough to leave the province without an owner; a still holds two
  // of the three.
  EXPECT_EQ(p->GetOwnerKunshu(), NoneKunshu());
  EXPECT_EQ(p->CountToshiOwnedBy(b), 1);
  EXPECT_EQ(p->CountToshi(), 3);
  CString text;
  p->GetColumnText(5, text);
  EXPECT_EQ(text, "－－");
  EXPECT_EQ(p->GetColumnValue(4), 1);
  EXPECT_EQ(d.GetShuu(5)->GetOwnerKunshu(), NoneKunshu());
  rec[18] = 9;  // an unowned city
  p->ReadScenarioRecord(rec);
  // A province that nobody holds whole counts as owned by the none record, even with cities of a
  // and b in it.
  EXPECT_TRUE(p->IsOwnedBy(NoneKunshu()));
}

TEST(GeneralTitles, ValueAndRecords) {
  CWorldFixtureDoc doc;
  CShougun* s = doc.Data().GetShougun(3);
  BYTE rec[kShougunScenarioRecordSize] = {'G', 'e', 'n', 0, 0, 0, 255, 0};
  s->ReadScenarioRecord(rec);
  EXPECT_EQ(s->GetValue(), 255);
  s->SetValue(100);
  s->SetValue(251);
  // The setter refuses 251 and keeps 100, though the record above could bring in 255.
  EXPECT_EQ(s->GetValue(), 100);
  BYTE save[kShougunSaveRecordSize];
  s->WriteSaveRecord(save);
  // Overwritten so that the 100 checked below has to come from the save.
  s->SetValue(0);
  s->ReadSaveRecordEx(save);
  EXPECT_EQ(s->GetValue(), 100);
  EXPECT_STREQ(s->GetName(), "Gen");
  EXPECT_EQ(ShougunIndexOrNone(NoneShougun()), 53);
  CBushou* b = doc.MakeBushou(600, "B", STATUS_ZAIYA);
  s->SetUserData(b);
  EXPECT_EQ(s->GetColumnValue(4), 20);
}

TEST(Equipment, TableProductionAndTexts) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* harbour = doc.MakeToshi(3, "H");
  harbour->SetFeature(4);
  CToshi* inland = doc.MakeToshi(4, "I");
  CToshi* c34 = doc.MakeToshi(34, "N");
  CSoubi* boat = d.GetSoubi(12);
  CSoubi* elephant = d.GetSoubi(10);
  EXPECT_TRUE(boat->CanProduceIn(harbour));
  EXPECT_FALSE(boat->CanProduceIn(inland));
  // City 34 has no feature set, just like the inland one, so its number is what admits the
  // elephant.
  EXPECT_TRUE(elephant->CanProduceIn(c34));
  EXPECT_FALSE(elephant->CanProduceIn(harbour));
  CToshiList list;
  EXPECT_EQ(boat->CollectProductionToshi(list), 1);
  // The list still holds the harbour from the call before, yet the count is the number of cities
  // and not one more.
  EXPECT_EQ(d.GetSoubi(0)->CollectProductionToshi(list), kToshiCount);
  CString text;
  // 0x63 has bits 0, 1, 5 and 6 set, which gives four names in bit order.
  FormatSpecialties(text, 0x63);
  EXPECT_EQ(text,
            "鐵礦‧木材‧硫黃‧硝石");
  FormatSpecialties(text, 0);
  EXPECT_TRUE(text.IsEmpty());
  // Far above the 3000000 at which gold is capped, so no stock can pay for it.
  EXPECT_EQ(NoneSoubi()->GetPrice(), 0x7FFFFFFF);
  EXPECT_STREQ(NoneSoubi()->GetName(), "");
  EXPECT_EQ(GetTokusanMask(CToshiList()), 0u);
  harbour->SetTokusan(5);
  CToshiList two;
  two.AddTail(harbour);
  two.AddTail(inland);
  // The harbour's specialty 5 sets 0x20, and the inland city's default 0 sets 0x01.
  EXPECT_EQ(GetTokusanMask(two), 0x21u);
  EXPECT_TRUE(d.GetSoubi(9)->HasSpecialties(0x63));
  // All needed bits must be present, and 0x23 lacks 0x40.
  EXPECT_FALSE(d.GetSoubi(9)->HasSpecialties(0x23));
}

}  // namespace
