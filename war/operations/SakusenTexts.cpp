/*
 * Holds the attack and defence words that the speeches insert.
 */
#include "war/operations/SakusenTexts.h"

const char* const kSakusenWordAttack = "攻擊";
const char* const kSakusenWordDefence = "防衛";
