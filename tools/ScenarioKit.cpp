#include "tools/ScenarioKit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/sys/Files.h"
#include "tools/Big5.h"
#include "tools/DataKit.h"
#include "tools/FullWidthNames.h"
#include "tools/KitWorld.h"
#include "world/GameData.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace tavo::tool {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string B5(const char* utf8) {
  std::string out;
  Utf8ToBig5(utf8, out);
  return out;
}

// Characters with their readings. Given names avoid the characters of
// well-known historical names so that the mix stays fictional.
struct Glyph {
  const char* hanzi;
  const char* reading;
};
constexpr Glyph kFamily[] = {
    {"韋", "wei"},  {"蒯", "kuai"},  {"閻", "yan"}, {"祁", "qi"},   {"郝", "hao"},  {"游", "you"},  {"鄔", "wu"},
    {"蘇", "su"},   {"邢", "xing"},  {"柏", "bo"},  {"聞", "wen"},  {"湛", "zhan"}, {"蕭", "xiao"}, {"黎", "li"},
    {"甄", "zhen"}, {"褚", "chu"},   {"樂", "yue"}, {"杭", "hang"}, {"尉", "yu"},   {"鞠", "ju"},   {"羊", "yang"},
    {"薛", "xue"},  {"鍾", "zhong"}, {"溫", "wen"}, {"房", "fang"}, {"卓", "zhuo"}, {"晏", "yan"},  {"石", "shi"},
    {"滕", "teng"}, {"伍", "wu"},    {"虞", "yu"},  {"冉", "ran"},  {"谷", "gu"},   {"穆", "mu"},
};
constexpr Glyph kGiven[] = {
    {"承", "cheng"}, {"琰", "yan"},  {"嵩", "song"}, {"衡", "heng"},  {"昱", "yu"},   {"韶", "shao"},  {"彥", "yan"},
    {"翊", "yi"},    {"瑾", "jin"},  {"岑", "cen"},  {"澄", "cheng"}, {"霖", "lin"},  {"煥", "huan"},  {"楨", "zhen"},
    {"邈", "miao"},  {"謙", "qian"}, {"弼", "bi"},   {"桓", "huan"},  {"嶷", "yi"},   {"璋", "zhang"}, {"珣", "xun"},
    {"朗", "lang"},  {"峻", "jun"},  {"默", "mo"},   {"懋", "mao"},   {"輔", "fu"},   {"旻", "min"},   {"頡", "jie"},
    {"恪", "ke"},    {"臻", "zhen"}, {"璞", "pu"},   {"嶠", "qiao"},  {"湍", "tuan"}, {"綸", "lun"},   {"瀚", "han"},
    {"篤", "du"},    {"逵", "kui"},  {"岳", "yue"},  {"渙", "huan"},  {"崧", "song"},
};
constexpr const char* kRanks[21] = {"太傅", "太尉", "司徒",   "司空", "大司馬", "光祿勳", "衛尉",
                                    "太僕", "廷尉", "大鴻臚", "宗正", "大司農", "少府",   "執金吾",
                                    "州牧", "刺史", "郡守",   "都尉", "校尉",   "司馬",   "無"};
// The general titles, highest first. A title is named without its 將軍:
// the lists and the lines that name a title add it (大 reads 大將軍).
constexpr const char* kTitleNames[] = {"大",   "驃騎", "車騎", "衛",   "前",   "後",   "左",   "右",   "征東", "征西",
                                       "征南", "征北", "鎮東", "鎮西", "鎮南", "鎮北", "安東", "安西", "安南", "安北",
                                       "平東", "平西", "平南", "平北", "中軍", "撫軍", "鎮軍", "龍驤", "輔國", "冠軍",
                                       "建威", "振威", "奮威", "揚威", "廣威", "建武", "振武", "奮武", "揚武", "廣武",
                                       "虎威", "折衝", "討逆", "破虜", "盪寇", "橫野", "討虜", "牙門", "偏",   "裨"};
constexpr const char* kItemAdj[] = {"青", "赤", "白", "玄", "金", "銀", "雷", "風", "霜", "月", "星", "雲"};
// One noun per treasure kind 0-11: 名馬 武器 地圖 醫書 奇書 兵書 經書 史書
// 論文 玉璽 寶物 聖獸.
constexpr const char* kItemNoun[12] = {"馬", "劍", "圖", "醫經", "奇書", "兵法", "經", "史記", "論", "璽", "鏡", "麟"};
// The treasure pictures each kind may take: first picture and count.
constexpr int kItemPictures[12][2] = {{0, 5},   {5, 19},  {24, 2},  {26, 28}, {26, 28}, {26, 28},
                                      {26, 28}, {26, 28}, {26, 28}, {54, 3},  {57, 11}, {68, 4}};

constexpr int kForceCount = 14;
constexpr int kOfficersUsed = 520;
constexpr int kTreasuresUsed = 72;
constexpr int kEmperorCity = 19;
constexpr int kRetreatCity = 37;
constexpr int kLongestAlliance = 60;
// Waiting officers come of age over this many years after the start.
constexpr int kDebutYears = 100;
// Bloodlines of the families the kit founds; the random relatives use 0-39.
constexpr unsigned kFirstFamilyLine = 100;
// The youngest a parent is at a child's birth.
constexpr int kParentAge = 18;
// Treasures the events give by number stay out of the merchants' hands.
constexpr int kEventTreasures[] = {0, 54, 55, 56, 71};
// The rulers' ids: those the events name as rulers come first.
constexpr int kRulerIds[kForceCount] = {271, 493, 387, 290, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

void PutText(Bytes& b, std::size_t off, const std::string& text, int width) {
  char field[256] = {};
  StoreBig5(field, width - 1, text.c_str());
  std::memcpy(b.data() + off, field, static_cast<std::size_t>(width));
}
void Put8(Bytes& b, std::size_t off, unsigned v) { PutU8(b.data(), static_cast<int>(off), v); }
void Put16(Bytes& b, std::size_t off, unsigned v) { PutU16(b.data(), static_cast<int>(off), v); }
void Put32(Bytes& b, std::size_t off, std::uint32_t v) { PutU32(b.data(), static_cast<int>(off), v); }

std::size_t Rec(SaveTable table, int i) {
  const BodyTable where = GetBodyTable(BodyLayout::Scenario, table);
  return static_cast<std::size_t>(where.offset + i * where.size);
}

// A document that lends the kit's container to the entity code for a while.
class KitDoc : public CRecordingDocLink {
 public:
  explicit KitDoc(CGameData* data) : data_(data), old_(GetGameDoc()) { SetGameDoc(this); }
  ~KitDoc() override { SetGameDoc(old_); }
  CGameData* GetGameData() override { return data_; }

 private:
  CGameData* data_;
  CGameDocLink* old_;
};

struct Officer {
  int status = 7;
  int force = -1;
  int city = -1;
};

struct World {
  int number = 0;
  int startYear = 0;
  int startMonth = 1;
  std::array<std::array<int, 6>, kToshiCount> neighbour{};
  std::array<std::array<int, 6>, kToshiCount> route{};
  std::array<std::array<int, 6>, kToshiCount> spot{};
  std::array<int, kToshiCount> owner{};
  std::array<int, kForceCount> home{};
  std::array<int, kForceCount> gunshi{};
  std::array<int, kForceCount> rank{};
  std::vector<Officer> officers = std::vector<Officer>(kBushouCount);
};

// The map is the one world's: every scenario shares it.
void BuildMap(World& w, const KitWorld& world) {
  w.neighbour = world.neighbour;
  w.route = world.route;
  w.spot = world.spot;
}

void PlaceForces(World& w, KitRandom& rnd) {
  w.owner.fill(-1);
  std::vector<int> cities(kToshiCount);
  for (int i = 0; i < kToshiCount; ++i) cities[static_cast<std::size_t>(i)] = i;
  for (int i = kToshiCount - 1; i > 0; --i)
    std::swap(cities[static_cast<std::size_t>(i)], cities[static_cast<std::size_t>(rnd.Int(i + 1))]);
  int k = 0;
  for (int c : cities) {
    if (k == kForceCount) break;
    bool crowded = false;  // keep homes apart
    for (int s = 0; s < 6; ++s)
      if (w.neighbour[c][s] >= 0 && w.owner[w.neighbour[c][s]] >= 0) crowded = true;
    if (crowded || w.owner[c] >= 0) continue;
    w.owner[c] = k;
    w.home[k++] = c;
  }
  // Each force grows over free neighbours for a few rounds.
  for (int round = 0; round < 2; ++round)
    for (int f = 0; f < k; ++f)
      for (int c = 0; c < kToshiCount; ++c)
        if (w.owner[c] == f)
          for (int s = 0; s < 6; ++s) {
            int n = w.neighbour[c][s];
            if (n >= 0 && w.owner[n] < 0 && rnd.Chance(45)) {
              w.owner[n] = f;
              break;
            }
          }
}

std::string NameOf(KitRandom& rnd, std::string& reading, std::set<std::string>& used) {
  for (;;) {
    const Glyph& f = kFamily[rnd.Int(static_cast<int>(std::size(kFamily)))];
    const Glyph& g = kGiven[rnd.Int(static_cast<int>(std::size(kGiven)))];
    std::string name = std::string(f.hanzi) + "|" + g.hanzi;
    const Glyph& g2 = kGiven[rnd.Int(static_cast<int>(std::size(kGiven)))];
    if (rnd.Chance(30) && &g2 != &g) name += g2.hanzi;
    if (!used.insert(name).second) continue;
    reading = std::string(f.reading) + g.reading;
    if (reading.size() > 10) reading.resize(10);
    return name;
  }
}

// Scenario 1 opens two years before the court chain of 192: the ruler 387
// keeps the emperor's city, his court officers stand at his side and some
// of the officers the coup scatters serve him.
constexpr int kCourtScenario = 1;
constexpr int kCourtForce = 2;
constexpr int kCourtOfficers[] = {22, 475, 476, 52, 327, 328, 388};
constexpr int kCourtCast[] = {387, 22, 475, 476, 515, 52, 327, 328, 388};
// The officers the events keep out of service (233 lives in his retreat).
constexpr int kNeverServing[] = {324, 329};
// Officers the events and missions name by number: they stay where the
// generator puts them.
constexpr int kEventOfficers[] = {15,  22,  62,  69,  80,  84,  93,  117, 149, 175, 207, 218, 228, 233, 234,
                                  236, 257, 260, 264, 271, 280, 290, 292, 311, 324, 325, 329, 339, 350, 370,
                                  387, 400, 404, 408, 431, 438, 454, 471, 476, 493, 494, 514, 515, 516, 518};

void GiveEmperorCityToCourt(World& w) {
  const int other = w.owner[kEmperorCity];
  if (other == kCourtForce) {
    w.home[kCourtForce] = kEmperorCity;
    return;
  }
  if (other >= 0) {
    for (int& o : w.owner)
      if (o == other || o == kCourtForce) o = o == other ? kCourtForce : other;
    std::swap(w.home[other], w.home[kCourtForce]);
  } else {
    w.owner[kEmperorCity] = kCourtForce;
  }
  w.home[kCourtForce] = kEmperorCity;
}

void PlaceCourtOfficers(World& w, std::set<int>& placed) {
  auto& o = w.officers;
  for (int id : kCourtOfficers) {
    for (int k = 0; k < kOfficersUsed; ++k)
      if (k != id && !placed.count(k) && o[static_cast<std::size_t>(k)].status == 3) {
        std::swap(o[static_cast<std::size_t>(k)], o[static_cast<std::size_t>(id)]);
        break;
      }
    placed.insert(id);
    o[static_cast<std::size_t>(id)] = {3, kCourtForce, w.home[kCourtForce]};
  }
}

// The cast of the court chain is young and healthy, the ruler's son 388
// his only kin, and nobody else of the court is of his blood.
void SetCourtFamily(Bytes& body, const World& w) {
  for (int id : kCourtCast) {
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    const int birth = w.startYear - 30;
    Put16(body, r + 6, static_cast<unsigned>(birth + 16));
    Put16(body, r + 8, static_cast<unsigned>(birth));
    const unsigned condition = GetU16(body.data(), static_cast<int>(r + 24));
    Put16(body, r + 24, (condition & ~0x0F0Fu) | 6u << 8);
    Put16(body, r + 18, 0xFFFF);
    Put16(body, r + 20, 0xFFFF);
  }
  Put16(body, Rec(SAVE_TABLE_BUSHOU, 388) + 20, 387);
}

// The court force fields a tournament in the July of its first year: nine
// of its vassals are fit and trained in single combat, so that eight remain
// whichever of them a player takes. Set on the finished records, so that no
// draw of the generator moves.
constexpr std::uint32_t kSingleCombat = 1024;
constexpr int kCourtDuelists = 9;
void TrainCourtDuelists(Bytes& body) {
  int trained = 0;
  for (int id = 0; id < kOfficersUsed && trained < kCourtDuelists; ++id) {
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    const unsigned status = body[r + 76];
    if (status < 1 || status > 3 || body[r + 77] != kCourtForce) continue;
    Put32(body, r + 0, GetU32(body.data(), static_cast<int>(r)) | kSingleCombat);
    Put16(body, r + 24, GetU16(body.data(), static_cast<int>(r + 24)) & ~0x000Fu);
    ++trained;
  }
}

// Officers whom the game's events name by id get roles that suit them: the
// rulers of the great houses rule, the sage lives in his retreat, the
// court officers serve at their ruler's side.
void PlaceNamedOfficers(World& w) {
  auto& o = w.officers;
  auto at = [&](int id) -> Officer& { return o[static_cast<std::size_t>(id)]; };
  std::set<int> placed;
  // Swaps the role of the first officer that fits into `id`.
  auto place = [&](int id, auto fits) {
    for (int k = 0; k < kOfficersUsed; ++k)
      if (k != id && !placed.count(k) && fits(at(k))) {
        std::swap(at(k), at(id));
        break;
      }
    placed.insert(id);
  };
  for (int f = 0; f < kForceCount; ++f)
    place(kRulerIds[f], [f](const Officer& x) { return x.status == 0 && x.force == f; });
  place(233, [](const Officer& x) { return x.status == 4; });
  at(233).city = kRetreatCity;
  for (int id : {80, 339, 236}) {
    place(id, [](const Officer& x) { return x.status == 3; });
    at(id).force = 1;
    at(id).city = w.home[1];
  }
  place(515, [](const Officer& x) { return x.status == 3; });
  at(515).force = 2;
  at(515).city = w.home[2];
  if (w.number == kCourtScenario) PlaceCourtOfficers(w, placed);
  for (int f = 0; f < kForceCount; ++f)
    for (int id = 0; id < kOfficersUsed; ++id)
      if (at(id).status == 2 && at(id).force == f) w.gunshi[f] = id;
}

void WriteOfficers(Bytes& body, World& w, KitRandom& rnd) {
  std::set<std::string> used;
  auto& o = w.officers;
  int next = 0;
  // Rulers first, then per force a strategist, a governor for each other
  // city and some ordinary officers; then free, undiscovered and waiting ones.
  for (int f = 0; f < kForceCount; ++f) o[static_cast<std::size_t>(next++)] = {0, f, w.home[f]};
  for (int f = 0; f < kForceCount; ++f) {
    w.gunshi[f] = next;
    o[static_cast<std::size_t>(next++)] = {2, f, w.home[f]};
    for (int c = 0; c < kToshiCount; ++c)
      if (w.owner[c] == f && c != w.home[f]) o[static_cast<std::size_t>(next++)] = {1, f, c};
  }
  std::vector<int> ownedBy[kForceCount];
  for (int c = 0; c < kToshiCount; ++c)
    if (w.owner[c] >= 0) ownedBy[w.owner[c]].push_back(c);
  while (next < 330) {
    int f = rnd.Int(kForceCount);
    auto& list = ownedBy[f];
    o[static_cast<std::size_t>(next++)] = {3, f,
                                           list[static_cast<std::size_t>(rnd.Int(static_cast<int>(list.size())))]};
  }
  while (next < 400) o[static_cast<std::size_t>(next++)] = {4, -1, rnd.Int(kToshiCount)};
  while (next < 440) o[static_cast<std::size_t>(next++)] = {5, -1, rnd.Int(kToshiCount)};
  while (next < kOfficersUsed) o[static_cast<std::size_t>(next++)] = {6, -1, -1};
  PlaceNamedOfficers(w);

  for (int id = 0; id < kOfficersUsed; ++id) {
    const Officer& of = o[static_cast<std::size_t>(id)];
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    std::string reading;
    std::string name = NameOf(rnd, reading, used);
    // Found by iterators: g++ 12 takes the string's find for a read of any length here.
    const std::size_t bar = static_cast<std::size_t>(std::find(name.begin(), name.end(), '|') - name.begin());
    PutText(body, r + 46, B5(name.substr(0, bar).c_str()), 6);
    PutText(body, r + 52, B5(name.substr(bar + 1).c_str()), 6);
    if (rnd.Chance(70)) {
      // One draw a statement, as for the treasures' names below.
      const int second = rnd.Int(static_cast<int>(std::size(kGiven)));
      const int first = rnd.Int(static_cast<int>(std::size(kGiven)));
      std::string azana = std::string(kGiven[first].hanzi) + kGiven[second].hanzi;
      PutText(body, r + 58, B5(azana.c_str()), 6);
    }
    PutText(body, r + 64, reading, 12);
    const bool serving = of.status <= 3;
    std::uint32_t skills = 0;
    for (int n = rnd.Int(4); n > 0; --n) skills |= 1u << rnd.Int(32);
    Put32(body, r + 0, skills);
    Put16(body, r + 4, static_cast<unsigned>(id % 678));
    const int birth = w.startYear - (of.status == 6 ? rnd.Range(8, 16) : rnd.Range(18, 55));
    Put16(body, r + 6, static_cast<unsigned>(of.status == 6 ? w.startYear + rnd.Range(1, 20) : birth + 16));
    Put16(body, r + 8, static_cast<unsigned>(birth));
    Put16(body, r + 10, serving ? static_cast<unsigned>(w.startYear - rnd.Range(0, 12)) : 0u);
    Put16(body, r + 12, static_cast<unsigned>(rnd.Range(0, 4000)));
    Put16(body, r + 14, static_cast<unsigned>(rnd.Range(0, 4000)));
    const unsigned soldiers = serving ? static_cast<unsigned>(rnd.Range(0, 50) * 100) : 0u;
    Put16(body, r + 16, soldiers);
    Put16(body, r + 18, 0xFFFF);
    Put16(body, r + 20, 0xFFFF);
    // One draw a statement, in the order the kit has always drawn them:
    // within one expression a compiler may draw them in another order.
    unsigned personality = static_cast<unsigned>(rnd.Int(16));
    personality |= static_cast<unsigned>(rnd.Int(16)) << 4;
    personality |= static_cast<unsigned>(rnd.Int(8)) << 8;
    personality |= static_cast<unsigned>(rnd.Int(8)) << 11;
    if (rnd.Chance(5)) personality |= 0x8000;
    Put16(body, r + 22, personality);
    // Old age begins at 35 + 6 x lifespan (classes 0-7): classes 3 to 7
    // let most officers live into their sixties or seventies, and nobody
    // starts the game already past his years.
    const int growth = rnd.Int(8);
    const int age = w.startYear - birth;
    const int lifespan = std::min(7, std::max(3 + rnd.Int(5), (age - 35) / 6 + 1));
    Put16(body, r + 24, static_cast<unsigned>(growth << 4 | lifespan << 8 | rnd.Int(4) << 12));
    unsigned word26 = static_cast<unsigned>(rnd.Int(7));
    word26 |= static_cast<unsigned>(rnd.Int(4)) << 4;
    Put16(body, r + 26, word26);
    Put16(body, r + 28, 0);
    // A waiting officer may be bound to a ruler whose force he joins.
    Put16(body, r + 30,
          of.status == 6 && rnd.Chance(50) ? static_cast<unsigned>(kRulerIds[rnd.Int(kForceCount)]) : 0xFFFFu);
    Put16(body, r + 32, 0xFFFF);
    Put16(body, r + 34, static_cast<unsigned>(rnd.Chance(40) ? 1 << rnd.Int(14) : 0));
    Put16(body, r + 36, 0xFFFF);
    Put16(body, r + 38, static_cast<unsigned>(rnd.Chance(20) ? 1 << rnd.Int(8) : 0));
    Put16(body, r + 40, static_cast<unsigned>(id));
    Put16(body, r + 42, static_cast<unsigned>(rnd.Range(40, 160)));
    Put16(body, r + 44, 0xFFFF);
    Put8(body, r + 76, static_cast<unsigned>(of.status));
    Put8(body, r + 77, of.force >= 0 ? static_cast<unsigned>(of.force) : 0xFFu);
    Put8(body, r + 78, of.city >= 0 ? static_cast<unsigned>(of.city) : 0xFFu);
    for (int a = 0; a < 4; ++a)
      Put8(body, r + 79 + static_cast<std::size_t>(a), static_cast<unsigned>(rnd.Range(15, 98)));
    Put8(body, r + 87, of.status == 0 ? 100u : serving ? static_cast<unsigned>(rnd.Range(60, 100)) : 0u);
    Put8(body, r + 88, 0xFF);
    Put8(body, r + 89, of.status == 0 ? 4u : serving ? static_cast<unsigned>(rnd.Range(0, 3)) : 5u);
    Put8(body, r + 90, serving ? static_cast<unsigned>(rnd.Range(10, 120)) : 0u);
    Put8(body, r + 91, soldiers ? static_cast<unsigned>(rnd.Range(30, 90)) : 0u);
    Put8(body, r + 92, 0);
    Put8(body, r + 93, static_cast<unsigned>(rnd.Int(150)));
    Put8(body, r + 95, 0xFF);
    Put8(body, r + 97, 0xFF);
    Put8(body, r + 98, 0xFF);
  }
  // The registered officers' places stay empty.
  for (int id = kOfficersUsed; id < kBushouCount; ++id) {
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    Put8(body, r + 76, 7);
    for (std::size_t off : {30u, 32u, 36u, 40u, 44u, 18u, 20u}) Put16(body, r + off, 0xFFFF);
    Put16(body, r + 4, 0xFFFF);
    for (std::size_t off : {77u, 78u, 88u, 95u, 97u, 98u}) Put8(body, r + off, 0xFF);
    Put8(body, r + 89, 4);
  }
  // Some relatives: a parent and a child share a bloodline.
  for (int i = 0; i < 40; ++i) {
    int parent = rnd.Int(kOfficersUsed), child = rnd.Int(kOfficersUsed);
    if (parent == child) continue;
    Put16(body, Rec(SAVE_TABLE_BUSHOU, parent) + 18, static_cast<unsigned>(i));
    Put16(body, Rec(SAVE_TABLE_BUSHOU, child) + 18, static_cast<unsigned>(i));
    Put16(body, Rec(SAVE_TABLE_BUSHOU, child) + 20, static_cast<unsigned>(parent));
  }
  if (w.number == kCourtScenario) SetCourtFamily(body, w);
}

// The officers who never seek service wander free, so that their refusal is
// seen in play. Each trades his station with a free officer once the values
// are drawn, so that nobody else's values move.
void FreeTheNeverServing(Bytes& body, World& w) {
  for (int id : kNeverServing) {
    Officer& o = w.officers[static_cast<std::size_t>(id)];
    if (o.status != 3) continue;
    auto keepsHisPlace = [](int k) {
      return k == 233 || std::find(std::begin(kNeverServing), std::end(kNeverServing), k) != std::end(kNeverServing);
    };
    int k = 0;
    while (k < kOfficersUsed && (w.officers[static_cast<std::size_t>(k)].status != 4 || keepsHisPlace(k))) ++k;
    if (k == kOfficersUsed) continue;
    std::swap(o, w.officers[static_cast<std::size_t>(k)]);
    const std::size_t a = Rec(SAVE_TABLE_BUSHOU, id), b = Rec(SAVE_TABLE_BUSHOU, k);
    // Station: service year, soldiers, status, force, city, loyalty, grade,
    // salary, training.
    constexpr std::pair<int, int> kStation[] = {{10, 2}, {16, 2}, {76, 3}, {87, 1}, {89, 3}};
    for (const auto& [off, width] : kStation)
      std::swap_ranges(body.begin() + static_cast<std::ptrdiff_t>(a) + off,
                       body.begin() + static_cast<std::ptrdiff_t>(a) + off + width,
                       body.begin() + static_cast<std::ptrdiff_t>(b) + off);
  }
}

// Some of the free and hidden officers are kept back to come of age later,
// so that the century ahead has people enough. Done once the values are
// drawn, so that nobody else's values move; what they would have held stays
// in the merchants' hands.
void KeepSomeBack(Bytes& body, World& w) {
  int free = 0, hidden = 0;
  for (int id = 0; id < kOfficersUsed; ++id) {
    Officer& o = w.officers[static_cast<std::size_t>(id)];
    if (std::find(std::begin(kEventOfficers), std::end(kEventOfficers), id) != std::end(kEventOfficers)) continue;
    const bool back = (o.status == 4 && free++ % 2 == 1) || (o.status == 5 && hidden++ % 3 == 2);
    if (!back) continue;
    o = {6, -1, -1};
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    Put8(body, r + 76, 6);
    Put8(body, r + 77, 0xFF);
    Put8(body, r + 78, 0xFF);
  }
}

void WriteTreasures(Bytes& body, const World& w, KitRandom& rnd) {
  std::set<std::string> used;
  std::array<int, kBushouCount> last{};
  last.fill(-1);
  for (int i = 0; i < kItemBaseCount; ++i) {
    const std::size_t r = Rec(SAVE_TABLE_ITEM, i);
    Put16(body, r + 4, 0xFFFF);
    Put8(body, r + 28, 0xFF);
    if (i >= kTreasuresUsed) {
      Put8(body, r + 24, 0xFF);  // registered treasures' places
      continue;
    }
    const int kind = i % 12;
    std::string name;
    do {
      // Drawn one statement at a time: the order of two draws inside one
      // call is the compiler's choice, and the set must not depend on it.
      const int second = rnd.Int(static_cast<int>(std::size(kItemAdj)));
      const int first = rnd.Int(static_cast<int>(std::size(kItemAdj)));
      name = std::string(kItemAdj[first]) + kItemAdj[second] + kItemNoun[kind];
    } while (!used.insert(name).second);
    PutText(body, r + 8, B5(name.c_str()), 15);
    Put32(body, r + 0, rnd.Chance(50) ? 1u << rnd.Int(32) : 0u);
    Put8(body, r + 24, static_cast<unsigned>(kind));
    const auto& pictures = kItemPictures[kind];
    Put8(body, r + 25, static_cast<unsigned>(pictures[0] + (i / 12 + kind) % pictures[1]));
    Put8(body, r + 26, static_cast<unsigned>(rnd.Range(1, 10)));
    Put8(body, r + 27, static_cast<unsigned>(rnd.Range(1, 10)));
    // About half are held, in the holder's chain order; the summoning
    // treasures always are (without a draw, so the rest stays as it was),
    // so that battles see their beasts.
    int holder = -1;
    if (rnd.Chance(50)) {
      holder = rnd.Int(400);
      if (w.officers[static_cast<std::size_t>(holder)].status > 4) holder = -1;
    }
    for (int k = 0; holder < 0 && i >= 68 && i <= 71 && k < 400; ++k)
      if (w.officers[static_cast<std::size_t>((i * 37 + k) % 400)].status <= 4) holder = (i * 37 + k) % 400;
    if (holder >= 0) {
      Put16(body, r + 4, static_cast<unsigned>(holder));
      if (last[static_cast<std::size_t>(holder)] < 0)
        Put8(body, Rec(SAVE_TABLE_BUSHOU, holder) + 98, static_cast<unsigned>(i));
      else
        Put8(body, Rec(SAVE_TABLE_ITEM, last[static_cast<std::size_t>(holder)]) + 28, static_cast<unsigned>(i));
      last[static_cast<std::size_t>(holder)] = i;
    }
  }
}

// The court ranks the forces open with: from the highest below the crowned
// ones (which are won in play) to none, most of them low; shuffled over the
// forces.
constexpr int kForceRanks[kForceCount] = {2, 3, 5, 8, 11, 13, 14, 15, 16, 17, 18, 19, kNoRankId, kNoRankId};

// The lowest general title a court rank allows.
int RankTitleFloor(int rank) { return rank < 10 ? rank / 2 : 5; }

void WriteForces(Bytes& body, World& w, KitRandom& rnd, KitRandom& extra) {
  // The plain stream keeps the draws it has always made here, so that the
  // cities written after the forces keep their values.
  for (int a = 0; a < kForceCount; ++a)
    for (int b = a + 1; b < kForceCount; ++b) {
      rnd.Next();
      if (rnd.Chance(8)) rnd.Next();
    }
  // Friendship over its whole range; allies mostly friendly, a few of them
  // on the point of breaking; alliance periods from their last month to
  // the longest.
  std::array<std::array<int, kKunshuCount>, kKunshuCount> friendship{}, alliance{};
  for (int a = 0; a < kForceCount; ++a)
    for (int b = a + 1; b < kForceCount; ++b) {
      const bool allied = extra.Chance(12);
      alliance[a][b] = alliance[b][a] = allied ? extra.Range(1, kLongestAlliance) : 0;
      friendship[a][b] = friendship[b][a] =
          !allied ? extra.Range(0, 100) : extra.Chance(85) ? extra.Range(50, 100) : extra.Range(0, 5);
    }
  for (int k = 0; k < kForceCount; ++k) w.rank[k] = kForceRanks[k];
  for (int k = kForceCount - 1; k > 0; --k) std::swap(w.rank[k], w.rank[extra.Int(k + 1)]);
  for (int k = 0; k < kKunshuCount; ++k) {
    const std::size_t r = Rec(SAVE_TABLE_KUNSHU, k);
    const bool used = k < kForceCount;
    Put16(body, r + 0, used ? static_cast<unsigned>(kRulerIds[k]) : 0xFFFFu);
    Put16(body, r + 2, used ? static_cast<unsigned>(w.gunshi[k]) : 0xFFFFu);
    for (int j = 0; j < kKunshuCount; ++j) {
      Put8(body, r + 24 + static_cast<std::size_t>(j), static_cast<unsigned>(friendship[k][j]));
      Put8(body, r + 79 + static_cast<std::size_t>(j), static_cast<unsigned>(alliance[k][j]));
    }
    for (std::size_t off : {134u, 135u, 136u}) Put8(body, r + off, 0xFF);
    if (used) rnd.Next();
    Put8(body, r + 138, static_cast<unsigned>(used ? w.rank[k] : kNoRankId));
    Put8(body, r + 140, used ? static_cast<unsigned>(extra.Range(0, 250)) : 0u);
    Put8(body, r + 145, used ? static_cast<unsigned>(w.home[k]) : 0xFFu);
    Put8(body, r + 146, static_cast<unsigned>(k));
  }
}

void WriteCities(Bytes& body, const World& w, const KitWorld& world, KitRandom& rnd) {
  for (int c = 0; c < kToshiCount; ++c) {
    const std::size_t r = Rec(SAVE_TABLE_TOSHI, c);
    PutText(body, r + 36, B5(world.cityName[c].c_str()), 6);
    PutText(body, r + 42, world.cityReading[c], 7);
    const bool owned = w.owner[c] >= 0;
    Put32(body, r + 0, static_cast<std::uint32_t>(rnd.Range(5, 60) * 100));
    Put32(body, r + 4, static_cast<std::uint32_t>(rnd.Range(20, 150) * 500));
    Put32(body, r + 8, static_cast<std::uint32_t>(owned ? rnd.Range(0, 30) * 100 : 0));
    Put16(body, r + 12, 0xFFFF);
    Put16(body, r + 14, static_cast<unsigned>(rnd.Range(100, 4000)));
    const int devMax = rnd.Range(300, 1000), comMax = rnd.Range(200, 1000);
    Put16(body, r + 16, static_cast<unsigned>(rnd.Range(50, devMax)));
    Put16(body, r + 18, static_cast<unsigned>(devMax));
    Put16(body, r + 20, static_cast<unsigned>(rnd.Range(30, comMax)));
    Put16(body, r + 22, static_cast<unsigned>(comMax));
    Put16(body, r + 24, static_cast<unsigned>(rnd.Range(40, 100)));
    Put16(body, r + 26, static_cast<unsigned>(rnd.Range(100, 900)));
    Put16(body, r + 28, static_cast<unsigned>(rnd.Range(50, 600)));
    for (int s = 0; s < 6; ++s) {
      Put8(body, r + 50 + static_cast<std::size_t>(s),
           w.neighbour[c][s] >= 0 ? static_cast<unsigned>(w.neighbour[c][s]) : 0xFFu);
      Put8(body, r + 56 + static_cast<std::size_t>(s), static_cast<unsigned>(w.route[c][s]));
      Put8(body, r + 62 + static_cast<std::size_t>(s), w.spot[c][s] >= 0 ? static_cast<unsigned>(w.spot[c][s]) : 0xFFu);
    }
    Put8(body, r + 68, owned ? static_cast<unsigned>(w.owner[c]) : 0xFFu);
    Put8(body, r + 69, static_cast<unsigned>(rnd.Int(8)));
    Put8(body, r + 70, static_cast<unsigned>(rnd.Int(5)));
    Put8(body, r + 71, 0);
    Put8(body, r + 72, static_cast<unsigned>(rnd.Int(4)));
    Put8(body, r + 73, 0xFF);
    Put8(body, r + 74, c < kMeishouCount ? static_cast<unsigned>(c) : 0xFFu);
  }
  // A force's cities: the home city first, the others behind it.
  for (int f = 0; f < kForceCount; ++f) {
    int prev = w.home[f];
    for (int c = 0; c < kToshiCount; ++c)
      if (w.owner[c] == f && c != w.home[f]) {
        Put8(body, Rec(SAVE_TABLE_TOSHI, prev) + 73, static_cast<unsigned>(c));
        prev = c;
      }
  }
}

// ---- the world's later life ----
// What follows draws from a stream of its own, so that what the plain
// stream made above keeps its values.

unsigned Get16(const Bytes& b, std::size_t off) { return GetU16(b.data(), static_cast<int>(off)); }

// Waiting officers come of age over the whole century after the start, and
// most of them are children of officers already in the world or of those
// who came before them, so that houses and the forces they serve go on.
void SpreadDebuts(Bytes& body, const World& w, KitRandom& extra) {
  std::vector<int> waiting;
  for (int id = 0; id < kOfficersUsed; ++id)
    if (w.officers[static_cast<std::size_t>(id)].status == 6) waiting.push_back(id);
  const int n = static_cast<int>(waiting.size());
  for (int j = 0; j < n; ++j) {
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, waiting[static_cast<std::size_t>(j)]);
    const int debut =
        w.startYear + std::min(kDebutYears, 1 + j * kDebutYears / n + extra.Int(std::max(1, kDebutYears / n)));
    Put16(body, r + 6, static_cast<unsigned>(debut));
    Put16(body, r + 8, static_cast<unsigned>(debut - extra.Range(16, 20)));
  }
  // A parent from the kit's random relatives who would not be old enough
  // is forgotten; the blood stays.
  for (int id : waiting) {
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    const unsigned parent = Get16(body, r + 20);
    if (parent < static_cast<unsigned>(kOfficersUsed) &&
        static_cast<int>(Get16(body, Rec(SAVE_TABLE_BUSHOU, static_cast<int>(parent)) + 8)) + kParentAge >
            static_cast<int>(Get16(body, r + 8)))
      Put16(body, r + 20, 0xFFFF);
  }
  // Who may be a parent at all, with the year of birth, is found once: the
  // search below runs for each waiting officer, and nothing in it changes a
  // birth year.
  const std::set<int> court(std::begin(kCourtCast), std::end(kCourtCast));
  std::vector<std::pair<int, int>> mayParent;  // id, born
  for (int p = 0; p < kOfficersUsed; ++p) {
    const int status = w.officers[static_cast<std::size_t>(p)].status;
    if (court.count(p) || (status > 3 && status != 6)) continue;
    mayParent.emplace_back(p, static_cast<int>(Get16(body, Rec(SAVE_TABLE_BUSHOU, p) + 8)));
  }
  unsigned nextLine = kFirstFamilyLine;
  for (int id : waiting) {
    if (!extra.Chance(70)) continue;
    const int born = static_cast<int>(Get16(body, Rec(SAVE_TABLE_BUSHOU, id) + 8));
    std::vector<int> parents;
    for (const auto& [p, pb] : mayParent)
      if (p != id && pb <= born - kParentAge && pb >= born - 40) parents.push_back(p);
    if (parents.empty()) continue;
    const int parent = parents[static_cast<std::size_t>(extra.Int(static_cast<int>(parents.size())))];
    const std::size_t pr = Rec(SAVE_TABLE_BUSHOU, parent);
    unsigned line = Get16(body, pr + 18);
    if (line == 0xFFFF) Put16(body, pr + 18, line = nextLine++);
    Put16(body, Rec(SAVE_TABLE_BUSHOU, id) + 18, line);
    Put16(body, Rec(SAVE_TABLE_BUSHOU, id) + 20, static_cast<unsigned>(parent));
  }
}

// General titles: in each force with a court rank the ablest in war of a
// share of its vassals hold titles the rank allows, from none of them to
// all, so that some forces have many titles free and some few.
void GiveTitles(Bytes& body, const World& w, KitRandom& extra) {
  for (int f = 0; f < kForceCount; ++f) {
    const int rank = w.rank[f];
    if (rank == kNoRankId) continue;
    std::vector<std::pair<int, int>> vassals;  // war, id
    for (int id = 0; id < kOfficersUsed; ++id) {
      const Officer& o = w.officers[static_cast<std::size_t>(id)];
      if (o.force == f && o.status >= 1 && o.status <= 3)
        vassals.emplace_back(GetU8(body.data(), static_cast<int>(Rec(SAVE_TABLE_BUSHOU, id) + 79)), id);
    }
    std::stable_sort(vassals.begin(), vassals.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> titles;
    for (int t = RankTitleFloor(rank); t < kShougunCount; ++t) titles.push_back(t);
    for (int i = static_cast<int>(titles.size()) - 1; i > 0; --i)
      std::swap(titles[static_cast<std::size_t>(i)], titles[static_cast<std::size_t>(extra.Int(i + 1))]);
    const std::size_t holders = std::min(titles.size(), vassals.size() * static_cast<std::size_t>(f % 5) / 4);
    std::sort(titles.begin(), titles.begin() + static_cast<std::ptrdiff_t>(holders));
    for (std::size_t i = 0; i < holders; ++i)
      Put8(body, Rec(SAVE_TABLE_BUSHOU, vassals[i].second) + 88, static_cast<unsigned>(titles[i]));
  }
}

// Delegation settings over all six, most cities left to their governors;
// merchants: some cities keep one of their own, more see a travelling one
// in the first month.
void SetCityCustoms(Bytes& body, const World& w, KitRandom& extra) {
  constexpr int kDelegationWeights[6] = {40, 15, 10, 15, 15, 5};
  // Every setting somewhere: the first owned cities of a shuffled order take
  // one each, the rest draw by weight.
  std::vector<int> owned;
  for (int c = 0; c < kToshiCount; ++c)
    if (w.owner[c] >= 0) owned.push_back(c);
  for (int i = static_cast<int>(owned.size()) - 1; i > 0; --i)
    std::swap(owned[static_cast<std::size_t>(i)], owned[static_cast<std::size_t>(extra.Int(i + 1))]);
  for (std::size_t i = 0; i < owned.size(); ++i) {
    int policy = static_cast<int>(i);
    if (i >= 6) {
      int roll = extra.Int(100);
      for (policy = 0; roll >= kDelegationWeights[policy];) roll -= kDelegationWeights[policy++];
    }
    Put8(body, Rec(SAVE_TABLE_TOSHI, owned[i]) + 71, static_cast<unsigned>(policy));
  }
  for (int c = 0; c < kToshiCount; ++c) {
    const std::size_t r = Rec(SAVE_TABLE_TOSHI, c);
    const bool resident = extra.Chance(20);
    if (resident) Put16(body, r + 34, Get16(body, r + 34) | 0x8000u);
    if (resident || extra.Chance(40)) Put16(body, r + 32, Get16(body, r + 32) | 0x1000u);
  }
}

// More than half the treasures may be traded, the unheld ones more often;
// the merchants open with up to three unheld ones on offer.
void OpenTreasureTrade(Bytes& body, KitRandom& extra) {
  int offered = 0;
  for (int i = 0; i < kTreasuresUsed; ++i) {
    if (std::find(std::begin(kEventTreasures), std::end(kEventTreasures), i) != std::end(kEventTreasures)) continue;
    const std::size_t r = Rec(SAVE_TABLE_ITEM, i);
    const bool held = Get16(body, r + 4) != 0xFFFF;
    unsigned trade = extra.Chance(held ? 40 : 75) ? 1u : 0u;
    if (trade && !held && offered < 3 && extra.Chance(50)) {
      trade |= 2u;
      ++offered;
    }
    Put16(body, r + 6, trade);
  }
}

void WriteStaticTables(Bytes& body, const KitWorld& world) {
  for (int p = 0; p < kShuuCount; ++p) {
    const std::size_t r = Rec(SAVE_TABLE_SHUU, p);
    PutText(body, r + 0, B5(world.provinceName[p].c_str()), 6);
    PutText(body, r + 6, world.provinceReading[p], 9);
    for (int s = 0; s < 6; ++s)
      Put8(body, r + 16 + static_cast<std::size_t>(s), s < 3 ? static_cast<unsigned>(world.provinceCities[p][s]) : 0xFFu);
  }
  for (int i = 0; i < kRankCount; ++i) {
    const std::size_t r = Rec(SAVE_TABLE_RANK, i);
    Put16(body, r + 0, i == kNoRankId ? 0u : static_cast<unsigned>((kRankCount - i) * 250));
    PutText(body, r + 2, B5(kRanks[i]), 12);
    Put8(body, r + 14, static_cast<unsigned>(RankTitleFloor(i)));
  }
  for (int i = 0; i < kSpotCount; ++i) {
    const std::size_t r = Rec(SAVE_TABLE_SPOT, i);
    const KitPlace& place = world.places[static_cast<std::size_t>(i)];
    PutText(body, r + 0, B5(place.name.c_str()), 7);
    Put8(body, r + 8, static_cast<unsigned>(place.fieldNumber));
    Put8(body, r + 9, static_cast<unsigned>(place.layoutNumber));
  }
  static_assert(std::size(kTitleNames) == kShougunCount);
  for (int i = 0; i < kShougunCount; ++i) {
    const std::size_t r = Rec(SAVE_TABLE_SHOUGUN, i);
    PutText(body, r + 0, B5(kTitleNames[i]), 6);
    Put8(body, r + 6, static_cast<unsigned>(100 - i * 2));
  }
}

// The title and story of each scenario the game names: the seven of the
// main game and the five EX ones.
struct ScenarioStory {
  int number;
  const char* title;
  const char* story;
};
constexpr ScenarioStory kStories[] = {
    {0, "群雄並起", "朝綱不振，四方盜賊蜂起。各地豪傑紛紛招兵買馬，天下大亂的序幕就此揭開。"},
    {1, "諸侯討逆", "權臣挾天子專斷朝政，各地諸侯結盟共討逆賊，然而盟軍各懷異心，難以同心。"},
    {2, "群雄割據", "盟軍瓦解之後，群雄各據一方，彼此攻伐不休，百姓流離失所。"},
    {3, "中原逐鹿", "強者吞併弱者，勢力漸次集中。中原霸權之爭，日趨激烈。"},
    {4, "三強鼎立", "天下漸歸三大勢力，彼此牽制而成鼎足之勢，誰能打破僵局？"},
    {5, "南北對峙", "北方大致底定，南方諸勢力聯手抗衡，大江兩岸烽火連天。"},
    {6, "天下歸一", "群雄凋零，殘存的勢力決戰在即，天下統一已近在眼前。"},
    {100, "英雄集結", "不問時代，各地英雄齊聚一堂，於亂世中一較高下。"},
    {101, "女傑爭鋒", "巾幗不讓鬚眉，諸位女傑各領一軍，逐鹿天下。"},
    {102, "老將餘暉", "身經百戰的老將們再度披甲上陣，為最後的榮耀而戰。"},
    {103, "少年英主", "年輕的君主們初掌大權，以銳氣與抱負開創新局。"},
    {104, "夢幻對決", "史上的名將齊聚中原，各擁雄兵，展開夢幻的對決。"},
};

void WriteInfo(Bytes& body, const World& w) {
  const std::size_t r = static_cast<std::size_t>(GetBodyTable(BodyLayout::Scenario, SAVE_TABLE_INFO).offset);
  Put16(body, r + 0, static_cast<unsigned>(w.number));
  Put16(body, r + 2, static_cast<unsigned>(w.startYear));
  Put16(body, r + 4, static_cast<unsigned>(w.startMonth));
  std::memcpy(body.data() + r + 6, kScenarioInfoMagic, sizeof kScenarioInfoMagic);
  const std::string label = w.number >= 100 ? "EX" + std::to_string(w.number - 99) : std::to_string(w.number + 1);
  std::string title = "群雄割據 " + label;
  std::string story = "各方勢力並起，天下分崩。劇本 " + label;
  for (const ScenarioStory& s : kStories)
    if (s.number == w.number) {
      title = s.title;
      story = s.story;
    }
  PutText(body, r + 30, B5(title.c_str()), 25);
  PutText(body, r + 56, B5((story + "（" + std::to_string(w.startYear) + "年）").c_str()), 201);
}

// Entity records the kit writes through the game's own writers: emperor,
// player slots and game record. The city chains are ordered by the game's
// own insertion rule on the loaded world, then written back as links.
void WriteThroughEntities(Bytes& body, const World& w, std::uint32_t seed) {
  auto data = std::make_unique<CGameData>();
  KitDoc doc(data.get());
  data->InitRecordIds();
  BeginRecordLoad();
  for (int t = SAVE_TABLE_SHUU; t <= SAVE_TABLE_TOSHI; ++t)
    ReadBodyTable(*data, BodyLayout::Scenario, static_cast<SaveTable>(t), body.data());
  EndRecordLoad();

  for (int c = 0; c < kToshiCount; ++c) {
    CToshi* toshi = data->GetToshi(c);
    toshi->GetBushouChain().SetHead(NoneBushou());
    for (int b = 0; b < kBushouCount; ++b)
      if (w.officers[static_cast<std::size_t>(b)].city == c) {
        data->GetBushou(b)->SetNextBushou(NoneBushou());
        toshi->GetBushouChain().Insert(data->GetBushou(b));
      }
    CBushou* head = toshi->GetBushouChain().GetHead();
    Put16(body, Rec(SAVE_TABLE_TOSHI, c) + 12, IsValidBushou(head) ? static_cast<unsigned>(head->GetId()) : 0xFFFFu);
    for (CBushou* b = head; IsValidBushou(b); b = b->GetNextBushou()) {
      CBushou* n = b->GetNextBushou();
      Put16(body, Rec(SAVE_TABLE_BUSHOU, b->GetId()) + 32,
            IsValidBushou(n) ? static_cast<unsigned>(n->GetId()) : 0xFFFFu);
    }
  }

  CKoutei* emperor = data->GetKoutei(0);
  emperor->Clear();
  emperor->SetName(B5("姬衡").c_str());
  emperor->SetToshi(data->GetToshi(kEmperorCity));
  emperor->WriteSaveRecord(body.data() + Rec(SAVE_TABLE_KOUTEI, 0));

  for (int i = 0; i < kPlayerCount; ++i) {
    data->GetPlayer(i)->Reset();
    data->GetPlayer(i)->WriteSaveRecord(body.data() + Rec(SAVE_TABLE_PLAYER, i));
  }

  CGameRecord* record = data->GetGameRecord();
  record->Clear();
  record->SetScenarioNumber(w.number);
  record->SetYear(w.startYear);
  record->SetMonth(w.startMonth);
  record->SetStartYear(w.startYear);
  record->SetStartMonth(w.startMonth);
  record->SetRandomKey(seed * 7919u + static_cast<std::uint32_t>(w.number));
  record->SetDriftLevel(3);
  record->SetDriftRange(6);
  record->WriteSaveRecord(body.data() + Rec(SAVE_TABLE_GAMERECORD, 0));
}

// An officer is one man in every scenario: his family, given and style
// names and his reading are those the first scenario gives him, so a battle
// set in another scenario opens under the commander its page names.
constexpr std::size_t kNameFields = 46, kNameFieldsEnd = 76;

const Bytes& FirstScenarioBody(std::uint32_t seed) {
  static std::mutex guard;
  static std::map<std::uint32_t, Bytes> built;
  std::lock_guard<std::mutex> lock(guard);
  auto it = built.find(seed);
  if (it == built.end()) it = built.emplace(seed, BuildScenarioBody(0, seed)).first;
  return it->second;
}

void TakeFirstScenarioNames(Bytes& body, std::uint32_t seed) {
  const Bytes& names = FirstScenarioBody(seed);
  for (int id = 0; id < kOfficersUsed; ++id) {
    const std::size_t r = Rec(SAVE_TABLE_BUSHOU, id);
    std::copy(names.begin() + static_cast<std::ptrdiff_t>(r + kNameFields),
              names.begin() + static_cast<std::ptrdiff_t>(r + kNameFieldsEnd),
              body.begin() + static_cast<std::ptrdiff_t>(r + kNameFields));
  }
}

}  // namespace

std::vector<int> KitScenarioNumbers() {
  std::set<int> numbers = {0, 1, 2, 3, 4, 5, 6, 100, 101, 102, 103, 104};
  for (const auto& battle : SenjutsuBattleTable) numbers.insert(battle.scenario);
  return {numbers.begin(), numbers.end()};
}

Bytes BuildScenarioBody(int number, std::uint32_t seed) {
  Bytes body(kScenarioBodySize, 0);
  KitRandom rnd(seed * 1000003u + static_cast<std::uint32_t>(number));
  World w;
  w.number = number;
  w.startYear = number >= 100 ? 180 + 6 * (number - 100) : 184 + 6 * number;
  w.startMonth = 1 + (number * 5) % 12;
  const KitWorld& world = GetKitWorld(seed);
  BuildMap(w, world);
  PlaceForces(w, rnd);
  if (number == kCourtScenario) GiveEmperorCityToCourt(w);
  WriteInfo(body, w);
  WriteStaticTables(body, world);
  KitRandom extra(seed * 2246822519u + static_cast<std::uint32_t>(number) * 3266489917u + 1u);
  WriteOfficers(body, w, rnd);
  FreeTheNeverServing(body, w);
  KeepSomeBack(body, w);
  SpreadDebuts(body, w, extra);
  WriteTreasures(body, w, rnd);
  OpenTreasureTrade(body, extra);
  WriteForces(body, w, rnd, extra);
  GiveTitles(body, w, extra);
  WriteCities(body, w, world, rnd);
  SetCityCustoms(body, w, extra);
  if (number == kCourtScenario) TrainCourtDuelists(body);
  WriteThroughEntities(body, w, seed);
  if (number != 0) TakeFirstScenarioNames(body, seed);
  return body;
}

Bytes BuildScenarioFile(int number, std::uint32_t seed, bool fullNames) {
  Bytes file(static_cast<std::size_t>(kSaveHeaderSize), 0);
  std::memcpy(file.data(), kMagicBase, sizeof kMagicBase);
  // The slot block names the scenario, its year and month.
  Put16(file, kMagicBlockSize + 0, static_cast<unsigned>(number + 1));
  Bytes body = BuildScenarioBody(number, seed);
  if (fullNames) FillNamesToTheirWidth(BodyLayout::Scenario, body.data());
  const std::size_t info = static_cast<std::size_t>(GetBodyTable(BodyLayout::Scenario, SAVE_TABLE_INFO).offset);
  Put16(file, kMagicBlockSize + 2, GetU16(body.data(), static_cast<int>(info + 2)));
  PutText(file, kMagicBlockSize + 16, B5("未設定"), 9);
  Put8(file, kMagicBlockSize + 50, GetU16(body.data(), static_cast<int>(info + 4)));
  ScrambleBody(kBodyKeyText, body.data(), static_cast<int>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::string WriteScenarioFiles(const std::filesystem::path& dir, std::uint32_t seed) {
  for (int n : KitScenarioNumbers()) {
    const std::string name = FormatScenarioFileName(n).GetString();
    std::string error;
    if (!tavo::sys::WriteFileAtomic((dir / name).string(), BuildScenarioFile(n, seed, DataKitNamesAtFullWidth()),
                                     &error))
      return error;
  }
  return {};
}

namespace {
TAVO_DATAKIT_PART("scenarios", WriteScenarioFiles);
}  // namespace

}  // namespace tavo::tool
