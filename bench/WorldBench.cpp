#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "world/GameData.h"
#include "world/GameDoc.h"

namespace {

class CBenchDoc : public CGameDocLink {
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
  for (int i = 18; i < kBushouCount; ++i) {
    CBushou* b = d.GetBushou(i);
    std::snprintf(name, sizeof name, "B%d", i);
    b->SetSei(name);
    CToshi* t = d.GetToshi(i % kToshiCount);
    b->SetStatusRaw(i % 7 ? STATUS_IPPAN : STATUS_ZAIYA);
    if (i % 7) b->SetKunshu(t->GetKunshu());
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

}  // namespace
