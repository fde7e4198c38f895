/*
 * Describes the bytes of one record of each body table as a list of named fields, with offsets
 * counted from the start of the record and bounds where a value has them. GetSaveFields picks the
 * list for a layout and table, because the same table can be stored in different shapes in a
 * scenario, a base save and an extended save. ReferenceLimit completes it by giving the number of
 * records a reference field may point into under that layout. The lists are compile-time constants
 * and nothing here keeps state, so the two functions can be called in any order. Bytes that no
 * field covers are gaps in the record, and a walk over the fields passes over them.
 */
#include "world/SaveSchema.h"

#include "world/GameData.h"

namespace {
using K = FieldKind;

// The magic field is 24 bytes wide, the size of kScenarioInfoMagic with its terminating zero.
// Title covers bytes 30 to 54 and description starts at 56, so byte 55 belongs to no field.
// Description ends at 256, one byte short of kScenarioInfoSize. Keep such gaps when changing a
// width, or the later offsets no longer match the stored record.
constexpr SaveField kInfo[] = {
    {.name = "scenario_number", .offset = 0, .width = 2},
    {.name = "start_year", .offset = 2, .width = 2},
    {.name = "start_month", .offset = 4, .width = 2},
    {.name = "magic", .offset = 6, .width = 24, .kind = K::Text},
    {.name = "title", .offset = 30, .width = 25, .kind = K::Text},
    {.name = "description", .offset = 56, .width = 201, .kind = K::Text},
};

// The cities run holds six one-byte ids at offsets 16 to 21. As plain references they use all ones
// for an empty slot, so 0xFF means no city while 0 is a real id. Bytes 5 and 15 after the two
// texts are gaps.
constexpr SaveField kShuuScenario[] = {
    {.name = "name", .offset = 0, .width = 5, .kind = K::Text},
    {.name = "reading", .offset = 6, .width = 9, .kind = K::Text},
    {.name = "cities", .offset = 16, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI, .repeat = 6},
};
// A save keeps two raw bytes per record here and none of the scenario's names or city ids. The
// Bytes kind gives them no numeric meaning and no range.
constexpr SaveField kShuuSave[] = {{.name = "reserved", .offset = 0, .width = 2, .kind = K::Bytes}};

// One list serves all three layouts, and GetSaveFields cuts the last three entries for layouts
// other than Extended. Those entries must therefore stay last: without them the fields end at byte
// 106, with them at 112. Merit and fame allow up to 60000, which fits two bytes only when read as
// unsigned; as a signed number 60000 would become -5536. The standing_order_word has four bytes at
// offset 102, not a multiple of four, so offsets cannot be taken as aligned for direct access.
constexpr SaveField kBushou[] = {
    {.name = "own_skills", .offset = 0, .width = 4},
    {.name = "face", .offset = 4, .width = 2},
    {.name = "debut_year", .offset = 6, .width = 2},
    {.name = "birth_year", .offset = 8, .width = 2},
    {.name = "service_start_year", .offset = 10, .width = 2},
    {.name = "merit", .offset = 12, .width = 2, .limit = 60000},
    {.name = "fame", .offset = 14, .width = 2, .limit = 60000},
    {.name = "soldiers", .offset = 16, .width = 2},
    {.name = "bloodline", .offset = 18, .width = 2},
    {.name = "parent_id", .offset = 20, .width = 2},
    {.name = "personality_word", .offset = 22, .width = 2},
    {.name = "condition_word", .offset = 24, .width = 2},
    {.name = "state_word", .offset = 26, .width = 2},
    {.name = "second_state_word", .offset = 28, .width = 2},
    {.name = "linked_officer", .offset = 30, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},
    {.name = "next_officer", .offset = 32, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},
    {.name = "equipment", .offset = 34, .width = 2},
    {.name = "previous_command", .offset = 36, .width = 2},
    {.name = "duel_skills", .offset = 38, .width = 2},
    {.name = "person_id", .offset = 40, .width = 2},
    {.name = "action_points", .offset = 42, .width = 2},
    {.name = "disliked_officer", .offset = 44, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},
    {.name = "family_name", .offset = 46, .width = 6, .kind = K::Text},
    {.name = "given_name", .offset = 52, .width = 6, .kind = K::Text},
    {.name = "style_name", .offset = 58, .width = 6, .kind = K::Text},
    {.name = "reading", .offset = 64, .width = 12, .kind = K::Text},
    {.name = "status", .offset = 76, .width = 1, .limit = 7},
    {.name = "force", .offset = 77, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_KUNSHU},
    {.name = "city", .offset = 78, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI},
    {.name = "base_war", .offset = 79, .width = 1, .limit = 100},
    {.name = "base_intelligence", .offset = 80, .width = 1, .limit = 100},
    {.name = "base_politics", .offset = 81, .width = 1, .limit = 100},
    {.name = "base_charisma", .offset = 82, .width = 1, .limit = 100},
    {.name = "war_experience", .offset = 83, .width = 1},
    {.name = "intelligence_experience", .offset = 84, .width = 1},
    {.name = "politics_experience", .offset = 85, .width = 1},
    {.name = "charisma_experience", .offset = 86, .width = 1},
    {.name = "loyalty", .offset = 87, .width = 1, .limit = 100},
    {.name = "general_title", .offset = 88, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_SHOUGUN},
    {.name = "grade", .offset = 89, .width = 1, .limit = 5},
    {.name = "salary", .offset = 90, .width = 1, .limit = 250},
    {.name = "training", .offset = 91, .width = 1},
    {.name = "troop_kind", .offset = 92, .width = 1, .limit = 7},
    {.name = "compatibility", .offset = 93, .width = 1, .limit = 150},
    {.name = "sleeper_months", .offset = 94, .width = 1, .limit = 6},
    {.name = "sleeper_force", .offset = 95, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_KUNSHU},
    {.name = "lobby_months", .offset = 96, .width = 1, .limit = 6},
    {.name = "lobby_force", .offset = 97, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_KUNSHU},
    {.name = "first_treasure", .offset = 98, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_ITEM},
    {.name = "dislike_months", .offset = 99, .width = 1},
    {.name = "tournament_wins", .offset = 100, .width = 1},
    {.name = "poetry_wins", .offset = 101, .width = 1},
    {.name = "standing_order_word", .offset = 102, .width = 4},
    {.name = "knowledge", .offset = 106, .width = 1, .limit = 100, .repeat = 4},
    {.name = "visited_marks", .offset = 110, .width = 1},
    {.name = "learned_marks", .offset = 111, .width = 1},
};

// Name fills bytes 4 to 12 and byte 13 is a gap, which puts the one-byte city reference at 14. The
// same list is returned for whichever layout holds this table.
constexpr SaveField kKoutei[] = {
    {.name = "stored_value", .offset = 0, .width = 2},
    {.name = "flags", .offset = 2, .width = 2},
    {.name = "name", .offset = 4, .width = 9, .kind = K::Text},
    {.name = "city", .offset = 14, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI},
};

// Together with first_treasure of the officer record this forms a linked list: first_treasure
// names a record here, next_treasure names the following one, and all ones (0xFF in one byte) ends
// it. Holder points back to the officer with a two-byte id, so its empty value is 0xFFFF instead.
// Changing a link without the holder leaves the two directions in disagreement. Byte 23 after the
// name is a gap.
constexpr SaveField kItem[] = {
    {.name = "skills", .offset = 0, .width = 4},
    {.name = "holder", .offset = 4, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},
    {.name = "trade", .offset = 6, .width = 2},
    {.name = "name", .offset = 8, .width = 15, .kind = K::Text},
    {.name = "kind", .offset = 24, .width = 1},
    {.name = "picture", .offset = 25, .width = 1},
    {.name = "loyalty_value", .offset = 26, .width = 1},
    {.name = "effect", .offset = 27, .width = 1},
    {.name = "next_treasure", .offset = 28, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_ITEM},
};

// Scenarios hold all but the last field.
constexpr SaveField kKunshu[] = {
    {.name = "ruler", .offset = 0, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},
    {.name = "strategist", .offset = 2, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},
    {.name = "strategy_target", .offset = 4, .width = 2},
    {.name = "production_flags", .offset = 6, .width = 2},
    {.name = "flags", .offset = 8, .width = 2},
    {.name = "custom_name", .offset = 10, .width = 13, .kind = K::Text},
    {.name = "friendship", .offset = 24, .width = 1, .repeat = 54},
    {.name = "alliance_period", .offset = 79, .width = 1, .repeat = 54},
    {.name = "joint_force", .offset = 134, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_KUNSHU},
    {.name = "attack_target", .offset = 135, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI},
    {.name = "attack_target_force", .offset = 136, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_KUNSHU},
    {.name = "joint_period", .offset = 137, .width = 1},
    {.name = "court_rank", .offset = 138, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_RANK},
    {.name = "strategy_policy", .offset = 139, .width = 1},
    {.name = "court_contribution", .offset = 140, .width = 1},
    {.name = "counters", .offset = 141, .width = 1, .repeat = 4},
    {.name = "first_city", .offset = 145, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI},
    // A fallen force keeps no flag: all ones.
    {.name = "flag_number", .offset = 146, .width = 1, .kind = K::Reference, .limit = kKunshuCount},
    {.name = "force_plan_word", .offset = 148, .width = 4},
};

// The scenario shape carries the name between the two numbers: it covers bytes 2 to 12, byte 13 is
// a gap, and title_floor lands at 14.
constexpr SaveField kRankScenario[] = {
    {.name = "fame", .offset = 0, .width = 2},
    {.name = "name", .offset = 2, .width = 11, .kind = K::Text},
    {.name = "title_floor", .offset = 14, .width = 1},
};
// Without the name, title_floor moves from offset 14 to 2. The two shapes share field names but
// not offsets, so a reader must fetch the list for its own layout and never reuse an offset from
// the other.
constexpr SaveField kRankSave[] = {
    {.name = "fame", .offset = 0, .width = 2},
    {.name = "title_floor", .offset = 2, .width = 1},
};

// Name takes bytes 0 to 6 and byte 7 is a gap before the two one-byte numbers. There is a single
// shape, since a layout that stores no such records gets an empty list before this one is
// considered.
constexpr SaveField kSpot[] = {
    {.name = "name", .offset = 0, .width = 7, .kind = K::Text},
    {.name = "field_number", .offset = 8, .width = 1},
    {.name = "layout_number", .offset = 9, .width = 1},
};

// The five-byte name and a gap at byte 5 push value to offset 6.
constexpr SaveField kShougunScenario[] = {
    {.name = "name", .offset = 0, .width = 5, .kind = K::Text},
    {.name = "value", .offset = 6, .width = 1},
};
// The save record shrinks to a single byte, with value at offset 0. Reading it with the scenario
// offset of 6 would land six records further on.
constexpr SaveField kShougunSave[] = {{.name = "value", .offset = 0, .width = 1}};

// Fields shared by both city shapes. The first 36 bytes are the same in each, while the one-byte
// fields from owner to landmark start at the offset passed as o, because a scenario stores names
// and routes in between. Development and commerce have no limit of their own: limit is a constant,
// so a comparison with the record's own development_max or commerce_max cannot be stated here.
// Landmark is a reference without a target table, so its bound comes from limit. The last entry
// has no trailing comma; the user of the macro adds it.
#define TAVO_TOSHI_COMMON(o)                                                                                        \
  {.name = "gold", .offset = 0, .width = 4, .limit = kResourceCap},                                                 \
      {.name = "food", .offset = 4, .width = 4, .limit = kResourceCap},                                             \
      {.name = "reserve_troops", .offset = 8, .width = 4, .limit = kResourceCap},                                   \
      {.name = "first_officer", .offset = 12, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},       \
      {.name = "population_hundreds", .offset = 14, .width = 2}, {.name = "development", .offset = 16, .width = 2}, \
      {.name = "development_max", .offset = 18, .width = 2, .limit = 1000},                                         \
      {.name = "commerce", .offset = 20, .width = 2},                                                               \
      {.name = "commerce_max", .offset = 22, .width = 2, .limit = 1000},                                            \
      {.name = "public_order", .offset = 24, .width = 2, .limit = 100},                                             \
      {.name = "defence", .offset = 26, .width = 2, .limit = 1000},                                                 \
      {.name = "technology", .offset = 28, .width = 2, .limit = 1000},                                              \
      {.name = "closed_routes", .offset = 30, .width = 2}, {.name = "event_flags", .offset = 32, .width = 2},       \
      {.name = "more_flags", .offset = 34, .width = 2},                                                             \
      {.name = "owner", .offset = o, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_KUNSHU},                \
      {.name = "tokusan", .offset = o + 1, .width = 1}, {.name = "feature", .offset = o + 2, .width = 1},           \
      {.name = "delegation", .offset = o + 3, .width = 1, .limit = 5},                                              \
      {.name = "castle_type", .offset = o + 4, .width = 1},                                                         \
      {.name = "next_city", .offset = o + 5, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI}, {       \
    .name = "landmark", .offset = o + 6, .width = 1, .kind = K::Reference, .limit = 30                              \
  }
// With o = 68 the shared tail covers bytes 68 to 74, after the scenario-only fields at 36 to 67.
// Because the macro comes first, the entries are not in rising offset order: owner at 68 is listed
// before name at 36. Code that walks the list must use each offset and not assume that one field
// starts where the previous one ended. Neighbours and route_kinds are runs of six slots each, at
// 50 to 55 and 56 to 61.
constexpr SaveField kToshiScenario[] = {
    TAVO_TOSHI_COMMON(68),
    {.name = "name", .offset = 36, .width = 5, .kind = K::Text},
    {.name = "reading", .offset = 42, .width = 7, .kind = K::Text},
    {.name = "neighbours", .offset = 50, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_TOSHI, .repeat = 6},
    {.name = "route_kinds", .offset = 56, .width = 1, .limit = 4, .repeat = 6},
    {.name = "places", .offset = 62, .width = 1, .kind = K::Reference, .target = SAVE_TABLE_SPOT, .repeat = 6},
};
// With o = 36 the shared tail follows the common part directly and covers bytes 36 to 42. Byte 43
// is a gap, which puts the four-byte city_plan_word at 44.
constexpr SaveField kToshiSave[] = {
    TAVO_TOSHI_COMMON(36),
    {.name = "city_plan_word", .offset = 44, .width = 4},
};
#undef TAVO_TOSHI_COMMON

// Start of the player record, common to both save shapes. Its long runs fix the later offsets:
// intimacy is 620 entries of two bytes from 32, so 32 + 1240 = 1272 is where city_standing begins,
// and two runs of 54 bytes then lead to counters at 1380. Changing a repeat count means moving
// every field after it. Title ends at byte 1406.
#define TAVO_PLAYER_BASE                                                                                          \
  {.name = "gold", .offset = 0, .width = 4},                                                                      \
      {.name = "officer", .offset = 4, .width = 2, .kind = K::Reference, .target = SAVE_TABLE_BUSHOU},            \
      {.name = "strategist_value", .offset = 6, .width = 2}, {.name = "governor_value", .offset = 8, .width = 2}, \
      {.name = "title_index", .offset = 10, .width = 2},                                                          \
      {.name = "city_marks", .offset = 12, .width = 2, .repeat = 4},                                              \
      {.name = "reserved", .offset = 20, .width = 4, .repeat = 3},                                                \
      {.name = "intimacy", .offset = 32, .width = 2, .repeat = 620},                                              \
      {.name = "city_standing", .offset = 1272, .width = 1, .repeat = 54},                                        \
      {.name = "city_knowledge", .offset = 1326, .width = 1, .repeat = 54},                                       \
      {.name = "counters", .offset = 1380, .width = 1, .repeat = 10}, {                                           \
    .name = "title", .offset = 1390, .width = 17, .kind = K::Text                                                 \
  }
// The base shape is the shared part alone, so nothing after the title is described for it.
constexpr SaveField kPlayerBase[] = {TAVO_PLAYER_BASE};
// The extended shape continues at 1408, leaving byte 1407 as a gap. References from here on are of
// the Reference1 kind, unlike officer in the shared part: 0 means none and the stored value is the
// id plus one, so mission_city 1 names city 0. Testing them against all ones would miss the empty
// case. Mission_equipment has no target table and takes its bound from limit. The three Bytes
// fields lie back to back: 1445 + 28 = 1473, 1473 + 78 = 1551, and 1551 + 78 = 1629, where
// player_mark follows.
constexpr SaveField kPlayerEx[] = {
    TAVO_PLAYER_BASE,
    {.name = "mission_amount_0", .offset = 1408, .width = 4},
    {.name = "mission_amount_1", .offset = 1412, .width = 4},
    {.name = "mission_due", .offset = 1416, .width = 2},
    {.name = "superior", .offset = 1418, .width = 2, .kind = K::Reference1, .target = SAVE_TABLE_BUSHOU},
    {.name = "mission_officer", .offset = 1420, .width = 2, .kind = K::Reference1, .target = SAVE_TABLE_BUSHOU},
    {.name = "mission_officer_2", .offset = 1422, .width = 2, .kind = K::Reference1, .target = SAVE_TABLE_BUSHOU},
    {.name = "flags", .offset = 1424, .width = 2},
    {.name = "mission_amount_2", .offset = 1426, .width = 2},
    {.name = "mission_code", .offset = 1428, .width = 1},
    {.name = "mission_city", .offset = 1429, .width = 1, .kind = K::Reference1, .target = SAVE_TABLE_TOSHI},
    {.name = "mission_force", .offset = 1430, .width = 1, .kind = K::Reference1, .target = SAVE_TABLE_KUNSHU},
    {.name = "mission_province", .offset = 1431, .width = 1, .kind = K::Reference1, .target = SAVE_TABLE_SHUU},
    {.name = "mission_treasure", .offset = 1432, .width = 1, .kind = K::Reference1, .target = SAVE_TABLE_ITEM},
    {.name = "mission_rank", .offset = 1433, .width = 1, .kind = K::Reference1, .target = SAVE_TABLE_RANK},
    {.name = "mission_equipment", .offset = 1434, .width = 1, .kind = K::Reference1, .limit = 14},
    {.name = "mission_grade", .offset = 1435, .width = 1},
    {.name = "mission_troop_kind", .offset = 1436, .width = 1},
    {.name = "mission_skill", .offset = 1437, .width = 1},
    {.name = "mission_amount_6", .offset = 1438, .width = 1},
    {.name = "mission_amount_3", .offset = 1439, .width = 1},
    {.name = "mission_treasure_kind", .offset = 1440, .width = 1},
    {.name = "mission_amount_4", .offset = 1441, .width = 1},
    {.name = "mission_amount_5", .offset = 1442, .width = 1},
    {.name = "mission_base_status", .offset = 1443, .width = 1},
    {.name = "mission_base_city", .offset = 1444, .width = 1, .kind = K::Reference1, .target = SAVE_TABLE_TOSHI},
    {.name = "city_sets", .offset = 1445, .width = 28, .kind = K::Bytes},
    {.name = "mission_officer_set", .offset = 1473, .width = 78, .kind = K::Bytes},
    {.name = "player_officer_set", .offset = 1551, .width = 78, .kind = K::Bytes},
    {.name = "player_mark", .offset = 1629, .width = 1},
    {.name = "counter", .offset = 1630, .width = 1},
    {.name = "switch", .offset = 1631, .width = 1},
    {.name = "landmark_set_2", .offset = 1632, .width = 4},
    {.name = "landmark_set_1", .offset = 1636, .width = 4},
    {.name = "byte_flags", .offset = 1640, .width = 2},
};
#undef TAVO_PLAYER_BASE

// Shared part of the game record. Officer_turn_order takes 620 two-byte ids from 8 to 1247, and
// force_turn_order 54 more up to 1355; bytes 1356 to 1373 are a gap before stored_table. The force
// ids are two bytes wide here, so an empty slot is 0xFFFF, not the 0xFF of the one-byte force
// fields in other records. Ranking_officers and ranking_scores both have ten slots. Bytes 1562 and
// 1563 are another gap, before year. Month has an upper bound of 12 but no lower one, since a
// field can state only its largest value.
#define TAVO_GAMERECORD_COMMON                                                                                       \
  {.name = "stored_word", .offset = 0, .width = 4}, {.name = "random_key", .offset = 4, .width = 4},                 \
      {.name = "officer_turn_order",                                                                                 \
       .offset = 8,                                                                                                  \
       .width = 2,                                                                                                   \
       .kind = K::Reference,                                                                                         \
       .target = SAVE_TABLE_BUSHOU,                                                                                  \
       .repeat = 620},                                                                                               \
      {.name = "force_turn_order",                                                                                   \
       .offset = 1248,                                                                                               \
       .width = 2,                                                                                                   \
       .kind = K::Reference,                                                                                         \
       .target = SAVE_TABLE_KUNSHU,                                                                                  \
       .repeat = 54},                                                                                                \
      {.name = "stored_table", .offset = 1374, .width = 2, .repeat = 54},                                            \
      {.name = "scenario_flags", .offset = 1482, .width = 2}, {.name = "option_flags", .offset = 1484, .width = 2},  \
      {.name = "variant_flags", .offset = 1486, .width = 2}, {.name = "elapsed_months", .offset = 1488, .width = 2}, \
      {.name = "rule_flags", .offset = 1490, .width = 2},                                                            \
      {.name = "event_done", .offset = 1492, .width = 2, .repeat = 10},                                              \
      {.name = "stored_officers",                                                                                    \
       .offset = 1512,                                                                                               \
       .width = 2,                                                                                                   \
       .kind = K::Reference,                                                                                         \
       .target = SAVE_TABLE_BUSHOU,                                                                                  \
       .repeat = 5},                                                                                                 \
      {.name = "ranking_officers",                                                                                   \
       .offset = 1522,                                                                                               \
       .width = 2,                                                                                                   \
       .kind = K::Reference,                                                                                         \
       .target = SAVE_TABLE_BUSHOU,                                                                                  \
       .repeat = 10},                                                                                                \
      {.name = "ranking_scores", .offset = 1542, .width = 2, .repeat = 10},                                          \
      {.name = "year", .offset = 1564, .width = 2}, {.name = "scenario_number", .offset = 1566, .width = 2},         \
      {.name = "start_year", .offset = 1568, .width = 2}, {.name = "start_month", .offset = 1570, .width = 2},       \
      {.name = "drift_level", .offset = 1572, .width = 1}, {.name = "drift_range", .offset = 1573, .width = 1}, {    \
    .name = "month", .offset = 1574, .width = 1, .limit = 12                                                         \
  }
// The base shape stops after month at byte 1574.
constexpr SaveField kGameRecord[] = {TAVO_GAMERECORD_COMMON};
// The extended fields begin at 1576, leaving byte 1575 as a gap. The story officers are stored as
// id plus one, with 0 for none, while the officer lists in the shared part use all ones. Ring head
// and tail are positions, so their largest value is kHistoryRingSize - 1; the size itself would
// already point past the ring. Mission_key is four bytes at 1594, which is not a multiple of four.
constexpr SaveField kGameRecordEx[] = {
    TAVO_GAMERECORD_COMMON,
    {.name = "story_a_officer", .offset = 1576, .width = 2, .kind = K::Reference1, .target = SAVE_TABLE_BUSHOU},
    {.name = "story_a_dates", .offset = 1578, .width = 2, .repeat = 2},
    {.name = "story_b_officer", .offset = 1582, .width = 2, .kind = K::Reference1, .target = SAVE_TABLE_BUSHOU},
    {.name = "story_b_dates", .offset = 1584, .width = 2, .repeat = 3},
    {.name = "history_ring_head", .offset = 1590, .width = 2, .limit = kHistoryRingSize - 1},
    {.name = "history_ring_tail", .offset = 1592, .width = 2, .limit = kHistoryRingSize - 1},
    {.name = "mission_key", .offset = 1594, .width = 4},
};
#undef TAVO_GAMERECORD_COMMON

// One flag byte, then 149 bytes of text, which makes 150 bytes in all. The text is described as
// one block, so any structure inside it is invisible to checks based on this list.
constexpr SaveField kNewBushou[] = {{.name = "used", .offset = 0, .width = 1},
                                    {.name = "text", .offset = 1, .width = 149, .kind = K::Text}};
// The same form as the record above with a shorter text: 1 + 77 = 78 bytes.
constexpr SaveField kNewItem[] = {{.name = "used", .offset = 0, .width = 1},
                                  {.name = "text", .offset = 1, .width = 77, .kind = K::Text}};
// Officer is stored as id plus one, so a record of zero bytes names no officer. With a plain
// reference the same bytes would name officer 0. The text runs from byte 4 to 76, giving an odd
// record length of 77, so two-byte fields of neighbouring records do not share an alignment.
constexpr SaveField kHistory[] = {
    {.name = "officer", .offset = 0, .width = 2, .kind = K::Reference1, .target = SAVE_TABLE_BUSHOU},
    {.name = "date", .offset = 2, .width = 2},
    {.name = "text", .offset = 4, .width = 73, .kind = K::Text},
};
}  // namespace

// Selects the list in two steps: a table the layout does not hold yields an empty span, then the
// switch chooses the shape. The spans view constant arrays of this file, so a result stays valid
// for the whole run and the caller has nothing to free.
std::span<const SaveField> GetSaveFields(BodyLayout layout, SaveTable table) {
  // Base is the case where both flags are false. Tests on scenario therefore group Base with
  // Extended, and tests on ex group Base with Scenario.
  const bool scenario = layout == BodyLayout::Scenario, ex = layout == BodyLayout::Extended;
  // Must come before the switch, which does not check whether the layout has the table: a place
  // list, for example, would otherwise be returned for a body without place records. An empty
  // result lets a caller loop over the fields without a special case.
  if (GetBodyTable(layout, table).count == 0) return {};
  switch (table) {
    case SAVE_TABLE_INFO:
      return kInfo;
    case SAVE_TABLE_SHUU:
      // The two arrays differ in length and so in type. Turning one arm into a span gives the
      // conditional a common type, to which the other array converts; the later choices between
      // two arrays rely on the same step.
      return scenario ? std::span<const SaveField>(kShuuScenario) : kShuuSave;
    case SAVE_TABLE_BUSHOU:
      // Leaves out knowledge, visited_marks and learned_marks. The 3 counts list entries, not
      // bytes: knowledge is one entry that repeats four times, so six bytes are dropped. A field
      // added at the end of kBushou changes which ones are cut, so this number must be changed
      // with it.
      return ex ? std::span<const SaveField>(kBushou) : std::span<const SaveField>(kBushou, std::size(kBushou) - 3);
    case SAVE_TABLE_KOUTEI:
      return kKoutei;
    case SAVE_TABLE_ITEM:
      return kItem;
    case SAVE_TABLE_KUNSHU:
      // A scenario loses the final entry, force_plan_word, and its fields end with flag_number at
      // byte 146. The cut goes by position, so a new field shared by all layouts has to be placed
      // before that last entry.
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
    // Reached for values that name no table, such as kSaveTableCount.
    default:
      return {};
  }
}

// Returns a count, so a valid id runs from 0 to the result minus one. For a Reference1 field the
// stored value is one higher and may equal the count. The marker for none lies outside this range
// and has to be recognised by the field's kind before the comparison. Apart from treasures the
// result does not depend on the layout, and the function does not ask whether the body stores the
// table.
int ReferenceLimit(BodyLayout layout, SaveTable table) {
  switch (table) {
    case SAVE_TABLE_SHUU:
      return kShuuCount;
    case SAVE_TABLE_BUSHOU:
      return kBushouCount;
    case SAVE_TABLE_ITEM:
      // Base and Scenario share the smaller count. An id from kItemBaseCount upward is in range
      // for an extended body but names no stored record in the other two.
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
    // Covers tables that no field here refers to, and also kSaveTableCount, the default target. A
    // reference without a target, such as landmark, flag_number or mission_equipment, would get 0
    // and so have no valid id; its own limit must be used in place of this result.
    default:
      return 0;
  }
}
