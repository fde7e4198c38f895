#include "tools/KitBiographies.h"

#include <cstdint>
#include <iterator>

namespace tavo::tool {

namespace kit_biographies {
namespace {

// Four parts of a life, each chosen by the person's number.
constexpr const char* kOrigins[] = {
    "出身寒門，少時躬耕田畝",     "世代為吏，家學淵源",     "本為鄉里豪族之後",       "幼年喪父，由母親撫養成人",
    "少時以販履織蓆為業",         "出身將門，自幼習武",     "本為郡中小吏",           "早年遊學四方，拜師求道",
    "生於邊郡，長於胡漢雜處之地", "家貧好學，常借書而讀",   "祖上曾任太守，家道中落", "少年時以俠義聞名鄉里",
    "本為商賈之子，通曉錢穀",     "出身漁家，熟悉水性",     "自幼隨父轉戰各地",       "少時為人牧羊，夜讀不輟",
};
constexpr const char* kTempers[] = {
    "為人沉穩寡言，處事謹慎", "性情剛烈，好打抱不平",   "喜讀兵書，常與人論天下大勢", "重然諾，鄉里稱其信義",
    "好結交豪傑，門下賓客甚眾", "博覽群書，尤精律令",   "待人寬厚，頗得人心",       "機敏多謀，每有奇計",
    "不拘小節，好飲酒",       "事親至孝，為鄉人所敬",   "言語詼諧，善於應對",       "儉樸自持，不慕榮利",
    "心思縝密，過目不忘",
};
constexpr const char* kDeeds[] = {
    "黃巾亂起，率鄉勇保境安民",   "曾因直言觸怒上官而去職",     "戰亂之中輾轉各地，閱盡疾苦",
    "嘗於饑年開倉賑濟鄉民",       "曾隻身護送恩主家眷脫險",     "一度隱居山林，潛心學問",
    "曾在州郡任職，頗有治績",     "曾單騎追回被劫的百姓",       "曾為友人報仇，亡命江湖",
    "曾修築堤防，使一縣免於水患", "曾出使異族，不辱使命",       "少時落第，自此棄文習武",
    "曾以寡兵固守孤城數月",       "嘗獻策於郡守，被譽為奇才",   "曾在市井之中救下落難老者",
    "曾受人冤枉下獄，後得昭雪",   "曾率眾開墾荒地，百姓歸附",
};
constexpr const char* kAims[] = {
    "常以安定天下為己任。",       "願得明主而事之。",         "其後投身亂世，以求建功立業。", "時人稱其為一時之俊。",
    "平生所願，唯保一方百姓平安。", "留心時局，靜待時機。",   "自言此生當留名青史。",       "後世多有傳其事蹟者。",
    "常嘆世道不平，誓要改之。",   "所到之處，皆有賢名。",     "雖處亂世，始終不改其志。",
};

std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

template <std::size_t N>
const char* Pick(const char* const (&table)[N], int person, std::uint32_t salt) {
  return table[Mix(static_cast<std::uint32_t>(person) * 2654435761u + salt) % N];
}

}  // namespace
}  // namespace kit_biographies

int BiographyMessageId(int person) { return (person / 50 + 1) * 1000 + person % 50; }

std::string KitBiography(int person) {
  using namespace kit_biographies;
  // One part a line: no line is longer than 15 characters, so the four
  // fit the biography window's box and the ruler page's panel as written.
  std::string text = Pick(kOrigins, person, 1);
  text += "。\n";
  text += Pick(kTempers, person, 2);
  text += "。\n";
  text += Pick(kDeeds, person, 3);
  text += "，\n";
  text += Pick(kAims, person, 4);
  return text;
}

}  // namespace tavo::tool
