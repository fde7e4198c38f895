#include "world/SaveSchema.h"

#include "world/GameData.h"

namespace {
using K = FieldKind;

constexpr SaveField kInfo[] = {
    {"scenario_number", 0, 2}, {"start_year", 2, 2},       {"start_month", 4, 2},
    {"magic", 6, 24, K::Text}, {"title", 30, 25, K::Text}, {"description", 56, 201, K::Text},
};

constexpr SaveField kShuuScenario[] = {
    {"name", 0, 5, K::Text},
    {"reading", 6, 9, K::Text},
    {"cities", 16, 1, K::Reference, SAVE_TABLE_TOSHI, -1, 6},
};
constexpr SaveField kShuuSave[] = {{"reserved", 0, 2, K::Bytes}};

constexpr SaveField kBushou[] = {
    {"own_skills", 0, 4},
    {"face", 4, 2},
    {"debut_year", 6, 2},
    {"birth_year", 8, 2},
    {"service_start_year", 10, 2},
    {"merit", 12, 2, K::Number, kSaveTableCount, 60000},
    {"fame", 14, 2, K::Number, kSaveTableCount, 60000},
    {"soldiers", 16, 2},
    {"bloodline", 18, 2},
    {"parent_id", 20, 2},
    {"personality_word", 22, 2},
    {"condition_word", 24, 2},
    {"state_word", 26, 2},
    {"second_state_word", 28, 2},
    {"linked_officer", 30, 2, K::Reference, SAVE_TABLE_BUSHOU},
    {"next_officer", 32, 2, K::Reference, SAVE_TABLE_BUSHOU},
    {"equipment", 34, 2},
    {"previous_command", 36, 2},
    {"duel_skills", 38, 2},
    {"person_id", 40, 2},
    {"action_points", 42, 2},
    {"disliked_officer", 44, 2, K::Reference, SAVE_TABLE_BUSHOU},
    {"family_name", 46, 6, K::Text},
    {"given_name", 52, 6, K::Text},
    {"style_name", 58, 6, K::Text},
    {"reading", 64, 12, K::Text},
    {"status", 76, 1, K::Number, kSaveTableCount, 7},
    {"force", 77, 1, K::Reference, SAVE_TABLE_KUNSHU},
    {"city", 78, 1, K::Reference, SAVE_TABLE_TOSHI},
    {"base_war", 79, 1, K::Number, kSaveTableCount, 100},
    {"base_intelligence", 80, 1, K::Number, kSaveTableCount, 100},
    {"base_politics", 81, 1, K::Number, kSaveTableCount, 100},
    {"base_charisma", 82, 1, K::Number, kSaveTableCount, 100},
    {"war_experience", 83, 1},
    {"intelligence_experience", 84, 1},
    {"politics_experience", 85, 1},
    {"charisma_experience", 86, 1},
    {"loyalty", 87, 1, K::Number, kSaveTableCount, 100},
    {"general_title", 88, 1, K::Reference, SAVE_TABLE_SHOUGUN},
    {"grade", 89, 1, K::Number, kSaveTableCount, 5},
    {"salary", 90, 1, K::Number, kSaveTableCount, 250},
    {"training", 91, 1},
    {"troop_kind", 92, 1, K::Number, kSaveTableCount, 7},
    {"compatibility", 93, 1, K::Number, kSaveTableCount, 150},
    {"sleeper_months", 94, 1, K::Number, kSaveTableCount, 6},
    {"sleeper_force", 95, 1, K::Reference, SAVE_TABLE_KUNSHU},
    {"lobby_months", 96, 1, K::Number, kSaveTableCount, 6},
    {"lobby_force", 97, 1, K::Reference, SAVE_TABLE_KUNSHU},
    {"first_treasure", 98, 1, K::Reference, SAVE_TABLE_ITEM},
    {"dislike_months", 99, 1},
    {"tournament_wins", 100, 1},
    {"poetry_wins", 101, 1},
    {"standing_order_word", 102, 4},
    {"knowledge", 106, 1, K::Number, kSaveTableCount, 100, 4},
    {"visited_marks", 110, 1},
    {"learned_marks", 111, 1},
};

constexpr SaveField kKoutei[] = {
    {"stored_value", 0, 2},
    {"flags", 2, 2},
    {"name", 4, 9, K::Text},
    {"city", 14, 1, K::Reference, SAVE_TABLE_TOSHI},
};

constexpr SaveField kItem[] = {
    {"skills", 0, 4},
    {"holder", 4, 2, K::Reference, SAVE_TABLE_BUSHOU},
    {"trade", 6, 2},
    {"name", 8, 15, K::Text},
    {"kind", 24, 1},
    {"picture", 25, 1},
    {"loyalty_value", 26, 1},
    {"effect", 27, 1},
    {"next_treasure", 28, 1, K::Reference, SAVE_TABLE_ITEM},
};

// Scenarios hold all but the last field.
constexpr SaveField kKunshu[] = {
    {"ruler", 0, 2, K::Reference, SAVE_TABLE_BUSHOU},
    {"strategist", 2, 2, K::Reference, SAVE_TABLE_BUSHOU},
    {"strategy_target", 4, 2},
    {"production_flags", 6, 2},
    {"flags", 8, 2},
    {"custom_name", 10, 13, K::Text},
    {"friendship", 24, 1, K::Number, kSaveTableCount, -1, 54},
    {"alliance_period", 79, 1, K::Number, kSaveTableCount, -1, 54},
    {"joint_force", 134, 1, K::Reference, SAVE_TABLE_KUNSHU},
    {"attack_target", 135, 1, K::Reference, SAVE_TABLE_TOSHI},
    {"attack_target_force", 136, 1, K::Reference, SAVE_TABLE_KUNSHU},
    {"joint_period", 137, 1},
    {"court_rank", 138, 1, K::Reference, SAVE_TABLE_RANK},
    {"strategy_policy", 139, 1},
    {"court_contribution", 140, 1},
    {"counters", 141, 1, K::Number, kSaveTableCount, -1, 4},
    {"first_city", 145, 1, K::Reference, SAVE_TABLE_TOSHI},
    // A fallen force keeps no flag: all ones.
    {"flag_number", 146, 1, K::Reference, kSaveTableCount, kKunshuCount},
    {"force_plan_word", 148, 4},
};

constexpr SaveField kRankScenario[] = {
    {"fame", 0, 2},
    {"name", 2, 11, K::Text},
    {"title_floor", 14, 1},
};
constexpr SaveField kRankSave[] = {
    {"fame", 0, 2},
    {"title_floor", 2, 1},
};

constexpr SaveField kSpot[] = {
    {"name", 0, 7, K::Text},
    {"field_number", 8, 1},
    {"layout_number", 9, 1},
};

constexpr SaveField kShougunScenario[] = {
    {"name", 0, 5, K::Text},
    {"value", 6, 1},
};
constexpr SaveField kShougunSave[] = {{"value", 0, 1}};

#define TAVO_TOSHI_COMMON(o)                                                                                          \
  {"gold", 0, 4, K::Number, kSaveTableCount, kResourceCap}, {"food", 4, 4, K::Number, kSaveTableCount, kResourceCap}, \
      {"reserve_troops", 8, 4, K::Number, kSaveTableCount, kResourceCap},                                             \
      {"first_officer", 12, 2, K::Reference, SAVE_TABLE_BUSHOU}, {"population_hundreds", 14, 2},                      \
      {"development", 16, 2}, {"development_max", 18, 2, K::Number, kSaveTableCount, 1000}, {"commerce", 20, 2},      \
      {"commerce_max", 22, 2, K::Number, kSaveTableCount, 1000},                                                      \
      {"public_order", 24, 2, K::Number, kSaveTableCount, 100}, {"defence", 26, 2, K::Number, kSaveTableCount, 1000}, \
      {"technology", 28, 2, K::Number, kSaveTableCount, 1000}, {"closed_routes", 30, 2}, {"event_flags", 32, 2},      \
      {"more_flags", 34, 2}, {"owner", o, 1, K::Reference, SAVE_TABLE_KUNSHU}, {"tokusan", o + 1, 1},                 \
      {"feature", o + 2, 1}, {"delegation", o + 3, 1, K::Number, kSaveTableCount, 5}, {"castle_type", o + 4, 1},      \
      {"next_city", o + 5, 1, K::Reference, SAVE_TABLE_TOSHI}, {                                                      \
    "landmark", o + 6, 1, K::Reference, kSaveTableCount, 30                                                           \
  }
constexpr SaveField kToshiScenario[] = {
    TAVO_TOSHI_COMMON(68),
    {"name", 36, 5, K::Text},
    {"reading", 42, 7, K::Text},
    {"neighbours", 50, 1, K::Reference, SAVE_TABLE_TOSHI, -1, 6},
    {"route_kinds", 56, 1, K::Number, kSaveTableCount, 4, 6},
    {"places", 62, 1, K::Reference, SAVE_TABLE_SPOT, -1, 6},
};
constexpr SaveField kToshiSave[] = {
    TAVO_TOSHI_COMMON(36),
    {"city_plan_word", 44, 4},
};
#undef TAVO_TOSHI_COMMON

#define TAVO_PLAYER_BASE                                                                                          \
  {"gold", 0, 4}, {"officer", 4, 2, K::Reference, SAVE_TABLE_BUSHOU}, {"strategist_value", 6, 2},                 \
      {"governor_value", 8, 2}, {"title_index", 10, 2}, {"city_marks", 12, 2, K::Number, kSaveTableCount, -1, 4}, \
      {"reserved", 20, 4, K::Number, kSaveTableCount, -1, 3},                                                     \
      {"intimacy", 32, 2, K::Number, kSaveTableCount, -1, 620},                                                   \
      {"city_standing", 1272, 1, K::Number, kSaveTableCount, -1, 54},                                             \
      {"city_knowledge", 1326, 1, K::Number, kSaveTableCount, -1, 54},                                            \
      {"counters", 1380, 1, K::Number, kSaveTableCount, -1, 10}, {                                                \
    "title", 1390, 17, K::Text                                                                                    \
  }
constexpr SaveField kPlayerBase[] = {TAVO_PLAYER_BASE};
constexpr SaveField kPlayerEx[] = {
    TAVO_PLAYER_BASE,
    {"mission_amount_0", 1408, 4},
    {"mission_amount_1", 1412, 4},
    {"mission_due", 1416, 2},
    {"superior", 1418, 2, K::Reference1, SAVE_TABLE_BUSHOU},
    {"mission_officer", 1420, 2, K::Reference1, SAVE_TABLE_BUSHOU},
    {"mission_officer_2", 1422, 2, K::Reference1, SAVE_TABLE_BUSHOU},
    {"flags", 1424, 2},
    {"mission_amount_2", 1426, 2},
    {"mission_code", 1428, 1},
    {"mission_city", 1429, 1, K::Reference1, SAVE_TABLE_TOSHI},
    {"mission_force", 1430, 1, K::Reference1, SAVE_TABLE_KUNSHU},
    {"mission_province", 1431, 1, K::Reference1, SAVE_TABLE_SHUU},
    {"mission_treasure", 1432, 1, K::Reference1, SAVE_TABLE_ITEM},
    {"mission_rank", 1433, 1, K::Reference1, SAVE_TABLE_RANK},
    {"mission_equipment", 1434, 1, K::Reference1, kSaveTableCount, 14},
    {"mission_grade", 1435, 1},
    {"mission_troop_kind", 1436, 1},
    {"mission_skill", 1437, 1},
    {"mission_amount_6", 1438, 1},
    {"mission_amount_3", 1439, 1},
    {"mission_treasure_kind", 1440, 1},
    {"mission_amount_4", 1441, 1},
    {"mission_amount_5", 1442, 1},
    {"mission_base_status", 1443, 1},
    {"mission_base_city", 1444, 1, K::Reference1, SAVE_TABLE_TOSHI},
    {"city_sets", 1445, 28, K::Bytes},
    {"mission_officer_set", 1473, 78, K::Bytes},
    {"player_officer_set", 1551, 78, K::Bytes},
    {"player_mark", 1629, 1},
    {"counter", 1630, 1},
    {"switch", 1631, 1},
    {"landmark_set_2", 1632, 4},
    {"landmark_set_1", 1636, 4},
    {"byte_flags", 1640, 2},
};
#undef TAVO_PLAYER_BASE

#define TAVO_GAMERECORD_COMMON                                                                                         \
  {"stored_word", 0, 4}, {"random_key", 4, 4}, {"officer_turn_order", 8, 2, K::Reference, SAVE_TABLE_BUSHOU, -1, 620}, \
      {"force_turn_order", 1248, 2, K::Reference, SAVE_TABLE_KUNSHU, -1, 54},                                          \
      {"stored_table", 1374, 2, K::Number, kSaveTableCount, -1, 54}, {"scenario_flags", 1482, 2},                      \
      {"option_flags", 1484, 2}, {"variant_flags", 1486, 2}, {"elapsed_months", 1488, 2}, {"rule_flags", 1490, 2},     \
      {"event_done", 1492, 2, K::Number, kSaveTableCount, -1, 10},                                                     \
      {"stored_officers", 1512, 2, K::Reference, SAVE_TABLE_BUSHOU, -1, 5},                                            \
      {"ranking_officers", 1522, 2, K::Reference, SAVE_TABLE_BUSHOU, -1, 10},                                          \
      {"ranking_scores", 1542, 2, K::Number, kSaveTableCount, -1, 10}, {"year", 1564, 2},                              \
      {"scenario_number", 1566, 2}, {"start_year", 1568, 2}, {"start_month", 1570, 2}, {"drift_level", 1572, 1},       \
      {"drift_range", 1573, 1}, {                                                                                      \
    "month", 1574, 1, K::Number, kSaveTableCount, 12                                                                   \
  }
constexpr SaveField kGameRecord[] = {TAVO_GAMERECORD_COMMON};
constexpr SaveField kGameRecordEx[] = {
    TAVO_GAMERECORD_COMMON,
    {"story_a_officer", 1576, 2, K::Reference1, SAVE_TABLE_BUSHOU},
    {"story_a_dates", 1578, 2, K::Number, kSaveTableCount, -1, 2},
    {"story_b_officer", 1582, 2, K::Reference1, SAVE_TABLE_BUSHOU},
    {"story_b_dates", 1584, 2, K::Number, kSaveTableCount, -1, 3},
    {"history_ring_head", 1590, 2, K::Number, kSaveTableCount, kHistoryRingSize - 1},
    {"history_ring_tail", 1592, 2, K::Number, kSaveTableCount, kHistoryRingSize - 1},
    {"mission_key", 1594, 4},
};
#undef TAVO_GAMERECORD_COMMON

constexpr SaveField kNewBushou[] = {{"used", 0, 1}, {"text", 1, 149, K::Text}};
constexpr SaveField kNewItem[] = {{"used", 0, 1}, {"text", 1, 77, K::Text}};
constexpr SaveField kHistory[] = {
    {"officer", 0, 2, K::Reference1, SAVE_TABLE_BUSHOU},
    {"date", 2, 2},
    {"text", 4, 73, K::Text},
};
}  // namespace

std::span<const SaveField> GetSaveFields(BodyLayout layout, SaveTable table) {
  const bool scenario = layout == BodyLayout::Scenario, ex = layout == BodyLayout::Extended;
  if (GetBodyTable(layout, table).count == 0) return {};
  switch (table) {
    case SAVE_TABLE_INFO:
      return kInfo;
    case SAVE_TABLE_SHUU:
      return scenario ? std::span<const SaveField>(kShuuScenario) : kShuuSave;
    case SAVE_TABLE_BUSHOU:
      return ex ? std::span<const SaveField>(kBushou) : std::span<const SaveField>(kBushou, std::size(kBushou) - 3);
    case SAVE_TABLE_KOUTEI:
      return kKoutei;
    case SAVE_TABLE_ITEM:
      return kItem;
    case SAVE_TABLE_KUNSHU:
      return std::span<const SaveField>(kKunshu, std::size(kKunshu) - (scenario ? 1 : 0));
    case SAVE_TABLE_RANK:
      return scenario ? std::span<const SaveField>(kRankScenario) : kRankSave;
    case SAVE_TABLE_SPOT:
      return kSpot;
    case SAVE_TABLE_SHOUGUN:
      return scenario ? std::span<const SaveField>(kShougunScenario) : kShougunSave;
    case SAVE_TABLE_TOSHI:
      return scenario ? std::span<const SaveField>(kToshiScenario) : kToshiSave;
    case SAVE_TABLE_PLAYER:
      return ex ? std::span<const SaveField>(kPlayerEx) : kPlayerBase;
    case SAVE_TABLE_GAMERECORD:
      return ex ? std::span<const SaveField>(kGameRecordEx) : kGameRecord;
    case SAVE_TABLE_NEWBUSHOU:
      return kNewBushou;
    case SAVE_TABLE_NEWITEM:
      return kNewItem;
    case SAVE_TABLE_HISTORY:
      return kHistory;
    default:
      return {};
  }
}

int ReferenceLimit(BodyLayout layout, SaveTable table) {
  switch (table) {
    case SAVE_TABLE_SHUU:
      return kShuuCount;
    case SAVE_TABLE_BUSHOU:
      return kBushouCount;
    case SAVE_TABLE_ITEM:
      return layout == BodyLayout::Extended ? kItemCount : kItemBaseCount;
    case SAVE_TABLE_KUNSHU:
      return kKunshuCount;
    case SAVE_TABLE_RANK:
      return kRankCount;
    case SAVE_TABLE_SPOT:
      return kSpotCount;
    case SAVE_TABLE_SHOUGUN:
      return kShougunCount;
    case SAVE_TABLE_TOSHI:
      return kToshiCount;
    default:
      return 0;
  }
}
