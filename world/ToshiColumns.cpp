// The city's list columns: the plain values, the player's view of them, and
// the relation bits toward the current player's force.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Toshi.h"
#include "world/ToshiRelationCache.h"

namespace {
constexpr int kToshiColumnCount = 99;
const ListColumnDef kToshiColumns[kToshiColumnCount] = {
    {"\xA7\xC7\xB8\xB9", 5, 0},                            // 0 序號
    {"\xA6W\xBA\xD9", 5, 0},                               // 1 名稱
    {"\xAB\xF7\xAD\xB5\x34", 7, 0},                        // 2 拼音4
    {"\xB6\xD5\xA4O", 9, 0},                               // 3 勢力
    {"\xAA\xF7", 8, 0},                                    // 4 金
    {"\xADx\xC2\xB3", 8, 0},                               // 5 軍糧
    {"\xAEy\xBC\xD0", 9, 0},                               // 6 座標
    {"\xA4\xA4\xA2\xDB\xAEy\xBC\xD0", 9, 0},               // 7 中Ｍ座標
    {"\xB9\xCF\xA7\xCE\xA7\xC7\xB8\xB9", 8, 0},            // 8 圖形序號
    {"\xBAX\xBCm\xA7\xC7\xB8\xB9", 7, 0},                  // 9 旗幟序號
    {"\xA4H\xA4\x66", 8, 0},                               // 10 人口
    {"\xB6}\xB5o", 4, 0},                                  // 11 開發
    {"\xB6}\xB5o\xA4W\xAD\xAD", 4, 0},                     // 12 開發上限
    {"\xB0\xD3\xB7~", 4, 0},                               // 13 商業
    {"\xB0\xD3\xB7~\xA4W\xAD\xAD", 4, 0},                  // 14 商業上限
    {"\xAAv\xA6w", 4, 0},                                  // 15 治安
    {"\xA8\xBE\xBFm", 5, 0},                               // 16 防禦
    {"\xA7\xDE\xB3N", 5, 0},                               // 17 技術
    {"\xBE\x46\xB1\xB5\xBA\xD8\xC3\xFE", 9, 0},            // 18 鄰接種類
    {"\xBE\x46\xB1\xB5\xBA\xD8\xC3\xFE", 9, 0},            // 19 鄰接種類
    {"\xBE\x46\xB1\xB5\xBA\xD8\xC3\xFE", 9, 0},            // 20 鄰接種類
    {"\xBE\x46\xB1\xB5\xBA\xD8\xC3\xFE", 9, 0},            // 21 鄰接種類
    {"\xBE\x46\xB1\xB5\xBA\xD8\xC3\xFE", 9, 0},            // 22 鄰接種類
    {"\xBE\x46\xB1\xB5\xBA\xD8\xC3\xFE", 9, 0},            // 23 鄰接種類
    {"\xBE\x46\xB1\xB5\xBAX\xBCm", 9, 0},                  // 24 鄰接旗幟
    {"\xA5\xFE\xA4h\xA7L", 9, 0},                          // 25 全士兵
    {"\xC0x\xB3\xC6\xADx", 8, 0},                          // 26 儲備軍
    {"\xAFS\xB2\xA3", 5, 0},                               // 27 特產
    {"\xAFS\xBCx", 9, 0},                                  // 28 特徵
    {"\xA6W\xB3\xD3\xA5j\xC2\xDD", 11, 0},                 // 29 名勝古蹟
    {"\xA9\x65\xA5\xF4", 9, 0},                            // 30 委任
    {"\xBAX\xBCm\xA2\xB0", 9, 0},                          // 31 旗幟１
    {"\xBAX\xBCm\xA2\xB1", 9, 0},                          // 32 旗幟２
    {"\xAA\xB1\xAE\x61\xB6\xD5\xA4O", 9, 0},               // 33 玩家勢力
    {"\xAA\xB1\xAE\x61\xA9\xD2\xA6\x62", 9, 0},            // 34 玩家所在
    {"\xA4\xD3\xA6u", 9, 0},                               // 35 太守
    {"\xB3s\xB1\xB5\xAA\xBA\xB0_\xC2I", 9, 0},             // 36 連接的起點
    {"\xA4U\xA4@\xAD\xD3\xB3\xA3\xA5\xAB", 9, 0},          // 37 下一個都市
    {"\xBE\x46\xB1\xB5\xB3\xA3\xA5\xAB", 9, 0},            // 38 鄰接都市
    {"\xBE\x46\xB1\xB5\xB3\xA3\xA5\xAB", 9, 0},            // 39 鄰接都市
    {"\xBE\x46\xB1\xB5\xB3\xA3\xA5\xAB", 9, 0},            // 40 鄰接都市
    {"\xBE\x46\xB1\xB5\xB3\xA3\xA5\xAB", 9, 0},            // 41 鄰接都市
    {"\xBE\x46\xB1\xB5\xB3\xA3\xA5\xAB", 9, 0},            // 42 鄰接都市
    {"\xBE\x46\xB1\xB5\xB3\xA3\xA5\xAB", 9, 0},            // 43 鄰接都市
    {"\xAAZ\xB1N", 4, 0},                                  // 44 武將
    {"\xACx\xA4\xF4", 5, 0},                               // 45 洪水
    {"\xBB\xE4\xAD\xB7", 5, 0},                            // 46 颱風
    {"\xC2\xD7\xA6\xAC", 5, 0},                            // 47 豐收
    {"\xA4j\xB3\xB7", 5, 0},                               // 48 大雪
    {"\xBD\xC0\xA8\x61", 5, 0},                            // 49 蝗災
    {"\xBD\x45\xAC\xCC", 5, 0},                            // 50 瘟疫
    {"\xB0\xD3\xA4H", 5, 0},                               // 51 商人
    {"\xB1`\xBEn\xB0\xD3\xA4H", 9, 0},                     // 52 常駐商人
    {"\xA6\x62\xB3\xA5", 4, 0},                            // 53 在野
    {"\xADx\xA8\xC6\xA4O", 7, 0},                          // 54 軍事力
    {"\xB6\xB0\xB9\xCE", 3, 0},                            // 55 集團
    {"\xB6Z\xC2\xF7", 3, 0},                               // 56 距離
    {"\xA6{", 5, 0},                                       // 57 州
    {"\xB4x\xB4\xA4\xA5\xC1\xA4\xDF", 4, 0},               // 58 掌握民心
    {"\xBF\xD2\xB3\xF8\xB4\xC1\xB6\xA1", 3, 0},            // 59 諜報期間
    {"\xAA\xF7\xA6\xAC\xA4\xE4\xB9w\xB4\xFA", 9, 0},       // 60 金收支預測
    {"\xADx\xC2\xB3\xA6\xAC\xA4\xE4\xB9w\xB4\xFA", 9, 0},  // 61 軍糧收支預測
    {"\xAA\xF7", 8, 0},                                    // 62 金
    {"\xADx\xC2\xB3", 8, 0},                               // 63 軍糧
    {"\xA5\xFE\xA4h\xA7L", 9, 0},                          // 64 全士兵
    {"\xB6}\xB5o", 4, 0},                                  // 65 開發
    {"\xB0\xD3\xB7~", 4, 0},                               // 66 商業
    {"\xAAv\xA6w", 4, 0},                                  // 67 治安
    {"\xA8\xBE\xBFm", 5, 0},                               // 68 防禦
    {"\xA7\xDE\xB3N", 5, 0},                               // 69 技術
    {"\xAAZ\xB1N", 4, 0},                                  // 70 武將
    {"\xA6\x62\xB3\xA5", 4, 0},                            // 71 在野
    {"\xC0x\xB3\xC6\xADx", 8, 0},                          // 72 儲備軍
    {"\xB6}\xB5o\xA4W\xAD\xAD", 4, 0},                     // 73 開發上限
    {"\xB0\xD3\xB7~\xA4W\xAD\xAD", 4, 0},                  // 74 商業上限
    {"\xA4H\xA4\x66", 8, 0},                               // 75 人口
    {"\xAA\xF7\xA6\xAC\xA4\xE4\xB9w\xB4\xFA", 9, 0},       // 76 金收支預測
    {"\xADx\xC2\xB3\xA6\xAC\xA4\xE4\xB9w\xB4\xFA", 9, 0},  // 77 軍糧收支預測
    {"\xB6i\xA7\xF0", 3, 0},                               // 78 進攻
    {"\xB6\xD5\xA4O", 2, 0},                               // 79 勢力
    {"\xBE\x46\xB1\xB5", 2, 0},                            // 80 鄰接
    {"\xB3s\xB5\xB2", 2, 0},                               // 81 連結
    {"\xBAI\xC2_", 2, 0},                                  // 82 截斷
    {"\xBA\xE2\xAAk05", 3, 0},                             // 83 算法05
    {"\xBA\xE2\xAAk06", 3, 0},                             // 84 算法06
    {"\xBA\xE2\xAAk07", 3, 0},                             // 85 算法07
    {"\xBA\xE2\xAAk08", 3, 0},                             // 86 算法08
    {"\xBA\xE2\xAAk09", 3, 0},                             // 87 算法09
    {"\xBA\xE2\xAAk10", 3, 0},                             // 88 算法10
    {"\xBA\xE2\xAAk11", 3, 0},                             // 89 算法11
    {"\xBA\xE2\xAAk12", 3, 0},                             // 90 算法12
    {"\xBA\xE2\xAAk13", 3, 0},                             // 91 算法13
    {"\xBA\xE2\xAAk14", 3, 0},                             // 92 算法14
    {"\xBA\xE2\xAAk15", 3, 0},                             // 93 算法15
    {"\xBA\xE2\xAAk16", 3, 0},                             // 94 算法16
    {"\xBA\xE2\xAAk17", 3, 0},                             // 95 算法17
    {"\xBA\xE2\xAAk18", 3, 0},                             // 96 算法18
    {"\xBA\xE2\xAAk19", 3, 0},                             // 97 算法19
    {"\xBA\xE2\xAAk20", 3, 0},                             // 98 算法20
};

constexpr int kText = 0x7FFFFFFF;

CBushou* CurrentPlayer() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetCurrentPlayerBushou() : NoneBushou();
}

// Player's-view columns 62-77: the plain column they repeat and the dashes
// shown for a city the player does not know.
struct ViewColumn {
  int plain;
  const char* dashes;
};
const ViewColumn kViewColumns[16] = {
    {4, "-------"}, {5, "-------"},  {25, "--------"}, {11, "---"},     {13, "---"},     {15, "---"},
    {16, "---"},    {17, "---"},     {44, "---"},      {53, "---"},     {26, "-------"}, {12, "---"},
    {14, "---"},    {10, "-------"}, {60, "-------"},  {61, "-------"},
};

bool IsBooleanColumn(int column) {
  return (column >= 45 && column <= 52) || column == 33 || column == 34 || column >= 78;
}
}  // namespace

const char* GetToshiColumnName(int id) {
  return (id >= 0 && id < kToshiColumnCount) ? kToshiColumns[id].caption : "\xA5\xBC\xB3]\xA9w";  // 未設定
}

int GetToshiColumnWidth(int id) { return (id >= 0 && id < kToshiColumnCount) ? kToshiColumns[id].width : 0; }

int CToshi::GetColumnName(int column, CString& text) const {
  text = GetToshiColumnName(column);
  return text.GetLength();
}

int CToshi::GetColumnValue(int column) const {
  if (column >= 62 && column <= 77) {
    return IsKnownToPlayer() ? GetColumnValue(kViewColumns[column - 62].plain) : -1;
  }
  if (column >= 18 && column <= 23) {
    return IsValidToshi(GetNeighbour(column - 18)) ? GetRouteKind(column - 18) : -1;
  }
  if (column >= 38 && column <= 43) {
    CToshi* n = GetNeighbour(column - 38);
    return ColumnRefKey(n, IsValidToshi(n), 54);
  }
  if (column >= 79 && column <= 82) {
    CGameData* d = GetGameDataOfDoc();
    CToshiRelationCache cache;  // held only while the bits are read
    const int bits = cache.GetBits(d ? d->GetCurrentPlayerKunshu() : NoneKunshu(), this, 0);
    return (bits & (1 << (column - 79))) ? 1 : 0;
  }
  CBushou* player = CurrentPlayer();
  switch (column) {
    case 0:
      return m_id;
    case 1:
    case 2:
    case 6:
    case 7:
      return kText;
    case 3:
      return ColumnRefKey(m_owner, IsValidKunshu(m_owner), 54);
    case 4:
      return m_gold;
    case 5:
      return m_food;
    case 8:
      return -1;
    case 9:
      return GetFlagNo();
    case 10:
      return m_population;
    case 11:
      return m_development;
    case 12:
      return m_developmentMax;
    case 13:
      return m_commerce;
    case 14:
      return m_commerceMax;
    case 15:
      return m_publicOrder;
    case 16:
      return m_defence;
    case 17:
      return m_technology;
    case 24:
      return m_closedRoutes;
    case 25:
      return GetSoldiers();
    case 26:
      return m_reserveTroops;
    case 27:
      return m_tokusan;
    case 28:
      return m_feature;
    case 29:
      return ColumnRefKey(m_meishou, IsValidMeishou(m_meishou), 30);
    case 30:
      return m_delegation;
    case 31:
      return m_eventFlags;
    case 32:
      return m_moreFlags;
    case 33:
      return IsPlayerKunshuToshi() ? 1 : 0;
    case 34:
      return IsPlayerToshi() ? 1 : 0;
    case 35: {
      CBushou* g = GetTaishu();
      return ColumnRefKey(g, IsValidBushou(g), 620);
    }
    case 36: {
      CBushou* h = GetChainHead();
      return ColumnRefKey(h, IsValidBushou(h), 620);
    }
    case 37:
      return ColumnRefKey(m_next, IsValidToshi(m_next), 54);
    case 44:
      return CountServingBushou();
    case 45:
      return HasFlood() ? 1 : 0;
    case 46:
      return HasTyphoon() ? 1 : 0;
    case 47:
      return HasHarvest() ? 1 : 0;
    case 48:
      return HasHeavySnow() ? 1 : 0;
    case 49:
      return HasLocusts() ? 1 : 0;
    case 50:
      return HasPlague() ? 1 : 0;
    case 51:
      return HasMerchant() ? 1 : 0;
    case 52:
      return HasResidentMerchant() ? 1 : 0;
    case 53:
      return CountZaiyaBushou();
    case 54:
      return 1;
    case 55: {
      CGameData* d = GetGameDataOfDoc();
      return d ? d->GetToshiGroup(m_id) : -1;
    }
    case 56: {
      CToshi* here = IsValidBushou(player) ? player->GetToshi() : NoneToshi();
      return IsValidToshi(here) ? GetDistanceTo(here) : -1;
    }
    case 57:
      return ColumnRefKey(m_shuu, IsValidShuu(m_shuu), 18);
    case 58:
      return IsValidBushou(player) ? player->GetToshiReputation(this) : -1;
    case 59:
      if (!IsValidBushou(player)) return -1;
      if (player->GetToshi() == this) return -2;
      if (IsValidKunshu(player->GetKunshu()) && m_owner == player->GetKunshu()) return -1;
      return player->GetToshiKnowledge(this);
    case 60:
      return GetGoldBalance();
    case 61:
      return GetFoodBalance();
    case 78:
      return CanAttackAny() ? 1 : 0;
    default:
      return -1;
  }
}

int CToshi::GetColumnText(int column, CString& text) const {
  text.Empty();
  if (column < 0 || column > 82) return 0;
  if (column >= 62 && column <= 77) {
    if (!IsKnownToPlayer()) {
      text = kViewColumns[column - 62].dashes;
      return text.GetLength();
    }
    return GetColumnText(kViewColumns[column - 62].plain, text);
  }
  if (column >= 18 && column <= 23) {
    if (IsValidToshi(GetNeighbour(column - 18))) text = GetRouteKindName(column - 18);
    return text.GetLength();
  }
  if (column >= 38 && column <= 43) {
    CToshi* n = GetNeighbour(column - 38);
    text = IsValidToshi(n) ? n->GetName() : kTextDash2;
    return text.GetLength();
  }
  CBushou* player = CurrentPlayer();
  auto nameOr = [&](const CBushou* b) { text = IsValidBushou(b) ? b->GetName() : kTextDash4; };
  switch (column) {
    case 1:
      text = GetName();
      break;
    case 2:
      text = GetReading();
      break;
    case 3:
      text = IsValidKunshu(m_owner) ? m_owner->GetName() : kTextDash4;
      break;
    case 6:
    case 7:
      break;
    case 24:
    case 31:
    case 32:
      text.Format("%04x", static_cast<unsigned>(GetColumnValue(column)));
      break;
    case 27:
      text = GetTokusanName();
      break;
    case 28:
      text = GetFeatureName();
      break;
    case 29:
      if (IsValidMeishou(m_meishou)) text = m_meishou->GetName();
      break;
    case 30:
      text = GetDelegationName();
      break;
    case 35:
      nameOr(GetTaishu());
      break;
    case 36:
      nameOr(GetChainHead());
      break;
    case 37:
      text = IsValidToshi(m_next) ? m_next->GetName() : kTextDash2;
      break;
    case 56:
      if (GetColumnValue(56) < 0)
        text = "--";
      else
        text.Format("%d", GetColumnValue(56));
      break;
    case 57:
      if (IsValidShuu(m_shuu)) text = m_shuu->GetName();
      break;
    case 58:
      if (IsValidBushou(player)) text.Format("%d", GetColumnValue(58));
      break;
    case 59: {
      if (!IsValidBushou(player)) break;
      const int v = GetColumnValue(59);
      const bool own =
          player->GetToshi() == this || (IsValidKunshu(player->GetKunshu()) && m_owner == player->GetKunshu());
      if (own)
        text = "-";
      else
        text.Format("%d", v);
      break;
    }
    default:
      if (IsBooleanColumn(column))
        text = GetColumnValue(column) ? kTextYes : kTextNo;
      else
        text.Format("%d", GetColumnValue(column));
      break;
  }
  return text.GetLength();
}
