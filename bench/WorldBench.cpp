/*
 * Times basic operations on a world built in memory: filling and sorting officer lists, checking
 * officers, and working out city distances, groups and relations. Each benchmark creates its own
 * document, which registers itself as the current one, and fills it with the same deterministic
 * world. The runs that depend on neighbours also join the cities into a grid before the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/ToshiRelationCache.h"

namespace {

class CBenchDoc : public CRecordingDocLink {
 public:
  CBenchDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    m_data->GetGameRecord()->SetYear(200);
  }
  ~CBenchDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }
  CGameData& Data() { return *m_data; }

 private:
  std::unique_ptr<CGameData> m_data;
};

// 54 cities held by 18 forces and all 620 officers placed in them.
void BuildWorld(CGameData& d) {
  char name[8];
  for (int i = 0; i < kToshiCount; ++i) {
    std::snprintf(name, sizeof name, "C%d", i);
    d.GetToshi(i)->SetName(name);
  }
  // Force k holds cities 3k to 3k + 2 and its ruler lives in the first, so force 17 has cities 51
  // to 53.
  for (int k = 0; k < 18; ++k) {
    CBushou* r = d.GetBushou(k);
    std::snprintf(name, sizeof name, "R%d", k);
    r->SetSei(name);
    r->SetStatusRaw(STATUS_KUNSHU);
    CKunshu* f = d.GetKunshu(k);
    f->SetRuler(r);
    r->SetKunshu(f);
    d.GetToshi(k * 3)->AddBushou(r);
    for (int c = 0; c < 3; ++c) d.GetToshi(k * 3 + c)->SetKunshu(f);
  }
  // The cities must have their forces by now, since officers take theirs from the city: officer 22
  // joins force 7 through city 22. Every seventh number, such as 21, gets no force.
  for (int i = 18; i < kBushouCount; ++i) {
    CBushou* b = d.GetBushou(i);
    std::snprintf(name, sizeof name, "B%d", i);
    b->SetSei(name);
    CToshi* t = d.GetToshi(i % kToshiCount);
    b->SetStatusRaw(i % 7 ? STATUS_IPPAN : STATUS_ZAIYA);
    if (i % 7) b->SetKunshu(t->GetKunshu());
    // Scatters the values over 0 to 99, so the list does not start out sorted: officer 18 gets 666
    // % 100 = 66.
    b->SetBaseAbilityRaw(0, (i * 37) % 100);
    b->ResetRaisedAbilities();
    t->AddBushou(b);
  }
}

int WarKey(ListArg* block) { return ListElement<CBushou>(block)->GetAbility(0); }

void BM_FillAndSortOfficers(benchmark::State& state) {
  CBenchDoc doc;
  BuildWorld(doc.Data());
  CBushouList list(50);
  for (auto _ : state) {
    // Refilling each time keeps the sort from being handed the result of the previous one.
    list.SetAll();
    list.Sort0(WarKey, 0);
    benchmark::DoNotOptimize(list.GetHead());
  }
  state.SetItemsProcessed(state.iterations() * list.GetCount());
}
BENCHMARK(BM_FillAndSortOfficers);

void BM_SortOfficersByNameColumn(benchmark::State& state) {
  CBenchDoc doc;
  BuildWorld(doc.Data());
  CBushouList list(50);
  for (auto _ : state) {
    list.SetAll();
    list.SortByColumnText(2, 0);
    benchmark::DoNotOptimize(list.GetHead());
  }
}
BENCHMARK(BM_SortOfficersByNameColumn);

void BM_ValidityAndAccess(benchmark::State& state) {
  CBenchDoc doc;
  BuildWorld(doc.Data());
  for (auto _ : state) {
    int n = 0;
    for (int i = 0; i < kBushouCount; ++i) n += IsValidBushou(DocBushou(i));
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ValidityAndAccess);

// The 54 cities as a 9 x 6 grid, each joined to its right, lower and
// lower-right neighbours (both ways), so inner cities use all six slots.
void LinkGrid(CGameData& d) {
  // Writes the link into both rows, each in its first slot with a negative neighbour; a full row
  // is left as it is.
  auto link = [&](int a, int b) {
    for (int from : {a, b}) {
      ToshiLink* row = d.GetToshiLinks(from);
      for (int s = 0; s < kNeighbourSlots; ++s)
        if (row[s].neighbour < 0) {
          row[s].neighbour = from == a ? b : a;
          break;
        }
    }
  };
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) {
      // City 22, for example, links to 23, 31 and 32 here and was already linked from 12, 13 and
      // 21.
      const int i = y * 9 + x;
      if (x < 8) link(i, i + 1);
      if (y < 5) link(i, i + 9);
      if (x < 8 && y < 5) link(i, i + 10);
    }
}

void BM_DistancesAndGroups(benchmark::State& state) {
  CBenchDoc doc;
  BuildWorld(doc.Data());
  LinkGrid(doc.Data());
  for (auto _ : state) {
    doc.Data().ComputeToshiDistances();
    doc.Data().RecomputeToshiGroups();
    // Cities 0 and 53 are opposite corners of the grid.
    benchmark::DoNotOptimize(doc.Data().GetToshiDistance(0, 53));
  }
}
BENCHMARK(BM_DistancesAndGroups);

// Every force's row marked and recomputed.
void BM_RelationCacheRefresh(benchmark::State& state) {
  CBenchDoc doc;
  BuildWorld(doc.Data());
  LinkGrid(doc.Data());
  doc.Data().RecomputeToshiGroups();
  CToshiRelationCache cache;
  for (auto _ : state) {
    int bits = 0;
    for (int k = 0; k < 18; ++k) {
      CKunshu* f = doc.Data().GetKunshu(k);
      // Marking comes before the query so that the row is worked out again and not answered from
      // the previous iteration.
      cache.MarkDirty(f);
      bits += cache.GetBits(f, doc.Data().GetToshi(k * 3), 0);
    }
    benchmark::DoNotOptimize(bits);
  }
}
BENCHMARK(BM_RelationCacheRefresh);

}  // namespace
