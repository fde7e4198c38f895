/*
 * Encodes three constant tables into four fixed-size binary files and writes them into the data
 * kit's folder. Each encoder starts from a zeroed buffer, and the two data encoders first mark all
 * slots as free; the leading slots are then filled from the tables at fixed byte offsets. Officers
 * and treasures point at each other by id, and a text file's slot belongs to the record of the
 * same index in its data file, so the tables' row order matters. The seed is ignored: the bytes
 * are the same on each run.
 */
#include "tools/ExchangeKit.h"

#include <cstring>
#include <filesystem>

#include "platform/sys/Files.h"
#include "tools/Big5.h"
#include "tools/DataKit.h"

namespace tavo::tool {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 0x1234 is stored as 34 12. Bits above the sixteenth are dropped, and the caller
// must keep both bytes inside the buffer.
void Put16(Bytes& b, std::size_t at, unsigned v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// Copies no terminator and knows no field width. The text must be shorter than its field and land
// on zeroed bytes, which then end it.
void PutText(Bytes& b, std::size_t at, const char* utf8) {
  std::string big5;
  Utf8ToBig5(utf8, big5);
  std::memcpy(b.data() + at, big5.data(), big5.size());
}

// Row i is officer 520 + i, so parent 521 means row 1. Moving a row changes ids that the parents
// here and the treasures' holders rely on.
struct Officer {
  const char* sei;
  const char* mei;
  const char* azana;
  int parent;  // officer id, or -1
  int birth;
  int war, intel, politics, charisma;
  int soldiers, training;
  int firstItem;  // treasure id, or -1
  const char* biography;
};

// Two families: the Zhang under 520 and the Zhao under 526.
const Officer kOfficers[12] = {
    {"張", "遠", "伯遼", -1, 150, 80, 62, 55, 70, 3000, 70, 72, "張氏之祖，勇而有謀，鎮守邊郡二十年，胡人畏之。"},
    {"張", "翼", "伯恭", 520, 172, 74, 58, 60, 66, 2000, 60, -1, "遠之長子，性剛直，善用長槍。"},
    {"張", "嶷", "伯岐", 520, 175, 70, 66, 68, 72, 0, 0, -1, "遠之次子，好讀書，通曉兵法。"},
    {"張", "苞", "", 521, 192, 82, 40, 30, 55, 1500, 55, 74, "翼之子，少年從軍，勇冠三軍。"},
    {"張", "紹", "", 521, 195, 50, 70, 72, 60, 0, 0, -1, "翼之次子，文采出眾。"},
    {"張", "雄", "", 522, 196, 77, 52, 44, 58, 800, 40, -1, "嶷之子，膂力過人。"},
    {"趙", "廣", "子重", -1, 155, 68, 78, 80, 85, 2500, 65, 75, "趙氏之長，寬厚愛民，名聞州郡。"},
    {"趙", "統", "子承", 526, 176, 72, 66, 70, 68, 1800, 50, -1, "廣之長子，謹慎持重。"},
    {"趙", "融", "子和", 526, 178, 60, 80, 76, 74, 0, 0, -1, "廣之次子，機敏善辯。"},
    {"趙", "雲", "", 527, 194, 90, 70, 60, 82, 2200, 80, 76, "統之子，槍法無雙，忠勇兼備。"},
    {"趙", "霞", "", 527, 197, 55, 75, 70, 80, 0, 0, -1, "統之女，聰慧過人。"},
    {"趙", "鴻", "", 528, 198, 66, 68, 64, 62, 600, 30, -1, "融之子，好遊歷四方。"},
};

// What the editors and the game read of each of them beyond his abilities:
// his sex and portrait, drawn from the registered officers' men's or women's
// range (the founders' grey-haired ones), and his character. A family keeps
// close compatibilities, as kin get along; growth types follow the abilities
// above.
struct Character {
  // The ranges are binding: several of these values share one 16-bit word, and a larger one would
  // spill into its neighbour's bits.
  bool female;
  int face;                         // portrait id
  int compatibility;                // 0-150
  int duty, ambition;               // 0-15
  int calm, bravery, lifespan;      // 0-7
  int growth, strategy, personnel;  // 0-7, 0-6, 0-3
  int renown;                       // 0-3
};
// Read by the same index as kOfficers, so the two tables must keep the same order.
const Character kCharacters[12] = {
    {false, 4142, 25, 12, 6, 5, 6, 5, 4, 1, 0, 2},   // 張遠
    {false, 4144, 27, 10, 5, 3, 6, 4, 0, 4, 1, 1},   // 張翼
    {false, 4139, 23, 11, 4, 6, 3, 5, 3, 2, 0, 1},   // 張嶷
    {false, 4140, 28, 9, 7, 2, 7, 2, 0, 3, 1, 0},    // 張苞
    {false, 4141, 24, 8, 5, 5, 2, 4, 2, 1, 2, 0},    // 張紹
    {false, 4143, 30, 7, 9, 2, 6, 3, 0, 4, 3, 0},    // 張雄
    {false, 4145, 100, 13, 5, 6, 3, 6, 3, 1, 1, 2},  // 趙廣
    {false, 4146, 98, 12, 4, 6, 4, 4, 4, 2, 0, 1},   // 趙統
    {false, 4147, 103, 9, 8, 5, 2, 5, 5, 5, 2, 1},   // 趙融
    {false, 4148, 97, 15, 3, 6, 7, 5, 6, 2, 0, 1},   // 趙雲
    {true, 4209, 101, 11, 4, 5, 2, 6, 3, 1, 1, 0},   // 趙霞
    {false, 4149, 105, 8, 10, 3, 4, 4, 7, 6, 3, 0},  // 趙鴻
};
// A record keeps its face as a number counted from the first portrait.
constexpr int kFirstFaceImage = 3619;

// Row i is treasure 72 + i. The link is kept on both sides: officer 520 starts at 72, whose next
// is 73, which ends the chain; both rows name 520 as holder. Change one side and the other must
// follow.
struct Treasure {
  const char* name;
  int kind, picture, loyalty, effect;
  int holder;
  int next;  // next treasure in the holder's chain, or -1
  const char* description;
};
const Treasure kTreasures[5] = {
    {"鎮邊刀", 0, 2, 10, 3, 520, 73, "張遠鎮守邊郡時所佩之刀，刃長三尺。"},
    {"兵書", 5, 30, 8, 4, 520, -1, "張氏世代相傳之兵書，論攻守之道。"},
    {"虎頭槍", 1, 8, 12, 5, 523, -1, "槍首鑄作虎頭，重四十斤。"},
    {"青玉印", 10, 60, 15, 2, 526, -1, "趙氏家傳之印，以青玉刻成。"},
    {"白龍馬", 0, 1, 20, 6, 529, -1, "通體雪白，日行千里。"},
};

// A hundred slots of 120 bytes. The first loop gives every slot its empty values; the second
// overwrites only part of them for the twelve officers, so bytes such as 30, 32 and 77 keep their
// 0xFF marks from the first. The loops can't be swapped.
Bytes EncodeNBData() {
  Bytes b(100 * 120, 0);
  for (int i = 0; i < 100; ++i) {
    const std::size_t r = static_cast<std::size_t>(i) * 120;
    b[r + 76] = 7;  // a free slot, as a cleared officer is written
    b[r + 89] = 4;
    for (int at : {4, 30, 32, 36, 44}) Put16(b, r + at, 0xFFFF);
    for (int at : {77, 78, 88, 95, 97, 98}) b[r + at] = 0xFF;
    Put16(b, r + 20, 0xFFFF);
    Put16(b, r + 18, 0xFFFF);
  }
  for (int i = 0; i < 12; ++i) {
    const Officer& o = kOfficers[i];
    const Character& c = kCharacters[i];
    const std::size_t r = static_cast<std::size_t>(i) * 120;
    Put32(b, r + 0, i % 3 == 0 ? 0x11u : 0u);
    // Portrait 4142 is stored as 4142 - 3619 = 523.
    Put16(b, r + 4, static_cast<unsigned>(c.face - kFirstFaceImage));
    Put16(b, r + 6, static_cast<unsigned>(o.birth + 14));
    Put16(b, r + 8, static_cast<unsigned>(o.birth));
    Put16(b, r + 10, 0);
    Put16(b, r + 12, 100 + i);
    Put16(b, r + 14, 200 + i);
    Put16(b, r + 16, static_cast<unsigned>(o.soldiers));
    // The family's founder, who carries his own id here: row 0 is officer 520 and row 6 is 526.
    Put16(b, r + 18, i < 6 ? 520 : 526);
    Put16(b, r + 20, o.parent < 0 ? 0xFFFF : static_cast<unsigned>(o.parent));
    // Duty takes bits 0-3, ambition 4-7, calm 8-10, bravery 11-13, and bit 15 marks a woman. Row 0
    // has 12, 6, 5 and 6, which gives 0x356C.
    Put16(b, r + 22,
          static_cast<unsigned>(c.duty | c.ambition << 4 | c.calm << 8 | c.bravery << 11 | (c.female ? 0x8000 : 0)));
    // Growth starts at bit 4, lifespan at 8 and renown at 12; the low four bits stay zero. Row 0
    // with 4, 5 and 2 gives 0x2540.
    Put16(b, r + 24, static_cast<unsigned>(c.growth << 4 | c.lifespan << 8 | c.renown << 12));  // in good health
    Put16(b, r + 26, static_cast<unsigned>(c.strategy | c.personnel << 4));
    Put16(b, r + 40, static_cast<unsigned>(620 + i));
    Put16(b, r + 42, 50 + 10 * i);
    PutText(b, r + 46, o.sei);
    PutText(b, r + 52, o.mei);
    PutText(b, r + 58, o.azana);
    // Replaces the free slot's 7, as byte 89 below replaces its 4; an officer in use needs both.
    b[r + 76] = 6;
    b[r + 79] = static_cast<std::uint8_t>(o.war);
    b[r + 80] = static_cast<std::uint8_t>(o.intel);
    b[r + 81] = static_cast<std::uint8_t>(o.politics);
    b[r + 82] = static_cast<std::uint8_t>(o.charisma);
    b[r + 87] = 50;
    b[r + 89] = 1;
    b[r + 91] = static_cast<std::uint8_t>(o.training);
    b[r + 93] = static_cast<std::uint8_t>(c.compatibility);
    b[r + 94] = 0;
    b[r + 96] = 0;
    b[r + 98] = o.firstItem < 0 ? 0xFF : static_cast<std::uint8_t>(o.firstItem);
  }
  return b;
}

// Slots of 150 bytes: a byte that is 1 when the slot is used, then up to 149 bytes of text. Slot i
// belongs to officer slot i.
Bytes EncodeNBText() {
  Bytes b(100 * 150, 0);
  for (int i = 0; i < 12; ++i) {
    b[static_cast<std::size_t>(i) * 150] = 1;
    PutText(b, static_cast<std::size_t>(i) * 150 + 1, kOfficers[i].biography);
  }
  return b;
}

// Fifty slots of 40 bytes, each first written with no holder and no next treasure; the five rows
// then go over the front ones.
Bytes EncodeNIData() {
  Bytes b(50 * 40, 0);
  for (int i = 0; i < 50; ++i) {
    const std::size_t r = static_cast<std::size_t>(i) * 40;
    Put16(b, r + 4, 0xFFFF);
    b[r + 28] = 0xFF;
  }
  for (int i = 0; i < 5; ++i) {
    const Treasure& t = kTreasures[i];
    const std::size_t r = static_cast<std::size_t>(i) * 40;
    // One bit of its own for each treasure, from 4 for the first to 64 for the fifth.
    Put32(b, r + 0, 1u << (i + 2));
    Put16(b, r + 4, static_cast<unsigned>(t.holder));
    PutText(b, r + 8, t.name);
    b[r + 24] = static_cast<std::uint8_t>(t.kind);
    b[r + 25] = static_cast<std::uint8_t>(t.picture);
    b[r + 26] = static_cast<std::uint8_t>(t.loyalty);
    b[r + 27] = static_cast<std::uint8_t>(t.effect);
    b[r + 28] = t.next < 0 ? 0xFF : static_cast<std::uint8_t>(t.next);
  }
  return b;
}

// Laid out like the biographies, with 78-byte slots: the used mark, then at most 77 bytes of text.
Bytes EncodeNIText() {
  Bytes b(50 * 78, 0);
  for (int i = 0; i < 5; ++i) {
    b[static_cast<std::size_t>(i) * 78] = 1;
    PutText(b, static_cast<std::size_t>(i) * 78 + 1, kTreasures[i].description);
  }
  return b;
}

// Stops at the first file that can't be written and puts its name before the reason; files already
// written stay in place.
std::string WriteExchangeKit(const std::filesystem::path& dir, std::uint32_t) {
  for (const auto& [name, bytes] : BuildExchangeSample())
    if (std::string error; !sys::WriteFileAtomic((dir / name).string(), bytes, &error)) return name + ": " + error;
  return {};
}

}  // namespace

std::map<std::string, std::vector<std::uint8_t>> BuildExchangeSample() {
  return {{"NBData.gd", EncodeNBData()},
          {"NBText.gd", EncodeNBText()},
          {"NIData.gd", EncodeNIData()},
          {"NIText.gd", EncodeNIText()}};
}

TAVO_DATAKIT_PART("exchange", WriteExchangeKit);

}  // namespace tavo::tool
