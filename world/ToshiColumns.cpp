// The city's list columns: the plain values, the player's view of them, and
// the relation bits toward the current player's force.
// Texts are written as they read: the build compiles them as Big5.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Toshi.h"
#include "world/ToshiRelationCache.h"

namespace {
// The city's own captions and widths. The city list's headers (kToshiColumns
// in ui/ListColumnTables.cpp) name a few columns otherwise ("都市名" and
// "拼音5" over columns 1 and 2) and give the amounts wider cells; both are
// kept, as the texts the city hands out (the personnel reports) read
// these captions, while the list shows its own headers.
constexpr int kToshiColumnCount = 99;
// The row index is the column id used by the switches and range tests further down, so a row
// inserted or moved shifts the meaning of the ids after it. Rows 83 to 98 supply a caption and
// width only: GetColumnValue answers -1 for them and GetColumnText leaves the text empty.
const ListColumnDef kToshiColumns[kToshiColumnCount] = {
    {"序號", 5, 0},          // 0
    {"名稱", 5, 0},          // 1
    {"拼音4", 7, 0},         // 2
    {"勢力", 9, 0},          // 3
    {"金", 8, 0},            // 4
    {"軍糧", 8, 0},          // 5
    {"座標", 9, 0},          // 6
    {"中Ｍ座標", 9, 0},      // 7
    {"圖形序號", 8, 0},      // 8
    {"旗幟序號", 7, 0},      // 9
    {"人口", 8, 0},          // 10
    {"開發", 4, 0},          // 11
    {"開發上限", 4, 0},      // 12
    {"商業", 4, 0},          // 13
    {"商業上限", 4, 0},      // 14
    {"治安", 4, 0},          // 15
    {"防禦", 5, 0},          // 16
    {"技術", 5, 0},          // 17
    {"鄰接種類", 9, 0},      // 18
    {"鄰接種類", 9, 0},      // 19
    {"鄰接種類", 9, 0},      // 20
    {"鄰接種類", 9, 0},      // 21
    {"鄰接種類", 9, 0},      // 22
    {"鄰接種類", 9, 0},      // 23
    {"鄰接旗幟", 9, 0},      // 24
    {"全士兵", 9, 0},        // 25
    {"儲備軍", 8, 0},        // 26
    {"特產", 5, 0},          // 27
    {"特徵", 9, 0},          // 28
    {"名勝古蹟", 11, 0},     // 29
    {"委任", 9, 0},          // 30
    {"旗幟１", 9, 0},        // 31
    {"旗幟２", 9, 0},        // 32
    {"玩家勢力", 9, 0},      // 33
    {"玩家所在", 9, 0},      // 34
    {"太守", 9, 0},          // 35
    {"連接的起點", 9, 0},    // 36
    {"下一個都市", 9, 0},    // 37
    {"鄰接都市", 9, 0},      // 38
    {"鄰接都市", 9, 0},      // 39
    {"鄰接都市", 9, 0},      // 40
    {"鄰接都市", 9, 0},      // 41
    {"鄰接都市", 9, 0},      // 42
    {"鄰接都市", 9, 0},      // 43
    {"武將", 4, 0},          // 44
    {"洪水", 5, 0},          // 45
    {"颱風", 5, 0},          // 46
    {"豐收", 5, 0},          // 47
    {"大雪", 5, 0},          // 48
    {"蝗災", 5, 0},          // 49
    {"瘟疫", 5, 0},          // 50
    {"商人", 5, 0},          // 51
    {"常駐商人", 9, 0},      // 52
    {"在野", 4, 0},          // 53
    {"軍事力", 7, 0},        // 54
    {"集團", 3, 0},          // 55
    {"距離", 3, 0},          // 56
    {"州", 5, 0},            // 57
    {"掌握民心", 4, 0},      // 58
    {"諜報期間", 3, 0},      // 59
    {"金收支預測", 9, 0},    // 60
    {"軍糧收支預測", 9, 0},  // 61
    {"金", 8, 0},            // 62
    {"軍糧", 8, 0},          // 63
    {"全士兵", 9, 0},        // 64
    {"開發", 4, 0},          // 65
    {"商業", 4, 0},          // 66
    {"治安", 4, 0},          // 67
    {"防禦", 5, 0},          // 68
    {"技術", 5, 0},          // 69
    {"武將", 4, 0},          // 70
    {"在野", 4, 0},          // 71
    {"儲備軍", 8, 0},        // 72
    {"開發上限", 4, 0},      // 73
    {"商業上限", 4, 0},      // 74
    {"人口", 8, 0},          // 75
    {"金收支預測", 9, 0},    // 76
    {"軍糧收支預測", 9, 0},  // 77
    {"進攻", 3, 0},          // 78
    {"勢力", 2, 0},          // 79
    {"鄰接", 2, 0},          // 80
    {"連結", 2, 0},          // 81
    {"截斷", 2, 0},          // 82
    {"算法05", 3, 0},        // 83
    {"算法06", 3, 0},        // 84
    {"算法07", 3, 0},        // 85
    {"算法08", 3, 0},        // 86
    {"算法09", 3, 0},        // 87
    {"算法10", 3, 0},        // 88
    {"算法11", 3, 0},        // 89
    {"算法12", 3, 0},        // 90
    {"算法13", 3, 0},        // 91
    {"算法14", 3, 0},        // 92
    {"算法15", 3, 0},        // 93
    {"算法16", 3, 0},        // 94
    {"算法17", 3, 0},        // 95
    {"算法18", 3, 0},        // 96
    {"算法19", 3, 0},        // 97
    {"算法20", 3, 0},        // 98
};

// Stands in for a number in the columns that have none to give: name, reading and the two
// coordinate columns. It is the largest 32-bit signed int, so it cannot be confused with the -1
// that marks an absent value.
constexpr int kText = 0x7FFFFFFF;

// Falls back to NoneBushou() when there is no document, so callers test the result with
// IsValidBushou before they use it.
CBushou* CurrentPlayer() {
  CGameData* d = GetGameDataOfDoc();
  return d ? d->GetCurrentPlayerBushou() : NoneBushou();
}

// Player's-view columns 62-77: the plain column they repeat and the dashes
// shown for a city the player does not know.
struct ViewColumn {
  // Id of the column to repeat. All of these are below 62, so the recursive calls in
  // GetColumnValue and GetColumnText go one level deep and end there.
  int plain;
  const char* dashes;
};
// Indexed by column - 62, so the order must follow captions 62 to 77 in the table above. Column
// 70, for example, takes entry 8, which is plain column 44, the same caption without the knowledge
// test.
const ViewColumn kViewColumns[16] = {
    {4, "-------"}, {5, "-------"},  {25, "--------"}, {11, "---"},     {13, "---"},     {15, "---"},
    {16, "---"},    {17, "---"},     {44, "---"},      {53, "---"},     {26, "-------"}, {12, "---"},
    {14, "---"},    {10, "-------"}, {60, "-------"},  {61, "-------"},
};

// Picks the columns that GetColumnText prints as yes or no instead of a number. The open end from
// 78 up is harmless there, since ids above 82 have already been turned away.
bool IsBooleanColumn(int column) {
  return (column >= 45 && column <= 52) || column == 33 || column == 34 || column >= 78;
}
}  // namespace

const char* GetToshiColumnName(int id) {
  // An id outside the table yields a placeholder caption here and width 0 in GetToshiColumnWidth,
  // so neither function reads past the array.
  return (id >= 0 && id < kToshiColumnCount) ? kToshiColumns[id].caption : "未設定";
}

int GetToshiColumnWidth(int id) { return (id >= 0 && id < kToshiColumnCount) ? kToshiColumns[id].width : 0; }

int CToshi::GetColumnName(int column, CString& text) const {
  text = GetToshiColumnName(column);
  return text.GetLength();
}

// Gives the number behind a column, with -1 for an absent reference, an unknown city or an
// unhandled id. The ranges are peeled off first because their slot or bit number is computed from
// the id; the remaining ids go through the switch. GetColumnText calls back into this method for
// the columns it prints as numbers or as yes and no.
int CToshi::GetColumnValue(int column) const {
  if (column >= 62 && column <= 77) {
    // The knowledge test comes before the plain column is read, so an unknown city gives -1
    // whatever its real amount is.
    return IsKnownToPlayer() ? GetColumnValue(kViewColumns[column - 62].plain) : -1;
  }
  if (column >= 18 && column <= 23) {
    // The neighbour has to be checked first: GetRouteKind answers 0 for a slot it cannot read, and
    // 0 is also a real route kind, so an empty slot would look like an ordinary road.
    return IsValidToshi(GetNeighbour(column - 18)) ? GetRouteKind(column - 18) : -1;
  }
  if (column >= 38 && column <= 43) {
    CToshi* n = GetNeighbour(column - 38);
    return ColumnRefKey(n, IsValidToshi(n), 54);
  }
  if (column >= 79 && column <= 82) {
    CGameData* d = GetGameDataOfDoc();
    CToshiRelationCache cache;  // held only while the bits are read
    // One call fetches the whole set of relation bits between the player's force and this city;
    // without a document the none-force is passed instead.
    const int bits = cache.GetBits(d ? d->GetCurrentPlayerKunshu() : NoneKunshu(), this, 0);
    // Columns 79 to 82 map to bits 0 to 3. Column 81 tests 1 << 2, so bits of 5 (binary 101) give
    // 1 there, while column 80 gives 0.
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
      return GetPictureNo();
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
      return IsOnMap();
    case 55: {
      CGameData* d = GetGameDataOfDoc();
      return d ? d->GetToshiGroup(m_id) : -1;
    }
    case 56: {
      CToshi* here = IsValidBushou(player) ? player->GetToshi() : NoneToshi();
      // Steps between this city and the one the player is in: 0 when they are the same, -1 when
      // the player has no valid city. The check on here matters because GetDistanceTo answers 0
      // for an invalid city, which would read as being on the spot.
      return IsValidToshi(here) ? GetDistanceTo(here) : -1;
    }
    case 57:
      return ColumnRefKey(m_shuu, IsValidShuu(m_shuu), 18);
    case 58:
      return IsValidBushou(player) ? player->GetToshiReputation(this) : -1;
    case 59:
      if (!IsValidBushou(player)) return -1;
      // The player's own seat must be tested before the force's land. A player sitting in a city
      // of his own force would otherwise get -1 and the separate value -2 would be lost.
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

// Writes the display text and returns its length. Names are fetched directly, while numbers come
// from GetColumnValue, so a column whose value changes there changes here too.
int CToshi::GetColumnText(int column, CString& text) const {
  // Cleared up front because several branches assign nothing, such as an empty neighbour slot, a
  // missing meishou or the coordinate columns. They then return an empty text with length 0 and
  // not what the caller had left in it.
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
  // Shared by the two columns that name a person; an invalid reference becomes dashes, so the cell
  // is not left blank.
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
      // Bit sets are shown as at least four hex digits. With the routes in slots 0 and 2 closed,
      // column 24 holds 1 + 4 = 5 and prints "0005".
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
      // Only a negative distance becomes dashes; 0 is a real answer for the player's own location
      // and prints as "0".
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
      // Repeats the two ownership tests of column 59 in GetColumnValue, so both the -2 and the -1
      // results show as a single dash. A change to the rule in one place has to be made in the
      // other.
      const bool own =
          player->GetToshi() == this || (IsValidKunshu(player->GetKunshu()) && m_owner == player->GetKunshu());
      if (own)
        text = "-";
      else
        text.Format("%d", v);
      break;
    }
    default:
      // Takes the columns without a case of their own. An id added to the value switch prints as a
      // plain number from here unless IsBooleanColumn lists it.
      if (IsBooleanColumn(column))
        text = GetColumnValue(column) ? kTextYes : kTextNo;
      else
        text.Format("%d", GetColumnValue(column));
      break;
  }
  return text.GetLength();
}
