/*
 * Sets up an in-memory game world for tests and captures what world code asks to have shown. The
 * services object takes over the shared texts slot while it lives, and the document registers
 * itself as the current game document. The Make functions allocate no records: they fetch them by
 * id from the document's data, fill them in and return them. BuildFullWorld combines them into a
 * populated world whose values follow from each index, so runs are repeatable. The presenter keeps
 * a compact string of each call, then passes the call on to PresenterRecord.
 */
#include "tests/support/WorldFixture.h"

#include <cstdio>

#include "world/WorldServices.h"

// The destructor installs HeadlessWorldTexts, not whatever held the slot before, so lifetimes of
// two such objects should not overlap.
CWorldFixtureServices::CWorldFixtureServices() { WorldServices().texts = *this; }
CWorldFixtureServices::~CWorldFixtureServices() { WorldServices().texts = HeadlessWorldTexts(); }

// Spells out the arguments instead of looking up wording: id 12 with an object of id 3, a null
// object, text A and number 5 gives "M12 3 -9 'A' #5". The last parameter is ignored.
bool CWorldFixtureServices::GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*> params,
                                           std::initializer_list<const char*> texts,
                                           std::initializer_list<LONG> numbers,
                                           std::optional<std::span<const MessageArg>>) {
  messages.push_back(id);
  text.Format("M%d", id);
  CString part;
  for (const CGameObject* p : params) {
    part.Format(" %d", p ? p->GetId() : -9);
    text += part;
  }
  for (const char* t : texts) {
    part.Format(" '%s'", t ? t : "");
    text += part;
  }
  for (LONG v : numbers) {
    part.Format(" #%d", static_cast<int>(v));
    text += part;
  }
  return true;
}

int CWorldFixtureServices::ReadProfileInt(const char* key, int defaultValue) {
  for (auto& kv : profile)
    if (kv.first == key) return kv.second;
  return defaultValue;
}

// Overwrites an existing entry in place, so repeated writes of a key don't pile up.
void CWorldFixtureServices::WriteProfileInt(const char* key, int value) {
  for (auto& kv : profile)
    if (kv.first == key) {
      kv.second = value;
      return;
    }
  profile.emplace_back(key, value);
}

CWorldFixtureDoc::CWorldFixtureDoc() : m_data(std::make_unique<CGameData>()) {
  m_data->InitRecordIds();
  SetGameDoc(this);
  m_data->GetGameRecord()->SetYear(200);
  m_data->GetGameRecord()->SetMonth(1);
}

CWorldFixtureDoc::~CWorldFixtureDoc() { SetGameDoc(nullptr); }

// The kept string leaves out waitCode and placement, which are only forwarded. Name and text must
// not be null, since both go into a std::string.
void CWorldFixturePresenter::ShowNamedSpeech(const char* name, int faceImageId, const char* text, int waitCode,
                                             int placement) {
  speeches.push_back(std::string(name) + "|" + std::to_string(faceImageId) + "|" + text);
  PresenterRecord().ShowNamedSpeech(name, faceImageId, text, waitCode, placement);
}

void CWorldFixturePresenter::ShowMessage(const char* text, int waitCode, int imageId, int limit) {
  shownMessages.push_back(std::string(text) + "|" + std::to_string(waitCode) + "|" + std::to_string(imageId) + "|" +
                          std::to_string(limit));
  PresenterRecord().ShowMessage(text, waitCode, imageId, limit);
}

void CWorldFixturePresenter::ShowPictureMessage(int picture, const char* text, int waitCode) {
  pictureMessages.push_back(std::to_string(picture) + "|" + text + "|" + std::to_string(waitCode));
  PresenterRecord().ShowPictureMessage(picture, text, waitCode);
}

// A null kunshu or toshi leaves that link of the record untouched.
CBushou* CWorldFixtureDoc::MakeBushou(int id, const char* name, int status, CKunshu* kunshu, CToshi* toshi) {
  CBushou* b = m_data->GetBushou(id);
  b->SetSei(name);
  b->SetMei("");
  b->SetStatusRaw(status);
  if (kunshu) b->SetKunshu(kunshu);
  if (toshi) toshi->AddBushou(b);
  return b;
}

CToshi* CWorldFixtureDoc::MakeToshi(int id, const char* name) {
  CToshi* t = m_data->GetToshi(id);
  t->SetName(name);
  t->SetDevelopmentMax(1000);
  t->SetCommerceMax(1000);
  t->SetPopulation(100000);
  return t;
}

// The ruler is required and its status is overwritten; with a home, the ruler is placed there and
// the toshi becomes the kunshu's.
CKunshu* CWorldFixtureDoc::MakeKunshu(int id, CBushou* ruler, CToshi* home) {
  CKunshu* k = m_data->GetKunshu(id);
  k->SetRuler(ruler);
  ruler->SetStatusRaw(STATUS_KUNSHU);
  ruler->SetKunshu(k);
  k->SetRank(nullptr);
  k->SetFlagNumber(id);
  if (home) {
    home->AddBushou(ruler);
    home->SetKunshu(k);
  }
  return k;
}

void LinkToshiOneWay(CGameData& d, int from, int to, int route, int spot) {
  ToshiLink* row = d.GetToshiLinks(from);
  // A negative neighbour marks a free slot. When the row is missing or full, the link is silently
  // dropped.
  for (int s = 0; row && s < kNeighbourSlots; ++s)
    if (row[s].neighbour < 0) {
      row[s] = {to, route, spot};
      return;
    }
}

void LinkToshi(CGameData& d, int a, int b, int route, int spot) {
  LinkToshiOneWay(d, a, b, route, spot);
  LinkToshiOneWay(d, b, a, route, spot);
}

void BuildFullWorld(CWorldFixtureDoc& doc) {
  CGameData& d = doc.Data();
  char name[8];
  for (int i = 0; i < kToshiCount; ++i) {
    std::snprintf(name, sizeof name, "C%d", i);
    doc.MakeToshi(i, name);
  }
  // Kunshu k holds toshi 3k to 3k+2, so the last, 17, holds 51 to 53 and kToshiCount must be at
  // least 54.
  for (int k = 0; k < 18; ++k) {
    std::snprintf(name, sizeof name, "R%d", k);
    // No toshi goes to MakeBushou here, because MakeKunshu adds the ruler to its home.
    doc.MakeKunshu(k, doc.MakeBushou(k, name, STATUS_KUNSHU), d.GetToshi(k * 3));
    d.GetToshi(k * 3 + 1)->SetKunshu(d.GetKunshu(k));
    d.GetToshi(k * 3 + 2)->SetKunshu(d.GetKunshu(k));
  }
  for (int i = 18; i < kBushouCount; ++i) {
    std::snprintf(name, sizeof name, "B%d", i);
    CToshi* t = d.GetToshi(i % kToshiCount);
    // Number 21 is a multiple of 7 and gets no kunshu; 22 joins the kunshu of toshi 22, which is
    // 7, with base abilities 66, 88, 10 and 32.
    int status = (i % 7 == 0) ? STATUS_ZAIYA : STATUS_IPPAN;
    CBushou* b = doc.MakeBushou(i, name, status, status == STATUS_IPPAN ? t->GetKunshu() : nullptr);
    for (int a = 0; a < 4; ++a) b->SetBaseAbilityRaw(a, (i * (a + 3)) % 100);
    b->ResetRaisedAbilities();
    b->SetLoyaltyRaw(i % 101);
    b->SetServiceYear(180 + i % 20);
    t->AddBushou(b);
  }
}
